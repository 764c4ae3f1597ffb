// Folio VIEWS and Bound VIEWS on a machine: started from their files,
// asked about their infobases through the extension interface from
// another task, importing, making infobases through their dialog, and
// carrying an extension library.
#include "standins/folio/extension_interface.h"
#include "standins/folio/folio_app.h"
#include "standins/folio/folio_control.h"
#include "standins/folio/folio_program.h"
#include "standins/folio/tests/test_extension.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/leftovers.h"
#include "platform/user/scripted_user.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace standin::folio;
using foliotest::TestExtensionLog;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

constexpr const char kCases[] = "C:\\FOLIO\\CASES.NFO";
constexpr const char kStatutes[] = "C:\\FOLIO\\STATUTES.NFO";
constexpr const char kDownload[] = "C:\\TEMP\\DOWNLOAD.TXT";

constexpr const char kCasesFile[] = "FOLIO INFOBASE\r\nTitle: Cases of 1994\r\nAccess: writable\r\n"
                                    "Query: [Field Court: Smith]\r\nText:\r\nFirst case\r\nSecond case";
constexpr const char kStatutesFile[] =
    "FOLIO INFOBASE\r\nTitle: Northvale Statutes\r\nAccess: read-only\r\nText:\r\nSection 1";
// 21 bytes with the line break, the count the import events report. It lacks the "FOLIO INFOBASE"
// first line, so opening it as an infobase fails.
constexpr const char kDownloadText[] = "DOWNLOADED DOCUMENT\r\n";

// What lies at the library path the extension tests use: no file, a working extension, or a module
// under the same file name that has no extension procedure.
enum class Extension { None, Test, WithoutProc };

class FolioProgram : public ::testing::Test {
protected:
    // Must come before m.run, since the programs are started from the files put on the drive here.
    void install(Extension extension = Extension::None)
    {
        platform::Manifest manifest = platform::kernelManifest().append(folioManifest());
        manifest.directory("C:\\FOLIO").text(kCases, kCasesFile).text(kStatutes, kStatutesFile);
        manifest.text(kDownload, kDownloadText);
        if (extension == Extension::Test)
            manifest.module("C:\\WINDOWS\\SYSTEM\\QUIRAFVX.DLL", foliotest::testExtensionImage());
        else if (extension == Extension::WithoutProc)
            manifest.module("C:\\WINDOWS\\SYSTEM\\QUIRAFVX.DLL", foliotest::notAnExtensionImage());
        platform::install(m, manifest);
    }
    void TearDown() override
    {
        // Tasks are stopped before anything is counted, so a test that gave up halfway does not
        // leave Folio running while its windows and global blocks are checked.
        m.scheduler().terminateAll();
        EXPECT_EQ(platform::user::leftovers(m), "");
        EXPECT_EQ(m.accounting().live(platform::Counted::Global), 0) << "global blocks left";
    }

    FolioControl& control() { return FolioControl::of(m); }
    HWND frame(Product product = Product::Views) { return control().window(product); }
    void start(Product product, const std::string& arguments)
    {
        ASSERT_EQ(control().start(product, arguments, SW_SHOWNORMAL), "");
        ASSERT_TRUE(control().running(product));
    }
    void close(Product product = Product::Views)
    {
        PostMessage(frame(product), WM_CLOSE, 0, 0);
        m.scheduler().wait(platform::TaskState::Event, "Folio ends", [&] { return !control().running(product); });
    }
    // What the program holds, read on its own stack.
    Infobase infobase(const std::string& title, Product product = Product::Views)
    {
        Infobase copy;
        control().inFolio(
            product,
            [&](FolioApplication& app) {
                for (const auto& open : app.infobases())
                    if (open->data.title == title)
                        copy = open->data;
            },
            "read an infobase");
        return copy;
    }
    HWND windowOf(const std::string& title, Product product = Product::Views)
    {
        HWND window = 0;
        control().inFolio(
            product,
            [&](FolioApplication& app) {
                for (const auto& open : app.infobases())
                    if (open->data.title == title)
                        window = open->window;
            },
            "find an infobase");
        return window;
    }
    void activate(const std::string& title)
    {
        HWND window = windowOf(title);
        control().inFolio(
            Product::Views, [&](FolioApplication& app) { app.activate(window); }, "activate");
    }
    std::string fileText(const char* path)
    {
        crt::UniqueFile f(crt::fopen(path, "rb"));
        if (!f)
            return "(no file)";
        std::string text;
        char buffer[256];
        while (size_t n = crt::fread(buffer, 1, sizeof buffer, f.get()))
            text.append(buffer, n);
        return text;
    }
    std::string lastEvent(const std::string& what, Product product = Product::Views)
    {
        auto events = control().events(product, what);
        return events.empty() ? "(none)" : events.back().text();
    }
    void finishUsers()
    {
        m.scheduler().wait(platform::TaskState::Event, "the user", [&] { return m.scheduler().tasks().size() <= 2; });
    }

