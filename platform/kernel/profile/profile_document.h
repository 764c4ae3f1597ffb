// One profile (.INI) file in memory, read and edited as Windows reads and
// edits it, while every byte of a line that an edit does not touch stays as it
// was (comments, lines before the first section, odd line ends, junk).
//
// Reading rules: lines end at LF; each line is trimmed at both ends (blanks,
// tabs, CR, LF, Ctrl-Z) and empty lines are ignored. "[name]" starts a section
// (the name runs to the last "]"); a "[" line without "]" is an ordinary line.
// "name=value" is a key (value without its leading blanks); a line without "="
// is a key without a value: it can be looked up (its value is "") but is not
// listed. Lines starting with ";" are comments. The first section of a name and
// the first key of a name in it win; names compare without regard to case on
// code page 1252. An empty name names nothing: it is never matched or listed.
//
// Where Windows is not documented we chose:
// - a NUL byte ends the text of its line (a C-string reader sees no further);
//   the rest of the line is kept in the file but not read;
// - lists name each section or key once, in its first spelling;
// - deleting a key deletes every copy of it in the first section, and deleting
//   a section deletes every section of that name, so neither reappears.
//
// Writing rules: a new section goes at the end of the file, after a blank
// line; a new key after the last non-blank line of its section (trailing blank
// lines and a final Ctrl-Z stay where they are). A replaced key keeps its
// spelling; a key set to the value it has keeps its line as it was. Lines we
// write end in CR LF. A CR, LF or NUL inside a
// written section, key or value becomes a blank, so no text can add lines or
// sections. A name that would not read back as itself is refused instead of
// written (Windows would write it and lose it): a key holding "=", starting
// with ";", or making its line look like a section header.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::profile {

class ProfileDocument {
public:
    static ProfileDocument parse(std::string_view bytes);

    // The file's bytes, edits included.
    std::string bytes() const;

    // The value with one pair of enclosing quotes removed; nullopt when the
    // section or the key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::vector<std::string> keyNames(std::string_view section) const;
    std::vector<std::pair<std::string, std::string>> entries(std::string_view section) const;
    std::vector<std::string> sectionNames() const;

    // Each returns false, changing nothing, when the section or key name is
    // empty once normalised, or (setValue) would not read back as itself.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);
    bool deleteKey(std::string_view section, std::string_view key);
    bool deleteSection(std::string_view section);

private:
    enum class LineKind { Blank, Comment, Preamble, Section, Key, KeyWithoutValue };

    struct Line {
        std::string raw;  // as in the file, with its line end
        LineKind kind = LineKind::Blank;
        std::string name;
        std::string value;  // as stored, quotes kept
    };

    struct Range {
        size_t begin;  // the section's header line
        size_t end;    // one past its last line
    };

    static Line classify(std::string raw, bool inSection);
    static Line makeLine(std::string text);

    std::optional<Range> firstSection(std::string_view name) const;
    std::optional<size_t> firstKey(const Range& section, std::string_view name) const;
    size_t lastNonBlankBefore(size_t begin, size_t end) const;
    void insertLines(size_t at, std::vector<Line> lines);

    std::vector<Line> lines_;
};

// A name as given to a lookup or write: CR, LF and NUL become blanks, then
// blanks are trimmed at both ends.
std::string normaliseName(std::string_view name);

}  // namespace platform::profile
