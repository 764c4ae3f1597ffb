// The extension's texts. Its message boxes carry kMessageCaption.
#pragma once

namespace folioext {

constexpr const char kMessageCaption[] = "QUIRA-MERVA Tessaline";

// The import.
constexpr const char kEnterFilenameFor[] = "Enter filename for ";
// Shown when no infobase is active even after the step that makes a new one; if the user gives up
// making one, the import ends without this text.
constexpr const char kNoInfobaseToDownloadInto[] = "No Infobase to download into.";
constexpr const char kInfobaseNotWritable[] = "Active Infobase is not writable.";
// The import puts the generic filter's name between the two halves, giving: The "Generic Text
// (*.*)" entry is missing, and so on.
constexpr const char kFilterEntryMissingBefore[] = "The \"";
constexpr const char kFilterEntryMissingAfter[] =
    "\" entry is missing from the [Text Import Filters] section of your VIEWS.INI file.";

// The infobase state.
constexpr const char kApplicationNotRunning[] = "The specified VIEWS application is not running!";
constexpr const char kNoInfobaseOpen[] = "There is no infobase currently opened in this VIEWS application!";
constexpr const char kInfobaseReadOnly[] = "The active infobase is read-only!";

// The menu.
constexpr const char kMenuTitle[] = "QU&IRA-MERVA";
// The ampersand underlines the letter after it, here the I, as the menu key.
constexpr const char kOpenResearchClient[] = "Open QU&IRA-MERVA";
constexpr const char kCloseResearchClient[] = "Close QU&IRA-MERVA";
constexpr const char kNoneSelected[] = "(none selected)";

}  // namespace folioext