    platform::Machine m;
};

}  // namespace

TEST_F(FolioProgram, EachProgramStartsWithItsModuleFrameClientAndInfobaseWindows)
{
    install();
    struct Row {
        Product product;
        const char* module;
        const char* title;
    };
    const Row rows[] = {{Product::Views, "VIEWS", "Folio VIEWS"}, {Product::BoundViews, "BVIEWS", "Folio Bound VIEWS"}};
    m.run("main", [&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.title);
            start(row.product, std::string(kCases) + " " + kStatutes);
            EXPECT_NE(GetModuleHandle(row.module), 0);
            HWND frame = FindWindow(kFrameClass, row.title);
            ASSERT_EQ(frame, this->frame(row.product));
            EXPECT_TRUE(IsWindowVisible(frame));
            HWND client = GetDlgItem(frame, kMdiClientId);
            char cls[32] = {};
            GetClassName(client, cls, sizeof cls);
            EXPECT_STREQ(cls, "MDICLIENT");

            HWND active = LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0));
            char title[64] = {};
            GetWindowText(active, title, sizeof title);
            EXPECT_STREQ(title, "Northvale Statutes") << "the last infobase opened is active";
            EXPECT_EQ(GetParent(active), client);
            HWND view = GetWindow(active, GW_CHILD);
            GetClassName(view, cls, sizeof cls);
            EXPECT_STREQ(cls, kTextViewClass);

            EXPECT_GT(WinExec(profileOf(row.product).programPath, SW_SHOWNORMAL), 31u) << "a second start succeeds";
            int frames = 0;
            for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
                GetClassName(h, cls, sizeof cls);
                frames += std::strcmp(cls, kFrameClass) == 0;
            }
            EXPECT_EQ(frames, 1) << "and leaves the first one alone";

            close(row.product);
            EXPECT_EQ(GetModuleHandle(row.module), 0) << "the module goes with the program";
        }
        EXPECT_EQ(lastEvent("open"), "open C:\\FOLIO\\STATUTES.NFO \"Northvale Statutes\" -> 0");
    });
}

TEST_F(FolioProgram, AnInfobaseFileThatCannotBeReadIsNotedAndTheRestOpen)
{
    install();
    m.run("main", [&] {
        // The two files that fail come first, so the third can open only if folioMain goes on
        // through the list after a failure.
        start(Product::Views, std::string("C:\\FOLIO\\MISSING.NFO ") + kDownload + " " + kCases);
        auto opens = control().events(Product::Views, "open");
        // One event for each file named, failures included, in command-line order.
        ASSERT_EQ(opens.size(), 3u);
        EXPECT_EQ(opens[0].text(), "open cannot open C:\\FOLIO\\MISSING.NFO -> 1");
        EXPECT_EQ(opens[1].text(),
                  "open C:\\TEMP\\DOWNLOAD.TXT: line 1: an infobase file begins with \"FOLIO INFOBASE\" -> 1");
        EXPECT_EQ(opens[2].result, 0);
        EXPECT_EQ(infobase("Cases of 1994").text, "First case\r\nSecond case");
        close();
    });
}

