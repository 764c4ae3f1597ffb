// Creating a switcher: the record, the parent's settings, the library's
// fonts, the off-screen bitmap, the tabs, the list and the layout.
#include "tabsheet/switcher.h"

#include "tabsheet/tab_label.h"
#include "tabsheet/tabsheet.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

#include <algorithm>
#include <cstring>

namespace tabsheet {

namespace {

// A parent that never says "no more tabs" must not keep the switcher
// asking for ever.
constexpr int kMaxTabs = 64;
constexpr int kLabelPoints = 8;
constexpr int kTwipsPerPoint = 20;
constexpr int kTwipsPerInch = 1440;
constexpr char kBoldFace[] = "MS Dialog";
constexpr char kLightFace[] = "MS Dialog Light";

// The label height: 8 points (160 twips) at the screen's vertical
// resolution, rounded, as a character height.
int labelFontHeight(HDC hdc)
{
    int dpi = GetDeviceCaps(hdc, LOGPIXELSY);
    int twips = kLabelPoints * kTwipsPerPoint;
    return -((twips * dpi + kTwipsPerInch / 2) / kTwipsPerInch);
}

HFONT makeLabelFont(int height, int weight, const char* face)
{
    return CreateFont(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, face);
}

// A dotted pattern: every other pixel, shifted on each line.
HBRUSH makeFocusBrush()
{
    // Rows are padded to an even number of bytes.
    const BYTE bits[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, bits);
    if (!pattern)
        return 0;
    HBRUSH brush = CreatePatternBrush(pattern);
    DeleteObject(pattern);
    return brush;
}

// The first switcher makes the library's fonts and focus brush. Without
// the dialog font file the face names stay empty and the font mapper
// chooses a variable-pitch Swiss face.
void makeLibraryFonts(TabsheetState& state, HDC hdc)
{
    if (!state.boldFont && !state.lightFont) {
        if (!state.fontResourceAdded && AddFontResource(kFontResource) > 0) {
            state.fontResourceAdded = true;
            SendMessage(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
        }
        int height = labelFontHeight(hdc);
        state.boldFont = makeLabelFont(height, FW_BOLD, state.fontResourceAdded ? kBoldFace : "");
        state.lightFont = makeLabelFont(height, FW_NORMAL, state.fontResourceAdded ? kLightFace : "");
    }
    if (!state.focusBrush)
        state.focusBrush = makeFocusBrush();
}

// Grows the tab table by one entry and copies the label into a block of
// its own; false when either allocation fails.
bool addTab(SwitcherRecord& record, const TabLabel& label, bool enabled)
{
    HGLOBAL table = record.tabs ? GlobalReAlloc(record.tabs, (record.tabCount + 1) * sizeof(TabEntry), GMEM_MOVEABLE)
                                : GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(TabEntry));
    if (!table)
        return false;
    record.tabs = table;
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(label.text.size() + 1));
    if (!copy)
        return false;
    if (Locked<char> text(copy); text)
        std::memcpy(text.get(), label.text.c_str(), label.text.size() + 1);
    Locked<TabEntry> entries(table);
    if (!entries) {
        GlobalFree(copy);
        return false;
    }
    TabEntry& e = entries[record.tabCount];
    e = TabEntry{};
    e.label = copy;
    e.length = clampTo16(static_cast<int>(label.text.size()));
    e.enabled = enabled ? 1 : 0;
    e.mnemonic = clampTo16(label.mnemonic);
    ++record.tabCount;
    return true;
}

// The off-screen bitmap and its memory DC, the size of the client area.
bool makeOffscreen(SwitcherRecord& record, HDC windowDc)
{
    record.memoryDc = CreateCompatibleDC(windowDc);
    if (!record.memoryDc)
        return false;
    record.bitmap = CreateCompatibleBitmap(windowDc, std::max<int>(1, record.width), std::max<int>(1, record.height));
    if (!record.bitmap)
        return false;
    SelectObject(record.memoryDc, record.bitmap);
    return true;
}

// Measures each label in the bold font; answers the widest and the font's
// text height.
void measureBold(SwitcherRecord& record, HFONT bold, int& widest, int& textHeight)
{
    widest = 0;
    textHeight = 0;
    HDC dc = record.memoryDc;
    HGDIOBJ before = bold ? SelectObject(dc, bold) : 0;
    TEXTMETRIC tm{};
    if (GetTextMetrics(dc, &tm))
        textHeight = tm.tmHeight;
    Locked<TabEntry> entries(record.tabs);
    for (int i = 0; entries && i < record.tabCount; ++i) {
        TabEntry& e = entries[i];
        Locked<char> text(e.label);
        DWORD extent = text ? GetTextExtent(dc, text.get(), e.length) : 0;
        e.bold = SIZE{static_cast<int16_t>(LOWORD(extent)), static_cast<int16_t>(HIWORD(extent))};
        e.measured = static_cast<int16_t>(e.measured | kMeasuredBold);
        widest = std::max<int>(widest, e.bold.cx);
    }
    if (before)
        SelectObject(dc, before);
}

// The control keeps its bottom edge when the layout makes it lower.
void keepBottomEdge(HWND switcher, int oldHeight, int newHeight)
{
    RECT r{};
    GetWindowRect(switcher, &r);
    POINT topLeft{r.left, r.top};
    if (HWND parent = GetParent(switcher))
        ScreenToClient(parent, &topLeft);
    MoveWindow(switcher, topLeft.x, topLeft.y + (oldHeight - newHeight), r.right - r.left,
               (r.bottom - r.top) - (oldHeight - newHeight), TRUE);
}

}  // namespace

