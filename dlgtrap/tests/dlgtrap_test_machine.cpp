#include "dlgtrap/tests/dlgtrap_test_machine.h"

#include "core/resources/install/default_files.h"
#include "standins/research/research_program.h"
#include "standins/toolbar/toolbar.h"

#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"

namespace dlgtrap::tests {

DlgtrapMachine::DlgtrapMachine()
{
    platform::Manifest manifest = platform::kernelManifest();
    manifest.append(core::configurationManifest())
        .append(standin::research::researchClientManifest())
        .append(standin::toolbar::toolbarManifest())
        .append(dlgtrapManifest());
    platform::install(machine, manifest);
}

void DlgtrapMachine::run(const std::function<void(const Library&)>& body)
{
    machine.run("macro", [&] {
        Library library;
        library.handle = LoadLibrary("DLGTRAP.DLL");
        // LoadLibrary reports errors as values below 32. The assertion leaves the lambda, so the
        // body does not run without the library.
        ASSERT_GE(library.handle, 32) << "DLGTRAP did not load";
        body(library);
        platform::user::pumpUntilEnded(users_);
        users_.clear();
        FreeLibrary(library.handle);
    });
}

void DlgtrapMachine::user(std::function<void(platform::user::ScriptedUser&, platform::user::DialogSteps&)> fn)
{
    // fn is moved into the task's function, because the user may act after this call has returned.
    users_.push_back(platform::user::startUser(machine, [fn = std::move(fn)](platform::user::ScriptedUser& u) {
                         platform::user::DialogSteps steps(u);
                         fn(u, steps);
                     }).handle());
}

void DlgtrapMachine::answerBoxes(int count)
{
    // The count is copied, but seenBoxes is reached through this, so the fixture must outlive the
    // user. Since run waits for its users, the boxes are complete once it returns.
    user([this, count](platform::user::ScriptedUser&, platform::user::DialogSteps& steps) {
        for (int i = 0; i < count; ++i)
            seenBoxes.push_back(steps.answerMessageBox("OK"));
    });
}

std::vector<std::string> DlgtrapMachine::starts()
{
    std::vector<std::string> out;
    for (auto& e : machine.events().ofKind("exec"))
        out.push_back(e.get("commandline"));
    return out;
}

void DlgtrapMachine::pumpUntil(const std::function<bool()>& done)
{
    MSG msg;
    // Peeking instead of blocking in GetMessage means done is tested again even when no message
    // arrives for this task. A condition that already holds dispatches nothing.
    while (!done()) {
        if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

void DlgtrapMachine::closeProgram(const char* windowClass, const char* module)
{
    if (HWND window = FindWindow(windowClass, nullptr))
        PostMessage(window, WM_CLOSE, 0, 0);
    // WM_CLOSE is only posted, so the program still has to run to handle it. Waiting for the
    // module, not the window, matters because DHSTARTQUIRATOOLBAR decides by GetModuleHandle.
    machine.scheduler().wait(platform::TaskState::Event, std::string(module) + " ends",
                             [module] { return GetModuleHandle(module) == 0; });
}

void DlgtrapMachine::closeRunningPrograms()
{
    if (GetModuleHandle(standin::toolbar::kModuleName))
        closeProgram(standin::toolbar::kToolbarClass, standin::toolbar::kModuleName);
    if (GetModuleHandle(standin::research::kModuleName))
        closeProgram("QuiraFrame", standin::research::kModuleName);
}

HWND makeCallerWindow(const char* title)
{
    static constexpr const char kClass[] = "TestCaller";
    WNDCLASS wc{};
    if (!GetClassInfo(0, kClass, &wc)) {
        wc.lpfnWndProc = &DefWindowProc;
        wc.lpszClassName = kClass;
        RegisterClass(&wc);
    }
    HWND window = CreateWindow(kClass, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300, 0, 0, 0, nullptr);
    // Makes the caller the active window, so a test can check that a program started later does
    // not take its place.
    SetActiveWindow(window);
    return window;
}

}  // namespace dlgtrap::tests
