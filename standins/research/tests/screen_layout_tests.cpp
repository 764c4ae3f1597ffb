// The service's screens hold their fixed texts at the lines and columns
// that programs reading the screen look at. Driven directly, one typed
// entry at a time, as the research client's EXECUTE types them.
#include "standins/research/online_service.h"
#include "standins/research/service_screens.h"

#include <gtest/gtest.h>

using namespace standin::research;

namespace {

// Drives the online service directly, without a window or DDE, and checks where its screens put
// their texts. A test signs on and then types entries; each step replaces `screen`, and the
// helpers read only that latest screen. The service and its memory last for the whole test, so a
// second sign-on in the same test meets what the first one left behind. Lines and columns count
// from 1 throughout, which lets 0 stand for a text that was not found.
class ServiceScreens : public ::testing::Test {
protected:
    // Declared before the service because members are built in this order and the service's
    // constructor is handed it.
    ServiceMemory memory;
    OnlineService service{sampleCorpus(), memory};
    Screen screen;

    void signOn(const char* id = "QMV100A", const char* client = "HLC-01")
    {
        screen = service.signOn(id, client).screen;
    }
    void type(std::initializer_list<const char*> entries)
    {
        // Only the screen after the last entry is kept; to look at one in between, a test has to
        // split the list.
        for (const char* e : entries)
            screen = service.type(e).screen;
    }
    // Columns first..first+length-1 (from 1) of a line, blank-padded.
    std::string at(int line, int column, size_t length) const
    {
        std::string l = screen.line(line);
        // Padding comes before the cut: at(6, 28, 26) needs 53 characters, and a line of 10 would
        // otherwise make substr throw.
        l.resize(std::max(l.size(), static_cast<size_t>(column - 1) + length), ' ');
        return l.substr(static_cast<size_t>(column - 1), length);
    }
    // Searching backwards from position 0 can match only at the very start, so indented text does
    // not count.
    bool begins(int line, const std::string& text) const { return screen.line(line).rfind(text, 0) == 0; }
    bool holds(int line, const std::string& text) const { return screen.line(line).find(text) != std::string::npos; }
    int firstLineHolding(const std::string& text, int from = 1) const
    {
        for (int n = from; n <= kScreenLines; ++n)
            if (holds(n, text))
                return n;
        return 0;
    }
    int number(int line, int column) const
    {
        // The line must reach the column, or substr throws. atoi then stops at the first character
        // that is not a digit and gives 0 where no number stands, which the callers' lower bounds
        // catch.
        std::string l = screen.line(line).substr(static_cast<size_t>(column - 1));
        return std::atoi(l.c_str());
    }
};

}  // namespace

TEST_F(ServiceScreens, SignOnAnswers)
{
    signOn("QMV999Z");
    EXPECT_EQ(screen.line(kInvalidLogonLine).substr(0, 24), "QMV999Z does not appear ");

    signOn("QMV300C", "PELL-7");
    EXPECT_EQ(at(6, 28, 26), "Deferred Document Delivery");
    // An entry that is neither answer must leave the notice up and add only a message.
    type({"maybe"});
    EXPECT_EQ(at(6, 28, 26), "Deferred Document Delivery") << "only Y or N answers it";
    EXPECT_TRUE(holds(kMessageLine, "Y or N"));
    type({"y"});
    EXPECT_NE(at(6, 28, 26), "Deferred Document Delivery");
    // The same ID signs on again with the same memory, so this shows that the answer "y" was
    // remembered.
    signOn("QMV300C", "PELL-7");
    EXPECT_NE(at(6, 28, 26), "Deferred Document Delivery") << "delivered ones are not offered again";
    EXPECT_TRUE(holds(3, "LIBRARIES -- PAGE 1")) << "so the client given with the sign-on stands";

    signOn("QMV400D", "VAP-2");
    EXPECT_EQ(at(6, 28, 26), "Deferred Document Delivery");
    type({"n"});
    int heading = 0;
    for (int n = 1; n <= 10; ++n)
        if (screen.line(n).find(kPricingHeading) != std::string::npos)
            heading = n;
    EXPECT_EQ(heading, kPricingHeadingLine) << "pricing follows the notice";
    // Just above the range on offer, which is two options for this account.
    type({"3"});
    EXPECT_TRUE(holds(kMessageLine, "1 to 2")) << "only the offered numbers";
    type({"2"});
    EXPECT_TRUE(holds(6, "client identifier"));
    // Dot commands are carried out as commands here and must not be taken for the client's name.
    type({".ss", ".es"});
    EXPECT_TRUE(holds(6, "client identifier")) << "the client is still asked for";
    type({"VAP-2"});
    EXPECT_EQ(service.client(), "VAP-2");
}

