/*
 * Splits a profile into lines that each hold their raw bytes beside what was read from them, and
 * finds, lists and edits sections and keys on that vector. classify alone decides what a line
 * means, both for lines from a file and, through makeLine, for lines about to be stored, so
 * setValue can see how its text will read before storing it. Lookups work on the parsed name and
 * value, while bytes joins only the raw text. Positions found by firstSection and firstKey index
 * lines_ and go stale once lines are inserted or erased.
 */
#include "platform/kernel/profile/profile_document.h"

#include <algorithm>
#include <unordered_set>

#include "platform/kernel/ansi/blanks.h"
#include "platform/kernel/ansi/charset.h"

namespace platform::profile {
namespace {

constexpr std::string_view kTrimmed = " \t\r\n\x1A";  // Ctrl-Z: the DOS end-of-file mark
constexpr std::string_view kLineEnd = "\r\n";

std::string_view trim(std::string_view line) { return platform::ansi::trimmed(line, kTrimmed); }
std::string_view trimLeft(std::string_view line) { return platform::ansi::trimmedLeft(line, kTrimmed); }

std::string blankLineBreaks(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    return out;
}

std::string withoutEnclosingQuotes(const std::string& value)
{
    // The length test keeps a lone quote mark from counting as both ends. Just the outer pair
    // goes, so a doubly quoted value keeps its inner pair, and a value whose two ends differ stays
    // whole.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool sameName(std::string_view stored, std::string_view wanted)
{
    return !stored.empty() && ansi::equalsNoCase(stored, wanted);
}

// Remembers names seen so far without regard to case.
class NameSet {
public:
    bool insert(std::string_view name) { return folded_.insert(ansi::toLowerCopy(name)).second; }

private:
    std::unordered_set<std::string> folded_;
};

}  // namespace

std::string normaliseName(std::string_view name) { return std::string(trim(blankLineBreaks(name))); }

ProfileDocument ProfileDocument::parse(std::string_view bytes)
{
    ProfileDocument doc;
    bool inSection = false;
    size_t start = 0;
    while (start < bytes.size()) {
        const auto newline = bytes.find('\n', start);
        // The LF belongs to the line it ends, so the raw pieces joined again give the input
        // exactly; a last line without LF runs to the end of the bytes.
        const auto end = newline == std::string_view::npos ? bytes.size() : newline + 1;
        Line line = classify(std::string(bytes.substr(start, end - start)), inSection);
        inSection = inSection || line.kind == LineKind::Section;
        doc.lines_.push_back(std::move(line));
        start = end;
    }
    return doc;
}

ProfileDocument::Line ProfileDocument::classify(std::string raw, bool inSection)
{
    Line line;
    // text is a view into raw, so raw may be moved into the line only at the end, after name and
    // value have been copied out.
    std::string_view text = raw;
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    text = trim(text);

    if (text.empty()) {
        line.kind = LineKind::Blank;
    } else if (text.front() == ';') {
        line.kind = LineKind::Comment;
    } else if (const auto close = text.rfind(']'); text.front() == '[' && close != std::string_view::npos) {
        line.kind = LineKind::Section;
        // In "[Main]" close is 5, so four characters from index 1 give "Main". The front is "[",
        // so close is at least 1 and the count cannot wrap.
        line.name = trim(text.substr(1, close - 1));
    } else if (!inSection) {
        // Tested before "=", so "a=1" above the first header is kept in the file but no lookup
        // finds it.
        line.kind = LineKind::Preamble;
    } else if (const auto equals = text.find('='); equals != std::string_view::npos) {
        line.kind = LineKind::Key;
        line.name = trim(text.substr(0, equals));
        line.value = trimLeft(text.substr(equals + 1));
    } else {
        line.kind = LineKind::KeyWithoutValue;
        line.name = text;
    }
    line.raw = std::move(raw);
    return line;
}

ProfileDocument::Line ProfileDocument::makeLine(std::string text)
{
    text += kLineEnd;
    // Classified as if inside a section, since a key line would otherwise come out as Preamble and
    // setValue would refuse it.
    return classify(std::move(text), true);
}

std::string ProfileDocument::bytes() const
{
    std::string out;
    for (const auto& line : lines_)
        out += line.raw;
    return out;
}

std::optional<ProfileDocument::Range> ProfileDocument::firstSection(std::string_view name) const
{
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != LineKind::Section || !sameName(lines_[i].name, name))
            continue;
        size_t end = i + 1;
        while (end < lines_.size() && lines_[end].kind != LineKind::Section)
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> ProfileDocument::firstKey(const Range& section, std::string_view name) const
{
    for (size_t i = section.begin + 1; i < section.end; ++i) {
        const auto& line = lines_[i];
        if ((line.kind == LineKind::Key || line.kind == LineKind::KeyWithoutValue) && sameName(line.name, name))
            return i;
    }
    return std::nullopt;
}

// Gives an insertion index, one past the last line that is not blank. For a header at 4, a key at
// 5 and blanks at 6 and 7, the call with 4 and 8 returns 6. Given only blank lines it returns
// begin.
size_t ProfileDocument::lastNonBlankBefore(size_t begin, size_t end) const
{
    for (size_t i = end; i > begin; --i) {
        if (lines_[i - 1].kind != LineKind::Blank)
            return i;
    }
    return begin;
}

void ProfileDocument::insertLines(size_t at, std::vector<Line> lines)
{
    // Only the file's last line can lack a line end; text after it needs one.
    if (at > 0) {
        // Must be done before the insert below, which can move the elements and leave this
        // reference dangling. A line ending in a bare CR gets just the LF.
        std::string& before = lines_[at - 1].raw;
        if (before.empty() || before.back() != '\n')
            before += before.ends_with('\r') ? "\n" : "\r\n";
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(lines.begin()),
                  std::make_move_iterator(lines.end()));
}

std::optional<std::string> ProfileDocument::value(std::string_view section, std::string_view key) const
{
    const auto range = firstSection(normaliseName(section));
    if (!range)
        return std::nullopt;
    const auto index = firstKey(*range, normaliseName(key));
    if (!index)
        return std::nullopt;
    return withoutEnclosingQuotes(lines_[*index].value);
}

std::vector<std::pair<std::string, std::string>> ProfileDocument::entries(std::string_view section) const
{
    std::vector<std::pair<std::string, std::string>> out;
    const auto range = firstSection(normaliseName(section));
    if (!range)
        return out;
    NameSet seen;
    for (size_t i = range->begin + 1; i < range->end; ++i) {
        const auto& line = lines_[i];
        if (line.kind != LineKind::Key || line.name.empty())
            continue;
        if (seen.insert(line.name))
            out.emplace_back(line.name, withoutEnclosingQuotes(line.value));
    }
    return out;
}

std::vector<std::string> ProfileDocument::keyNames(std::string_view section) const
{
    std::vector<std::string> names;
    for (auto& entry : entries(section))
        names.push_back(std::move(entry.first));
    return names;
}

std::vector<std::string> ProfileDocument::sectionNames() const
{
    std::vector<std::string> names;
    NameSet seen;
    for (const auto& line : lines_) {
        if (line.kind == LineKind::Section && !line.name.empty() && seen.insert(line.name))
            names.push_back(line.name);
    }
    return names;
}

bool ProfileDocument::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    const auto sectionName = normaliseName(section);
    const auto keyName = normaliseName(key);
    if (sectionName.empty() || keyName.empty())
        return false;
    // Leading blanks go here because a read would drop them; trailing ones are left out of the
    // parsed value when makeLine classifies the line, though they stay in its raw text.
    const std::string storedValue(trimLeft(blankLineBreaks(value)));

