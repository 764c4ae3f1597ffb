// QUIRAFOLIOIMPORT against the running Folio VIEWS stand-in: where the
// download goes, which filter it names, the new infobase the user makes,
// and each refusal with its message.
#include "folioext/tests/folioext_test_machine.h"

#include "folioext/import_filter.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/profile_api.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <cstring>

namespace folioext::tests {

namespace {

using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

// Must equal the text part of the CASES.NFO contents that the test machine installs.
constexpr char kKept[] = "First case\r\nSecond case";
// The kept text has no final line break, so an append is expected to put one in before the
// download.
const std::string kAppended = std::string(kKept) + "\r\n" + kDownloadText;

// A user who names the new infobase in Folio's dialog, or cancels it.
void makeInfobaseAs(FolioextMachine& m, const std::string& title)
{
    // The title is captured by value because the user's task runs on after this function has
    // returned. The user waits for the dialog, so it can be started before the import that opens
    // it.
    m.user([title](ScriptedUser& u, DialogSteps& steps) {
        const HWND dialog = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:New Infobase]"));
        // An empty title stands for the user who cancels, and the import then has no infobase to
        // go into.
        if (title.empty()) {
            steps.click(dialog, IDCANCEL);
            return;
        }
        steps.typeInto(dialog, 100, title);
        steps.click(dialog, IDOK);
    });
}

std::string importEvent(const char* file, const char* into, const char* filter, const char* argument, const char* mode)
{
    return std::string("import \"") + file + "\" into \"" + into + "\", filter \"" + filter + "\" \"" + argument +
           "\", mode " + mode + ": imported 21 bytes -> 0";
}

}  // namespace