TEST_F(ServiceScreens, RiruVivaScreens)
{
    // Two spellings of the command in different case must give the same layout.
    for (const char* command : {".aco 214 ard 771", ".ACP 214 ARD 771"}) {
        signOn();
        type({".ss", ".es", command});
        EXPECT_EQ(at(4, 61, 12), "Screen 1 of ") << command;
        // "Screen 1 of " is 12 characters long and fills columns 61 to 72, so the count starts at
        // 73.
        int screens = number(4, 73);
        EXPECT_GE(screens, 2) << command << ": the count at column 73";
        EXPECT_EQ(screen.line(23), std::string(78, '-'));
        EXPECT_EQ(screen.line(2).find("Screen 1 of "), std::string::npos);
        // One page command per pass keeps `page` in step with the display. The loop ends on the
        // last screen, where the closing lines are looked for.
        for (int page = 2; page <= screens; ++page) {
            type({".np"});
            EXPECT_EQ(at(2, 61, 12), "Screen " + std::to_string(page) + " of ");
            EXPECT_EQ(screen.line(4).find("Screen"), std::string::npos) << "later screens keep line 4 for text";
        }
        int end = firstLineHolding("You have reached the END");
        EXPECT_GT(end, 3) << command;
        EXPECT_TRUE(holds(end + 1, "To search for collateral annotations"));
        EXPECT_TRUE(begins(end + 2, "You may edit the above"));
    }
    // A document is still on display at this point, so the failed lookup must also take its header
    // away.
    type({".aco 999 XYZ 1"});
    EXPECT_EQ(screen.line(4).find("Screen 1 of "), std::string::npos);
    EXPECT_EQ(screen.line(6).find("Screen 1 of "), std::string::npos) << "nothing found: no document";
    EXPECT_NE(firstLineHolding("To return to QUIRA"), 0);
}

TEST_F(ServiceScreens, RuzaruvuScreens)
{
    signOn();
    type({".ss", ".es", ".RUZ 214 ARD 771"});
    // The citation has two references, shown as two documents.
    EXPECT_NE(screen.line(1).find("DOCUMENT 1 (OF 2)"), std::string::npos);
    EXPECT_TRUE(begins(5, "------ ---"));
    EXPECT_EQ(screen.line(23), std::string(79, '-'));
    type({"P"});
    EXPECT_EQ(screen.line(12), "There are 2 pages in DOCUMENT 1.");
    // "There are " takes 10 characters, so the count is at column 11. The singular "There is "
    // takes 9, which moves it to column 10 further down.
    EXPECT_EQ(number(12, 11), 2) << "the count at column 11";
    // P replaced the document by its page count, so .fp returns to page 1 before .np moves on to
    // page 2, the last of this document.
    type({".fp", ".np"});
    EXPECT_NE(screen.line(1).find("- DOCUMENT 1 (OF 2)"), std::string::npos);
    type({".np"});
    EXPECT_NE(screen.line(1).find("- DOCUMENT 2 (OF 2)"), std::string::npos) << "paging runs on into the next document";
    type({"P"});
    EXPECT_EQ(screen.line(12), "There is 1 page in DOCUMENT 2.");
    EXPECT_EQ(number(12, 10), 1) << "the count at column 10";
    // Document 2 is the last one, so there is no next document and a message takes the place of
    // the display.
    type({".nd"});
    EXPECT_NE(firstLineHolding("QUIRA had already displayed"), 0);
    EXPECT_EQ(firstLineHolding("- DOCUMENT "), 0);

    // .se takes its codes from the entry that follows it, so the two must be typed in this order.
    type({".ruz 214 ARD 771", ".se", "a,o"});
    EXPECT_NE(screen.line(1).find("DOCUMENT 1 (OF 1)"), std::string::npos) << "only the first has those codes";
    EXPECT_TRUE(holds(3, "SELECTIVE DISPLAY: a,o"));
    // An unknown code is refused and the old selection stays. A known code that no reference
    // carries, as below, does take the display away.
    type({".se", "zz"});
    EXPECT_TRUE(holds(kMessageLine, "zz is not a history or treatment code"));
    EXPECT_NE(screen.line(1).find("DOCUMENT 1 (OF 1)"), std::string::npos) << "and the display stays";
    type({".se", "Dm"});
    EXPECT_EQ(screen.line(1).find("DOCUMENT 1 (OF "), std::string::npos) << "no reference has Dm";
    type({".np"});
    EXPECT_NE(firstLineHolding("QUIRA had already displayed"), 0);
}

