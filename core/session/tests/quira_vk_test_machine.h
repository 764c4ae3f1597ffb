// A fresh machine with QUIRA-VK installed in the system directory (and the
// default configuration files unless asked not to), for tests that call the
// library the way its callers do: LoadLibrary, then its exports through
// GetProcAddress.
#pragma once

#include "core/client/client_interface.h"
#include "core/resources/install/default_files.h"
#include "core/session/library_state.h"
#include "core/session/quira_vk_image.h"
#include "core/session/tests/core_test_machine.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/scripted_user.h"
#include "platform/user/user.h"
#include "standins/muscroll/muscroll.h"
#include "tabsheet/tabsheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace core::tests {

using DialogProc = int16_t (*)(HWND, const char*, const char*, const char*, const char*, int16_t, int16_t, int16_t);
using DataProc = int16_t (*)(HWND);
using InfoProc = const char* (*)(HWND, int16_t);
using EndSessionProc = int16_t (*)();
using AppTypeProc = int16_t (*)();
using OwnerWindowProc = HWND (*)(HWND);
using AppActivateProc = int16_t (*)(const char*, const char*);

// The loaded library: its exports as a caller finds them.
struct LoadedLibrary {
    HINSTANCE handle = 0;

    template <typename F>
    F proc(const char* name) const
    {
        FARPROC p = GetProcAddress(handle, name);
        EXPECT_NE(p, nullptr) << name << " is not exported";
        return reinterpret_cast<F>(p);
    }

    int16_t dialog(HWND caller, const char* request, const char* client = "", const char* title = "Microsoft Word",
                   int16_t startMode = 0) const
    {
        return proc<DialogProc>("QUIRADialog")(caller, request, client, title, "2.8", startMode, 0, 0);
    }
    std::string info(HWND caller, int16_t type) const
    {
        const char* text = proc<InfoProc>("QUIRAINFO")(caller, type);
        return text ? text : "(null)";
    }
    int16_t data(HWND caller) const { return proc<DataProc>("QUIRAData")(caller); }
    int16_t endSession() const { return proc<EndSessionProc>("QUIRAEndSession")(); }
    int16_t appType() const { return proc<AppTypeProc>("QUIRAGetAppType")(); }
    HWND setOwnerWindow(HWND window) const { return proc<OwnerWindowProc>("QUIRASETOWNERWINDOW")(window); }

    // The library's data segment, for checks a caller cannot make.
    LibraryState& state() const { return libraryState(); }
};

enum class TabLibrary { Installed, Missing };

class QuiraVkMachine {
public:
    explicit QuiraVkMachine(Configuration configuration = Configuration::Default,
                            TabLibrary tabLibrary = TabLibrary::Installed)
    {
        platform::Manifest manifest = platform::kernelManifest();
        if (configuration == Configuration::Default)
            manifest.append(configurationManifest());
        if (tabLibrary == TabLibrary::Installed)
            manifest.append(tabsheet::tabsheetManifest());
        manifest.append(quiraVkManifest());
        manifest.append(standin::muscroll::muscrollManifest());
        platform::install(machine, manifest);
    }

    // Runs body in a task of the machine with the library loaded; the
    // users it started finish before the library is freed.
    // `beforeLoad` runs in the macro's task before LoadLibrary (to start a
    // user that answers what the library's start shows).
    void run(const std::function<void(const LoadedLibrary&)>& body,
             const std::function<void(QuiraVkMachine&)>& beforeLoad = {})
    {
        machine.run("macro", [&] {
            if (beforeLoad)
                beforeLoad(*this);
            LoadedLibrary library;
            library.handle = LoadLibrary("QUIRA-VK.DLL");
            ASSERT_GE(library.handle, 32) << "QUIRA-VK did not load";
            body(library);
            finishUsers();
            FreeLibrary(library.handle);
        });
    }

    // Starts a user in a task of its own, acting while the macro's calls run.
    void user(std::function<void(platform::user::ScriptedUser&, platform::user::DialogSteps&)> fn)
    {
        users_.push_back(platform::user::startUser(machine, [fn = std::move(fn)](platform::user::ScriptedUser& u) {
                             platform::user::DialogSteps steps(u);
                             fn(u, steps);
                         }).handle());
    }

    // A user that answers the next `count` message boxes with OK, keeping
    // what each showed.
    std::vector<platform::user::MessageBoxSeen>& answerBoxes(int count)
    {
        user([this, count](platform::user::ScriptedUser&, platform::user::DialogSteps& steps) {
            for (int i = 0; i < count; ++i)
                seenBoxes.push_back(steps.answerMessageBox("OK"));
        });
        return seenBoxes;
    }

    // A user that waits for the research dialog and presses Cancel.
    void cancelResearchDialog()
    {
        user([](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            const HWND dialog =
                u.waitWindow(platform::user::WindowQuery::parse("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"));
            steps.click(dialog, IDCANCEL);
        });
    }

    // Waits until the research client's program has ended.
    void waitForResearchClientToEnd()
    {
        machine.scheduler().wait(platform::TaskState::Event, "QUIRA ends",
                                 [] { return GetModuleHandle(client::kModuleName) == 0; });
    }

    // Closes the research client, as QUIRAAPPACTIVATE "C" does, when it
    // runs, and waits until it has ended.
    void closeResearchClient(const LoadedLibrary& lib)
    {
        if (GetModuleHandle(client::kModuleName) == 0)
            return;
        lib.proc<AppActivateProc>("QUIRAAPPACTIVATE")(client::kWindowTitle, "C");
        waitForResearchClientToEnd();
    }

    // Dispatches the macro's messages until every user has finished.
    void finishUsers()
    {
        platform::user::pumpUntilEnded(users_);
        users_.clear();
    }

    // What is alive on the machine, by kind.
    // Live objects by kind; the test's own user tasks come and go with the
    // boxes they answer, so tasks are left out.
    std::map<std::string, int> resources()
    {
        auto counts = machine.accounting().snapshot();
        counts.erase("task");
        return counts;
    }

    platform::Machine machine;
    std::vector<platform::user::MessageBoxSeen> seenBoxes;

private:
    std::vector<HTASK> users_;
};

// The tab library keeps the two fonts and the focus brush its first tab
// switcher made until it is unloaded, so a machine that has shown a tabbed
// dialog has three GDI objects more than before; this takes them off.
inline std::map<std::string, int> withoutTabLibraryObjects(std::map<std::string, int> after,
                                                           const std::map<std::string, int>& before)
{
    constexpr int kTabLibraryObjects = 3;
    if (after["gdiobj"] == before.at("gdiobj") + kTabLibraryObjects)
        after["gdiobj"] = before.at("gdiobj");
    return after;
}

// A top-level window standing for a caller's main window.
inline HWND makeCallerWindow(const char* title)
{
    static constexpr const char kClass[] = "TestCaller";
    WNDCLASS wc{};
    if (!GetClassInfo(0, kClass, &wc)) {
        wc.lpfnWndProc = &DefWindowProc;
        wc.lpszClassName = kClass;
        RegisterClass(&wc);
    }
    return CreateWindow(kClass, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300, 0, 0, 0, nullptr);
}

}  // namespace core::tests
