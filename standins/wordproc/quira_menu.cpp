/*
 * Supplies the fixed rows of a menu, where the QSEARCH rows differ in their argument and the
 * separator's macro is null, so callers must test it.
 */
#include "standins/wordproc/quira_menu.h"

namespace standin::wordproc {

std::span<const QuiraMenuItem> quiraMenuItems()
{
    // The research dialog's opening modes: 8 Get, 2 Boolean, 3 PROSA,
    // 4 QUIRACITE, 5 the saved searches.
    static const std::vector<QuiraMenuItem> items = {
        {"&Citation...", "QCITE", {}},
        {"&Get...", "QSEARCH", {"8"}},
        {"&Boolean Search...", "QSEARCH", {"2"}},
        {"&PROSA Search...", "QSEARCH", {"3"}},
        {"QUIRACI&TE...", "QSEARCH", {"4"}},
        {"Search &List...", "QSEARCH", {"5"}},
        {"&Download to Application...", "QDOWNLD", {}},
        {"C&heck All Citations...", "QCHKALL", {}},
        {"-", nullptr, {}},
        {"&Options...", "QOPTIONS", {}},
        {"&About...", "QABOUT", {}},
    };
    // The span views a static vector, so it stays valid after the return.
    return items;
}

}  // namespace standin::wordproc