TEST(FolioImport, AnImportIntoTheActiveInfobaseTakesTheDownloadFilterAndGoesToTheTop)
{
    struct Row {
        const char* name;
        const char* folioInsert;  // the FolioInsert preference, or null for none
        const char* mode;
        std::string text;
    };
    const Row rows[] = {
        {"appended by default", nullptr, "append", kAppended},
        {"appended with FolioInsert 0", "0", "append", kAppended},
        {"at the cursor with FolioInsert 1", "1", "at cursor",
         std::string("First case\r\n") + kDownloadText + "Second case"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FolioextMachine m;
        m.run([&] {
            if (row.folioInsert)
                WritePrivateProfileString("Options", "FolioInsert", row.folioInsert, "QUIRA-VK.INI");
            m.start(Product::Views, std::string(kStatutes) + " " + kCases);
            m.inFolio(Product::Views,
                      [](standin::folio::FolioApplication& app) { app.infobases()[1]->data.cursor = 12; });
            EXPECT_EQ(m.import(1, kDownload), 1);
            EXPECT_EQ(m.events("import").back(),
                      importEvent(kDownload, kCasesTitle, "FVQRFLT.DLL", "QUIRA-MERVA Download", row.mode));
            m.folio().waitIdle(Product::Views);
            const standin::folio::Infobase cases = m.infobase(kCasesTitle);
            EXPECT_EQ(cases.text, row.text);
            EXPECT_EQ(cases.cursor, 0u) << "Ctrl+Home reached the text view";
            EXPECT_EQ(m.machine.events().ofKind("msgbox").size(), 0u) << "nothing is shown";
        });
    }
}

TEST(FolioImport, TheFilterEntryFollowsTheFileNameAndTheEntriesThere)
{
    struct Row {
        const char* name;
        const char* path;
        std::vector<std::pair<const char*, const char*>> entries;  // written over the defaults; null deletes
        const char* filter;
        const char* argument;
    };
    const Row rows[] = {
        {"the download filter", kDownload, {}, "FVQRFLT.DLL", "QUIRA-MERVA Download"},
        {"the first download key wins",
         kDownload,
         {{"QUIRA\\MERVA (*.*)", "FVTEXT.DLL,1,Backslash Key"}, {"QUIRA/MERVA (*.*)", "FVQRFLT.DLL,1,Slash Key"}},
         "FVTEXT.DLL",
         "Backslash Key"},
        {"the slash key when it is the only one",
         kDownload,
         {{"QUIRA-MERVA (*.*)", nullptr}, {"QUIRA/MERVA (*.*)", "FVQRFLT.DLL,1,Slash Key"}},
         "FVQRFLT.DLL",
         "Slash Key"},
        {"only the generic text filter", kDownload, {{"QUIRA-MERVA (*.*)", nullptr}}, "FVTEXT.DLL", "Generic Text"},
        {"a plain text file", "C:\\TEMP\\A~t~m~p.txt", {}, "FVTEXT.DLL", "Generic Text"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FolioextMachine m;
        m.run([&] {
            for (const auto& [key, value] : row.entries)
                WritePrivateProfileString("Text Import Filters", key, value, "VIEWS.INI");
            {
                crt::UniqueFile f(crt::fopen(row.path, "wb"));
                crt::fputs(kDownloadText, f.get());
            }
            m.start(Product::Views, kCases);
            EXPECT_EQ(m.import(1, row.path), 1);
            EXPECT_EQ(m.events("import").back(),
                      importEvent(row.path, kCasesTitle, row.filter, row.argument, "append"));
        });
    }
}

TEST(FolioImport, EachRefusalShowsItsMessageAndLeavesTheInfobaseAlone)
{
    struct Row {
        const char* name;
        int16_t type;
        bool deleteFilters;
        const char* message;  // null: nothing shown
        bool ownedByFrame;
    };
    // Type 8 is refused silently although Folio VIEWS is running, since no Bound VIEWS was
    // started; the other two refusals use type 1 and show a box.
    const Row rows[] = {
        {"a read-only infobase", 1, false, "Active Infobase is not writable.", true},
        {"no usable filter entry", 1, true,
         "The \"Generic Text (*.*)\" entry is missing from the [Text Import Filters] section of your VIEWS.INI file.",
         true},
        {"no Bound VIEWS attached", 8, false, nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FolioextMachine m;
        m.run([&] {
            // A null key deletes the whole section, so neither a download entry nor the generic
            // one is left to fall back on.
            if (row.deleteFilters)
                WritePrivateProfileString("Text Import Filters", nullptr, nullptr, "VIEWS.INI");
            // The missing-filter row opens the writable infobase, as the read-only one would bring
            // a refusal of its own.
            m.start(Product::Views, row.deleteFilters ? kCases : kStatutes);
            // The answering user has to exist before the import, because the message box holds up
            // the main task until someone presses OK.
            if (row.message)
                m.answerBoxes(1);
            EXPECT_EQ(m.import(row.type, kDownload), 0);
            m.finishUsers();
            EXPECT_EQ(m.events("import").size(), 0u) << "nothing was imported";
            // When the filters are deleted STATUTES.NFO is not open, so the lookup returns a
            // default infobase with empty text.
            EXPECT_EQ(m.infobase(kStatutesTitle).text, row.deleteFilters ? "" : "Section 1");
            if (row.deleteFilters) {
                EXPECT_EQ(m.infobase(kCasesTitle).text, kKept);
            }
            const auto boxes = m.machine.events().ofKind("msgbox");
            // Fatal on purpose: the checks below index the first box and would read past the end
            // of an empty list.
            ASSERT_EQ(boxes.size(), row.message ? 1u : 0u);
            if (row.message) {
                EXPECT_EQ(boxes[0].get("text"), row.message);
                EXPECT_EQ(boxes[0].get("caption"), "QUIRA-MERVA Tessaline");
                EXPECT_EQ(boxes[0].get("style"), std::to_string(MB_OK));
                EXPECT_EQ(m.boxOwners.at(0), m.frame()) << "owned by the Folio frame";
            }
        });
    }
}

TEST(FolioImport, CreateNewModePromptsForEachDocumentAndMakesItsInfobase)
{
    FolioextMachine m;
    m.run([&] {
        m.start(Product::Views, kCases);
        const char* documents[] = {"Smith v. Jones", "Hale v. Orme", "Acme v. Ajax"};
        for (const char* document : documents) {
            SCOPED_TRACE(document);
            m.answerBoxes(1);
            makeInfobaseAs(m, std::string("Download ") + document);
            EXPECT_EQ(m.import(1, kDownload, "C:\\DOCS\\TARGET.NFO", document), 1);
            m.finishUsers();
            EXPECT_EQ(m.seenBoxes.back().text, std::string("Enter filename for ") + document);
            EXPECT_EQ(m.seenBoxes.back().caption, "QUIRA-MERVA Tessaline");
            EXPECT_EQ(m.boxOwners.back(), 0) << "the prompt has no owner";
            const HWND made = m.windowOf(std::string("Download ") + document);
            ASSERT_NE(made, 0);
            EXPECT_EQ(m.events("0x607").back(), "0x607 \"Download " + std::string(document) + "\" -> 0");
            EXPECT_EQ(m.events("import").back(), importEvent(kDownload, ("Download " + std::string(document)).c_str(),
                                                             "FVQRFLT.DLL", "QUIRA-MERVA Download", "new infobase"));
            EXPECT_EQ(m.infobase("Download " + std::string(document)).text, kDownloadText);
        }
        EXPECT_EQ(m.events("command 100").size(), 3u);
        EXPECT_EQ(m.infobase(kCasesTitle).text, kKept) << "the infobase open before is left alone";
    });
}

TEST(FolioImport, WithoutAnOpenInfobaseTheUserMakesOneOrTheImportEnds)
{
    struct Row {
        const char* name;
        const char* newTitle;  // "" cancels the dialog
        int16_t result;
    };
    const Row rows[] = {{"made", "Fresh Research", 1}, {"cancelled", "", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FolioextMachine m;
        m.run([&] {
            // The empty argument string starts Folio with no infobase open, so the import has no
            // active one to take.
            m.start(Product::Views, "");
            // Started first, since the import returns only after the user has named the infobase
            // or cancelled.
            makeInfobaseAs(m, row.newTitle);
            EXPECT_EQ(m.import(1, kDownload), row.result);
            m.finishUsers();
            EXPECT_EQ(m.machine.events().ofKind("msgbox").size(), 0u) << "an unnamed document is not prompted for";
            EXPECT_EQ(m.events("import").size(), row.result ? 1u : 0u);
            // After a cancel there is no new infobase to look up, so the text is checked only
            // where one was made.
            if (row.result) {
                EXPECT_EQ(m.infobase(row.newTitle).text, kDownloadText);
            }
        });
    }
}

TEST(FolioImportFilter, AnEntryIsSplitAtItsFirstComma)
{
    struct Row {
        std::string entry;
        const char* filter;
        const char* argument;
    };
    // The filter is what stands before the first comma, and the argument begins after the second:
    // "A.DLL,1,with, commas" gives "A.DLL" and "with, commas", the later comma staying in the
    // argument. An entry that stops earlier gives an empty argument. Null expectations mark the
    // entry that is too long for the fields.
    const Row rows[] = {
        {"FVQRFLT.DLL,1,QUIRA-MERVA Download", "FVQRFLT.DLL", "QUIRA-MERVA Download"},
        {"A.DLL,1,with, commas", "A.DLL", "with, commas"},
        {"NOCOMMA.DLL", "NOCOMMA.DLL", ""},
        {"SHORT.DLL,1", "SHORT.DLL", ""},
        {std::string(200, 'F') + ",1," + std::string(200, 'a'), nullptr, nullptr},
    };
    for (const Row& row : rows) {
        ImportBlock block;
        // Old text is put in first, so the rows expecting an empty argument prove that the split
        // clears the field and does not merely leave it alone.
        std::strcpy(block.filterArgument, "old");
        splitFilterEntry(row.entry, block);
        if (row.filter) {
            EXPECT_STREQ(block.filter, row.filter) << row.entry;
            EXPECT_STREQ(block.filterArgument, row.argument) << row.entry;
        } else {
            // Each 200-character part is expected to keep 127 characters and a terminating null.
            // The different letters show that the cut-off rest of the filter does not run into the
            // argument.
            EXPECT_EQ(std::string(block.filter), std::string(127, 'F')) << "the filter is cut to its field";
            EXPECT_EQ(std::string(block.filterArgument), std::string(127, 'a')) << "and so is the argument";
        }
    }
}

}  // namespace folioext::tests