// The answers the system relies on, asked from another task as the core
// library asks them.
TEST_F(FolioProgram, ExtensionInterfaceMessagesAnswerAboutTheActiveInfobase)
{
    install();
    m.run("main", [&] {
        start(Product::Views, std::string(kCases) + " " + kStatutes);
        const HWND cases = windowOf("Cases of 1994");
        const HWND statutes = windowOf("Northvale Statutes");

        struct Row {
            const char* active;  // the infobase made active first, or null for none open
            UINT message;
            WPARAM wParam;
            LRESULT result;
            std::string answer;  // what the out parameter holds afterwards
        };
        const std::string casesHandle = std::to_string(cases);
        const std::string statutesHandle = std::to_string(statutes);
        const Row rows[] = {
            {"Northvale Statutes", kFolioActiveInfobase, 0, 0, statutesHandle},
            {"Northvale Statutes", kFolioInfobaseWritable, 0, 0, "0"},
            {"Northvale Statutes", kFolioInfobaseTitle, 0, 0, "Northvale Statutes"},
            {"Northvale Statutes", kFolioCurrentQuery, 0, 0, ""},
            {"Northvale Statutes", kFolioInfobasePath, 0, 0, kStatutes},
            {"Northvale Statutes", kFolioInfobasePath, cases, 0, kCases},
            {"Northvale Statutes", kFolioInfobasePath, 9999, 1, "untouched"},
            {"Cases of 1994", kFolioActiveInfobase, 0, 0, casesHandle},
            {"Cases of 1994", kFolioInfobaseWritable, 0, 0, "1"},
            {"Cases of 1994", kFolioCurrentQuery, 0, 0, "[Field Court: Smith]"},
            {"Cases of 1994", kFolioInfobaseTitle, 0, 0, "Cases of 1994"},
            {"Cases of 1994", kFolioInfobaseMade, cases, 0, "untouched"},
            {"Cases of 1994", kFolioInfobaseMade, 9999, 1, "untouched"},
            {"Cases of 1994", kFolioExtensionHello, kExtensionHelloCode, 0, "untouched"},
        };
        for (const Row& row : rows) {
            activate(row.active);
            union {
                HWND window;
                uint16_t flag;
                char text[kQueryBufferSize];
            } out;
            std::strcpy(out.text, "untouched");
            LPARAM lParam = row.message == kFolioExtensionHello ? 77 : reinterpret_cast<LPARAM>(&out);
            LRESULT result = SendMessage(frame(), row.message, row.wParam, lParam);
            std::string answer;
            if (row.message == kFolioActiveInfobase)
                answer = std::to_string(out.window);
            else if (row.message == kFolioInfobaseWritable)
                answer = std::to_string(out.flag);
            else
                answer = out.text;
            EXPECT_EQ(result, row.result) << std::hex << row.message << " with " << row.active;
            EXPECT_EQ(answer, row.answer) << std::hex << row.message << " with " << row.active;
        }
        EXPECT_EQ(lastEvent("0x607"), "0x607 unknown window 9999 -> 1");
        EXPECT_EQ(control().events(Product::Views, "0x607").front().text(), "0x607 \"Cases of 1994\" -> 0");
        EXPECT_EQ(lastEvent("0x614"), "0x614 4, instance 77 -> 0");

        // With every infobase closed the active one is 0 and the rest fail.
        SendMessage(GetDlgItem(frame(), kMdiClientId), WM_MDIDESTROY, cases, 0);
        SendMessage(GetDlgItem(frame(), kMdiClientId), WM_MDIDESTROY, statutes, 0);
        HWND none = 123;
        EXPECT_EQ(SendMessage(frame(), kFolioActiveInfobase, 0, reinterpret_cast<LPARAM>(&none)), 0);
        EXPECT_EQ(none, 0);
        for (UINT message : {kFolioInfobaseWritable, kFolioCurrentQuery, kFolioInfobaseTitle, kFolioInfobasePath}) {
            char buffer[kQueryBufferSize] = "untouched";
            EXPECT_EQ(SendMessage(frame(), message, 0, reinterpret_cast<LPARAM>(buffer)), 1) << std::hex << message;
            EXPECT_STREQ(buffer, "untouched");
        }
        EXPECT_EQ(SendMessage(frame(), kFolioActiveInfobase, 0, 0), 1) << "no out parameter";
        close();
    });
}

