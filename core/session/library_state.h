// The core library's data segment: made when QUIRA-VK is first loaded, gone
// when its last user frees it. Every export finds it through the library's
// image; nothing of it is kept anywhere else.
//
// Traps: the library is one per machine, but its exports are called from
// several tasks (each caller application's macros), and every wait inside
// a call dispatches messages, so another application may call in while a
// call runs. `call.busy` is the only guard (see session_entry.h).
//
// Code that needs some parts takes those parts. These keep the whole state,
// because they really use most of it:
// - startLibrary, stopLibrary: make and free every part.
// - prepareSession, endSession: a session's entry and end (the running call,
//   the client link, the monitor, the session slot, the configuration).
// - openResearchDialog, ResearchDialog: the research dialog's procedure,
//   which checks, saves and runs searches and services.
// - startService, startCitationRetrieval, retrieveScreen, submitSearch,
//   checkAuthority and the whole-document check: service flows that sign
//   on, retrieve, and deliver or tally what they found.
// - collectRetrieval: the delivery's loop over QUIRADATA, screen by screen.
// - The conversation with the research client (client_link.h): each step
//   uses the link, the module, the running call's cancel, the session slot's
//   message pump, the monitor's error box and the configured time-out. The
//   steps built on it (sign-on, services, retrieval, pricing, submission,
//   the monitor's screen text) take the whole state for that reason.
#pragma once

#include "core/client/client_link_state.h"
#include "core/config/config_state.h"
#include "core/delivery/delivery_state.h"
#include "core/dialogs/dialogs_state.h"
#include "core/session/monitor/monitor_state.h"
#include "core/session/outside_links.h"
#include "core/session/running_call.h"
#include "core/session/session_record.h"
#include "platform/kernel/image.h"
#include "platform/kernel/types.h"

namespace core {

// The parts are owned by the subsystems named in their headers; code that
// needs one part takes that part, not the whole state.
struct LibraryState : platform::ModuleInstance {
    HINSTANCE module = 0;  // the library's own instance, for its resources

    config::ConfigState config;
    SessionSlot session;
    RunningCall call;
    ClientLinkState link;
    MonitorState monitor;
    DialogsState dialogs;
    DeliveryState delivery;
    OutsideLinks outside;
};

// The state of the loaded library, for the code running in it.
LibraryState& libraryState();

// The configuration file a session reads and writes.
inline const char* configurationFile(const LibraryState& state) { return state.config.chosenFile(); }

}  // namespace core
