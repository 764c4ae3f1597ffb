// The research dialog's side of the tab switcher: its settings, the tabs'
// captions and states, and Alt+letter.
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/research/research_dialog.h"
#include "core/dialogs/research/tab_library.h"
#include "platform/user/user.h"
#include "tabsheet/tabsheet.h"

#include <cstring>

namespace core::research {

namespace {

// One row; mnemonics, three-dimensional colours and the first-paint notice
// (bit 4 is set too and means nothing).
constexpr int16_t kTabRows = 1;
constexpr int16_t kTabFlags = 216;

}  // namespace

LRESULT ResearchDialog::answerTabInfo(LPARAM info)
{
    auto* record = reinterpret_cast<TSWINFO*>(info);
    if (!record)
        return 0;
    record->rows = kTabRows;
    record->currentTab = static_cast<int16_t>(opening_.initialFunction);
    record->flags = kTabFlags;
    record->borderId = id::kTabBorder;
    current_ = opening_.initialFunction;
    return 1;
}

LRESULT ResearchDialog::answerTab(LPARAM itemPointer)
{
    auto* tab = reinterpret_cast<TSWITEM*>(itemPointer);
    if (!tab || tab->index < 0 || tab->index >= kFunctionCount)
        return 0;
    const auto function = static_cast<SearchFunction>(tab->index);
    const char* caption = tabCaption(function, opening_.updateMode);
    copyTabLabel(caption, tab->label, static_cast<uint16_t>(std::strlen(caption) + 1));
    // In update mode only the Update Infobase page can be chosen.
    tab->enabled = !opening_.updateMode || function == SearchFunction::Boolean ? 1 : 0;
    return 1;
}

LRESULT ResearchDialog::onSystemCommand(WPARAM command, LPARAM character)
{
    if ((command & 0xFFF0) == SC_KEYMENU && tabSwitcherAccelerator(hwnd(), static_cast<char>(LOWORD(character))) != 0)
        return 0;
    return DefWindowProc(hwnd(), WM_SYSCOMMAND, command, character);
}

// A saved Update Infobase search about to run: the Boolean page becomes the
// update form, as opening it in update mode does.
void ResearchDialog::enterUpdateMode()
{
    opening_.updateMode = true;
    if (current_ == SearchFunction::Boolean)
        switchFunction(SearchFunction::Boolean, SearchFunction::Boolean);
    else
        bringPageForward(SearchFunction::Boolean);
}

void ResearchDialog::bringPageForward(SearchFunction function)
{
    tabSwitch(id::kTabBorder, static_cast<int16_t>(function), true);
}

}  // namespace core::research
