// The emulated Windows 3.1 USER as the system's code sees it: windows and
// classes, messages and timers, hooks, input, menus, the clipboard, cursors.
#pragma once

#include "platform/resources/command_ids.h"
#include "platform/resources/style_constants.h"
#include "platform/user/caret_api.h"
#include "platform/user/clipboard_api.h"
#include "platform/user/hook_api.h"
#include "platform/user/input_api.h"
#include "platform/user/menu_api.h"
#include "platform/user/message_api.h"
#include "platform/user/paint_api.h"
#include "platform/user/user_types.h"
#include "platform/user/window_api.h"
#include "platform/user/winuser_constants.h"
