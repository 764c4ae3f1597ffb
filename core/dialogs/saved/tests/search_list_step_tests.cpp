// The "Select Saved Search" dialog and the Search List step, with the
// tests' own research dialog (research_standin.h) and a scripted user.
#include "core/dialogs/saved/saved_search_ids.h"
#include "core/dialogs/saved/tests/saved_steps_fixture.h"
#include "platform/gdi/golden_image.h"
#include "platform/user/paint_api.h"

using namespace core;
using namespace core::tests;
namespace rc = core::research::id;
namespace ids = core::saved;

namespace {

const char* const kStandin = "[DIALOG:600]";
const char* const kList = "[DIALOG:2000]";

// One sample for each of the letters B, F and X, and two for C. The fifth field of a search is the
// date choice and its two dates: 3 is Date Between and uses both, 0 is N/A with none, 2 is Date
// Before with the first alone.
const std::string kBoolean = "B|Feb 01 1996|ACME|ARDLAW;CASES|3;1990;1995|1|contract W/5 breach";
const std::string kProsa = "F|Feb 02 1996|ACME|NVRLAW;CASES|0;;|5|dog bite|leash|40";
const std::string kQuiracite = "X|Feb 03 1996|BETA|ARDLAW;CASES|2;1991;|0|5 F3d 12|AND fraud";
// In the C form the fourth field is a citation, not a source, and the fifth is the service mask: 8
// is QUIRASTAT.
const std::string kGet = "C|Feb 04 1996|ACME|14 ARC 201|8|Any|Microsoft Word 6.0";
const std::string kCite = "C|Feb 05 1996|ACME|214 ARD 771|22|Court(Supreme)|Ami Pro 3.0";

// Needs the research dialog in front with no list open yet. Only the list's handle comes back, so
// a caller that must cancel the research dialog afterwards waits for it to become active again.
HWND openList(ScriptedUser& u, DialogSteps& steps)
{
    HWND d = u.waitActive(WindowQuery::parse(kStandin));
    steps.click(d, kSearchListButton);
    return u.waitActive(WindowQuery::parse(kList));
}

}  // namespace

// Opening the list is enough to prune the section: the script only reads and closes, yet two
// entries are gone from the file. "no client" lacks a client and "bad letter" starts with Q, so
// both go; "nine" is too short to count, so it is neither listed nor deleted.
TEST_F(SavedStepsTest, ShortValuesAreLeftAloneAndInvalidOnesAreDeletedWhenTheListOpens)
{
    std::vector<std::string> lines, clients, sources;
    withSession([&](ResearchStandinSetup& setup) {
        store("nine", "B|d|c|x|y");                                   // 9 characters: no saved search
        store("no client", "B|Jan 01 1996||ARDLAW;CASES|0;;|0|x y");  // client empty
        store("boolean", kBoolean);
        store("bad letter", "Q|Jan 01 1996|ACME|ARDLAW;CASES|0;;|0|x");
        store("quiracite", kQuiracite);
        store("statute", kGet);
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND list = openList(u, steps);
            lines = steps.entries(list, ids::kSearchList);
            clients = steps.entries(list, ids::kClientChoice);
            sources = steps.entries(list, ids::kSourceChoice);
            steps.click(list, IDCANCEL);
            u.waitClose(WindowQuery::byHandle(list));
            steps.click(u.waitActive(WindowQuery::parse(kStandin)), IDCANCEL);
        });
        EXPECT_EQ(open(setup), 0);
        EXPECT_EQ(
            saved(),
            (Entries{{"nine", "B|d|c|x|y"}, {"boolean", kBoolean}, {"quiracite", kQuiracite}, {"statute", kGet}}));
        EXPECT_EQ(setup.events, (std::vector<std::string>{"page 0", "list 0"})) << "Close applies nothing";
    });
    EXPECT_EQ(lines,
              (std::vector<std::string>{"boolean\tFeb 01 1996", "quiracite\tFeb 03 1996", "statute\tFeb 04 1996"}));
    EXPECT_EQ(clients, (std::vector<std::string>{"ACME", "BETA"}));
    // Both listed searches with a source name the same one, so it is offered once, as ACME is
    // among the clients. The C entry adds no source, since its fourth field is a citation.
    EXPECT_EQ(sources, (std::vector<std::string>{"ARDLAW;CASES"}));
}

