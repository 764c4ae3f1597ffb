/*
 * Opens the Options dialog over the active window, on the file named by kConfigFile, and ignores
 * its nine arguments.
 */
#include "core/dialogs/options/config_options.h"

#include "core/config/config_files.h"
#include "core/dialogs/options/options_dialog.h"
#include "core/session/library_state.h"
#include "platform/user/user.h"

extern "C" int16_t QUIRACONFIGOPTIONS(const char*, int16_t, int16_t, int16_t, const char*, const char*, const char*,
                                      int16_t, const char*)
{
    core::LibraryState& state = core::libraryState();
    // Tested before the file is set, so a second call changes nothing for the dialog already open.
    if (state.dialogs.optionsOpen)
        return core::options::kOptionsAlreadyOpen;
    state.config.file = core::config::kConfigFile;
    return static_cast<int16_t>(core::options::runOptionsDialog(state, GetActiveWindow(), state.config.file));
}