TEST_F(FolioProgram, AnImportLandsByItsModeInAWritableInfobaseOnly)
{
    install();
    struct Row {
        const char* name;
        const char* target;
        uint16_t mode;
        const char* filter;
        const char* file;
        uint16_t size;
        size_t cursor;
        std::string text;  // the infobase's text afterwards
        std::string event;
    };
    const std::string kept = "First case\r\nSecond case";
    const std::string byCursor = "First case\r\n" + std::string(kDownloadText) + "Second case";
    const std::string appended = kept + "\r\n" + kDownloadText;
    const Row rows[] = {
        {"at the cursor", "Cases of 1994", kImportAtCursor, "FVQRFLT.DLL", kDownload, kImportBlockSize, 12, byCursor,
         "import \"C:\\TEMP\\DOWNLOAD.TXT\" into \"Cases of 1994\", filter \"FVQRFLT.DLL\" \"QUIRA-MERVA Download\", "
         "mode at cursor: imported 21 bytes -> 0"},
        {"appended", "Cases of 1994", kImportAppend, "fvtext.dll", kDownload, kImportBlockSize, 0, appended,
         "import \"C:\\TEMP\\DOWNLOAD.TXT\" into \"Cases of 1994\", filter \"fvtext.dll\" \"QUIRA-MERVA Download\", "
         "mode append: imported 21 bytes -> 0"},
        {"into a new infobase", "Cases of 1994", kImportIntoNew, "FVTEXT.DLL", kDownload, kImportBlockSize, 0, appended,
         "import \"C:\\TEMP\\DOWNLOAD.TXT\" into \"Cases of 1994\", filter \"FVTEXT.DLL\" \"QUIRA-MERVA Download\", "
         "mode new infobase: imported 21 bytes -> 0"},
        {"read-only", "Northvale Statutes", kImportAppend, "FVTEXT.DLL", kDownload, kImportBlockSize, 0, "Section 1",
         "import \"C:\\TEMP\\DOWNLOAD.TXT\" into \"Northvale Statutes\", filter \"FVTEXT.DLL\" \"QUIRA-MERVA Download\", "
         "mode append: refused, read-only infobase -> 1"},
        {"unknown filter", "Cases of 1994", kImportAppend, "OTHER.DLL", kDownload, kImportBlockSize, 0, kept,
         "import \"C:\\TEMP\\DOWNLOAD.TXT\" into \"Cases of 1994\", filter \"OTHER.DLL\" \"QUIRA-MERVA Download\", "
         "mode append: refused, no such filter -> 1"},
        {"missing file", "Cases of 1994", kImportAppend, "FVTEXT.DLL", "C:\\TEMP\\NONE.TXT", kImportBlockSize, 0, kept,
         "import \"C:\\TEMP\\NONE.TXT\" into \"Cases of 1994\", filter \"FVTEXT.DLL\" \"QUIRA-MERVA Download\", "
         "mode append: refused, cannot read the file -> 1"},
        {"unknown mode", "Cases of 1994", 7, "FVTEXT.DLL", kDownload, kImportBlockSize, 0, kept,
         "import \"C:\\TEMP\\DOWNLOAD.TXT\" into \"Cases of 1994\", filter \"FVTEXT.DLL\" \"QUIRA-MERVA Download\", "
         "mode 7: refused, unknown mode -> 1"},
        {"wrong size", "Cases of 1994", kImportAppend, "FVTEXT.DLL", kDownload, 389, 0, kept,
         "import block size 389: refused -> 1"},
    };
    m.run("main", [&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            {
                crt::UniqueFile f(crt::fopen(kCases, "wb"));
                crt::fputs(kCasesFile, f.get());
            }
            start(Product::Views, std::string(kCases) + " " + kStatutes);
            control().inFolio(
                Product::Views,
                [&](FolioApplication& app) {
                    if (OpenInfobase* open = app.find(windowOf(row.target)))
                        open->data.cursor = row.cursor;
                },
                "place the cursor");
            ImportBlock block;
            block.size = row.size;
            block.mode = row.mode;
            std::strcpy(block.file, row.file);
            std::strcpy(block.filter, row.filter);
            std::strcpy(block.filterArgument, "QUIRA-MERVA Download");
            const LRESULT result =
                SendMessage(frame(), kFolioImportFile, windowOf(row.target), reinterpret_cast<LPARAM>(&block));
            EXPECT_EQ(result, row.event.ends_with("-> 0") ? 0 : 1);
            EXPECT_EQ(infobase(row.target).text, row.text);
            EXPECT_EQ(lastEvent("import"), row.event);
            const std::string file = fileText(row.target == std::string("Northvale Statutes") ? kStatutes : kCases);
            EXPECT_EQ(file.substr(file.find("Text:\r\n") + 7), row.text) << "the file keeps what the infobase holds";
            close();
        }
    });
}

