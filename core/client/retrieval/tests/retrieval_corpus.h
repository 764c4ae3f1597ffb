// The service the retrieval tests run against: one account, cases long
// enough for several screens (with a running header and star paging), a
// statute of three screens, and the citators' reports on the cases.
#pragma once

#include <string>

namespace core::tests {

// Line counts of the long case's screens as QUIRASEE pages them: 17 text
// lines on the first, 22 on the later ones.
inline constexpr int kCaseFirstScreenLines = 17;
inline constexpr int kCaseLaterScreenLines = 22;

inline std::string caseParagraph(int n) { return "| Paragraph " + std::to_string(n) + " of the opinion.\n"; }

// The long case: its first screen holds three empty lines in a row, its
// third screen nothing but empty lines, its fourth a short ending.
inline std::string longCase(const std::string& cites)
{
    std::string text = "[case]\n" + cites +
                       "name: Harl Grain Co. v. Minster\ncourt: Court of Appeal of Ardenia\n"
                       "date: 1992-05-04\npages: 14-40\nsource: ARDLAW;CASES\ntext:\n";
    int paragraph = 0;
    for (int i = 0; i < 5; ++i)
        text += caseParagraph(++paragraph);
    text += "|\n|\n|\n";
    for (int i = 0; i < kCaseFirstScreenLines - 8; ++i)
        text += caseParagraph(++paragraph);
    for (int i = 0; i < kCaseLaterScreenLines; ++i)
        text += caseParagraph(++paragraph);
    for (int i = 0; i < kCaseLaterScreenLines; ++i)
        text += "|\n";
    text += "| The judgment is affirmed.\n";
    return text;
}

inline std::string accountAndLibrary()
{
    return "[account]\nlogon: QMV100A\nname: Harrowgate Legal Clinic\n"
           "[library]\nname: ARDLAW\ntitle: Ardenian Law\nfile: CASES Decisions\nfile: CODE Ardenian Revised Code\n";
}

inline std::string statuteOfThreeScreens()
{
    std::string text = "[statute]\ncite: 14 ARC 201\nname: Use of water by riparian owners\ndate: 1979-07-01\n"
                       "source: ARDLAW;CODE\ntext:\n";
    for (int i = 1; i <= 50; ++i)
        text += "| (" + std::to_string(i) + ") A riparian owner may take water for ordinary use.\n";
    return text;
}

inline std::string riruVivaReport()
{
    std::string text = "[riru-viva]\ncite: 223 ARD 14\nheading: History of the case\n"
                       "entry: Harl Grain Co. v. Minster, 223 ARD 14 (Ard. App. 1992)\nheading: Citing decisions\n";
    for (int i = 1; i <= 20; ++i)
        text += "entry: followed, Citing Party " + std::to_string(i) + " v. Crown, 23" + std::to_string(i % 10) +
                " ARD " + std::to_string(100 + i) + " (Ard. 1995)\n";
    return text;
}

// A report on the parallel citation, on which RUZARUV'U has nothing.
inline std::string riruVivaReportOnParallel()
{
    return "[riru-viva]\ncite: 9 NVR 20\nheading: Parallel citations\nentry: 223 ARD 14 (1992)\n";
}

// Two documents (one per parallel citation); the first has two pages of
// references, of which selective display "f" keeps one page.
inline std::string ruzaruvuReport()
{
    std::string text = "[ruzaruvu]\ncite: 223 ARD 14\ndocument: 223 ARD 14 (Ard. App. 1992)\n";
    for (int i = 1; i <= 20; ++i)
        text += std::string("ref: - ") + (i % 4 == 0 ? "f" : "-") + " 24" + std::to_string(i % 10) + " ARD " +
                std::to_string(200 + i) + "\n";
    text += "document: 9 NVR 20 (Ard. App. 1992)\nref: - f 12 NVR 400\nref: - - 13 NVR 9\n";
    return text;
}

// The service of most tests: the long case at 223 ARD 14 (and 9 NVR 20),
// both citators' reports on it, the statute.
inline std::string retrievalCorpus()
{
    return accountAndLibrary() + longCase("cite: 223 ARD 14\ncite: 9 NVR 20\n") + statuteOfThreeScreens() +
           riruVivaReport() + riruVivaReportOnParallel() + ruzaruvuReport();
}

// 1,234 cases at 5 ARD 500, the long case first.
inline std::string manyCasesCorpus()
{
    std::string text = accountAndLibrary() + longCase("cite: 5 ARD 500\n");
    for (int i = 2; i <= 1234; ++i)
        text += "[case]\ncite: 5 ARD 500\nname: Party " + std::to_string(i) +
                " v. Crown\ndate: 1990-01-01\nsource: ARDLAW;CASES\ntext:\n| The opinion.\n";
    return text;
}

}  // namespace core::tests
