// The core library's data segment: made when QUIRA-VK is first loaded, gone
// when its last user frees it. Every export finds it through the library's
// image; nothing of it is kept anywhere else.
//
// Traps: the library is one per machine, but its exports are called from
// several tasks (each caller application's macros), and every wait inside
// a call dispatches messages, so another application may call in while a
// call runs. `busy` is the only guard (see session_entry.h).
#pragma once

#include "core/delivery/keystrokes/keystroke_sender.h"
#include "core/delivery/macro_functions/macro_function_state.h"
#include "core/delivery/wordperfect/macro_variables.h"
#include "core/config/application_table.h"
#include "core/config/config_files.h"
#include "core/config/config_snapshot.h"
#include "core/resources/bitmaps/dialog_bitmaps.h"
#include "core/session/session_record.h"
#include "platform/kernel/image.h"
#include "platform/kernel/types.h"

#include <array>
#include <cstddef>

namespace core {

inline constexpr std::size_t kLogonIdBytes = 8;  // 7 characters
inline constexpr std::size_t kExpectedHeaderBytes = 81;

enum class PendingTransaction { Command, Request };

// A whole-document citation check runs services one after another with
// nobody watching: a service that finds nothing leaves its screen unshown
// and says so here.
struct UnattendedCheck {
    bool running = false;
    bool serviceFoundNothing = false;
};

struct LibraryState : platform::ModuleInstance {
    HINSTANCE module = 0;  // the library's own instance, for its resources

    config::ApplicationTable applications;  // loaded once, at the library's start
    config::ConfigSnapshot settings;        // replaced at every session start
    const char* configFile = nullptr;       // QUIRA-VK.INI once a session has loaded its settings

    SessionSlot session;

    // A QUIRADIALOG or QUIRADATA call is running.
    bool busy = false;
    // Cancel (or Esc) in the progress window; cleared only when QUIRADIALOG starts.
    bool cancelRequested = false;
    // What is known of the research client, shown in the status panel.
    bool clientRunning = false;
    bool signedOn = false;
    // The session wrote the logon ID into the research client, so ending it clears the ID again.
    bool logonIdTemporary = false;
    char logonId[kLogonIdBytes] = {};
    bool clientByExecute = false;
    bool ruzaruvuFoundNothing = false;
    // RUZARUV'U: the document header the retrieval expects on the next page.
    // QUIRASEE and QUIRASTAT: line 2 of a document's second screen, which
    // the third is compared with to find a running header.
    char expectedHeader[kExpectedHeaderBytes] = {};
    bool ownProgressWindow = true;
    bool operationStarted = false;
    UnattendedCheck unattendedCheck;

    // A copy of the session's progress window that survives the record.
    HWND progressWindow = 0;
    // The periodic timer of the session, 0 when it does not run.
    UINT clockTimer = 0;
    // The activity monitor's ticks since it last looked at the research client.
    uint16_t clockTicks = 0;
    // The activity monitor's hooks, 0 while not installed: the input hooks
    // that keep the research dialog's task from taking input, and the Esc
    // hook of the progress window's task.
    HHOOK keyboardHook = 0;
    HHOOK mouseHook = 0;
    HHOOK escHook = 0;
    // Set while any of those hooks is installed: the busy icons blink.
    bool animating = false;
    // Which of the two busy icons shows: on 1039, off 1040.
    bool blinkPhase = false;
    // A tick of the periodic timer is being handled; a tick that arrives
    // inside one of its waits must not start another look at the client.
    bool clockTickRunning = false;
    // The caller title of the running QUIRADIALOG call, null outside one.
    const char* callerTitle = nullptr;

    // The F1 message filter of the task running the research dialog, 0 when
    // none is installed.
    HHOOK helpHook = 0;

    // SENDKEYS: the key list, its playback and the journal playback hook
    // while a call plays it.
    keys::KeystrokeSender keystrokes;

    // An Options dialog is open (there is only ever one).
    bool optionsOpen = false;
    // A recorded query is being translated (one translation at a time, for
    // every research dialog).
    bool translationBusy = false;

    // The link to SHWIN20.DLL that the WordPerfect variants store their
    // texts through, from WPQUIRALOADDLL to WPQUIRAFREEDLL.
    wordperfect::Shwin20Link wordPerfect;

    // The floating toolbar's window once it has registered, else 0.
    HWND toolbarWindow = 0;
    // The download delivery's next temporary file number; it counts up
    // for as long as the library stays loaded.
    uint16_t temporarySerial = 2;

    // The dialogs' bitmaps 200-211, loaded at the library's start.
    std::array<HBITMAP, kDialogBitmapCount> bitmaps{};

    // The DDE instance of the session, 0 when DDE is not initialised.
    DWORD ddeInstance = 0;
    // What the one pending asynchronous transaction is, so its completion
    // is taken the right way; the data handle and text of the last answer.
    PendingTransaction pendingTransaction = PendingTransaction::Command;
    HDDEDATA lastAnswerData = 0;
    char lastAnswer[kTextBytes] = {};

    // QUIRAINFO's answer, valid until its next call; DDLLVERSION answers
    // in it too.
    char infoResult[kTextBytes] = {};

    // The macro functions' result buffer, file list and browse directory.
    macro::MacroFunctionState macroFunctions;
};

// The state of the loaded library, for the code running in it.
LibraryState& libraryState();

// The configuration file a session reads and writes: the one it loaded its
// settings from, QUIRA-VK.INI before any session did.
inline const char* configurationFile(const LibraryState& state)
{
    return state.configFile ? state.configFile : config::kConfigFile;
}

}  // namespace core