    const auto range = firstSection(sectionName);
    std::optional<size_t> existing;
    if (range)
        existing = firstKey(*range, keyName);
    // An existing key keeps the spelling it has in the file.
    Line keyLine = makeLine((existing ? lines_[*existing].name : keyName) + "=" + storedValue);
    // Key "a=b" with value "1" makes "a=b=1", which reads as key "a" and is refused. Key "[x" with
    // value "1]" makes "[x=1]", a section header, and is refused too. lines_ is still untouched at
    // this point.
    if (keyLine.kind != LineKind::Key || !ansi::equalsNoCase(keyLine.name, keyName))
        return false;

    if (existing) {
        // The value it already has: the line keeps its bytes.
        if (lines_[*existing].kind == LineKind::Key && lines_[*existing].value == keyLine.value)
            return true;
        // A line that had no "=" comes here even when the new value is empty, so "Foo" becomes
        // "Foo=".
        lines_[*existing] = std::move(keyLine);
    } else if (range) {
        insertLines(lastNonBlankBefore(range->begin, range->end), {std::move(keyLine)});
    } else {
        Line header = makeLine("[" + sectionName + "]");
        if (header.kind != LineKind::Section || header.name != sectionName)
            return false;
        // at is 0 when the file is empty or holds blank lines alone; the header then comes first
        // with no blank line above it.
        const size_t at = lastNonBlankBefore(0, lines_.size());
        std::vector<Line> added;
        if (at > 0)
            added.push_back(makeLine(""));
        added.push_back(std::move(header));
        added.push_back(std::move(keyLine));
        insertLines(at, std::move(added));
    }
    return true;
}

bool ProfileDocument::deleteKey(std::string_view section, std::string_view key)
{
    const auto sectionName = normaliseName(section);
    const auto keyName = normaliseName(key);
    if (sectionName.empty() || keyName.empty())
        return false;
    const auto range = firstSection(sectionName);
    if (!range)
        return true;
    // Starts past the header, so a section that loses its last key still keeps its header line.
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(range->begin + 1);
    const auto last = lines_.begin() + static_cast<std::ptrdiff_t>(range->end);
    lines_.erase(std::remove_if(first, last,
                                [&keyName](const Line& line) {
                                    return (line.kind == LineKind::Key || line.kind == LineKind::KeyWithoutValue) &&
                                           sameName(line.name, keyName);
                                }),
                 last);
    return true;
}

bool ProfileDocument::deleteSection(std::string_view section)
{
    const auto sectionName = normaliseName(section);
    if (sectionName.empty())
        return false;
    // Looks again after each erase because the indices have shifted. Each pass removes at least
    // the header it found, so the loop ends.
    while (const auto range = firstSection(sectionName)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->begin),
                     lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    }
    return true;
}

}  // namespace platform::profile
