// Bringing a caller's window or the research client to the front.
#pragma once

#include "core/client/client_interface.h"
#include "platform/kernel/types.h"

#include <cstdint>

inline constexpr const char* kResearchClientTitle = core::client::kWindowTitle;

// Finds the window whose title begins with `title` (with a leading "*":
// contains it). For the research client's own title the first character of
// the action, in upper case, chooses: "C" closes the client (and the
// library no longer counts it as running), "N" shows it minimised, "X" makes
// it active and maximised; every other window, and every other action, is
// made active and shown normally. Answers the platform's result of the last
// window call, 0 when no window was found.
//
// The action is read, not changed: callers hand it as an input text (a
// macro's string), so its upper-case form is made in a copy.
extern "C" int16_t QUIRAAPPACTIVATE(const char* title, const char* action);