TEST_F(SavedStepsTest, TheListShowsEachKindOfSearchItsOwnWay)
{
    // A copy of what the dialog shows for one line, taken while it is open so that the checks can
    // run after it has closed.
    struct Shown {
        std::string label, request, client, source, date, firstDate;
        bool services, sourceShown, secondDateShown, firstDateShown, dateEnabled;
        int checks;  // 102, 103, 104, 105 as bits 1, 2, 4, 8
        int enabledBoxes;
    };
    std::vector<Shown> shown;
    withSession([&](ResearchStandinSetup& setup) {
        store("boolean", kBoolean);
        store("prosa", kProsa);
        store("quiracite", kQuiracite);
        store("statute", kGet);
        store("cite", kCite);
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND list = openList(u, steps);
            for (int line = 0; line < 5; ++line) {
                steps.chooseIndex(list, ids::kSearchList, line);
                Shown s;
                s.label = steps.text(list, ids::kRequestLabel);
                s.request = steps.text(list, ids::kRequestText);
                s.client = steps.selection(list, ids::kClientChoice);
                s.source = steps.selection(list, ids::kSourceChoice);
                s.date = steps.selection(list, ids::kDateChoice);
                s.firstDate = steps.text(list, ids::kFirstDate);
                s.services = steps.isVisible(list, ids::kServicesGroup);
                s.sourceShown = steps.isVisible(list, ids::kSourceChoice);
                s.secondDateShown = steps.isVisible(list, ids::kSecondDate);
                s.firstDateShown = steps.isVisible(list, ids::kFirstDate);
                s.dateEnabled = steps.isEnabled(list, ids::kDateChoice);
                s.checks = 0;
                s.enabledBoxes = 0;
                // Box i sets bit 1 << i, so the order here gives the numbers used below: RUZARUV'U
                // 2, QUIRASEE 4 and QUIRASTAT 8, the same values as in the saved mask.
                const int boxes[] = {ids::kRiruVivaBox, ids::kRuzaruvuBox, ids::kQuiraseeBox, ids::kQuirastatBox};
                for (int i = 0; i < 4; ++i) {
                    if (steps.checkState(list, boxes[i]))
                        s.checks |= 1 << i;
                    if (steps.isEnabled(list, boxes[i]))
                        s.enabledBoxes |= 1 << i;
                }
                shown.push_back(s);
            }
            steps.click(list, IDCANCEL);
            u.waitClose(WindowQuery::byHandle(list));
            steps.click(u.waitActive(WindowQuery::parse(kStandin)), IDCANCEL);
        });
        open(setup);
    });
    ASSERT_EQ(shown.size(), 5u);
    // Source and services take turns: a C entry shows the service group and hides the source, the
    // others do the reverse. The box masks are compared only for C entries; for the others the
    // caller passes 0 and nothing looks at it. The date choice is disabled on every line.
    const auto expectShown = [&](size_t line, const char* label, const char* request, const char* client,
                                 const char* date, bool services, bool secondDate, int checks, int enabledBoxes) {
        SCOPED_TRACE("line " + std::to_string(line));
        const Shown& s = shown[line];
        EXPECT_EQ(s.label, label);
        EXPECT_EQ(s.request, request);
        EXPECT_EQ(s.client, client);
        EXPECT_EQ(s.date, date);
        EXPECT_EQ(s.services, services);
        EXPECT_EQ(s.sourceShown, !services);
        EXPECT_EQ(s.secondDateShown, secondDate);
        EXPECT_FALSE(s.dateEnabled);
        if (services) {
            // The saved mask's 16, selective display, is not among these four boxes, so 22 shows
            // as 6.
            EXPECT_EQ(s.checks, checks);
            EXPECT_EQ(s.enabledBoxes, enabledBoxes);
        }
    };
    // Date Between needs both date fields, so the second is visible here; N/A hides both, and Date
    // Before leaves the first alone.
    expectShown(0, "&Boolean Search:", "contract W/5 breach", "ACME", "Date Between", false, true, 0, 0);
    EXPECT_EQ(shown[0].source, "ARDLAW;CASES");
    EXPECT_EQ(shown[0].firstDate, "1990");
    expectShown(1, "&PROSA Search:", "dog bite", "ACME", "N/A", false, false, 0, 0);
    EXPECT_FALSE(shown[1].firstDateShown);
    EXPECT_EQ(shown[1].source, "NVRLAW;CASES");
    expectShown(2, "QUI&RACITE:", "5 F3d 12", "BETA", "Date Before", false, false, 0, 0);
    EXPECT_TRUE(shown[2].firstDateShown);
    // QUIRASTAT alone: the other services cleared and disabled.
    expectShown(3, "&Citation:", "14 ARC 201", "ACME", "N/A", true, false, 8, 8);
    // RUZARUV'U and QUIRASEE (22 = 2 + 4 + 16): QUIRASTAT cleared and disabled.
    expectShown(4, "&Citation:", "214 ARD 771", "ACME", "N/A", true, false, 6, 7);
}

