// FVEXTENSIONPROC as Folio VIEWS and Bound VIEWS call it: the attach and
// its slots, the research menu and its states, the commands against a
// recording core library, and the queries recorded for Update searches.
#include "folioext/tests/folioext_test_machine.h"

#include "folioext/folio_interface.h"
#include "folioext/library_description.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/profile_api.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <cstring>

namespace folioext::tests {

namespace {

using ExtensionProc = int16_t (*)(void*, uint16_t, uint16_t, void*);
constexpr uint16_t kMenuBase = 1000;  // the stand-ins' first extension

HMENU researchMenu(HWND frame)
{
    const HMENU bar = GetMenu(frame);
    return GetSubMenu(bar, GetMenuItemCount(bar) - 1);
}

std::string menuText(HMENU menu, UINT command)
{
    char text[64] = {};
    GetMenuString(menu, command, text, sizeof text, MF_BYCOMMAND);
    return text;
}

void showResearchMenu(HWND frame)
{
    const HMENU bar = GetMenu(frame);
    SendMessage(frame, WM_INITMENUPOPUP, researchMenu(frame),
                MAKELPARAM(static_cast<WORD>(GetMenuItemCount(bar) - 1), 0));
}

void command(HWND frame, uint16_t id) { SendMessage(frame, WM_COMMAND, kMenuBase + id, 0); }

// The Cases infobase as one built from the research service: browser.ini
// names its library description file, which says it may be updated.
void describeCases(FolioextMachine& m, const std::string& plain)
{
    WritePrivateProfileString("Libraries", "CASESLIB", "C:\\FOLIO\\CASES.DSC", "browser.ini");
    crt::UniqueFile f(crt::fopen("C:\\FOLIO\\CASESLIB", "wb"));
    crt::fputs(scrambleLibraryDescription(plain).c_str(), f.get());
}

std::vector<std::string> sectionKeys(const char* section)
{
    static char list[16384];
    std::memset(list, 0, sizeof list);
    GetPrivateProfileString(section, nullptr, "", list, sizeof list, "QUIRA-VK.INI");
    std::vector<std::string> keys;
    for (const char* key = list; *key; key += std::strlen(key) + 1)
        keys.emplace_back(key);
    return keys;
}

}  // namespace

TEST(FolioExtension, AttachingAddsTheResearchMenuAndFilesTheWindowByItsTitle)
{
    FolioextMachine m;
    m.run([&] {
        m.start(Product::Views, kCases);
        EXPECT_EQ(m.events("attach").back(), "attach QUIRAFVX.DLL: size 58, menu \"QU&IRA-MERVA\" -> 0");
        const HINSTANCE library = GetModuleHandle("QUIRAFVX");
        EXPECT_EQ(m.events("0x614").back(), "0x614 4, instance " + std::to_string(library) + " -> 0");
        EXPECT_EQ(GetActiveWindow(), m.frame()) << "the frame is made active";

        const HMENU bar = GetMenu(m.frame());
        char title[64] = {};
        GetMenuString(bar, static_cast<UINT>(GetMenuItemCount(bar) - 1), title, sizeof title, MF_BYPOSITION);
        EXPECT_STREQ(title, "QU&IRA-MERVA");
        const HMENU menu = researchMenu(m.frame());
        std::vector<std::string> items;
        for (int position = 0; position < GetMenuItemCount(menu); ++position) {
            char text[64] = {};
            GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
            items.push_back(std::to_string(GetMenuItemID(menu, position)) + " " + text);
        }
        const std::vector<std::string> expected = {"1005 &Citation Search...", "1007 &Get...",
                                                   "1010 &Boolean Search...",  "1025 &PROSA Search...",
                                                   "1020 QUIRACI&TE...",       "1030 &Update...",
                                                   "1035 Search &List...",     "41011 -----------------",
                                                   "1040 Open QU&IRA-MERVA",   "41011 -----------------",
                                                   "1050 &Options...",         "1055 &About..."};
        EXPECT_EQ(items, expected);

        EXPECT_EQ(m.state(1, 0), 0) << "Folio VIEWS went into the VIEWS slot";
        EXPECT_EQ(m.state(8, 0), 3) << "and not into the Bound VIEWS slot";
        m.start(Product::BoundViews, kStatutes);
        EXPECT_EQ(m.state(8, 0), 1) << "Folio Bound VIEWS went into the Bound VIEWS slot";

        m.close(Product::Views);
        EXPECT_EQ(m.events("detach").back(), "detach QUIRAFVX.DLL -> 0");
        EXPECT_EQ(m.state(1, 0), 3) << "detaching clears the slot";
        EXPECT_EQ(m.state(8, 0), 1) << "and only that one";
    });
}

TEST(FolioExtension, TheProcedureAnswersTextRequestsAndIgnoresWhatItDidNotHandOut)
{
    FolioextMachine m;
    m.run([&] {
        auto proc = reinterpret_cast<ExtensionProc>(GetProcAddress(GetModuleHandle("QUIRAFVX"), "FVEXTENSIONPROC"));
        ASSERT_NE(proc, nullptr);
        WNDCLASS wc{};
        wc.lpfnWndProc = &DefWindowProc;
        wc.lpszClassName = "TestFrame";
        RegisterClass(&wc);
        const HWND frame = CreateWindow("TestFrame", "Folio Bound VIEWS - test", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0,
                                        0, 0, nullptr);
        AttachBlock block;
        block.frameWindow = frame;
        block.menuBase = 2000;
        block.iniFile = "A-NAME-LONGER-THAN-TWENTY-NINE-CHARACTERS.INI";
        EXPECT_EQ(proc(nullptr, kAttach, 0, &block), 0);
        EXPECT_EQ(block.size, 58u);
        EXPECT_STREQ(block.menuTitle, "QU&IRA-MERVA");
        ASSERT_NE(block.instance, nullptr);
        EXPECT_EQ(GetMenuItemID(block.menu, 0), 5u) << "menu resource 1, ids as they are";

        char text[64] = "left over";
        EXPECT_EQ(proc(block.instance, kTextRequest, 0, text), 0);
        EXPECT_STREQ(text, "");
        std::strcpy(text, "left over");
        int stranger = 0;
        EXPECT_EQ(proc(&stranger, kTextRequest, 0, text), 0);
        EXPECT_STREQ(text, "left over") << "an instance it did not hand out is not worked with";
        EXPECT_EQ(proc(nullptr, kTextRequest, 0, text), 0);
        EXPECT_EQ(proc(nullptr, kAttach, 0, nullptr), 0) << "an attach without a block";
        EXPECT_EQ(proc(block.instance, 777, 0, nullptr), 0);

        EXPECT_EQ(m.state(8, 0), 2) << "filed as Bound VIEWS; the test frame answers no infobase";
        EXPECT_EQ(proc(block.instance, kDetach, 0, nullptr), 0);
        EXPECT_EQ(m.state(8, 0), 3);
        DestroyMenu(block.menu);
        DestroyWindow(frame);
    });
}

TEST(FolioExtension, TheMenuEnablesItsItemsAndUpdateOnlyForAnInfobaseFromTheService)
{
    struct Row {
        const char* name;
        const char* description;  // the library description's lines, or null for none
        bool updateEnabled;
    };
    const Row rows[] = {
        {"no library description", nullptr, false},
        {"a description that may be updated", "ARDLAW\r\nCASES\r\n1\r\n", true},
        {"line ends LF CR", "ARDLAW\n\rCASES\n\r1", true},
        {"a description without the flag", "ARDLAW\r\nCASES\r\n0\r\n", false},
        {"a description of more than 32 bytes", "ARDENIANLAWLIBRARY\r\nCASES,ALLARD\r\n1", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FolioextMachine m;
        m.run([&] {
            if (row.description)
                describeCases(m, row.description);
            m.start(Product::Views, kCases);
            const HMENU menu = researchMenu(m.frame());
            EnableMenuItem(menu, kMenuBase + 5, MF_BYCOMMAND | MF_GRAYED);
            EnableMenuItem(menu, kMenuBase + 30, MF_BYCOMMAND | (row.updateEnabled ? MF_GRAYED : MF_ENABLED));
            showResearchMenu(m.frame());
            for (uint16_t id : {5, 7, 10, 20, 25, 35, 40, 50, 55})
                EXPECT_EQ(GetMenuState(menu, kMenuBase + id, MF_BYCOMMAND) & MF_GRAYED, 0u) << id;
            EXPECT_EQ(GetMenuState(menu, kMenuBase + 30, MF_BYCOMMAND) & MF_GRAYED, row.updateEnabled ? 0u : MF_GRAYED);
            EXPECT_EQ(menuText(menu, kMenuBase + 40), "Open QU&IRA-MERVA");
        });
    }
}

TEST(FolioExtension, ResearchCommandsOpenTheResearchDialogWithTheSelectionOrTheUpdateRequest)
{
    struct Row {
        const char* name;
        Product product;
        uint16_t id;
        size_t selectStart, selectLength;  // length 0: nothing selected
        int16_t dialogResult;
        int16_t function;
        std::string request;
        const char* title;
        const char* after;  // the call after QUIRADialog
    };
    const std::string longText(300, 'x');
    const Row rows[] = {
        {"citation, nothing selected", Product::Views, 5, 0, 0, 3, 1, "(none selected)", "VIEWS 3.1",
         "QUIRAEndSession"},
        {"citation with a download", Product::Views, 5, 0, 10, 4, 1, "First case", "VIEWS 3.1", "QUIRADownloadToApp"},
        {"get", Product::Views, 7, 12, 6, 3, 8, "Second", "VIEWS 3.1", "QUIRAEndSession"},
        {"boolean", Product::Views, 10, 0, 0, 1, 2, "(none selected)", "VIEWS 3.1", "QUIRAEndSession"},
        {"PROSA", Product::Views, 25, 0, 0, 3, 3, "(none selected)", "VIEWS 3.1", "QUIRAEndSession"},
        {"QUIRACITE", Product::Views, 20, 0, 0, 3, 4, "(none selected)", "VIEWS 3.1", "QUIRAEndSession"},
        {"search list", Product::Views, 35, 0, 0, 3, 5, "(none selected)", "VIEWS 3.1", "QUIRAEndSession"},
        {"update", Product::Views, 30, 0, 10, 4, 6, "Cases of 1994|ARDLAW;CASES", "VIEWS 3.1", "QUIRADownloadToApp"},
        {"from Bound VIEWS", Product::BoundViews, 5, 0, 10, 3, 1, "First case", "Bound VIEWS 3.1", "QUIRAEndSession"},
        {"a selection of 256 characters or more", Product::Views, 5, 0, 300, 3, 1, "", "VIEWS 3.1", "QUIRAEndSession"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FolioextMachine m;
        m.run([&] {
            describeCases(m, "ARDLAW\r\nCASES\r\n1\r\n");
            m.start(row.product, kCases);
            m.inFolio(row.product, [&](standin::folio::FolioApplication& app) {
                auto& cases = app.infobases().front()->data;
                if (row.selectLength == 300)
                    cases.text = longText;
                cases.select(row.selectStart, row.selectLength);
            });
            m.core().dialogResult = row.dialogResult;
            showResearchMenu(m.frame(row.product));  // Update takes what the last menu update left
            command(m.frame(row.product), row.id);
            const auto& calls = m.core().calls;
            ASSERT_EQ(m.core().names(), (std::vector<std::string>{"QUIRADialog", row.after}));
            EXPECT_EQ(calls[0].window, m.frame(row.product));
            EXPECT_EQ(calls[0].request, row.request);
            EXPECT_EQ(calls[0].client, "");
            EXPECT_EQ(calls[0].title, row.title);
            EXPECT_EQ(calls[0].version, "2.8");
            EXPECT_EQ(calls[0].function, row.function);
            if (std::string(row.after) == "QUIRADownloadToApp") {
                EXPECT_EQ(calls[1].window, m.frame(row.product));
            }
            EXPECT_FALSE(calls[0].researchClientRunning) << "without DLGTRAP nothing was started";
            EXPECT_EQ(m.machine.events().ofKind("msgbox").size(), 0u);
        });
    }
}

TEST(FolioExtension, ACommandDoesNothingMoreWhenTheCoreLibraryIsMissingOrIncomplete)
{
    for (int missing = -1; missing < 7; ++missing) {
        const std::string what = missing < 0 ? "no core library" : std::string("without ") + kCoreEntryPoints[missing];
        SCOPED_TRACE(what);
        FolioextMachine m({missing < 0 ? Core::Missing : Core::Recording, missing, false});
        m.run([&] {
            m.start(Product::Views, kCases);
            for (uint16_t id : {5, 30, 50, 55})
                command(m.frame(), id);
            EXPECT_EQ(m.core().calls.size(), 0u);
            EXPECT_EQ(m.machine.events().ofKind("msgbox").size(), 0u) << "and shows nothing";
        });
    }
}

TEST(FolioExtension, OptionsAndAboutCallTheCoreLibraryAlone)
{
    FolioextMachine m;
    m.run([&] {
        m.start(Product::Views, kCases);
        command(m.frame(), 50);
        command(m.frame(), 55);
        EXPECT_EQ(m.core().names(), (std::vector<std::string>{"QUIRAConfigOptions", "dQUIRAAbout"}));
        EXPECT_EQ(GetModuleHandle("QUIRA-VK"), 0) << "the core library is freed after each command";
    });
}

TEST(FolioExtension, WithTheDialogHookLibraryAResearchCommandStartsTheClientAndItemFortyOpensAndClosesIt)
{
    FolioextMachine m({Core::Recording, -1, true});
    m.run([&] {
        m.start(Product::Views, kCases);
        const HMENU menu = researchMenu(m.frame());
        showResearchMenu(m.frame());
        EXPECT_EQ(menuText(menu, kMenuBase + 40), "Open QU&IRA-MERVA");
        command(m.frame(), 40);
        EXPECT_NE(GetModuleHandle("QUIRA"), 0) << "Open started the research client";
        EXPECT_NE(GetModuleHandle("QUIRABAR"), 0) << "and the toolbar";
        showResearchMenu(m.frame());
        EXPECT_EQ(menuText(menu, kMenuBase + 40), "Close QU&IRA-MERVA");
        command(m.frame(), 40);
        m.machine.scheduler().wait(platform::TaskState::Event, "QUIRA ends",
                                   [] { return GetModuleHandle("QUIRA") == 0; });
        showResearchMenu(m.frame());
        EXPECT_EQ(menuText(menu, kMenuBase + 40), "Open QU&IRA-MERVA");

        command(m.frame(), 5);
        ASSERT_EQ(m.core().calls.size(), 2u);
        EXPECT_TRUE(m.core().calls[0].researchClientRunning) << "the research command started it before the dialog";
        EXPECT_EQ(GetModuleHandle("DLGTRAP"), 0) << "DLGTRAP is freed after use";
        if (HWND bar = FindWindow("QuiraBar", nullptr))
            PostMessage(bar, WM_CLOSE, 0, 0);
        if (HWND client = FindWindow("QuiraFrame", nullptr))
            PostMessage(client, WM_CLOSE, 0, 0);
        m.machine.scheduler().wait(platform::TaskState::Event, "programs end",
                                   [] { return GetModuleHandle("QUIRA") == 0 && GetModuleHandle("QUIRABAR") == 0; });
    });
}

TEST(FolioExtension, QueriesRunInAnInfobaseFromTheServiceAreRecordedTenAtMost)
{
    FolioextMachine m;
    m.run([&] {
        describeCases(m, "ARDLAW\r\nCASES\r\n1\r\n");
        m.start(Product::Views, kCases);
        auto run = [&](const std::string& query) {
            m.inFolio(Product::Views, [&](standin::folio::FolioApplication& app) { app.runQuery(query); });
        };
        const char* section = "Folio Query/Cases of 1994";
        run("[Field Court: Smith]");
        EXPECT_EQ(sectionKeys(section), (std::vector<std::string>{"`Field Court: Smith]", "~~~Path~~~"}));
        char value[64] = {};
        GetPrivateProfileString(section, "`Field Court: Smith]", "(none)", value, sizeof value, "QUIRA-VK.INI");
        EXPECT_STREQ(value, "") << "the key is there; its one blank is trimmed on reading";
        GetPrivateProfileString(section, "~~~Path~~~", "", value, sizeof value, "QUIRA-VK.INI");
        EXPECT_STREQ(value, kCases);

        for (int i = 1; i <= 10; ++i)
            run("query " + std::to_string(i));
        std::vector<std::string> expected;
        for (int i = 1; i <= 10; ++i)
            expected.push_back("query " + std::to_string(i));
        expected.push_back("~~~Path~~~");
        EXPECT_EQ(sectionKeys(section), expected) << "the eleventh query pushed the oldest out";

        run("query 3");
        expected.erase(expected.begin() + 2);
        expected.insert(expected.end() - 1, "query 3");
        EXPECT_EQ(sectionKeys(section), expected) << "a query run again moves to the end";
    });
}

// Long queries fill a short key list long before there are eleven keys:
// the section is bounded by what it holds. A query with "=" or a leading
// ";" is recorded in a form that reads back.
TEST(FolioExtension, LongQueriesAndQueriesWithEqualsOrSemicolonAreRecordedTenAtMost)
{
    FolioextMachine m;
    m.run([&] {
        describeCases(m, "ARDLAW\r\nCASES\r\n1\r\n");
        m.start(Product::Views, kCases);
        auto run = [&](const std::string& query) {
            m.inFolio(Product::Views, [&](standin::folio::FolioApplication& app) { app.runQuery(query); });
        };
        const char* section = "Folio Query/Cases of 1994";
        std::vector<std::string> expected;
        for (int i = 1; i <= 14; ++i) {
            const std::string query = "harbour " + std::to_string(i) + " " + std::string(200, 'w');
            run(query);
            expected.push_back(query);
        }
        run("[Field Year=1994]");
        run(";moorings");
        expected.push_back("`Field Year~e1994]");
        expected.push_back("~;moorings");
        expected.erase(expected.begin(), expected.end() - 10);
        expected.push_back("~~~Path~~~");
        EXPECT_EQ(sectionKeys(section), expected);
    });
}

TEST(FolioExtension, QueriesInOtherInfobasesAreNotRecorded)
{
    FolioextMachine m;
    m.run([&] {
        describeCases(m, "ARDLAW\r\nCASES\r\n0\r\n");
        m.start(Product::Views, std::string(kCases) + " " + kStatutes);
        for (int which = 0; which < 2; ++which)
            m.inFolio(Product::Views, [&](standin::folio::FolioApplication& app) {
                app.activate(app.infobases()[static_cast<size_t>(which)]->window);
                app.runQuery("[Field Court: Smith]");
            });
        EXPECT_EQ(sectionKeys("Folio Query/Cases of 1994").size(), 0u);
        EXPECT_EQ(sectionKeys("Folio Query/Northvale Statutes").size(), 0u);
        EXPECT_EQ(m.events("notify").size(), 2u) << "both queries were heard of";
    });
}

}  // namespace folioext::tests
