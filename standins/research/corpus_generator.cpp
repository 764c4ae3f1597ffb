/*
 * Writes a corpus file as text: the embedded sample, then generated cases, statutes, news items
 * and [ruzaruvu] records. Generator builds cases_, with the fixed decisions of planted() ahead of
 * the random ones, and links them through addReference, which stores a Reference for the cited
 * case and may add a sentence to the citing one; only then does it write. cases_ and references_
 * share their indexes. All chance comes from one Random, so the same seed and count give the same
 * text, and a draw added, removed or moved changes what follows it.
 */
#include "standins/research/corpus_generator.h"

#include "standins/research/corpus.h"

#include <algorithm>
#include <array>
#include <string_view>

extern const std::string_view standinResearchSampleBrief;  // sample_brief.txt, embedded

namespace standin::research {

namespace {

// splitmix64: small, fast and the same everywhere.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    // The state only steps by a constant, wrapping modulo 2^64, and the result is mixed from a
    // copy of it, so the sequence depends on the seed alone. The standard library's distributions
    // would not promise equal numbers on every platform.
    uint64_t next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n-1.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
    // Both ends count: between(3, 14) is 3 + below(12), so 3 to 14.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& from)
    {
        return from[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }

private:
    uint64_t state_;
};

constexpr std::array<std::string_view, 48> kSurnames = {
    "Ashgrove", "Barrowby",  "Caddick",    "Dunmore",    "Elphick",    "Farrant",    "Gilcrest",  "Halloran",
    "Ibbotson", "Jessop",    "Kinnear",    "Lathbury",   "Merriman",   "Nettleton",  "Oakeshaw",  "Pardew",
    "Quennell", "Rushbrook", "Sandiford",  "Thwaite",    "Underhill",  "Verrall",    "Wadsworth", "Yelland",
    "Aldous",   "Brassey",   "Carbery",    "Drabble",    "Evershed",   "Fothergill", "Gannaway",  "Hebden",
    "Inchley",  "Jolliffe",  "Kettlewell", "Loxley",     "Mowbray",    "Norsworthy", "Ormerod",   "Penhallow",
    "Quartley", "Ravenhill", "Stallwood",  "Trevallick", "Umfreville", "Vosper",     "Westlake",  "Yarwood"};

constexpr std::array<std::string_view, 16> kCompanies = {"Vessel Valley Mills Ltd.",
                                                         "Northvale Ferry Co.",
                                                         "Ardmore Grain Co.",
                                                         "Harrowgate Water Board",
                                                         "Quay Holdings",
                                                         "Tannahill Estates",
                                                         "Brinemoor Transport Ltd.",
                                                         "Cask & Sons",
                                                         "Gorse Valley Dairies",
                                                         "Ellwood Timber Co.",
                                                         "Minster Insurance Ltd.",
                                                         "Pellham Shipping Co.",
                                                         "Lower Vessel Irrigation Co.",
                                                         "Northvale Board of Works",
                                                         "Ardenian Rail Co.",
                                                         "Marrowby Quarries Ltd."};

constexpr std::array<std::string_view, 12> kJudges = {"HARROW",   "ELLERBY",     "TANNAHILL", "VOSS",
                                                      "QUILLER",  "BRAITHWAITE", "MORCAMBE",  "PELLINGER",
                                                      "ASHCOMBE", "DRYSDALE",    "FENWICK",   "GALLOWAY"};

struct Topic {
    std::string_view subject;
    std::string_view facts;
    std::string_view rule;
};
// Case::topic and Planted::topic are positions in this array, so reordering it gives the planted
// decisions other subjects.
constexpr std::array<Topic, 6> kTopics = {{
    {"riparian rights",
     "The parties own land along the Vessel River and disagree about the water one of them takes "
     "for storage in the dry months.",
     "An owner of land along a natural watercourse may make reasonable use of the water upon that land, but may not "
     "leave an owner below without the flow needed for ordinary domestic and agricultural use."},
    {"the sale of goods",
     "The buyer ordered grain of a stated grade for delivery each quarter, and the seller "
     "stopped delivering when its own suppliers failed.",
     "A seller of goods of a general kind is not excused because its own sources failed while goods of the agreed "
     "grade could be had on the market at a price."},
    {"the carriage of passengers",
     "A passenger was hurt when the gangway of a ferry moved as she stepped onto it in "
     "a rising swell.",
     "A carrier owes its passengers the care of a prudent operator in the weather it knew or should have known of, "
     "and a warning given after the danger has arisen does not discharge that duty."},
    {"the lease of land",
     "The tenant stopped paying rent after the landlord failed for two winters to repair the "
     "roof of the farm buildings.",
     "A tenant may not withhold the whole rent for a landlord's breach of a repairing covenant, but may set off the "
     "cost of repairs reasonably made after notice."},
    {"the administration of estates",
     "The executors sold the family orchard below its value to a company in which "
     "one of them held shares.",
     "An executor who buys from the estate, directly or through a company he controls, must show that the price was "
     "fair and that the beneficiaries knew what he was doing."},
    {"the licensing of diversions",
     "The water board refused a licence to divert water for a new reservoir after "
     "hearing objections from owners below.",
     "A board that decides a licence must weigh the wants of every owner along the water and give reasons a court "
     "can review."},
}};

enum class Court { Supreme, Appeal, Northvale };

// A decision before it is written out. The page numbers belong to citation, not to parallel, which
// is empty when there is none. mentions must be complete before writeCase runs.
struct Case {
    Court court = Court::Supreme;
    std::string citation;
    std::string parallel;
    std::string name;
    int year = 0, month = 0, day = 0;
    int firstPage = 0, lastPage = 0;
    int topic = 0;
    std::string judge;
    std::vector<std::string> mentions;  // sentences about the decisions it cites
};

struct Reference {
    std::string history;    // "-" none
    std::string treatment;  // "-" none
    std::string citation;   // the citing decision with its pin page
    // True when the citing court uses the parallel citation; writeRuzaruvu then lists the
    // reference under that citation's document instead of the main one.
    bool underParallel = false;
};

const char* courtName(Court c)
{
    switch (c) {
    case Court::Supreme: return "Supreme Court of Ardenia";
    case Court::Appeal: return "Court of Appeal of Ardenia";
    case Court::Northvale: break;
    }
    return "High Court of Northvale";
}

const char* courtShort(Court c)
{
    switch (c) {
    case Court::Supreme: return "Ard.";
    case Court::Appeal: return "Ard. App.";
    case Court::Northvale: break;
    }
    return "N. High Ct.";
}

std::string upper(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Pads with a zero because parseDate accepts a date only at its full 10 characters.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The sentence a citing opinion writes about a decision, by its treatment.
std::string mention(const Case& cited, const std::string& treatment)
{
    const std::string ref = cited.name + ", " + cited.citation;
    if (treatment == "f")
        return "We follow " + ref + ", which settles the point.";
    if (treatment == "d")
        return "The respondent relies on " + ref +
               ", but that decision turned on facts not present here, and we "
               "distinguish it.";
    if (treatment == "e")
        return "The rule of " + ref + " is best understood as confined to the uses it describes.";
    if (treatment == "c")
        return "The reasoning of " + ref + " has been criticised, with reason, and we do not adopt it.";
    if (treatment == "q")
        return "Whether " + ref + " remains good law after the amendments to the Code is open to question.";
    if (treatment == "L")
        return ref + " must be limited to its own facts.";
    if (treatment == "o")
        return "To the extent that " + ref + " holds otherwise, it is overruled.";
    if (treatment == "j")
        return "The dissent would rest on " + ref + ".";
    // Reached by '-' and by codes without a sentence of their own, such as 'Vp'.
    return "See " + ref + ".";
}

// The random passes start after the planted decisions and never cite them, so the codes listed
// here are the only ones such a decision can receive, whatever the seed. Chance picks only which
// decisions do the citing, and on which page.
struct Planted {
    PlantedAuthority authority;
    Court court;
    int year;
    int topic;
    // The citing references it gets: history, treatment.
    std::vector<std::pair<const char*, const char*>> references;
};

// The order matters: makeCases puts these first in cases_, so a position here is also an index
// into cases_ and references_. The last one has no references and so gets no [ruzaruvu] record.
const std::vector<Planted>& planted()
{
    static const std::vector<Planted> kPlanted = {
        {{"301 ARD 114", "", "Corvel v. Ashdown Dairies", "good law"},
         Court::Supreme,
         1997,
         1,
         {{"-", "f"}, {"-", "f"}, {"-", "-"}, {"-", "e"}, {"-", "f"}, {"-", "-"}}},
        {{"305 ARD 620", "61 NVR 233", "Brantley Shipping Co. v. Orme", "parallel"},
         Court::Supreme,
         1998,
         2,
         {{"-", "f"}, {"-", "d"}, {"-", "-"}, {"-", "f"}}},
        {{"312 ARD 45", "", "Ketteridge v. Pollard", "overruled"},
         Court::Supreme,
         1999,
         3,
         {{"-", "f"}, {"-", "c"}, {"-", "q"}, {"-", "o"}, {"-", "-"}}},
        {{"24 ARD APP 207", "", "Re Estate of Fennimore", "reversed"},
         Court::Appeal,
         2000,
         4,
         {{"r", "-"}, {"-", "-"}, {"-", "d"}}},
        {{"152 NVR 88", "", "Sallis v. Northvale Board of Works", "criticised"},
         Court::Northvale,
         2001,
         5,
         {{"-", "c"}, {"-", "c"}, {"-", "q"}, {"-", "f"}, {"-", "-"}}},
        {{"320 ARD 901", "", "Drummond v. Hale", "never cited"}, Court::Supreme, 2002, 0, {}},
    };
    return kPlanted;
}

class Generator {
public:
    explicit Generator(const CorpusSize& size) : random_(size.seed), count_(size.cases) {}

    // The order of the steps is needed: makeCases sizes references_, the next three fill it, and
    // they also add the mentions that writeCase prints. It works once per Generator, because a
    // second call would append a second set of cases.
    std::string text()
    {
        makeCases();
        citeEarlierCases();
        reviewAppeals();
        plantReferences();
        // No library is generated here, so the sources written below resolve only if the sample
        // declares ARDLAW, NVRLAW and NEWS with the files they name.
        std::string out(sampleCorpusText());
        // The leading newline keeps the '#' at the start of a line even if the sample does not end
        // with one; the parser then skips the line as a comment.
        out += "\n# ---- generated (corpus_generator.cpp) --------------------------------------\n";
        for (const auto& c : cases_)
            writeCase(out, c);
        writeStatutes(out);
        writeNews(out);
        for (std::size_t i = 0; i < cases_.size(); ++i)
            writeRuzaruvu(out, cases_[i], references_[i]);
        return out;
    }

private:
    std::string partyName()
    {
        if (random_.chance(25))
            return std::string(random_.pick(kCompanies));
        return std::string(random_.pick(kSurnames));
    }

    std::string caseName()
    {
        if (random_.chance(8))
            return "Re Estate of " + std::string(random_.pick(kSurnames));
        // Two statements fix the order of the draws. Within a single expression the compiler could
        // evaluate them in either order, and the names could change sides.
        std::string a = partyName();
        std::string b = partyName();
        while (b == a)
            b = partyName();
        return a + " v. " + b;
    }

    void makeCases()
    {
        // Random decisions take volumes above the planted ones.
        int ardVolume = 330, ardPage = 1, appVolume = 30, appPage = 1, nvrVolume = 160, nvrPage = 1;
        // Parallel citations are NVR ones as well, so they have counters of their own, starting
        // between the planted volumes 61 and 152.
        int parallelVolume = 70, parallelPage = 1;
        // Lays decisions end to end. page + span is the last page; if it would pass 1100, the
        // decision opens the next volume at page 1. From page 1 with a span of 5 it takes 1 to 6
        // and leaves 7. At page 1090 with a span of 14, 1104 is too far, so it takes 1 to 15 of
        // the next volume and leaves 16.
        auto place = [](int& volume, int& page, int span) {
            if (page + span > 1100) {
                ++volume;
                page = 1;
            }
            const int first = page;
            page += span + 1;
            return first;
        };
        for (const auto& p : planted()) {
            Case c;
            c.court = p.court;
            c.citation = p.authority.citation;
            c.parallel = p.authority.parallel;
            c.name = p.authority.name;
            c.year = p.year;
            c.month = 3;
            c.day = 14;
            // Takes the number after the last blank, so '24 ARD APP 207' gives 207 and the pages
            // 207 to 213. stoi throws if a planted citation does not end in a number.
            const std::string page = c.citation.substr(c.citation.rfind(' ') + 1);
            c.firstPage = std::stoi(page);
            c.lastPage = c.firstPage + 6;
            c.topic = p.topic;
            c.judge = std::string(kJudges[static_cast<std::size_t>(p.topic)]);
            cases_.push_back(std::move(c));
        }
        for (int i = 0; i < count_; ++i) {
            Case c;
            const int roll = random_.below(100);
            // Rolls 0 to 54 are Supreme, 55 to 79 Appeal and 80 to 99 Northvale, which makes 55,
            // 25 and 20 percent.
            c.court = roll < 55 ? Court::Supreme : roll < 80 ? Court::Appeal : Court::Northvale;
            const int span = random_.between(3, 14);
            switch (c.court) {
            case Court::Supreme: {
                // place may move ardVolume on, so it runs in a statement of its own before the
                // citation reads the volume.
                const int first = place(ardVolume, ardPage, span);
                c.citation = std::to_string(ardVolume) + " ARD " + std::to_string(first);
                c.firstPage = first;
                if (random_.chance(20)) {
                    const int p = place(parallelVolume, parallelPage, span);
                    c.parallel = std::to_string(parallelVolume) + " NVR " + std::to_string(p);
                }
                break;
            }
            case Court::Appeal: {
                const int first = place(appVolume, appPage, span);
                c.citation = std::to_string(appVolume) + " ARD APP " + std::to_string(first);
                c.firstPage = first;
                break;
            }
            case Court::Northvale: {
                const int first = place(nvrVolume, nvrPage, span);
                c.citation = std::to_string(nvrVolume) + " NVR " + std::to_string(first);
                c.firstPage = first;
                break;
            }
            }
            c.lastPage = c.firstPage + span;
            c.name = caseName();
            // Steps of 9 days through a year of 12 months of 30 days. For i = 50, day is 450: the
            // year is 2004, 90 / 30 gives month 4, and 450 % 28 = 2 gives day 3. Year and month
            // never go back as i grows, and a day from 1 to 28 exists in every month.
            const int day = i * 9;
            c.year = 2003 + day / 360;
            c.month = 1 + (day % 360) / 30;
            c.day = 1 + day % 28;
            c.topic = random_.below(static_cast<int>(kTopics.size()));
            c.judge = std::string(random_.pick(kJudges));
            cases_.push_back(std::move(c));
        }
        references_.resize(cases_.size());
    }

    const std::string& pickTreatment()
    {
        static const std::array<std::pair<int, std::string>, 10> kWeights = {
            {{40, "-"}, {22, "f"}, {9, "e"}, {10, "d"}, {5, "c"}, {4, "q"}, {4, "L"}, {3, "j"}, {2, "o"}, {1, "Vp"}}};
        // Walks down the weights, which add up to 100. A roll of 65 passes '-' (65 - 40 = 25) and
        // 'f' (25 - 22 = 3) and stops at 'e', as 3 < 9. With that sum the return after the loop is
        // not reached, so a change to one weight needs another to balance it.
        int roll = random_.below(100);
        for (const auto& [weight, code] : kWeights) {
            if (roll < weight)
                return code;
            roll -= weight;
        }
        return kWeights.front().second;
    }

    std::string pinIn(const Case& c)
    {
        return c.citation + ", " + std::to_string(random_.between(c.firstPage, c.lastPage));
    }

    // Each random decision cites one to four earlier random ones.
    void citeEarlierCases()
    {
        const std::size_t first = planted().size();
        // Starts at first + 1 because the first random decision has none before it. j then falls
        // in first to k - 1, and the same j may come up twice, which gives two references.
        for (std::size_t k = first + 1; k < cases_.size(); ++k) {
            const int cites = random_.between(1, 4);
            for (int n = 0; n < cites; ++n) {
                const std::size_t j = first + static_cast<std::size_t>(random_.below(static_cast<int>(k - first)));
                std::string treatment = pickTreatment();
                // Only the Supreme Court overrules.
                if (treatment == "o" && cases_[k].court != Court::Supreme)
                    treatment = "c";
                addReference(j, k, "-", treatment);
            }
        }
    }

    // Now and then the Supreme Court hears an appeal from a decision of
    // the Court of Appeal: its history says how it ended.
    void reviewAppeals()
    {
        static const std::array<std::string_view, 10> kOutcomes = {"a", "a", "a", "a", "r", "r", "r", "m", "v", "a"};
        std::vector<bool> reviewed(cases_.size(), false);
        const std::size_t first = planted().size();
        for (std::size_t k = first; k < cases_.size(); ++k) {
            if (cases_[k].court != Court::Supreme || !random_.chance(12))
                continue;
            // Searches backwards from k - 1 for the nearest Court of Appeal decision not yet
            // reviewed. The condition compares before it decrements, so the unsigned j stops at
            // first and cannot wrap below 0. With none left, nothing is added and no outcome is
            // drawn.
            for (std::size_t j = k; j-- > first;)
                if (cases_[j].court == Court::Appeal && !reviewed[j]) {
                    reviewed[j] = true;
                    addReference(j, k, std::string(random_.pick(kOutcomes)), "-");
                    break;
                }
        }
    }

    void plantReferences()
    {
        const std::size_t first = planted().size();
        const int random = static_cast<int>(cases_.size() - first);
        for (std::size_t p = 0; p < planted().size(); ++p)
            for (const auto& [history, treatment] : planted()[p].references) {
                // Without random decisions below(1) gives 0 and k equals cases_.size(), which the
                // next test skips, so the planted decisions then have no references.
                const std::size_t k = first + static_cast<std::size_t>(random_.below(std::max(random, 1)));
                if (k < cases_.size())
                    addReference(p, k, history, treatment);
            }
    }

    // The pin page is drawn here, one draw for each link. A link with a history code adds no
    // sentence to the citing opinion; the others add one chosen by treatment.
    void addReference(std::size_t cited, std::size_t citing, std::string history, std::string treatment)
    {
        Case& j = cases_[cited];
        Case& k = cases_[citing];
        Reference r;
        r.history = std::move(history);
        r.treatment = std::move(treatment);
        r.citation = pinIn(k);
        // A Northvale decision cites a parallel by its Northvale citation.
        r.underParallel = !j.parallel.empty() && k.court == Court::Northvale;
        if (r.history == "-")
            k.mentions.push_back(mention(j, r.treatment));
        references_[cited].push_back(std::move(r));
    }

    static std::string date(const Case& c)
    {
        return std::to_string(c.year) + "-" + twoDigits(c.month) + "-" + twoDigits(c.day);
    }

    void writeCase(std::string& out, const Case& c)
    {
        static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
        const Topic& topic = kTopics[static_cast<std::size_t>(c.topic)];
        const std::string source = c.court == Court::Northvale ? "NVRLAW;CASES" : "ARDLAW;CASES";
        out += "\n[case]\ncite: " + c.citation + "\n";
        if (!c.parallel.empty())
            out += "cite: " + c.parallel + "\n";
        out += "name: " + c.name + "\ncourt: " + courtName(c.court) + "\ndate: " + date(c) +
               "\npages: " + std::to_string(c.firstPage) + "-" + std::to_string(c.lastPage) + "\nsource: " + source +
               "\n";
        if (c.court != Court::Northvale)
            out += "source: ARDLAW;ALLARD\n";
        // A name without ' v. ', such as 'Re Estate of Loxley', becomes a single upper-case line.
        // v + 4 skips the four characters of ' v. ', so 'Loxley v. Vosper' gives 'LOXLEY,
        // Appellant, v. VOSPER, Respondent.'
        const std::size_t v = c.name.find(" v. ");
        const std::string parties = v == std::string::npos ? upper(c.name) + "."
                                                           : upper(c.name.substr(0, v)) + ", Appellant, v. " +
                                                                 upper(c.name.substr(v + 4)) + ", Respondent.";
        // A bare '|' gives an empty paragraph between two others. Only '|' lines may follow until
        // the record ends, as a blank line would close the text for the parser.
        out += "text:\n| " + parties + "\n|\n| Decided " + kMonths[c.month - 1] + " " + std::to_string(c.day) + ", " +
               std::to_string(c.year) + ".\n|\n| OPINION, by " + c.judge + ", J.\n|\n| This appeal concerns " +
               std::string(topic.subject) + ". " + std::string(topic.facts) + "\n|\n| " + std::string(topic.rule) +
               "\n";
        for (const auto& m : c.mentions)
            out += "|\n| " + m + "\n";
        // Derived from the page instead of drawn, so it uses up no random number: 114 is divisible
        // by 3 and reads 'reversed'.
        out += "|\n| The judgment is " + std::string(c.firstPage % 3 == 0 ? "reversed" : "affirmed") + ".\n";
    }

    void writeStatutes(std::string& out)
    {
        static const std::array<std::string_view, 8> kSubjects = {
            "Licences to store water", "Notice of a diversion",  "Objections by owners below",
            "Hearings of the board",   "Reasons for a decision", "Appeals from the board",
            "Fees for a licence",      "Offences and penalties"};
        // Sections 22 ARC 101 to 132, from fixed text and without random draws. The eight subjects
        // repeat with a part number from the second round on: s = 9 is 'Notice of a diversion
        // (part 2)', 22 ARC 110, with the rule of topic 9 % 6 = 3.
        for (int s = 0; s < 32; ++s) {
            const std::string name(kSubjects[static_cast<std::size_t>(s) % kSubjects.size()]);
            out += "\n[statute]\ncite: 22 ARC " + std::to_string(101 + s) + "\nname: " + name +
                   (s >= 8 ? " (part " + std::to_string(s / 8 + 1) + ")" : "") +
                   "\ndate: 2001-07-01\nsource: ARDLAW;CODE\nsource: ARDLAW;ALLARD\ntext:\n| (1) " +
                   std::string(kTopics[static_cast<std::size_t>(s) % kTopics.size()].rule) +
                   "\n|\n| (2) The water board may make rules for the purposes of this section.\n";
        }
    }

    void writeNews(std::string& out)
    {
        // The notes speak of random decisions; a service of planted ones
        // alone (--cases 0) gets notes on those.
        const std::size_t randoms = cases_.size() - planted().size();
        const std::size_t first = randoms > 0 ? planted().size() : 0;
        const std::size_t pool = randoms > 0 ? randoms : cases_.size();
        for (int n = 0; n < 30; ++n) {
            // Steps through the pool by 7 and wraps round at its end: with the six planted
            // decisions alone, n = 1 takes index 1 and n = 2 index 2. The pool is never empty, so
            // the remainder is defined.
            const Case& c = cases_[first + static_cast<std::size_t>(n * 7) % pool];
            // Every third item is a note with an ALQ citation; n = 3 gives '20 ALQ 221'. The
            // others have no cite, which the parser allows for [document] records.
            if (n % 3 == 0) {
                out += "\n[document]\ncite: " + std::to_string(20 + n / 10) + " ALQ " + std::to_string(101 + n * 40) +
                       "\nname: " + std::string(random_.pick(kSurnames)) + ", Notes on " + c.name +
                       "\ndate: " + date(c) + "\nsource: NEWS;ALQ\ntext:\n| A note on " + c.name + ", " + c.citation +
                       ", and what it means for " + std::string(kTopics[static_cast<std::size_t>(c.topic)].subject) +
                       ".\n";
            } else {
                out += "\n[document]\nname: " + std::string(courtName(c.court)) + " rules on " +
                       std::string(kTopics[static_cast<std::size_t>(c.topic)].subject) + " in " + c.name +
                       "\ndate: " + date(c) + "\nsource: NEWS;WIRE\ntext:\n| The " + courtName(c.court) + " decided " +
                       c.name + " today. " + std::string(kTopics[static_cast<std::size_t>(c.topic)].facts) + "\n";
            }
        }
    }

    void writeRuzaruvu(std::string& out, const Case& c, const std::vector<Reference>& refs)
    {
        // A decision that nothing cites gets no record, even if it has a parallel citation.
        if (refs.empty())
            return;
        const std::string year = " (" + std::string(courtShort(c.court)) + " " + std::to_string(c.year) + ")";
        out += "\n[ruzaruvu]\ncite: " + c.citation + "\ndocument: " + c.citation + year + "\n";
        // The parallel citation is written as a ref with '(' in the history place; the second
        // document below points back in the same way.
        if (!c.parallel.empty())
            out += "ref: ( - " + c.parallel + "\n";
        // Writes the references of one side, those with a history code first and then the rest,
        // each group in the order it was added. underParallel is set only when there is a parallel
        // citation, so every reference is written exactly once.
        auto write = [&](bool parallel) {
            for (const auto& r : refs)
                if (r.underParallel == parallel && r.history != "-")
                    out += "ref: " + r.history + " " + r.treatment + " " + r.citation + "\n";
            for (const auto& r : refs)
                if (r.underParallel == parallel && r.history == "-")
                    out += "ref: - " + r.treatment + " " + r.citation + "\n";
        };
        write(false);
        if (!c.parallel.empty()) {
            out += "document: " + c.parallel + year + "\nref: ( - " + c.citation + "\n";
            write(true);
        }
    }

    Random random_;
    int count_;
    std::vector<Case> cases_;
    std::vector<std::vector<Reference>> references_;
};

}  // namespace

std::string generatedCorpusText(const CorpusSize& size) { return Generator(size).text(); }

// Copies the authorities out of planted() on the first call, in the same order, and returns that
// same vector from then on.
const std::vector<PlantedAuthority>& plantedAuthorities()
{
    static const std::vector<PlantedAuthority> kAuthorities = [] {
        std::vector<PlantedAuthority> out;
        for (const auto& p : planted())
            out.push_back(p.authority);
        return out;
    }();
    return kAuthorities;
}

std::string_view sampleBriefText() { return ::standinResearchSampleBrief; }

}  // namespace standin::research