TEST_F(FolioProgram, TheNewInfobaseCommandMakesOneOrIsCancelled)
{
    install();
    m.run("main", [&] {
        start(Product::Views, "");
        // Typed by a person, with an empty title tried first.
        std::string complaint;
        platform::user::startUser(m, [&](ScriptedUser& user) {
            HWND dialog = user.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:New Infobase]"));
            DialogSteps steps(user);
            steps.click(dialog, IDOK);
            complaint = steps.answerMessageBox("OK").text;
            steps.typeInto(dialog, kNewInfobaseTitle, "Research of May 1");
            steps.click(dialog, IDOK);
        });
        EXPECT_EQ(SendMessage(frame(), WM_COMMAND, kCommandNewInfobase, 0), 0);
        finishUsers();
        EXPECT_EQ(complaint, "Enter a title for the new infobase.");
        HWND made = windowOf("Research of May 1");
        ASSERT_NE(made, 0);
        HWND active = 0;
        SendMessage(frame(), kFolioActiveInfobase, 0, reinterpret_cast<LPARAM>(&active));
        EXPECT_EQ(active, made) << "the new infobase is the active one";
        EXPECT_EQ(infobase("Research of May 1").path, "C:\\VIEWS\\RESEARCH.NFO") << "named after its title";
        EXPECT_TRUE(infobase("Research of May 1").writable);
        EXPECT_EQ(fileText("C:\\VIEWS\\RESEARCH.NFO"),
                  "FOLIO INFOBASE\r\nTitle: Research of May 1\r\nAccess: writable\r\nText:\r\n");
        EXPECT_EQ(lastEvent("command 100"),
                  "command 100 new infobase \"Research of May 1\" C:\\VIEWS\\RESEARCH.NFO -> 0");

        // Filled the way a dialog filler does it: the title set, then OK sent;
        // the derived name is taken, so it is numbered.
        platform::user::startUser(m, [&](ScriptedUser& user) {
            HWND dialog = user.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:New Infobase]"));
            SetDlgItemText(dialog, kNewInfobaseTitle, "Research, again");
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
        });
        SendMessage(frame(), WM_COMMAND, kCommandNewInfobaseMenu, 0);
        finishUsers();
        EXPECT_EQ(infobase("Research, again").path, "C:\\VIEWS\\RESEARC1.NFO");

        // A file name of the user's, and a file that exists already.
        std::string exists;
        platform::user::startUser(m, [&](ScriptedUser& user) {
            HWND dialog = user.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:New Infobase]"));
            DialogSteps steps(user);
            steps.typeInto(dialog, kNewInfobaseTitle, "Mine");
            steps.typeInto(dialog, kNewInfobaseFile, "C:\\FOLIO\\CASES");
            steps.click(dialog, IDOK);
            exists = steps.answerMessageBox("OK").text;
            steps.typeInto(dialog, kNewInfobaseFile, "C:\\FOLIO\\MINE");
            steps.click(dialog, IDOK);
        });
        SendMessage(frame(), WM_COMMAND, kCommandNewInfobase, 0);
        finishUsers();
        EXPECT_EQ(exists, "C:\\FOLIO\\CASES.NFO already exists.");
        EXPECT_EQ(infobase("Mine").path, "C:\\FOLIO\\MINE.NFO");

        // Cancelled: nothing is made and the active infobase stays.
        platform::user::startUser(m, [&](ScriptedUser& user) {
            HWND dialog = user.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:New Infobase]"));
            DialogSteps steps(user);
            steps.typeInto(dialog, kNewInfobaseTitle, "Never made");
            steps.click(dialog, IDCANCEL);
        });
        SendMessage(frame(), WM_COMMAND, kCommandNewInfobase, 0);
        finishUsers();
        EXPECT_EQ(windowOf("Never made"), 0);
        SendMessage(frame(), kFolioActiveInfobase, 0, reinterpret_cast<LPARAM>(&active));
        EXPECT_EQ(active, windowOf("Mine"));
        EXPECT_EQ(lastEvent("command 100"), "command 100 new infobase cancelled -> 1");
        close();
    });
}

