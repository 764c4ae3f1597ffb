// The check's report and its settings: the flag of a row, the document
// and HTML texts of a small report, the negative codes a list names.
#include "core/document_check/check_report.h"
#include "core/document_check/check_settings.h"

#include <gtest/gtest.h>

using namespace core::check;

namespace {

using Negatives = std::vector<std::pair<std::string, int>>;

// The order of precedence is independent of the counts: one "r" outweighs two "c", and the flag is
// that of history.
TEST(CheckReport, FlagsHistoryBeforeTreatment)
{
    EXPECT_EQ(flagFor({}), Flag::NoNegative);
    EXPECT_EQ(flagFor(Negatives{{"c", 2}, {"o", 1}}), Flag::NegativeTreatment);
    EXPECT_EQ(flagFor(Negatives{{"r", 1}, {"c", 2}}), Flag::NegativeHistory);
    EXPECT_EQ(flagFor(Negatives{{"Su", 1}}), Flag::NegativeHistory);
}

// A check cancelled part way: 3 authorities were found but there are only 2 rows, which is where
// the report's "2 checked" comes from. Each test gets its own copy and may change it.
Report smallReport()
{
    Report report;
    report.checkedAt = "January 4, 2027 03:10";
    report.citationsFound = 4;
    report.authorities = 3;
    report.negativeCodes = {{"r", "Reversed"}, {"o", "Overruled"}};
    // The 2 is how often the document cites the authority and the 23 its citing references, as the
    // text expected below shows; swapping them would still compile.
    report.rows.push_back(
        {"214 ARD 771, 38 NVR 1045", "Lindqvist v. Marrow", 2, 23, {{"o", 1}}, Flag::NegativeTreatment});
    report.rows.push_back({"999 ARD 1", "", 1, 0, {}, Flag::NotFound});
    report.unresolved = {"12 NVR at 4"};
    report.ending = Report::Ending::Cancelled;
    return report;
}

TEST(CheckReport, DocumentTextHasARowPerAuthority)
{
    const std::string text = reportDocumentText(smallReport());
    EXPECT_NE(text.find("4 citations of 3 authorities found; 2 checked before the check was cancelled.\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Negative codes: r Reversed, o Overruled\r\n"), std::string::npos);
    // The search string spans four lines, so it also fixes their order, the numbering from 1, the
    // indent of four blanks and the CR LF endings.
    EXPECT_NE(text.find("1. 214 ARD 771, 38 NVR 1045  [NEGATIVE TREATMENT]\r\n    Lindqvist v. Marrow\r\n"
                        "    Citing references: 23; negative: o 1\r\n    Cited 2 times in the document.\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("2. 999 ARD 1  [NOT FOUND]\r\n    The service knows no decision at this citation.\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Short forms without an earlier citation: 12 NVR at 4.\r\n"), std::string::npos);
}

TEST(CheckReport, HtmlEscapesWhatTheServiceWrote)
{
    Report report = smallReport();
    report.rows[0].caseName = "Ostrander & Quay <Holdings>";
    const std::string html = reportHtml(report);
    // The ampersand has to be escaped before the angle brackets, or in the same pass: done
    // afterwards, it would turn "&lt;" into "&amp;lt;" and this search would fail.
    EXPECT_NE(html.find("<td>Ostrander &amp; Quay &lt;Holdings&gt;</td>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"treatment\">NEGATIVE TREATMENT</td>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"unknown\">NOT FOUND</td>"), std::string::npos);
    // Finding the escaped name once is not enough; the raw name must not occur anywhere else on
    // the page.
    EXPECT_EQ(html.find("Quay <Holdings>"), std::string::npos);
}

TEST(CheckReport, HtmlPageStandsBesideTheDocument)
{
    // Only a dot after the last backslash begins an extension, so MY.DIR stays whole and BRIEF
    // gains one. A document that already ends in .htm gets .HTML instead, which keeps the page
    // from taking the document's own name.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\DOCS\\BRIEF.CHK", "C:\\DOCS\\BRIEF.HTM"},    {"C:\\DOCS\\BRIEF", "C:\\DOCS\\BRIEF.HTM"},
        {"C:\\MY.DIR\\BRIEF", "C:\\MY.DIR\\BRIEF.HTM"},    {"C:REPORT.DOC", "C:REPORT.HTM"},
        {"C:\\DOCS\\REPORT.htm", "C:\\DOCS\\REPORT.HTML"},
    };
    for (const auto& [document, html] : cases)
        EXPECT_EQ(reportHtmlPath(document), html) << document;
}

TEST(CheckSettings, NegativeCodesComeInTheDisplayDefinitionsOrder)
{
    auto joined = [](const std::vector<std::string>& codes) {
        std::string out;
        for (const auto& c : codes)
            out += (out.empty() ? "" : ",") + c;
        return out;
    };
    EXPECT_EQ(joined(negativeCodesFrom("")), "m,r,Su,v,c,o,q,Vo,Vp");
    // The list's own order is lost: "o,r" comes back as "r,o", and "zz", which is no negative
    // code, is dropped.
    EXPECT_EQ(joined(negativeCodesFrom("o,r,zz")), "r,o");
    EXPECT_EQ(joined(negativeCodesFrom("Any")), "m,r,Su,v,c,o,q,Vo,Vp");
    // Blanks around an item go but the one inside "ARD APP" stays, and the nothing between two
    // commas yields no item.
    EXPECT_EQ(joined(splitList(" ARD , ARD APP,,NVR ")), "ARD,ARD APP,NVR");
}

}  // namespace
