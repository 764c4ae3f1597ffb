/*
 * Walks a document's text once from start to end and collects its citations, grouped by the
 * decision they name. At each position findCitations asks the Scanner for a full citation, a short
 * form or an "Id."; the Scanner only matches and reports where the match ends, and the loop moves
 * on from there. Authorities then ties the match to a decision through the citation keys seen so
 * far, so a short form can only refer back. Both helpers serve one scan and work on the same
 * CitationScan or text throughout.
 */
#include "core/document_check/citation_finder.h"

#include "platform/kernel/ansi/charset.h"

#include <algorithm>
#include <map>
#include <optional>

namespace core::check {

namespace {

// Five digits also keep std::stoi well within the range of int.
constexpr std::size_t kMaxNumberDigits = 5;
constexpr std::size_t kNone = std::string_view::npos;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return platform::ansi::isAlpha(c); }
bool isWordChar(char c) { return isDigit(c) || isLetter(c); }
// Line ends are not blanks, so a citation is matched only within one line.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Matches at a given position and keeps no position of its own. It holds a view of the text, which
// must outlive it.
class Scanner {
public:
    Scanner(std::string_view text, const std::vector<std::string>& reporters) : text_(text)
    {
        for (const auto& r : reporters) {
            // matchReporter raises only the text's letters to upper case, so the names have to be
            // in upper case already.
            std::string upper = platform::ansi::toUpperCopy(r);
            if (!upper.empty())
                reporters_.push_back(std::move(upper));
        }
        // "ARD APP" before "ARD": the longer name is the one written.
        std::stable_sort(reporters_.begin(), reporters_.end(),
                         [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    }

    // Reads past the end give a zero, which is no digit, letter or blank. Look-ahead needs no
    // bounds checks, and loops over digits or blanks stop there.
    char at(std::size_t p) const { return p < text_.size() ? text_[p] : '\0'; }
    bool startsWord(std::size_t p) const { return p == 0 || !isWordChar(text_[p - 1]); }

    std::size_t skipBlanks(std::size_t p) const
    {
        while (isBlank(at(p)))
            ++p;
        return p;
    }

    // The number at p (at most five digits, not followed by a letter or
    // digit) and where it ends.
    std::optional<std::pair<int, std::size_t>> number(std::size_t p) const
    {
        std::size_t end = p;
        // Takes up to six digits, one more than allowed, so that "123456" is seen as too long and
        // refused instead of being cut to 12345.
        while (isDigit(at(end)) && end - p < kMaxNumberDigits + 1)
            ++end;
        if (end == p || end - p > kMaxNumberDigits || isWordChar(at(end)))
            return std::nullopt;
        return std::make_pair(std::stoi(std::string(text_.substr(p, end - p))), end);
    }

    // The reporter written at p: its listed name and where it ends.
    std::optional<std::pair<std::string, std::size_t>> reporter(std::size_t p) const
    {
        for (const auto& name : reporters_)
            if (std::size_t end = matchReporter(name, p); end != kNone)
                return std::make_pair(name, end);
        return std::nullopt;
    }

    // A full citation at p: volume, reporter, page.
    struct Citation {
        std::string key;
        std::string reporter;
        int volume = 0;
        int page = 0;
        std::size_t end = 0;
    };
    enum class Shape { Full, ShortForm };
    std::optional<Citation> citation(std::size_t p, Shape shape) const
    {
        // Without the word test the scan would find "14 ARD 771" inside "A214 ARD 771".
        if (!isDigit(at(p)) || !startsWord(p))
            return std::nullopt;
        auto volume = number(p);
        if (!volume || !isBlank(at(volume->second)))
            return std::nullopt;
        auto rep = reporter(skipBlanks(volume->second));
        if (!rep || !isBlank(at(rep->second)))
            return std::nullopt;
        std::size_t q = skipBlanks(rep->second);
        // The two shapes differ only in the word "at" before the page, so the same text cannot
        // match both.
        if (shape == Shape::ShortForm) {
            if (!word(q, "at"))
                return std::nullopt;
            q = skipBlanks(q + 2);
        }
        auto page = number(q);
        if (!page)
            return std::nullopt;
        Citation c;
        c.volume = volume->first;
        c.reporter = rep->first;
        c.page = page->first;
        // Built from the listed name and the parsed numbers, so "214 Ard. 771" and "214 ARD 771"
        // get the same key.
        c.key = citationKey(c.volume, c.reporter, c.page);
        c.end = page->second;
        return c;
    }

    // "at" (or another word) at p, without regard to case, as a whole word.
    bool word(std::size_t p, std::string_view w) const
    {
        for (std::size_t i = 0; i < w.size(); ++i)
            if (platform::ansi::toUpper(at(p + i)) != platform::ansi::toUpper(w[i]))
                return false;
        // The blank is required, so "atlas" is not taken for "at".
        return isBlank(at(p + w.size()));
    }

    // A pin page or range after a comma at p ("771, 775" or "771, 775-77"),
    // which is not the volume of a parallel citation.
    std::optional<std::pair<int, std::size_t>> pin(std::size_t p) const
    {
        if (at(p) != ',')
            return std::nullopt;
        std::size_t q = skipBlanks(p + 1);
        // In "214 ARD 771, 38 NVR 1045" the 38 would otherwise be taken as a pin page and the
        // second citation lost.
        if (citation(q, Shape::Full))
            return std::nullopt;
        auto page = number(q);
        if (!page)
            return std::nullopt;
        std::size_t end = page->second;
        // For "775-77" the end moves past 77 but 775 is the page returned. If no valid number
        // follows the hyphen, the pin ends before it.
        if (at(end) == '-' && isDigit(at(end + 1)))
            if (auto upper = number(end + 1))
                end = upper->second;
        return std::make_pair(page->first, end);
    }

    // A parallel citation after a comma at p.
    std::optional<Citation> parallel(std::size_t p) const
    {
        if (at(p) != ',')
            return std::nullopt;
        return citation(skipBlanks(p + 1), Shape::Full);
    }

    // "Id." or "id." at p, with "at" and a page when they follow.
    std::optional<std::pair<int, std::size_t>> id(std::size_t p) const
    {
        // The test for a word start keeps the end of "Covid." from counting as "id.".
        if ((at(p) != 'I' && at(p) != 'i') || at(p + 1) != 'd' || at(p + 2) != '.' || !startsWord(p))
            return std::nullopt;
        std::size_t end = p + 3;
        std::size_t q = skipBlanks(end);
        // "Id. at 775" gives page 775; in "Id. at length" no number follows, so the match ends
        // after the full stop with page 0.
        if (q > end && word(q, "at"))
            if (auto page = number(skipBlanks(q + 2)))
                return std::make_pair(page->first, page->second);
        return std::make_pair(0, end);
    }

    std::string_view slice(std::size_t from, std::size_t to) const { return text_.substr(from, to - from); }
    std::size_t size() const { return text_.size(); }

private:
    // Each letter of the name's words in turn, a full stop allowed after
    // each word, blanks between words (none needed after a full stop).
    std::size_t matchReporter(const std::string& name, std::size_t p) const
    {
        // For the name "ARD APP" the text "Ard.App." matches: the stop after "Ard" is stepped over
        // and then stands in for the missing blank. "ArdApp" fails at that point.
        std::size_t i = 0;
        while (i < name.size()) {
            if (name[i] == ' ') {
                const std::size_t before = p;
                p = skipBlanks(p);
                // A volume and a blank come before the reporter, so p - 1 is a valid position.
                if (p == before && at(p - 1) != '.')
                    return kNone;
                ++i;
                continue;
            }
            if (platform::ansi::toUpper(at(p)) != name[i])
                return kNone;
            ++p;
            ++i;
            if ((i == name.size() || name[i] == ' ') && at(p) == '.')
                ++p;
        }
        // The name must end where the word ends: "NVRX" is not "NVR".
        return isWordChar(at(p)) ? kNone : p;
    }

    std::string_view text_;
    std::vector<std::string> reporters_;
};

// Gives each decision an index into the scan's authorities. Indices stay valid while that vector
// grows, which pointers to its elements would not.
class Authorities {
public:
    explicit Authorities(CitationScan& scan) : scan_(scan) {}

    // The authority of a parallel group: the first of its citations that
    // names one already, else a new one; new citations join it.
    int ofGroup(const FoundCitation& group)
    {
        // If "214 ARD 771" is authority 0, a later "38 NVR 1045, 214 ARD 771" finds it by its
        // second key, and 38 NVR 1045 joins authority 0. When two keys already belong to different
        // authorities, the first in writing order decides and neither is moved.
        int index = -1;
        for (const auto& key : group.citations)
            if (auto it = byKey_.find(key); it != byKey_.end()) {
                index = it->second;
                break;
            }
        if (index < 0) {
            index = static_cast<int>(scan_.authorities.size());
            // The count starts at 0 because `add` in findCitations counts this first occurrence
            // too.
            scan_.authorities.push_back({group.asWritten, {}, 0});
        }
        for (const auto& key : group.citations)
            if (byKey_.emplace(key, index).second)
                scan_.authorities[static_cast<std::size_t>(index)].citations.push_back(key);
        return index;
    }

    // A short form "V REP at P": the authority with a citation in that
    // volume of that reporter that starts at or before the page, the
    // closest one.
    int ofShortForm(int volume, const std::string& reporter, int page) const
    {
        // With 214 ARD 700 and 214 ARD 771 known, "214 ARD at 775" goes to 771 and "214 ARD at
        // 750" to 700; "214 ARD at 650" gives -1. Where a decision ends is not known, so there is
        // no upper limit on the distance.
        int best = -1;
        int bestPage = 0;
        for (const auto& [key, index] : byKey_) {
            auto parts = splitKey(key);
            if (parts.volume == volume && parts.reporter == reporter && parts.page <= page && parts.page > bestPage) {
                best = index;
                bestPage = parts.page;
            }
        }
        return best;
    }

private:
    struct Parts {
        int volume = 0;
        std::string reporter;
        int page = 0;
    };
    // Undoes citationKey. The outer blanks are used because a reporter may hold blanks itself: "12
    // ARD APP 340" gives 12, "ARD APP" and 340.
    static Parts splitKey(const std::string& key)
    {
        Parts parts;
        const std::size_t first = key.find(' ');
        const std::size_t last = key.rfind(' ');
        parts.volume = std::stoi(key.substr(0, first));
        parts.reporter = key.substr(first + 1, last - first - 1);
        parts.page = std::stoi(key.substr(last + 1));
        return parts;
    }

    CitationScan& scan_;
    // Full citation key to authority index; parallel citations of one decision share an index.
    std::map<std::string, int> byKey_;
};

}  // namespace

// splitKey depends on this layout, so the two must change together.
std::string citationKey(int volume, const std::string& reporter, int page)
{
    return std::to_string(volume) + " " + reporter + " " + std::to_string(page);
}

std::string normalCitationText(std::string_view citation)
{
    std::string out;
    // A blank is only noted here and written before the next character, so runs shrink to one and
    // blanks at either end vanish.
    bool blank = false;
    for (char c : citation) {
        if (c == '.')
            continue;
        if (isBlank(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += platform::ansi::toUpper(c);
    }
    return out;
}

CitationScan findCitations(std::string_view text, const std::vector<std::string>& reporters)
{
    CitationScan scan;
    Scanner s(text, reporters);
    Authorities authorities(scan);
    // Every match goes through here, so the counts, the unresolved list and `found` stay in step.
    // The move comes last because the lines before it still read `found`.
    auto add = [&](FoundCitation found) {
        if (found.authority >= 0)
            ++scan.authorities[static_cast<std::size_t>(found.authority)].occurrences;
        else
            scan.unresolved.push_back(found.asWritten);
        scan.found.push_back(std::move(found));
    };

    // Each match moves p to its end, so no part of it is matched again; otherwise p goes on by one
    // character.
    for (std::size_t p = 0; p < s.size();) {
        if (auto first = s.citation(p, Scanner::Shape::Full)) {
            FoundCitation group;
            group.offset = p;
            group.citations.push_back(first->key);
            std::size_t end = first->end;
            // "214 ARD 771, 775, 38 NVR 1045" takes 775 as a pin and then the parallel citation:
            // one group with two keys. Each round moves `end` forward, so the loop ends.
            for (;;) {
                if (auto pin = s.pin(end)) {
                    // Only the first pin of the first citation is kept; later ones just lengthen
                    // the group.
                    if (group.citations.size() == 1 && group.pinPage == 0)
                        group.pinPage = pin->first;
                    end = pin->second;
                } else if (auto next = s.parallel(end)) {
                    group.citations.push_back(next->key);
                    end = next->end;
                } else {
                    break;
                }
            }
            // Has to come before ofGroup, which copies this text into a new authority.
            group.asWritten = std::string(s.slice(p, end));
            group.authority = authorities.ofGroup(group);
            add(std::move(group));
            p = end;
        } else if (auto shortForm = s.citation(p, Scanner::Shape::ShortForm)) {
            FoundCitation found;
            found.form = CitationForm::ShortForm;
            found.offset = p;
            found.asWritten = std::string(s.slice(p, shortForm->end));
            // Volume and reporter without a page; it is not entered as a key, so splitKey does not
            // meet it.
            found.citations.push_back(std::to_string(shortForm->volume) + " " + shortForm->reporter);
            found.pinPage = shortForm->page;
            found.authority = authorities.ofShortForm(shortForm->volume, shortForm->reporter, shortForm->page);
            add(std::move(found));
            p = shortForm->end;
        } else if (auto id = s.id(p)) {
            FoundCitation found;
            found.form = CitationForm::Id;
            found.offset = p;
            found.asWritten = std::string(s.slice(p, id->second));
            found.pinPage = id->first;
            // Takes the authority of the match just before, whatever its form, so a run of "Id."
            // passes it along. After an unresolved short form, or at the start, the result is -1.
            found.authority = scan.found.empty() ? -1 : scan.found.back().authority;
            add(std::move(found));
            p = id->second;
        } else {
            ++p;
        }
    }
    return scan;
}

}  // namespace core::check
