/*
 * Sets up a simulated machine with the Folio applications, the extension and two sample infobases,
 * and gives tests the means to act in it. The constructor installs everything, and run() loads the
 * extension, carries out the test body and then closes down in a fixed order. The calls to the
 * extension's exports use the handle that run() stores, so they belong inside its body. Scripted
 * users are started before the call that opens their dialog and are waited for by finishUsers().
 * The destructor finally checks that no windows or memory are left behind.
 */
#include "folioext/tests/folioext_test_machine.h"

#include "folioext/quirafvx.h"

#include "core/resources/install/default_files.h"
#include "core/session/quira_vk_image.h"
#include "dlgtrap/dlgtrap.h"
#include "standins/muscroll/muscroll.h"
#include "standins/research/research_program.h"
#include "standins/toolbar/toolbar.h"
#include "tabsheet/tabsheet.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

namespace folioext::tests {

namespace {

// Tests depend on these details: the title, the writable access, the recorded query and the first
// ten characters after the text heading.
constexpr char kCasesFile[] = "FOLIO INFOBASE\r\nTitle: Cases of 1994\r\nAccess: writable\r\n"
                              "Query: [Field Court: Smith]\r\nText:\r\nFirst case\r\nSecond case";
constexpr char kStatutesFile[] =
    "FOLIO INFOBASE\r\nTitle: Northvale Statutes\r\nAccess: read-only\r\nText:\r\nSection 1";

}  // namespace

// The manifest is put together completely before it is installed, so the setup choices decide
// which modules exist from the start.
FolioextMachine::FolioextMachine(MachineSetup setup)
{
    platform::Manifest manifest = platform::kernelManifest();
    manifest.append(core::configurationManifest())
        .append(tabsheet::tabsheetManifest())
        .append(standin::muscroll::muscrollManifest())
        .append(standin::folio::folioManifest())
        .append(quirafvxManifest());
    // With any other setting neither branch applies and this constructor adds no core library. The
    // missing entry point matters only to the recording double.
    if (setup.core == Core::Real)
        manifest.append(core::quiraVkManifest());
    else if (setup.core == Core::Recording)
        manifest.module("C:\\WINDOWS\\SYSTEM\\QUIRA-VK.DLL", coreDoubleImage(setup.missingEntryPoint));
    if (setup.dialogHookLibrary)
        manifest.append(dlgtrap::dlgtrapManifest())
            .append(standin::research::researchClientManifest())
            .append(standin::toolbar::toolbarManifest());
    manifest.directory("C:\\FOLIO").text(kCases, kCasesFile).text(kStatutes, kStatutesFile);
    manifest.directory("C:\\TEMP").text(kDownload, kDownloadText);
    platform::install(machine, manifest);
}

// Remaining tasks are ended first, so that the counts are taken when nothing runs any more. EXPECT
// is used because the ASSERT macros return from the function, which a destructor does not allow.
FolioextMachine::~FolioextMachine()
{
    machine.scheduler().terminateAll();
    EXPECT_EQ(platform::user::leftovers(machine), "");
    EXPECT_EQ(machine.accounting().live(platform::Counted::Global), 0) << "global blocks left";
}

void FolioextMachine::run(const std::function<void()>& body)
{
    machine.run("main", [&] {
        extension_ = LoadLibrary("QUIRAFVX.DLL");
        // A failure here leaves the lambda at once, so neither the body nor the closing steps run.
        // A failed ASSERT in the body returns only from the body, and the closing steps still
        // follow.
        ASSERT_GE(extension_, 32) << "QUIRAFVX did not load";
        body();
        // Users may still be working on Folio windows, so they finish before the applications are
        // closed. If the body has already waited for them, the list is empty.
        finishUsers();
        for (Product product : {Product::Views, Product::BoundViews})
            if (folio().running(product))
                close(product);
        // Freed after the applications have ended, so the extension's code is still present while
        // their windows close.
        FreeLibrary(extension_);
        // What the research commands leave on the clipboard (the selection)
        // is the clipboard's, as after any copy; it is emptied so that the
        // count of what is left shows only what a module forgot.
        if (OpenClipboard(0)) {
            // Emptying frees the memory blocks the clipboard owns, which the destructor would
            // otherwise count as left over.
            EmptyClipboard();
            CloseClipboard();
        }
    });
}

// A missing export is recorded as a failure and answered with -1 instead of being called through a
// null pointer, so the test can go on; state() does the same.
int16_t FolioextMachine::import(int16_t type, const char* temporaryPath, const char* targetPath, const char* name)
{
    auto proc = reinterpret_cast<ImportProc>(GetProcAddress(extension_, "QuiraFolioImport"));
    EXPECT_NE(proc, nullptr);
    return proc ? proc(type, temporaryPath, targetPath, name) : -1;
}

int16_t FolioextMachine::state(int16_t type, int16_t show)
{
    auto proc = reinterpret_cast<StateProc>(GetProcAddress(extension_, "GetActiveInfobaseState"));
    EXPECT_NE(proc, nullptr);
    return proc ? proc(type, show) : -1;
}

FolioextMachine::Flags FolioextMachine::flags(int16_t type)
{
    auto proc = reinterpret_cast<FlagsProc>(GetProcAddress(extension_, "GetNewAppendFlags"));
    EXPECT_NE(proc, nullptr);
    // The export writes its four answers straight into this structure, and a missing export leaves
    // it as it was constructed.
    Flags f;
    if (proc)
        f.result = proc(type, &f.newEnabled, &f.newChecked, &f.appendEnabled, &f.appendChecked);
    return f;
}

std::string FolioextMachine::Flags::text() const
{
    // The untouched mark is tested before the value is taken as true or false, otherwise it would
    // pass for an answer. With new enabled and ticked, append disabled and its tick not written,
    // the text is "new +x append -=".
    auto mark = [](int16_t value, const char* set, const char* clear) {
        return std::string(value == kUntouched ? "=" : value ? set : clear);
    };
    auto one = [&](int16_t enabled, int16_t checked) { return mark(enabled, "+", "-") + mark(checked, "x", "o"); };
    return "new " + one(newEnabled, newChecked) + " append " + one(appendEnabled, appendChecked);
}

// An empty string from the start call means success, so any error text appears in the failure
// message. The ASSERTs leave only this function, and the caller carries on.
void FolioextMachine::start(Product product, const std::string& arguments)
{
    ASSERT_EQ(folio().start(product, arguments, SW_SHOWNORMAL), "");
    ASSERT_TRUE(folio().running(product));
}

void FolioextMachine::close(Product product)
{
    // The close message is posted, and the wait then lets the application's task run until it has
    // ended. On return the product is no longer running.
    PostMessage(frame(product), WM_CLOSE, 0, 0);
    machine.scheduler().wait(platform::TaskState::Event, "Folio ends", [&] { return !folio().running(product); });
}

void FolioextMachine::inFolio(Product product, const std::function<void(standin::folio::FolioApplication&)>& fn)
{
    EXPECT_TRUE(folio().inFolio(product, fn, "a test step"));
}

standin::folio::Infobase FolioextMachine::infobase(const std::string& title, Product product)
{
    // The result is a copy, so it stays usable after the step in Folio is over. An unknown title
    // gives a default infobase, and of two with the same title the later one wins.
    standin::folio::Infobase copy;
    inFolio(product, [&](standin::folio::FolioApplication& app) {
        for (const auto& open : app.infobases())
            if (open->data.title == title)
                copy = open->data;
    });
    return copy;
}

HWND FolioextMachine::windowOf(const std::string& title, Product product)
{
    // Stays 0 when no open infobase has the title.
    HWND window = 0;
    inFolio(product, [&](standin::folio::FolioApplication& app) {
        for (const auto& open : app.infobases())
            if (open->data.title == title)
                window = open->window;
    });
    return window;
}

std::vector<std::string> FolioextMachine::events(const std::string& what, Product product)
{
    std::vector<std::string> out;
    for (const auto& event : folio().events(product, what))
        out.push_back(event.text());
    return out;
}

// The function is moved into the user's task and runs there later, so whatever it captures by
// reference must live until finishUsers() returns.
void FolioextMachine::user(std::function<void(platform::user::ScriptedUser&, platform::user::DialogSteps&)> fn)
{
    users_.push_back(platform::user::startUser(machine, [fn = std::move(fn)](platform::user::ScriptedUser& u) {
                         platform::user::DialogSteps steps(u);
                         fn(u, steps);
                     }).handle());
}

void FolioextMachine::answerBoxes(int count)
{
    user([this, count](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
        for (int i = 0; i < count; ++i) {
            const HWND box = u.waitWindow(platform::user::WindowQuery::parse("[CLASS:#32770]"));
            // The owner is read before the box is answered, since it cannot be asked of a closed
            // window. Both lists grow together, so entries with the same index belong to the same
            // box.
            boxOwners.push_back(GetWindow(box, GW_OWNER));
            seenBoxes.push_back(steps.answerMessageBox("OK"));
        }
    });
}

void FolioextMachine::finishUsers()
{
    platform::user::pumpUntilEnded(users_);
    // Clearing the handles makes a second call harmless, which run() relies on when the body has
    // already called this.
    users_.clear();
}

// Binary mode keeps carriage returns in the result. A missing file gives "(no file)", so it can be
// told from an empty one.
std::string FolioextMachine::fileText(const char* path)
{
    crt::UniqueFile f(crt::fopen(path, "rb"));
    if (!f)
        return "(no file)";
    std::string text;
    char buffer[256];
    // Only the bytes actually read are appended: a file of 600 bytes arrives as 256, 256 and 88,
    // and the next read returns 0 and ends the loop.
    while (size_t n = crt::fread(buffer, 1, sizeof buffer, f.get()))
        text.append(buffer, n);
    return text;
}

}  // namespace folioext::tests
