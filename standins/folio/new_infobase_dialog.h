// The New Infobase dialog (template 300): the infobase's title (edit 100,
// required, at most 127 characters) and its file name (edit 101; empty
// names the file after the title in the program's folder). OK makes the
// infobase and opens it as the active one; Cancel makes nothing. A title
// that is missing or a file that exists already is said in a message box
// and the dialog stays.
#pragma once

#include <string>

namespace standin::folio {

class FolioApplication;

struct NewInfobaseChoice {
    bool made = false;
    std::string title;
    std::string path;
};

NewInfobaseChoice runNewInfobaseDialog(FolioApplication& app);

inline constexpr const char kNoTitleText[] = "Enter a title for the new infobase.";

}  // namespace standin::folio
