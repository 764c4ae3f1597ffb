/*
 * Forms the Word program itself: its main window, its entry point, and the images and manifests
 * that put it on a machine. wordMain builds the WordProcessor on its own stack, registers it with
 * WordControl and runs the message loop. The window procedure and the DDE callback are given no
 * pointer to it, so they find it through the current machine's WordControl and give a default
 * answer when none is registered. Both program files share wordMain, and with it the rule of one
 * running Word per machine.
 */
#include "standins/wordproc/wordproc_program.h"

#include "standins/wordproc/word_control.h"
#include "standins/wordproc/word_dde.h"
#include "standins/wordproc/word_processor.h"
#include "standins/wordproc/word_resource_ids.h"

#include "standins/common/main_window.h"

#include "platform/gdi/gdi.h"
#include "platform/kernel/machine.h"
#include "platform/user/message_pump.h"
#include "platform/user/user.h"

#include <algorithm>

namespace standin::wordproc {

namespace {

// Wide enough for an 80-column screen in the fixed-pitch face.
constexpr int kWindowWidth = 700;
constexpr int kWindowHeight = 480;
constexpr const char* kMacroFolderName = "MACROS";

WordProcessor* runningWord()
{
    platform::Machine* m = platform::Machine::currentOrNull();
    return m ? WordControl::of(*m).processor() : nullptr;
}

LRESULT mainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WordProcessor* word = runningWord();
    // Messages sent during window creation come before attach and setWindow, and those after
    // WM_DESTROY come when the processor's window is already 0. Both kinds get the default
    // handling.
    if (!word || word->window() != hwnd)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: word->view().paint(word->active()); return 0;
    case WM_SIZE: word->view().onSize(); return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_VSCROLL:
        if (word->view().onScroll(word->active(), static_cast<WORD>(wParam), static_cast<int16_t>(LOWORD(lParam))))
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
        word->view().onButtonDown(word->active(), static_cast<int16_t>(LOWORD(lParam)),
                                  static_cast<int16_t>(HIWORD(lParam)), (wParam & MK_SHIFT) != 0);
        return 0;
    case WM_MOUSEMOVE:
        // Mouse coordinates are signed 16-bit values: one pixel left of the client area arrives as
        // 0xFFFF and must become -1, not 65535.
        word->view().onMouseMove(word->active(), static_cast<int16_t>(LOWORD(lParam)),
                                 static_cast<int16_t>(HIWORD(lParam)));
        return 0;
    case WM_LBUTTONUP: word->view().onButtonUp(); return 0;
    case WM_COMMAND:
        // Menu commands only: the scroll bar talks through WM_VSCROLL.
        if (LOWORD(lParam) == 0)
            word->onCommand(static_cast<WORD>(wParam));
        return 0;
    case WM_INITMENUPOPUP: word->onInitMenuPopup(static_cast<HMENU>(wParam)); return 0;
    case WM_CHAR: word->onCharacter(static_cast<unsigned char>(wParam)); return 0;
    case WM_KEYDOWN: word->onKey(static_cast<BYTE>(wParam)); return 0;
    case WM_PASTE: word->paste(); return 0;
    case WM_COPY: word->copy(); return 0;
    case WM_DESTROY:
        // Clearing the window first keeps changed from drawing into it while it goes away; the
        // quit message then ends the loop in wordMain.
        word->setWindow(0);
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

HDDEDATA wordDdeCallback(UINT type, UINT, HCONV, HSZ hsz1, HSZ hsz2, HDDEDATA data, DWORD, DWORD)
{
    platform::Machine* m = platform::Machine::currentOrNull();
    WordDdeServer* server = m ? WordControl::of(*m).dde() : nullptr;
    // Zero refuses a connection and tells the sender of an execute that it was not processed.
    return server ? server->onCallback(type, hsz1, hsz2, data) : 0;
}

HWND createMainWindow(HINSTANCE instance, const std::string& title)
{
    if (!standin::registerWindowClass(instance, {.name = kMainClass,
                                                 .proc = mainWindowProc,
                                                 .style = CS_HREDRAW | CS_VREDRAW,
                                                 .cursor = MAKEINTRESOURCE(IDC_IBEAM)}))
        return 0;
    return standin::createTopLevelWindow(
        instance, {.windowClass = kMainClass, .title = title.c_str(), .width = kWindowWidth, .height = kWindowHeight});
}

int wordMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    platform::Machine& m = platform::Machine::current();
    WordControl& control = WordControl::of(m);
    if (control.running()) {
        SetActiveWindow(control.window());
        return 0;
    }
    char path[260] = {};
    GetModuleFileName(instance, path, sizeof path);
    std::string folder(path);
    // C:\WINWORD\WINWORD.EXE becomes C:\WINWORD\MACROS, since the cut keeps the backslash. In a
    // path without one, npos + 1 wraps to 0 and only MACROS is left.
    folder = folder.substr(0, folder.find_last_of('\\') + 1) + kMacroFolderName;
    WordProcessor word(folder);
    // However the program ends (also when the machine stops it), the
    // control forgets it before its state goes.
    struct Detach {
        WordControl& control;
        // Locals are destroyed in reverse order: dde stops first, then this runs, and word goes
        // last. Declared ahead of word, it would run too late and leave the control pointing at a
        // destroyed processor.
        ~Detach() { control.detach(); }
    } detach{control};
    HWND window = createMainWindow(instance, word.title());
    if (!window)
        return 1;
    // From here the window procedure can find the processor, but it passes messages by until
    // setWindow makes the handles match.
    control.attach(&word, window, platform::Task::current()->handle());
    word.setWindow(window);
    // Other programs open files in Word through its DDE service.
    WordDdeServer dde(word);
    // The server is made known before the service is registered, so the callback finds it from the
    // first transaction on.
    control.attachDde(&dde);
    dde.start(wordDdeCallback);
    ShowWindow(window, show);
    UpdateWindow(window);
    return platform::user::runMessageLoop();
}

}  // namespace

const platform::Image& wordImage()
{
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid.
    static const platform::Image image = [] {
        platform::Image i = platform::programImage("WINWORD", kModuleName);
        attachWordResources(i);
        i.winMain = wordMain;
        return i;
    }();
    return image;
}

// Has the same resources and entry point as wordImage. wordMain derives the macro folder from the
// module's path, so this program file uses the one beside it.
const platform::Image& word2Image()
{
    static const platform::Image image = [] {
        platform::Image i = platform::programImage("MSWORD", kWord2ModuleName);
        attachWordResources(i);
        i.winMain = wordMain;
        return i;
    }();
    return image;
}

platform::Manifest wordManifest()
{
    // The macro folder made here has to be MACROS beside the program file, because wordMain works
    // that path out and does not read this constant.
    return platform::Manifest().directory(kProgramFolder).directory(kMacroFolder).module(kProgramPath, wordImage());
}

platform::Manifest word2Manifest()
{
    return platform::Manifest()
        .directory(kWord2ProgramFolder)
        .directory(kWord2MacroFolder)
        .module(kWord2ProgramPath, word2Image());
}

}  // namespace standin::wordproc
