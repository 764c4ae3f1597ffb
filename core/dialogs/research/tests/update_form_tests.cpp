// The Update Infobase form's recorded queries: listed newest first, each
// translated by the outside translator when first selected, the result in
// the Boolean request; and the reading of the translator's result.
#include "core/config/folio_queries.h"
#include "core/dialogs/research/query_translation.h"
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/research/tests/research_dialog_test_support.h"
#include "platform/kernel/crt.h"
#include "standins/translator/translator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace core::research;
using namespace core::research::tests;
using core::tests::QuiraVkMachine;

namespace {

constexpr char kIni[] = "QUIRA-VK.INI";
// The name after the slash has to match the infobase name that runUpdateForm passes in its
// request, as the form finds the recorded queries by it.
constexpr char kSection[] = "Folio Query/CASES";

// Binary mode keeps the line ends exactly as given. A failed ASSERT_TRUE leaves only this helper;
// the calling test goes on.
void writeFile(const char* path, const std::string& text)
{
    crt::UniqueFile f(crt::fopen(path, "wb"));
    ASSERT_TRUE(f) << path;
    crt::fwrite(text.data(), 1, text.size(), f.get());
}

// A machine with the translator, a recorded-query section and the table.
struct UpdateMachine : QuiraVkMachine {
    // Passing false leaves the translator out, so that starting it fails.
    explicit UpdateMachine(bool withTranslator = true)
    {
        if (withTranslator)
            platform::install(machine, standin::translator::translatorManifest());
    }
};

// A copy of what the form shows, taken while the window exists, so that the checks can run after
// the dialog has closed. The starting values differ from what the tests expect of these fields
// where it matters: a test that expects a disabled button fails if the form was never read.
struct Seen {
    std::vector<std::string> queries;
    std::string title, source, request, status, label;
    bool searchListEnabled = true;
    bool searchEnabled = true;
    // LB_GETCURSEL also gives -1 (LB_ERR) when no row is selected.
    int selected = -1;
};

Seen look(DialogSteps& steps, HWND d)
{
    Seen s;
    s.queries = steps.entries(d, id::kCurrentQueries);
    s.title = steps.text(d, id::kUpdateTitle);
    s.source = steps.text(d, id::kSource);
    s.request = steps.text(d, id::kBooleanRequest);
    s.status = steps.text(d, 101);
    s.label = steps.text(d, id::kRequestLabel);
    s.searchListEnabled = steps.isEnabled(d, id::kSearchList);
    s.searchEnabled = steps.isEnabled(d, id::kBooleanSearch);
    s.selected = static_cast<int>(SendDlgItemMessage(d, id::kCurrentQueries, LB_GETCURSEL, 0, 0));
    return s;
}

// Counts the programs started so far whose command line begins with "Translat ". The blank belongs
// to the prefix, so a longer program name does not match. The count grows over the machine's whole
// life and is not reset between steps.
size_t translatorRuns(platform::Machine& m)
{
    size_t n = 0;
    for (const auto& e : m.events().ofKind("exec"))
        n += e.get("commandline").rfind("Translat ", 0) == 0;
    return n;
}

// Also a running total: a second failed selection shows as 2, not as 1 again.
size_t beepsOf(platform::Machine& m) { return m.events().ofKind("beep").size(); }

// Opens the update form for the infobase CASES of LIB;F1 after `prepare`.
void runUpdateForm(UpdateMachine& m, const std::function<void()>& prepare, const DialogUser& act)
{
    // Argument 6 opens the form in update mode. The request holds the infobase name and the
    // source, parted by a bar, so the form shows CASES as title and LIB;F1 as source. The recorded
    // queries must be written by prepare, because the newest one is translated while the dialog
    // opens.
    runResearchDialog(m, {6, "CASES|LIB;F1", "SMITH"}, act, prepare);
}

}  // namespace