TEST_F(FolioProgram, BoundViewsOffersItsFirstFileCommandOnlyWhenAllowed)
{
    install();
    m.run("main", [&] {
        start(Product::BoundViews, kCases);
        HWND bound = frame(Product::BoundViews);
        HMENU file = GetSubMenu(GetMenu(bound), 0);
        SendMessage(bound, WM_INITMENUPOPUP, file, 0);
        EXPECT_EQ(GetMenuState(file, 0, MF_BYPOSITION), 0u) << "enabled, unchecked";

        control().inFolio(
            Product::BoundViews, [](FolioApplication& app) { app.allowNewInfobase(false); }, "forbid");
        HWND client = GetDlgItem(bound, kMdiClientId);
        SendMessage(client, WM_MDIMAXIMIZE, windowOf("Cases of 1994", Product::BoundViews), 0);
        file = GetSubMenu(GetMenu(bound), 1);
        SendMessage(bound, WM_INITMENUPOPUP, file, 0);
        EXPECT_EQ(GetMenuState(file, 0, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED)
            << "the File menu is found behind the maximised child's system menu";
        SendMessage(bound, WM_COMMAND, kCommandNewInfobase, 0);
        EXPECT_EQ(lastEvent("command 100", Product::BoundViews), "command 100 new infobase not offered -> 1");
        close(Product::BoundViews);
    });
}

TEST_F(FolioProgram, CopyPutsTheSelectionOnTheClipboardAndCtrlHomeGoesToTheTop)
{
    install();
    const auto clipboardText = [] {
        std::string text = "(empty)";
        if (OpenClipboard(0)) {
            if (HANDLE h = GetClipboardData(CF_TEXT)) {
                text = static_cast<const char*>(GlobalLock(h));
                GlobalUnlock(h);
            }
            CloseClipboard();
        }
        return text;
    };
    const auto putOnClipboard = [](const char* text) {
        OpenClipboard(0);
        EmptyClipboard();
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(std::strlen(text) + 1));
        std::strcpy(static_cast<char*>(GlobalLock(h)), text);
        GlobalUnlock(h);
        SetClipboardData(CF_TEXT, h);
        CloseClipboard();
    };
    m.run("main", [&] {
        start(Product::Views, kCases);
        putOnClipboard("(none selected)");
        SendMessage(frame(), WM_COMMAND, kCommandCopySelection, 0);
        EXPECT_EQ(clipboardText(), "(none selected)") << "nothing selected leaves the clipboard alone";
        EXPECT_EQ(lastEvent("command 202"), "command 202 nothing selected -> 1");

        control().inFolio(
            Product::Views, [](FolioApplication& app) { app.select(12, 6); }, "select");
        SendMessage(frame(), WM_COMMAND, kCommandCopySelection, 0);
        EXPECT_EQ(clipboardText(), "Second");
        EXPECT_EQ(lastEvent("command 202"), "command 202 \"Second\" -> 0");

        // The keys an importer posts to move to the top of the infobase.
        HWND view = GetWindow(windowOf("Cases of 1994"), GW_CHILD);
        EXPECT_EQ(infobase("Cases of 1994").cursor, 18u);
        PostMessage(view, WM_KEYDOWN, VK_CONTROL, 0x001D0001);
        PostMessage(view, WM_KEYDOWN, VK_HOME, 0x01470001);
        PostMessage(view, WM_KEYUP, VK_HOME, static_cast<LPARAM>(0xC1470001));
        PostMessage(view, WM_KEYUP, VK_CONTROL, static_cast<LPARAM>(0xC01D0001));
        ASSERT_TRUE(control().waitIdle(Product::Views));
        EXPECT_EQ(infobase("Cases of 1994").cursor, 0u) << "Ctrl+Home";
        control().inFolio(
            Product::Views, [](FolioApplication& app) { app.active()->data.cursor = 15; }, "cursor");
        PostMessage(view, WM_KEYDOWN, VK_HOME, 0x01470001);
        ASSERT_TRUE(control().waitIdle(Product::Views));
        EXPECT_EQ(infobase("Cases of 1994").cursor, 12u) << "Home alone goes to the start of the line";

        OpenClipboard(0);
        EmptyClipboard();
        CloseClipboard();
        close();
    });
}

