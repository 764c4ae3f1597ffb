// The library's exports other than the two window procedures.
#include "tabsheet/switcher.h"
#include "tabsheet/tabsheet.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

#include <cstring>

using namespace tabsheet;

namespace {

constexpr char kSwitcherClass[] = "TSWCTRL";
constexpr char kBorderClass[] = "TSWBDRCTRL";

ATOM registerControlClass(HINSTANCE instance, const char* name, WNDPROC proc)
{
    WNDCLASS wc{};
    wc.style = 0;
    wc.lpfnWndProc = proc;
    // Windows zeroes these extra bytes, so the record word reads 0 until createSwitcher stores a
    // handle there.
    wc.cbWndExtra = kExtraWindowBytes;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = name;
    return RegisterClass(&wc);
}

}  // namespace

int16_t INITTABSWITCHER(HINSTANCE instance)
{
    if (!registerControlClass(instance, kSwitcherClass, TABSWITCHERWNDPROC))
        return 0;
    // Both classes or neither: if this one fails, the switcher class just registered is removed
    // again.
    if (!registerControlClass(instance, kBorderClass, TABBORDERWNDPROC)) {
        UnregisterClass(kSwitcherClass, instance);
        return 0;
    }
    return 1;
}

int16_t EXITTABSWITCHER()
{
    TabsheetState* state = tabsheetState();
    if (!state)
        return 1;
    // A handle is cleared only once DeleteObject succeeds, so one that could not be deleted is
    // kept for a later call; the result is 1 either way.
    for (HFONT* font : {&state->boldFont, &state->lightFont})
        if (*font && DeleteObject(*font))
            *font = 0;
    // Only a font file the first switcher did add is removed, and only a
    // removal is announced.
    if (state->fontResourceAdded && RemoveFontResource(kFontResource)) {
        state->fontResourceAdded = false;
        SendMessage(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
    }
    if (state->focusBrush && DeleteObject(state->focusBrush))
        state->focusBrush = 0;
    return 1;
}

void _TABSWITCH(int16_t borderId, int16_t tab, int16_t setFocus)
{
    TabsheetState* state = tabsheetState();
    if (!state)
        return;
    HWND window = 0;
    // The lock ends with this if statement. selectTab sends messages to the parent, so the window
    // handle is copied out first.
    if (Locked<SwitcherRecord> record(findInCurrentList(*state, borderId)); record)
        window = record->window;
    if (window && IsWindow(window))
        selectTab(window, tab, setFocus != 0);
}

int16_t _FTABSWITCHERACCEL(HWND parent, int16_t character)
{
    TabsheetState* state = tabsheetState();
    if (!state)
        return 0;
    for (HGLOBAL handle : currentList(*state)) {
        HWND window = 0;
        if (Locked<SwitcherRecord> record(handle); record && record->parent == parent)
            window = record->window;
        if (!window || !IsWindow(window))
            continue;
        // Only the low byte counts: 0x0141 is looked up as 0x41. Tab 0 is a valid match, so -1
        // means none and the search goes on to the next switcher.
        int tab = tabWithMnemonic(handle, static_cast<unsigned char>(character & 0xFF));
        if (tab >= 0) {
            selectTab(window, tab, true);
            return 1;
        }
    }
    return 0;
}

void PUSHTABDLG()
{
    // The outer list waits in a single slot while a new, empty one is filled, so each push needs
    // its pop before the next push.
    if (TabsheetState* state = tabsheetState()) {
        state->savedListHead = state->listHead;
        state->listHead = 0;
    }
}

void POPTABDLG()
{
    if (TabsheetState* state = tabsheetState()) {
        state->listHead = state->savedListHead;
        state->savedListHead = 0;
    }
}

void* _LPBCOPYLPRGB(const void* source, void* destination, uint16_t count)
{
    // The two ranges may overlap. A null pointer or zero count copies nothing, yet destination is
    // still returned.
    if (source && destination && count)
        std::memmove(destination, source, count);
    return destination;
}