TEST_F(ServiceScreens, QuiraseeScreens)
{
    signOn();
    type({".ss", ".es", ".linkoff", ".QUIRASEE 214 ARD 771"});
    EXPECT_TRUE(begins(2, "     ")) << "a single case: line 2 indented";
    EXPECT_FALSE(begins(4, "QUIRASEE"));
    EXPECT_EQ(screen.line(1).find("LINKS ON"), std::string::npos);
    type({"P"});
    int marker = firstLineHolding("The CASE displayed contains ", 4);
    ASSERT_GT(marker, 0);
    EXPECT_TRUE(begins(marker, "The CASE displayed contains "));
    // The text before the count is 28 characters long, which puts the count at column 29.
    int screens = number(marker, 29);
    EXPECT_GE(screens, 3) << "long enough for running headers";
    // The word after the count moves with its digits: a count of 12 would put it at 29 + 2 + 1,
    // column 32.
    EXPECT_EQ(at(marker, 29 + std::to_string(screens).size() + 1, 5), "QUIRA");
    type({".fp", ".np"});
    std::string second = screen.line(2);
    type({".np"});
    std::string third = screen.line(2);
    EXPECT_EQ(second.substr(0, 7), "       ");
    // The running headers of screens 2 and 3 agree up to the first star and differ after it, where
    // the page number stands.
    EXPECT_EQ(second.substr(0, second.find('*')), third.substr(0, third.find('*'))) << "the running header";
    EXPECT_NE(second, third) << "star paging differs";
    // Screen 3 is on display, so screens - 2 commands already pass the end. The further ones must
    // leave the closing message in place.
    for (int i = 0; i < screens; ++i)
        type({".np"});
    EXPECT_NE(firstLineHolding("QUIRASEE had already displayed"), 0);

    // One citation that leads to two cases gives a list first instead of a document.
    type({".QUIRASEE 230 ARD 55"});
    EXPECT_TRUE(begins(1, "QUIRASEE has found 2 documents "));
    int rule = firstLineHolding(std::string(79, '-'));
    EXPECT_GT(rule, 2);
    // From the list, P counts the screens of each case in turn. Once .nd has opened a case, the
    // same entry counts only the one displayed.
    type({"P"});
    EXPECT_EQ(screen.line(5), "The 1ST CASE  contains:");
    EXPECT_GT(number(6, 10), 0);
    EXPECT_TRUE(holds(6, "QUIRA"));
    type({".nd", "P"});
    EXPECT_EQ(screen.line(5), "The CASE displayed contains:");

    type({".QUIRASEE 214 ARD 775"});
    EXPECT_TRUE(begins(1, "QUIRASEE has found no document ")) << "a page within a case";
    type({".QUIRASEE 999 XYZ 1"});
    EXPECT_NE(firstLineHolding("To see examples of"), 0);
}

TEST_F(ServiceScreens, QuirastatScreens)
{
    signOn();
    type({".ss", ".es", ".QUIRASTAT 14 ARC 201"});
    EXPECT_TRUE(holds(1, "To be able to browse "));
    type({"P"});
    EXPECT_TRUE(begins(12, "There are "));
    int screens = number(12, 11);
    EXPECT_GE(screens, 3);
    // Here the position counts from 0: "There are " fills 0 to 9, so a one-digit count puts the
    // blank before QUIRA at 11.
    EXPECT_EQ(screen.line(12).find(" QUIRA", 10), 10u + std::to_string(screens).size());
    type({".fp", ".np"});
    EXPECT_EQ(screen.line(2).substr(0, 7), "       ") << "the running header";
    // Starting from screen 2, screens - 1 commands reach past the end, and one more checks that
    // the message stays.
    for (int i = 0; i < screens; ++i)
        type({".np"});
    EXPECT_NE(firstLineHolding("QRSTAT had already displayed"), 0);

    // Without a section number the command lists the sections of the title.
    type({".QUIRASTAT 14 ARC"});
    EXPECT_TRUE(begins(1, "QRSTAT has found 3 sections"));
    EXPECT_NE(firstLineHolding("To be able to browse ", 2), 0) << "ends the list";
    type({".QUIRASTAT 9 ARC 110", "P"});
    EXPECT_EQ(screen.line(12), "There is 1 QUIRA screen in this section.");
    type({".QUIRASTAT 99 ARC 1"});
    EXPECT_FALSE(holds(1, "QRSTAT has found ") || holds(1, "To be able to browse "));
}

