#include "standins/wordproc/wordproc_program.h"

#include "standins/wordproc/word_control.h"
#include "standins/wordproc/word_dde.h"
#include "standins/wordproc/word_processor.h"

#include "platform/gdi/gdi.h"
#include "platform/kernel/machine.h"
#include "platform/user/message_pump.h"
#include "platform/user/user.h"

#include <algorithm>

namespace standin::wordproc {

namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
constexpr int kMarginPx = 8;

WordProcessor* runningWord()
{
    platform::Machine* m = platform::Machine::currentOrNull();
    return m ? WordControl::of(*m).processor() : nullptr;
}

// The active document's lines from the one that keeps the cursor in view,
// and the cursor as a thin bar.
void paintDocument(HWND hwnd, WordProcessor& word)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    int lineHeight = std::max(1, tm.tmHeight + tm.tmExternalLeading);
    size_t visible = static_cast<size_t>(std::max(1, (client.bottom - 2 * kMarginPx) / lineHeight));

    Document& doc = word.active();
    std::vector<std::string> lines = doc.lines();
    auto [cursorLine, cursorColumn] = doc.cursorPosition();
    size_t first = cursorLine >= visible ? cursorLine - visible + 1 : 0;
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = first; i < lines.size() && i - first < visible; ++i) {
        int y = kMarginPx + static_cast<int>(i - first) * lineHeight;
        TabbedTextOut(dc, kMarginPx, y, lines[i].c_str(), static_cast<int>(lines[i].size()), 0, nullptr, kMarginPx);
    }
    const std::string& line = lines[cursorLine];
    DWORD extent = GetTabbedTextExtent(dc, line.c_str(), static_cast<int>(cursorColumn), 0, nullptr);
    int x = kMarginPx + LOWORD(extent);
    int y = kMarginPx + static_cast<int>(cursorLine - first) * lineHeight;
    MoveTo(dc, x, y);
    LineTo(dc, x, y + lineHeight);
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

LRESULT mainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WordProcessor* word = runningWord();
    if (!word || word->window() != hwnd)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_PAINT:
        paintDocument(hwnd, *word);
        return 0;
    case WM_CHAR:
        word->onCharacter(static_cast<unsigned char>(wParam));
        return 0;
    case WM_KEYDOWN:
        word->onKey(static_cast<BYTE>(wParam));
        return 0;
    case WM_PASTE:
        word->paste();
        return 0;
    case WM_DESTROY:
        word->setWindow(0);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

HDDEDATA wordDdeCallback(UINT type, UINT, HCONV, HSZ hsz1, HSZ hsz2, HDDEDATA data, DWORD, DWORD)
{
    platform::Machine* m = platform::Machine::currentOrNull();
    WordDdeServer* server = m ? WordControl::of(*m).dde() : nullptr;
    return server ? server->onCallback(type, hsz1, hsz2, data) : 0;
}

HWND createMainWindow(HINSTANCE instance, const std::string& title)
{
    WNDCLASS wc{};
    if (!GetClassInfo(instance, kMainClass, &wc)) {
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = mainWindowProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursor(0, MAKEINTRESOURCE(IDC_IBEAM));
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kMainClass;
        if (!RegisterClass(&wc))
            return 0;
    }
    return CreateWindow(kMainClass, title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, kWindowWidth,
                        kWindowHeight, 0, 0, instance, nullptr);
}

int wordMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    platform::Machine& m = platform::Machine::current();
    WordControl& control = WordControl::of(m);
    if (control.running()) {
        SetActiveWindow(control.window());
        return 0;
    }
    WordProcessor word;
    // However the program ends (also when the machine stops it), the
    // control forgets it before its state goes.
    struct Detach {
        WordControl& control;
        ~Detach() { control.detach(); }
    } detach{control};
    HWND window = createMainWindow(instance, word.title());
    if (!window)
        return 1;
    control.attach(&word, window, platform::Task::current()->handle());
    word.setWindow(window);
    // Other programs open files in Word through its DDE service.
    WordDdeServer dde(word);
    control.attachDde(&dde);
    dde.start(wordDdeCallback);
    ShowWindow(window, show);
    UpdateWindow(window);
    return platform::user::runMessageLoop();
}

}  // namespace

const platform::Image& wordImage()
{
    static const platform::Image image = [] {
        platform::Image i = platform::programImage("WINWORD", kModuleName);
        i.winMain = wordMain;
        return i;
    }();
    return image;
}

const platform::Image& word2Image()
{
    static const platform::Image image = [] {
        platform::Image i = platform::programImage("MSWORD", kWord2ModuleName);
        i.winMain = wordMain;
        return i;
    }();
    return image;
}

platform::Manifest wordManifest()
{
    return platform::Manifest().directory(kProgramFolder).module(kProgramPath, wordImage());
}

platform::Manifest word2Manifest()
{
    return platform::Manifest().directory(kWord2ProgramFolder).module(kWord2ProgramPath, word2Image());
}

}  // namespace standin::wordproc