TEST_F(SavedStepsTest, DeletingTheLastOfThreeLinesSelectsTheNewLastLine)
{
    std::string question, selectedAfter, requestAfter;
    std::vector<std::string> linesAfter;
    withSession([&](ResearchStandinSetup& setup) {
        store("boolean", kBoolean);
        store("prosa", kProsa);
        store("quiracite", kQuiracite);
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND list = openList(u, steps);
            steps.chooseIndex(list, ids::kSearchList, 2);
            steps.click(list, ids::kDeleteButton);
            EXPECT_EQ(steps.answerMessageBox("No").caption, "QUIRA-MERVA Tessaline");
            steps.click(list, ids::kDeleteButton);
            question = steps.answerMessageBox("Yes").text;
            linesAfter = steps.entries(list, ids::kSearchList);
            selectedAfter = steps.selection(list, ids::kSearchList);
            requestAfter = steps.text(list, ids::kRequestText);
            steps.click(list, IDCANCEL);
            u.waitClose(WindowQuery::byHandle(list));
            steps.click(u.waitActive(WindowQuery::parse(kStandin)), IDCANCEL);
        });
        open(setup);
        EXPECT_EQ(saved(), (Entries{{"boolean", kBoolean}, {"prosa", kProsa}}));
    });
    EXPECT_EQ(question, "Are you sure you want to Delete this Search?");
    EXPECT_EQ(linesAfter, (std::vector<std::string>{"boolean\tFeb 01 1996", "prosa\tFeb 02 1996"}));
    EXPECT_EQ(selectedAfter, "prosa\tFeb 02 1996");
    EXPECT_EQ(requestAfter, "dog bite");
}

TEST_F(SavedStepsTest, DeleteAllEmptiesTheSectionAfterAskingWithNoAsDefault)
{
    std::string question;
    // These start as the opposite of the expected values, and lines as -1, so a script that ends
    // early cannot pass.
    bool deleteEnabled = true, deleteAllEnabled = true;
    int lines = -1;
    withSession([&](ResearchStandinSetup& setup) {
        store("boolean", kBoolean);
        store("prosa", kProsa);
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND list = openList(u, steps);
            steps.click(list, ids::kDeleteAllButton);
            steps.answerMessageBox("No");
            steps.click(list, ids::kDeleteAllButton);
            question = steps.answerMessageBox("Yes").text;
            lines = static_cast<int>(steps.entries(list, ids::kSearchList).size());
            deleteEnabled = steps.isEnabled(list, ids::kDeleteButton);
            deleteAllEnabled = steps.isEnabled(list, ids::kDeleteAllButton);
            steps.click(list, IDOK);  // nothing selected: as Close
            u.waitClose(WindowQuery::byHandle(list));
            steps.click(u.waitActive(WindowQuery::parse(kStandin)), IDCANCEL);
        });
        open(setup);
        EXPECT_EQ(saved(), Entries{});
        EXPECT_EQ(setup.events.back(), "list 0");
    });
    EXPECT_EQ(question, "Are you sure you want to Delete All Saved Searches?");
    EXPECT_EQ(lines, 0);
    EXPECT_FALSE(deleteEnabled);
    EXPECT_FALSE(deleteAllEnabled);
    bool defaultIsNo = false;
    // The scripted answer does not show which button was preset, so the style is taken from the
    // machine's record of message boxes. MB_DEFMASK leaves only the default-button bits;
    // MB_DEFBUTTON2 is the second button, which is No in a Yes/No box. Pressing Enter by reflex
    // then deletes nothing.
    for (const auto& event : m.machine.events().ofKind("msgbox"))
        if (event.get("text") == question)
            defaultIsNo = (std::stoul(event.get("style")) & MB_DEFMASK) == MB_DEFBUTTON2;
    EXPECT_TRUE(defaultIsNo);
}