TEST_F(ServiceScreens, SearchesFindDocuments)
{
    struct Row {
        std::vector<const char*> entries;
        const char* found;  // the count line, or null for none
    };
    // The rows cover proximity, truncation, date limits, alternatives, an empty result, a stepwise
    // search, a request packed into a single entry, and an unclosed bracket. A row's last entry
    // also names it in failure messages, so it should be telling.
    const std::vector<Row> rows = {
        {{".cl", "ARDLAW", "CASES", ".ns", ".BO", "RIPARIAN W/5 OWNER!"}, "has found 2 documents"},
        {{".cl", "ARDLAW", "ALLARD", ".ns", ".BO", "QUIRACITE(214 ARD 771) AND DISTINGUISH!"}, "has found 1 document"},
        {{".cl", "ARDLAW", "CASES", ".ns", ".BO", "CONTRACT AND DATE > 1990"}, "has found 1 document"},
        {{".cl", "ARDLAW", "CASES", ".ns", ".BO", "RIPARIAN AND DATE < 1/1/1989"}, "has found 1 document"},
        {{".cl", "ARDLAW", "CASES", ".ns", ".BO", "ORCHARD OR WHEAT"}, "has found 2 documents"},
        {{".cl", "ARDLAW", "CASES", ".ns", ".BO", "ZEBRA"}, "has found no documents"},
        {{".cl", "NVRLAW", "CASES", ".ns", ".FR", "DUTY OF CARE", "=2", "NEGLIGENCE", "=5", "25", "", ".kw"}, nullptr},
        {{"=CL", ".BO", "=CU:ARDLAW:CASES,CODE:STORAGE W/SENT SALE", ".ci"}, "has found 2 documents"},
        {{".cl", "ARDLAW", "CASES", ".ns", ".BO", "(RIPARIAN AND"}, "cannot read this search request"},
    };
    for (const Row& row : rows) {
        // A new sign-on for each row keeps the source and request of the row before from carrying
        // over.
        signOn();
        // type() takes only a braced list, so the entries of a row go to the service one by one.
        for (const char* e : row.entries)
            screen = service.type(e).screen;
        std::string all;
        for (auto& l : screen.lines())
            all += l + "\n";
        if (row.found) {
            EXPECT_NE(firstLineHolding(row.found), 0) << row.entries.back() << ":\n" << all;
        } else {
            EXPECT_TRUE(holds(1, "DOCUMENT 1 OF 1")) << "excerpts of the one document found:\n" << all;
        }
    }
}

TEST_F(ServiceScreens, NothingFoundScreensEndInAHelpLine)
{
    // The lines a reader of the screen stops at, as they begin.
    const std::vector<std::string> helpLines = {
        "You may edit the",        "To return to QUIRA",      "To search a different",
        "To see a different case", "To see examples of",      "To see a list of",
        "Please edit the",         "For further explanation", "H key (for HELP)"};
    struct Row {
        std::vector<const char*> entries;
    };
    const std::vector<Row> rows = {
        {{".aco 999 XYZ 1"}},
        {{".ruz 999 XYZ 1"}},
        {{".quirasee 999 XYZ 1"}},
        {{".quirastat 99 ARC 1"}},
        {{".cl", "ARDLAW", "CASES", ".ns", ".bo", "ZEBRA"}},
    };
    for (const Row& row : rows) {
        signOn();
        for (const char* e : row.entries)
            screen = service.type(e).screen;
        int found = 0;
        for (int n = 2; n <= kScreenLines && !found; ++n)
            for (auto& h : helpLines)
                if (begins(n, h))
                    found = n;
        EXPECT_GT(found, 2) << row.entries.back() << ": no help line after the message";
    }
    signOn();
    type({".quirasee 999 XYZ 1"});
    EXPECT_NE(firstLineHolding("use of the PAGES key in response"), 0);
}