TEST(QueryTranslationResult, TheSearchStandsBetweenTheTagsWithinTheFirst128Bytes)
{
    // The longest search that fits: 8 bytes of opening tag, 2 of line break, 107 of text, 2 of
    // line break and 9 of closing tag make 128. One more W cuts the closing tag off, and the
    // result then counts as having no search.
    const std::string wide(107, 'W');
    struct Row {
        std::string bytes;
        std::optional<std::string> search;
    };
    // An empty search and no search are different results: tags with nothing between them give "",
    // while a missing tag, or a closing tag that stands first, gives nullopt. The row with the
    // leading zero byte needs an explicit length, as a string built from the literal alone would
    // be empty.
    const Row rows[] = {
        {"<search>\r\nNEGLIGENCE AND DUTY\r\n</search>\r\n", "NEGLIGENCE AND DUTY"},
        {"<search>\r\n" + wide + "\r\n</search>", wide},
        {"<search>\r\n" + wide + "W\r\n</search>", std::nullopt},
        {"NEGLIGENCE AND DUTY\n", std::nullopt},
        {"</search><search>\r\nX\r\n", std::nullopt},
        {"<search>\r\nX\r\n", std::nullopt},
        {std::string("\0<search>\r\nX\r\n</search>", 24), std::nullopt},
        {"", std::nullopt},
        {"<search></search>", ""},  // no room for the line breaks: nothing is read outside
        {"<search>\r\n\r\n</search>", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(searchOfResult(r.bytes), r.search) << r.bytes.substr(0, 30);
}

// The expected request follows from the table: "[field" is replaced by nothing, "court]" by COURT,
// and "smith", which has no entry, comes out in capitals, giving "COURT SMITH".
TEST(UpdateForm, QueriesAreListedNewestFirstAndTheNewestIsTranslatedAtOnce)
{
    UpdateMachine m;
    Seen seen;
    size_t runs = 0;
    size_t beeps = 0;
    runUpdateForm(
        m,
        [] {
            WritePrivateProfileString(kSection, "negligence & duty", " ", kIni);
            WritePrivateProfileString(kSection, "`field court] smith", " ", kIni);  // "[" is kept as a grave accent
            // This key stands among the queries but is not one, and must not appear in the list.
            // No table is written beside this infobase, so the one in the Windows directory
            // serves.
            WritePrivateProfileString(kSection, "~~~Path~~~", "C:\\FOLIO\\CASES.NFO", kIni);
            writeFile("C:\\WINDOWS\\TRANSLAT.XLT", "&=AND\n[field=\ncourt]=COURT\n");
        },
        [&](ScriptedUser&, DialogSteps& steps, HWND d) {
            // Everything is read before Cancel, since the controls are gone once the dialog has
            // ended.
            seen = look(steps, d);
            runs = translatorRuns(m.machine);
            beeps = beepsOf(m.machine);
            steps.click(d, IDCANCEL);
        });
    EXPECT_EQ(seen.queries, (std::vector<std::string>{"[field court] smith", "negligence & duty"}));
    EXPECT_EQ(seen.selected, 0);
    EXPECT_EQ(seen.request, "COURT SMITH");
    EXPECT_EQ(seen.title, "CASES");
    EXPECT_EQ(seen.source, "LIB;F1");
    // A hex escape takes in every hex digit after it; these end properly because a hyphen or a
    // blank follows.
    EXPECT_EQ(seen.status, "QUIRA\xAE-MERVA\xAE Tessaline(TM)");
    EXPECT_EQ(seen.label, kTranslatedSearchLabel);
    EXPECT_FALSE(seen.searchListEnabled);
    EXPECT_TRUE(seen.searchEnabled);
    EXPECT_EQ(runs, 1u);
    EXPECT_EQ(beeps, 0u);
}

// Ten long queries make a key list far longer than a fixed read: all ten
// are listed, the newest first, each as the user typed it.
TEST(UpdateForm, TenLongQueriesAreListedWholeAndAsTyped)
{
    UpdateMachine m;
    Seen seen;
    std::vector<std::string> typed;
    // Each of these is 210 characters long, so the eight alone make 1680 characters of key names.
    for (int i = 1; i <= 8; ++i)
        typed.push_back("harbour " + std::to_string(i) + " " + std::string(200, 'w'));
    // In an INI file a line that begins with a bracket opens a section and one that begins with a
    // semicolon is a comment, so these two can be kept as keys only in encoded form.
    typed.push_back("[field year=1994] mooring");
    typed.push_back(";storm damage");
    runUpdateForm(
        m,
        [&] {
            for (const std::string& query : typed)
                WritePrivateProfileString(kSection, core::config::encodeFolioQuery(query).c_str(), " ", kIni);
            WritePrivateProfileString(kSection, "~~~Path~~~", "C:\\FOLIO\\CASES.NFO", kIni);
            writeFile("C:\\WINDOWS\\TRANSLAT.XLT", "&=AND\n");
        },
        [&](ScriptedUser&, DialogSteps& steps, HWND d) {
            seen = look(steps, d);
            steps.click(d, IDCANCEL);
        });
    // The order of writing is the order of age, so the expected list is the typed one reversed. It
    // holds the unencoded texts, which makes the test cover the decoding as well.
    const std::vector<std::string> newestFirst(typed.rbegin(), typed.rend());
    EXPECT_EQ(seen.queries, newestFirst);
}

// Going back to a row shows its earlier result without starting the translator again: the run
// count reaches 2 at the second row and stays there through both returns.
TEST(UpdateForm, EachRowIsTranslatedOnceAndAFailureIsNotRetried)
{
    UpdateMachine m;
    std::vector<std::string> seen;
    runUpdateForm(
        m,
        [] {
            WritePrivateProfileString(kSection, "older", " ", kIni);
            WritePrivateProfileString(kSection, "newer", " ", kIni);
            writeFile("C:\\WINDOWS\\TRANSLAT.XLT", "older=@\nnewer=RECENT\n");
        },
        [&](ScriptedUser& u, DialogSteps& steps, HWND d) {
            // The translator takes a moment: the user reads the request
            // once the translation asked for has ended.
            auto note = [&](const char* what, size_t runsBy) {
                // Both conditions are needed: the run is counted when the translator starts, and
                // the busy flag tells when its result has been dealt with. Using >= lets an
                // unwanted extra run through to the comparison below, where the count shows it.
                u.waitUntil(
                    [&] {
                        return translatorRuns(m.machine) >= runsBy && !core::libraryState().dialogs.translationBusy;
                    },
                    5000);
                const Seen s = look(steps, d);
                seen.push_back(std::string(what) + ": [" + s.request + "] " + s.status + " runs " +
                               std::to_string(translatorRuns(m.machine)) + " beeps " +
                               std::to_string(beepsOf(m.machine)) + (s.searchEnabled ? " search" : ""));
            };
            note("opened", 1);
            // Row 1 is "older", because the query written last stands at row 0.
            steps.chooseIndex(d, id::kCurrentQueries, 1);
            note("older", 2);
            steps.chooseIndex(d, id::kCurrentQueries, 0);
            note("newer again", 2);
            steps.chooseIndex(d, id::kCurrentQueries, 1);
            note("older again", 2);
            steps.click(d, IDCANCEL);
        });
    const std::string product = "QUIRA\xAE-MERVA\xAE Tessaline(TM)";
    const std::vector<std::string> expected = {
        "opened: [RECENT] " + product + " runs 1 beeps 0 search",
        "older: [@] " + product + " runs 2 beeps 0 search",
        "newer again: [RECENT] " + product + " runs 2 beeps 0 search",
        "older again: [@] " + product + " runs 2 beeps 0 search",
    };
    EXPECT_EQ(seen, expected);
}

// The outcome is remembered but the beep is not: choosing the row again leaves the runs at 1 and
// raises the beeps to 2. The search button stays disabled because the request is empty.
TEST(UpdateForm, AnUnavailableTranslationEmptiesTheRequestWithABeepEachTime)
{
    UpdateMachine m;
    std::vector<std::string> seen;
    runUpdateForm(
        m,
        [] {
            WritePrivateProfileString(kSection, "only", " ", kIni);
            writeFile("C:\\WINDOWS\\TRANSLAT.XLT", "@plain\n");  // no tags in the result
        },
        [&](ScriptedUser&, DialogSteps& steps, HWND d) {
            auto note = [&] {
                const Seen s = look(steps, d);
                seen.push_back("[" + s.request + "] " + s.status + " runs " +
                               std::to_string(translatorRuns(m.machine)) + " beeps " +
                               std::to_string(beepsOf(m.machine)) + (s.searchEnabled ? " search" : ""));
            };
            note();
            // Clears the selection, so that choosing row 0 afterwards is a new selection of the
            // same query.
            SendDlgItemMessage(d, id::kCurrentQueries, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
            steps.chooseIndex(d, id::kCurrentQueries, 0);
            note();
            steps.click(d, IDCANCEL);
        });
    const std::vector<std::string> expected = {"[] Translation not Available. runs 1 beeps 1",
                                               "[] Translation not Available. runs 1 beeps 2"};
    EXPECT_EQ(seen, expected);
}

// The table's path comes from the infobase's path with its extension exchanged: C:\X.NFO leads to
// C:\X.xlt. If that file does not exist, the table in the Windows directory is used.
TEST(UpdateForm, TheInfobasesOwnTableIsUsedWhenItExists)
{
    struct Row {
        const char* path;
        bool ownTableExists;
        const char* request;
    };
    const Row rows[] = {
        {"C:\\X.NFO", true, "OWN"},
        {"C:\\X.NFO", false, "WINDOWS"},
        {"X.NF", true, "WINDOWS"},  // four characters or fewer: always the Windows directory's
    };
    for (const Row& r : rows) {
        // A new machine for each row, so that the tables written for one row cannot be found by
        // the next.
        UpdateMachine m;
        std::string request;
        runUpdateForm(
            m,
            [&] {
                WritePrivateProfileString(kSection, "word", " ", kIni);
                // Written in lower case here and with a capital in the other tests; key names in a
                // profile are compared without case.
                WritePrivateProfileString(kSection, "~~~path~~~", r.path, kIni);
                writeFile("C:\\WINDOWS\\TRANSLAT.XLT", "word=WINDOWS\n");
                if (r.ownTableExists) {
                    writeFile("C:\\X.xlt", "word=OWN\n");
                    // A second OWN table for the short path "X.NF": if X.xlt were looked for in
                    // the Windows directory, the request would read OWN instead of WINDOWS.
                    writeFile("C:\\WINDOWS\\X.xlt", "word=OWN\n");
                }
            },
            [&](ScriptedUser&, DialogSteps& steps, HWND d) {
                request = steps.text(d, id::kBooleanRequest);
                steps.click(d, IDCANCEL);
            });
        EXPECT_EQ(request, r.request) << r.path << (r.ownTableExists ? " with" : " without") << " its table";
    }
}

TEST(UpdateForm, TranslatorFailuresShowTheirMessages)
{
    struct Row {
        bool translatorInstalled;
        bool inputUnwritable;
        const char* message;
    };
    // The first row lets the input be written and fails at the start of the program; the second
    // has the program but fails before it, at the input file.
    for (const Row& r : {Row{false, false, kCannotRunTranslator}, Row{true, true, kCannotWriteInput}}) {
        UpdateMachine m(r.translatorInstalled);
        // The question mark shows that the empty request expected below was really read from the
        // form.
        std::string box, status, request = "?";
        // The message comes while the dialog is being made, before it shows.
        m.run(
            [&](const core::tests::LoadedLibrary& lib) {
                const HWND caller = core::tests::makeCallerWindow("Microsoft Word - Brief.doc");
                // The script has to be in place before lib.dialog is called, which does not return
                // until the dialog ends. It answers the message box first, because the dialog
                // cannot be waited for while the box is still open.
                m.user([&](ScriptedUser& u, DialogSteps& steps) {
                    box = steps.answerMessageBox("OK").text;
                    const HWND d = waitForResearchDialog(u);
                    status = steps.text(d, 101);
                    request = steps.text(d, id::kBooleanRequest);
                    steps.click(d, IDCANCEL);
                });
                lib.dialog(caller, "CASES|LIB;F1", "SMITH", "Microsoft Word", 6);
                // The script fills the variables checked below, so it must have ended before they
                // are read.
                m.finishUsers();
                DestroyWindow(caller);
            },
            [&](QuiraVkMachine&) {
                WritePrivateProfileString(kSection, "query", " ", kIni);
                if (r.inputUnwritable)
                    m.machine.faults().makeUnwritable("C:\\WINDOWS\\QUIRA-VK.TXT");
            });
        EXPECT_EQ(box, r.message);
        // The same status text as for a result without tags; only the message box tells the causes
        // apart.
        EXPECT_EQ(status, "Translation not Available.");
        EXPECT_EQ(request, "");
    }
}

// A section that holds only the path lists nothing, so no translation is started and the search
// button stays disabled until there is a request.
TEST(UpdateForm, NoRecordedQueriesLeaveTheRequestToTheUser)
{
    UpdateMachine m;
    Seen seen;
    runUpdateForm(
        m, [] { WritePrivateProfileString(kSection, "~~~Path~~~", "C:\\FOLIO\\CASES.NFO", kIni); },
        [&](ScriptedUser&, DialogSteps& steps, HWND d) {
            seen = look(steps, d);
            steps.click(d, IDCANCEL);
        });
    EXPECT_TRUE(seen.queries.empty());
    EXPECT_EQ(seen.request, "");
    EXPECT_FALSE(seen.searchEnabled);
    EXPECT_EQ(translatorRuns(m.machine), 0u);
}