TEST_F(FolioProgram, AnExtensionIsAttachedGivenItsMenuToldOfQueriesAndDetached)
{
    install(Extension::Test);
    TestExtensionLog& log = TestExtensionLog::of(m);
    m.run("main", [&] {
        start(Product::Views, kCases);
        ASSERT_NE(GetModuleHandle("QUIRAFVX"), 0);
        ASSERT_FALSE(log.calls.empty());
        EXPECT_EQ(log.calls[0].message, kExtAttach);
        EXPECT_FALSE(log.calls[0].withInstance) << "the attach call comes without an instance";
        EXPECT_EQ(log.frame, frame());
        EXPECT_EQ(log.menuBase, kFirstMenuBase);
        EXPECT_EQ(log.iniFile, "VIEWS.INI");
        EXPECT_EQ(lastEvent("attach"), "attach QUIRAFVX.DLL: size 58, menu \"&Test Research\" -> 0");
        EXPECT_EQ(lastEvent("0x614"), "0x614 4, instance " + std::to_string(log.library) + " -> 0");

        HMENU bar = GetMenu(frame());
        const int last = GetMenuItemCount(bar) - 1;
        char title[40] = {};
        GetMenuString(bar, static_cast<UINT>(last), title, sizeof title, MF_BYPOSITION);
        EXPECT_STREQ(title, "&Test Research") << "the extension's menu ends the menu bar";
        HMENU menu = GetSubMenu(bar, last);
        EXPECT_EQ(menu, log.menu);
        EXPECT_EQ(GetMenuItemID(menu, 0), kFirstMenuBase + 5u) << "ids moved up by the menu base";
        EXPECT_EQ(GetMenuItemID(menu, 1), kFirstMenuBase + 7u);

        SendMessage(frame(), WM_INITMENUPOPUP, menu, last);
        ASSERT_EQ(log.calls.back().message, kExtMenuShown);
        EXPECT_EQ(log.calls.back().wParam, menu);
        EXPECT_TRUE(log.calls.back().withInstance);
        EXPECT_EQ(GetMenuState(menu, kFirstMenuBase + 7, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED)
            << "the extension updated its items by command number";

        SendMessage(frame(), WM_COMMAND, kFirstMenuBase + 5, 0);
        ASSERT_EQ(log.calls.back().message, 5);
        EXPECT_EQ(log.calls.back().seen, "Cases of 1994") << "the extension asked about the active infobase";
        SendMessage(frame(), WM_COMMAND, kFirstMenuBase + kExtLastCommand + 1, 0);
        EXPECT_EQ(log.calls.back().message, 5) << "a command past the extension's range is not its own";

        bool ran = false;
        control().inFolio(
            Product::Views, [&](FolioApplication& app) { ran = app.runQuery("negligence /p duty"); }, "query");
        EXPECT_TRUE(ran);
        ASSERT_EQ(log.calls.back().message, kExtNotify);
        EXPECT_EQ(log.calls.back().wParam, kNotifyQueryRan);
        EXPECT_EQ(log.calls.back().seen, "negligence /p duty") << "the query is current when the extension hears";
        EXPECT_EQ(lastEvent("query"), "query \"negligence /p duty\" in \"Cases of 1994\" -> 0");

        EXPECT_EQ(log.liveInstances, 1);
        close();
        EXPECT_EQ(log.calls.back().message, kExtDetach);
        EXPECT_TRUE(log.calls.back().withInstance);
        EXPECT_EQ(log.liveInstances, 0) << "the extension deleted its instance";
        EXPECT_EQ(GetModuleHandle("QUIRAFVX"), 0) << "the library was freed";
    });
}

TEST_F(FolioProgram, AMissingOrForeignExtensionLibraryIsNotedAndLeftOut)
{
    struct Row {
        Extension extension;
        std::string event;
    };
    // Both rows name the same library, because the configuration file asks for it whether or not
    // it is on the drive. Error 2 is the code for a file not found.
    const Row rows[] = {
        {Extension::None, "load QUIRAFVX.DLL: not loaded (error 2) -> 2"},
        {Extension::WithoutProc, "load QUIRAFVX.DLL: no FVEXTENSIONPROC -> 0"},
    };
    for (const Row& row : rows) {
        // Each row needs a different drive, so it gets a machine of its own. The fixture's helpers
        // work on m and cannot be used here, which is why starting, closing and the leftovers
        // check are written out.
        platform::Machine fresh;
        FolioControl& folio = FolioControl::of(fresh);
        platform::Manifest manifest = platform::kernelManifest().append(folioManifest());
        if (row.extension == Extension::WithoutProc)
            manifest.module("C:\\WINDOWS\\SYSTEM\\QUIRAFVX.DLL", foliotest::notAnExtensionImage());
        platform::install(fresh, manifest);
        fresh.run("main", [&] {
            ASSERT_EQ(folio.start(Product::Views, "C:\\VIEWS\\SAMPLE.NFO", SW_SHOWNORMAL), "");
            auto loads = folio.events(Product::Views, "load");
            ASSERT_EQ(loads.size(), 1u);
            EXPECT_EQ(loads[0].text(), row.event);
            EXPECT_TRUE(folio.events(Product::Views, "attach").empty());
            EXPECT_EQ(GetModuleHandle("QUIRAFVX"), 0) << "nothing of it stays loaded";
            // An attached extension would have added a fourth menu at the end of the bar.
            EXPECT_EQ(GetMenuItemCount(GetMenu(folio.window(Product::Views))), 3) << "File, Edit and Window";
            HWND active = 0;
            SendMessage(folio.window(Product::Views), kFolioActiveInfobase, 0, reinterpret_cast<LPARAM>(&active));
            EXPECT_NE(active, 0) << "the program works on";
            PostMessage(folio.window(Product::Views), WM_CLOSE, 0, 0);
            fresh.scheduler().wait(platform::TaskState::Event, "Folio ends",
                                   [&] { return !folio.running(Product::Views); });
        });
        EXPECT_EQ(platform::user::leftovers(fresh), "");
    }
}

namespace {

// A dialog filler as a dialog hook library works: a CBT hook for every
// task takes the first window made after it as the dialog once the next
// window (its first control) is made, replaces the dialog's procedure, and
// on the dialog's first WM_NCPAINT sets the title into control 100 and
// sends IDOK.
struct DialogTrap {
    explicit DialogTrap(platform::Machine&) {}
    // The first window announced to the hook, remembered until a second one is announced.
    HWND pending = 0;
    // Set once the procedure has been replaced; from then on the hook leaves further windows
    // alone.
    HWND dialog = 0;
    // The procedure that was replaced. Messages the trap does not take are passed to it.
    WNDPROC original = nullptr;
    bool filled = false;
    std::string title;
};

// Hook and window procedures get no pointer to data of the caller's, so the state is found through
// the current machine, where the test and Folio's task share one copy.
DialogTrap& trap() { return platform::Machine::current().service<DialogTrap>(); }

LRESULT trapDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogTrap& t = trap();
    if (message == WM_NCPAINT && !t.filled) {
        // Set before the calls below, because they send messages back into this procedure, and
        // another WM_NCPAINT among them must not fill the dialog a second time.
        t.filled = true;
        SetDlgItemText(hwnd, kNewInfobaseTitle, t.title.c_str());
        // Makes the infobase and ends the dialog before it returns, so the paint message is
        // answered here and not handed on.
        SendMessage(hwnd, WM_COMMAND, IDOK, 0);
        return 1;
    }
    return CallWindowProc(t.original, hwnd, message, wParam, lParam);
}

LRESULT trapHook(int16_t code, WPARAM wParam, LPARAM)
{
    DialogTrap& t = trap();
    if (code != HCBT_CREATEWND || t.dialog)
        return 0;
    if (!t.pending) {
        t.pending = static_cast<HWND>(wParam);
        return 0;
    }
    t.dialog = t.pending;
    t.original =
        reinterpret_cast<WNDPROC>(SetWindowLong(t.dialog, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(trapDialogProc)));
    return 0;
}

}  // namespace

