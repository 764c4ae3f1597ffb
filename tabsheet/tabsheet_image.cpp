// The library as the machine loads it: its export table, its data
// segment and its exit procedure.
#include "tabsheet/switcher.h"
#include "tabsheet/tabsheet.h"

#include "platform/kernel/export_binding.h"

namespace tabsheet {

namespace {

// The library's exit: any switcher record whose dialog is still open when
// the last user frees the library goes first (its memory DC holds the bold
// font), then the exit export deletes the fonts and the brush.
void exitLibrary()
{
    if (TabsheetState* state = tabsheetState())
        while (!state->records.empty())
            releaseRecord(*state, state->records.back());
    EXITTABSWITCHER();
}

platform::Image makeImage()
{
    using platform::exportOf;
    platform::Image image = platform::libraryImage("TABSHEET", "TABSHEET");
    // Clients bind by name; the ordinals only follow the order of the list.
    image.exports = {
        exportOf<&INITTABSWITCHER>("INITTABSWITCHER", 1),
        exportOf<&EXITTABSWITCHER>("EXITTABSWITCHER", 2),
        exportOf<&TABSWITCHERWNDPROC>("TABSWITCHERWNDPROC", 3),
        exportOf<&TABBORDERWNDPROC>("TABBORDERWNDPROC", 4),
        exportOf<&_TABSWITCH>("_TABSWITCH", 5),
        exportOf<&_FTABSWITCHERACCEL>("_FTABSWITCHERACCEL", 6),
        exportOf<&PUSHTABDLG>("PUSHTABDLG", 7),
        exportOf<&POPTABDLG>("POPTABDLG", 8),
        exportOf<&_LPBCOPYLPRGB>("_LPBCOPYLPRGB", 9),
    };
    image.makeInstance = [] { return std::make_unique<TabsheetState>(); };
    image.libMain = [](HINSTANCE) -> BOOL { return TRUE; };
    image.wep = exitLibrary;
    return image;
}

}  // namespace

const platform::Image& tabsheetImage()
{
    static const platform::Image image = makeImage();
    return image;
}

platform::Manifest tabsheetManifest() { return platform::moduleManifest(kTabsheetPath, tabsheetImage()); }

}  // namespace tabsheet