HGLOBAL recordOf(HWND switcher) { return GetWindowWord(switcher, kRecordWord); }

void createSwitcher(HWND switcher, TabsheetState& state)
{
    HWND parent = GetParent(switcher);
    auto id = static_cast<WPARAM>(GetDlgCtrlID(switcher));
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(SwitcherRecord));
    if (!handle)
        return;
    TSWINFO info{};
    SendMessage(parent, TSW_GETINFO, id, reinterpret_cast<LPARAM>(&info));

    bool complete = IsWindow(switcher) != 0;
    int requestedRows = info.rows;
    if (complete) {
        Locked<SwitcherRecord> record(handle);
        record->window = switcher;
        record->parent = parent;
        record->currentTab = info.currentTab;
        record->flags = static_cast<uint16_t>(static_cast<uint16_t>(info.flags) & kInfoFlags);
        record->borderId = info.borderId;
        RECT client{};
        GetClientRect(switcher, &client);
        record->left = client.left;
        record->top = client.top;
        record->width = clampTo16(client.right - client.left);
        record->height = clampTo16(client.bottom - client.top);
        HDC windowDc = GetDC(switcher);
        complete = windowDc != 0;
        if (complete) {
            makeLibraryFonts(state, windowDc);
            complete = makeOffscreen(*record, windowDc);
            ReleaseDC(switcher, windowDc);
        }
        if (complete && state.boldFont)
            record->savedFont = SelectObject(record->memoryDc, state.boldFont);
    }

    // The tabs, until the parent answers that there are no more. A label
    // always ends within its field, whatever the parent wrote.
    for (int i = 0; complete && i < kMaxTabs; ++i) {
        TSWITEM item{};
        item.index = static_cast<int16_t>(i);
        if (!SendMessage(parent, TSW_GETTAB, id, reinterpret_cast<LPARAM>(&item)))
            break;
        item.label[kTswLabelBytes - 1] = 0;
        Locked<SwitcherRecord> record(handle);
        if (!record || !IsWindow(switcher)) {
            complete = false;
            break;
        }
        bool mnemonics = (record->flags & kMnemonics) != 0;
        TabLabel label = readTabLabel(item.label, mnemonics ? Mnemonics::Marked : Mnemonics::FirstCharacter);
        bool onlyCurrent = (record->flags & kOnlyCurrentEnabled) != 0;
        bool enabled = item.enabled != 0 && (!onlyCurrent || i == record->currentTab);
        complete = addTab(*record, label, enabled);
    }
    if (!complete) {
        freeRecord(handle);
        return;
    }

    appendToList(state, handle);
    int oldHeight = 0, newHeight = 0;
    {
        Locked<SwitcherRecord> record(handle);
        record->currentTab = clampTo16(std::clamp<int>(record->currentTab, 0, std::max(0, record->tabCount - 1)));
        LayoutRequest request;
        request.width = record->width;
        request.height = record->height;
        request.rows = requestedRows;
        request.tabCount = record->tabCount;
        request.currentTab = record->currentTab;
        if (requestedRows == kRowsChoose)
            measureBold(*record, state.boldFont, request.slotWidth, request.textHeight);
        TabLayout layout = layoutTabs(request);
        oldHeight = record->height;
        newHeight = layout.height;
        storeLayout(*record, layout);
    }
    SetWindowWord(switcher, kRecordWord, handle);
    if (newHeight < oldHeight)
        keepBottomEdge(switcher, oldHeight, newHeight);
}

void releaseRecord(TabsheetState& state, HGLOBAL record)
{
    HWND window = 0;
    if (Locked<SwitcherRecord> r(record); r)
        window = r->window;
    forgetRecord(state, record);
    if (window && IsWindow(window) && recordOf(window) == record)
        SetWindowWord(window, kRecordWord, 0);
    freeRecord(record);
}

}  // namespace tabsheet