TEST_F(FolioProgram, ADialogFillerCatchesTheNewInfobaseDialogAndNamesTheInfobase)
{
    install();
    m.run("main", [&] {
        start(Product::Views, kCases);
        DialogTrap& t = trap();
        t.title = "Caught Research";
        // Installed after Folio has started, so that its frame and infobase windows are not
        // mistaken for the dialog. The final 0 makes the hook cover every task, as the dialog is
        // made in Folio's and not in this one.
        HHOOK hook = SetWindowsHookEx(WH_CBT, trapHook, 0, 0);
        ASSERT_NE(hook, 0u);
        // No scripted user is waiting this time. The call returns only because the trap fills and
        // ends the dialog by itself.
        SendMessage(frame(), WM_COMMAND, kCommandNewInfobaseMenu, 0);
        UnhookWindowsHookEx(hook);
        ASSERT_NE(t.dialog, 0);
        char caption[32] = {};
        EXPECT_FALSE(IsWindow(t.dialog)) << "the dialog ended";
        EXPECT_TRUE(t.filled);
        // The space is dropped before the title is cut to eight letters: "Caught Research" gives
        // CAUGHTRE.
        EXPECT_EQ(infobase("Caught Research").path, "C:\\VIEWS\\CAUGHTRE.NFO");
        HWND active = 0;
        SendMessage(frame(), kFolioActiveInfobase, 0, reinterpret_cast<LPARAM>(&active));
        GetWindowText(active, caption, sizeof caption);
        EXPECT_STREQ(caption, "Caught Research");
        close();
    });
}
