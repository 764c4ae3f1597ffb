// Writes a synthetic research download of at least the given size, as the
// research client saves one: CR LF line ends, a citation block on the first
// page, then documents of several screen pages, each page opened by a page
// line and a centred running head with star paging, field headings in each
// document's lead-in, a separator at each document's end and a form feed
// ending the last line of every page. The text is drawn from a fixed word
// list with a fixed seed, so every run writes the same bytes.
//
//   make_download OUTPUT MEGABYTES
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kLinesPerPage = 20;
constexpr int kPagesPerDocument = 6;
constexpr int kScreenWidth = 80;
// Documents repeat their titles, so the running heads fit the formatter's
// table of 300 however large the file grows.
constexpr int kDistinctCases = 40;

class Random {
public:
    uint32_t next()
    {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state_ >> 33);
    }
    size_t below(size_t n) { return next() % n; }

private:
    uint64_t state_ = 0x5EED;
};

const std::vector<std::string> kWords = {
    "the",    "court",  "held",     "that",     "mooring",  "chain",     "pontoon",  "harbour", "of",
    "and",    "in",     "a",        "to",       "was",      "surveyor",  "standard", "storm",   "damage",
    "appeal", "record", "shows",    "claim",    "owner",    "inspected", "rated",    "bolts",   "cleat",
    "trial",  "found",  "judgment", "reversed", "remanded", "authority", "rules",    "marina",  "vessel"};

class Writer {
public:
    Writer(std::FILE* out, Random& random) : out_(out), random_(random) {}

    void line(const std::string& text, bool formFeed = false)
    {
        std::fputs(text.c_str(), out_);
        if (formFeed)
            std::fputc('\f', out_);
        std::fputs("\r\n", out_);
        written_ += text.size() + (formFeed ? 3 : 2);
    }
    size_t written() const { return written_; }

    std::string sentenceLine()
    {
        std::string s;
        while (s.size() < 55) {
            if (!s.empty())
                s += ' ';
            s += kWords[random_.below(kWords.size())];
        }
        if (random_.below(4) == 0)
            s += '.';
        return s;
    }

private:
    std::FILE* out_;
    Random& random_;
    size_t written_ = 0;
};

std::string pageLine(int page) { return std::string(63, ' ') + "PAGE   " + std::to_string(page); }

std::string centred(const std::string& s)
{
    size_t lead = s.size() < kScreenWidth ? (kScreenWidth - s.size()) / 2 : 0;
    return std::string(lead, ' ') + s;
}

std::string ordinal(int n)
{
    int tens = n % 100;
    const char* suffix = "TH";
    if (tens < 11 || tens > 13)
        suffix = n % 10 == 1 ? "ST" : n % 10 == 2 ? "ND" : n % 10 == 3 ? "RD" : "TH";
    return std::to_string(n) + suffix;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_download OUTPUT MEGABYTES\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const size_t target = static_cast<size_t>(std::atol(argv[2])) * 1024 * 1024;
    Random random;
    Writer w(out, random);

    int page = 1;
    w.line(pageLine(page++));
    w.line("          DATE: MARCH 3, 1994");
    w.line("        CLIENT: HARBOUR AUTHORITY");
    w.line("       LIBRARY: ARDLAW");
    w.line("          FILE: MARINE");
    w.line("YOUR SEARCH REQUEST IS:");
    w.line("MOORING W/10 STORM AND DAMAGE");
    w.line("NUMBER OF CASES FOUND: MANY");
    w.line("", true);

    for (int document = 1; w.written() < target; ++document) {
        int caseNumber = document % kDistinctCases + 1;
        std::string title = "HARBOUR CASE NUMBER " + std::to_string(caseNumber) + " v. MARINA OWNERS";
        std::string head = title + ", 1994 Q.R. " + std::to_string(100 + caseNumber);
        for (int p = 0; p < kPagesPerDocument; ++p) {
            w.line(pageLine(page++));
            int lines = 0;
            if (p == 0) {
                w.line("               " + ordinal(caseNumber) + " CASE of Level 1 printed in FULL format.");
                w.line("");
                w.line(centred(title));
                w.line("");
                w.line("COURT: SUPERIOR COURT OF THE NORTHERN COAST");
                w.line("");
                w.line("RULING-GIVEN: November 18, 1993");
                w.line("");
                w.line("OPINION: " + w.sentenceLine());
                lines = 9;
            } else {
                w.line(centred(head + ", *" + std::to_string(p + 1)));
                w.line("");
                lines = 2;
            }
            for (; lines < kLinesPerPage; ++lines) {
                size_t kind = random.below(12);
                if (kind == 0)
                    w.line("");
                else if (kind == 1)
                    w.line("   " + w.sentenceLine());
                else if (kind == 2)
                    w.line("     Hull repairs " + std::to_string(lines) + "          $" +
                           std::to_string(1000 + random.below(90000)));
                else
                    w.line(w.sentenceLine());
            }
            if (p == kPagesPerDocument - 1) {
                w.line("");
                w.line("        ****----****----****----****----****----****----****----****----");
                w.line("");
                w.line("END OF DOCUMENT", true);
            } else {
                w.line(w.sentenceLine(), true);
            }
        }
    }
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
