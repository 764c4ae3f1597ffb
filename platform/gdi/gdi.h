// The emulated Win16 GDI as the system's code sees it.
#pragma once

#include "platform/gdi/dc_api.h"
#include "platform/gdi/drawing_api.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/gdi_types.h"
#include "platform/gdi/objects_api.h"
#include "platform/gdi/text_api.h"
