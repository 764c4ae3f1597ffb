#include "standins/toolbar/toolbar.h"

#include "platform/gdi/gdi_constants.h"
#include "platform/kernel/kernel.h"
#include "platform/user/message_pump.h"
#include "platform/user/user.h"

#include <string>

namespace standin::toolbar {

namespace {

LRESULT toolbarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The research client in the toolbar's own folder, started minimised
// without taking the activation, as the client's own toolbar does.
void startResearchClient(HINSTANCE instance)
{
    if (GetModuleHandle(kResearchClientModule))
        return;
    char path[260] = "";
    GetModuleFileName(instance, path, sizeof path);
    std::string client(path);
    const auto slash = client.rfind('\\');
    client = (slash == std::string::npos ? std::string() : client.substr(0, slash + 1)) + kResearchClientFile;
    WinExec(client.c_str(), SW_SHOWMINNOACTIVE);
}

int toolbarMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int show)
{
    if (previous || FindWindow(kToolbarClass, nullptr))
        return 0;
    WNDCLASS wc{};
    wc.lpfnWndProc = toolbarProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kToolbarClass;
    if (!RegisterClass(&wc))
        return 1;
    HWND window = CreateWindow(kToolbarClass, kToolbarTitle, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0,
                               320, 40, 0, 0, instance, nullptr);
    if (!window)
        return 1;
    ShowWindow(window, show);
    startResearchClient(instance);
    platform::user::runMessageLoop();
    return 0;
}

}  // namespace

const platform::Image& toolbarImage()
{
    static const platform::Image image = [] {
        platform::Image i = platform::programImage(kModuleName, kModuleName);
        i.winMain = toolbarMain;
        return i;
    }();
    return image;
}

platform::Manifest toolbarManifest()
{
    return platform::moduleManifest(kProgramPath, toolbarImage());
}

}  // namespace standin::toolbar
