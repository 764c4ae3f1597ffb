// The emulated Win16 kernel as the system's code sees it.
#pragma once

#include "platform/kernel/ansi/ansi.h"
#include "platform/kernel/crt.h"
#include "platform/kernel/files.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/profile_api.h"
#include "platform/kernel/resources_api.h"
#include "platform/kernel/tasks_api.h"
#include "platform/kernel/types.h"