// The service boxes of the list do not check themselves: a click turns one
// over, QUIRASTAT and the others keep apart, and OK takes what they show.
TEST_F(SavedStepsTest, TheListsServiceBoxesFollowClicksAndOKTakesThem)
{
    struct Step {
        int box;
        int checks;   // 102, 103, 104, 105 as bits 1, 2, 4, 8 after the click
        int enabled;  // the same for enabled
    };
    // Each step starts from the state the one before left, so the order matters. The stored mask 4
    // means QUIRASEE is checked at first; the first click takes that to 0 with all four boxes
    // enabled (15 = 1 + 2 + 4 + 8), and the last leaves 2 checked with 7 enabled, QUIRASTAT's 8
    // missing.
    const Step clicks[] = {
        {ids::kQuiraseeBox, 0, 15},   // QUIRASEE off: nothing checked, all free
        {ids::kQuirastatBox, 8, 8},   // QUIRASTAT on: the others cleared and disabled
        {ids::kQuirastatBox, 0, 15},  // and off again
        {ids::kRuzaruvuBox, 2, 7},    // RUZARUV'U on: QUIRASTAT disabled
    };
    std::vector<std::pair<int, int>> seen;
    int ruzaruvuAfter = -1, quiraseeAfter = -1;
    withSession([&](ResearchStandinSetup& setup) {
        store("cite", "C|Feb 05 1996|ACME|214 ARD 771|4|Any|Microsoft Word 6.0");
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse(kStandin));
            steps.click(d, kSearchListButton);
            HWND list = u.waitActive(WindowQuery::parse(kList));
            const int boxes[] = {ids::kRiruVivaBox, ids::kRuzaruvuBox, ids::kQuiraseeBox, ids::kQuirastatBox};
            for (const Step& click : clicks) {
                steps.click(list, click.box);
                int checks = 0, enabled = 0;
                for (int i = 0; i < 4; ++i) {
                    checks |= steps.checkState(list, boxes[i]) ? 1 << i : 0;
                    enabled |= steps.isEnabled(list, boxes[i]) ? 1 << i : 0;
                }
                seen.emplace_back(checks, enabled);
            }
            steps.click(list, IDOK);
            u.waitClose(WindowQuery::byHandle(list));
            // Read after the list has closed and before Cancel takes this dialog away. The clicked
            // state wins over the stored one: the entry's mask was 4, yet QUIRASEE ends unchecked
            // and RUZARUV'U checked.
            ruzaruvuAfter = steps.checkState(d, rc::kRuzaruvu);
            quiraseeAfter = steps.checkState(d, rc::kQuirasee);
            steps.click(d, IDCANCEL);
        });
        open(setup);
    });
    // An ASSERT, since the loop below uses seen's indexes to read clicks, and a shorter seen would
    // leave some clicks unchecked.
    ASSERT_EQ(seen.size(), std::size(clicks));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, clicks[i].checks) << "checks after click " << i;
        EXPECT_EQ(seen[i].second, clicks[i].enabled) << "enabled after click " << i;
    }
    EXPECT_EQ(ruzaruvuAfter, 1);
    EXPECT_EQ(quiraseeAfter, 0);
}
