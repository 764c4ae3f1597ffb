// DHSTARTQUIRATOOLBAR: the toolbar "QUIRA-MERVA Office" (which starts the
// research client) when the user wants it, else the research client itself.
#include "dlgtrap/dlgtrap.h"
#include "dlgtrap/trap_messages.h"

#include "core/config/application_table.h"

#include "platform/kernel/kernel.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <string>

namespace {

constexpr const char kConfigFile[] = "QUIRA-VK.INI";
constexpr const char kOptionsSection[] = "Options";
constexpr const char kShowToolbarKey[] = "ShowPallet";
constexpr const char kToolbarSection[] = "Toolbar";
constexpr const char kToolbarPathKey[] = "Path";
constexpr int kShowToolbarSize = 8;  // up to 7 characters
constexpr int kToolbarPathSize = 256;

constexpr const char kToolbarModule[] = "QUIRABAR";
constexpr const char kResearchClientModule[] = "QUIRA";
// The window minimised after the toolbar's start.
constexpr const char kResearchClientClass[] = "QUIRA";
constexpr const char kResearchClientOption[] = " /d";
constexpr core::config::AppType kResearchClientType = core::config::AppType::None;

constexpr UINT kStartedAbove = 31;  // WinExec's results above this are a start

void showMessage(const char* text) { MessageBox(0, text, dlgtrap::kMessageCaption, MB_OK); }

bool toolbarWanted()
{
    char value[kShowToolbarSize] = "";
    GetPrivateProfileString(kOptionsSection, kShowToolbarKey, "1", value, sizeof value, kConfigFile);
    return value[0] != '0';
}

int16_t startToolbar()
{
    char path[kToolbarPathSize] = "";
    GetPrivateProfileString(kToolbarSection, kToolbarPathKey, "", path, sizeof path, kConfigFile);
    if (!path[0]) {
        showMessage(dlgtrap::kNoToolbarPath);
        return 0;
    }
    const bool started = WinExec(path, SW_SHOWMINNOACTIVE) > kStartedAbove;
    if (!started)
        showMessage(dlgtrap::kToolbarNotStarted);
    if (HWND client = FindWindow(kResearchClientClass, nullptr))
        ShowWindow(client, SW_SHOWMINNOACTIVE);
    if (started)
        return 1;
    showMessage(dlgtrap::kResearchClientNotStarted);
    return 0;
}

// The research client's program from the [Applications] table, read as
// the core library reads it.
int16_t startResearchClient()
{
    core::config::ApplicationTable table;
    if (core::config::loadApplicationTable(table, kConfigFile) == core::config::ApplicationsLoad::NoSection)
        showMessage(dlgtrap::kNoApplicationsSection);
    const std::string path = table.pathByType(kResearchClientType);
    if (path.empty())
        return 0;
    const std::string commandLine = path + kResearchClientOption;
    return WinExec(commandLine.c_str(), SW_SHOWMINNOACTIVE) > kStartedAbove ? 1 : 0;
}

}  // namespace

extern "C" int16_t DHSTARTQUIRATOOLBAR()
{
    if (!GetModuleHandle(kToolbarModule) && toolbarWanted())
        return startToolbar();
    if (GetModuleHandle(kResearchClientModule))
        return 1;
    return startResearchClient();
}
