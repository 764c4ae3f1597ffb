// The marks of the research client's screen layout in a downloaded file,
// as plain tests on one line. Comparisons are case-sensitive; columns count
// from 1.
#pragma once

#include <string>
#include <string_view>

namespace formatter {

// "PAGE" at a column above 60 with only blanks before it. Asked of every
// line, so the lines that are too short for it or begin with a character
// are answered here.
bool isPageLineInFull(std::string_view line);
// Long enough for "PAGE" above column 60 and beginning with a blank: the
// look that decides most lines without a call.
inline bool couldBePageLine(std::string_view line) { return line.size() >= 64 && line[0] == ' '; }
inline bool isPageLine(std::string_view line) { return couldBePageLine(line) && isPageLineInFull(line); }
// "PAGE" anywhere at a column above 60, blanks before it or not.
bool hasPageAbove60InFull(std::string_view line);
inline bool hasPageAbove60(std::string_view line) { return line.size() >= 64 && hasPageAbove60InFull(line); }
// Contains "****----".
bool hasSeparator(std::string_view line);
bool beginsWithSeparator(std::string_view line);
// The line after a page line that opens a document: " LEVEL " or " FULL ".
bool isDocumentStart(std::string_view line);
// The line after a page line that opens a citation block: "DATE:".
bool isDateLine(std::string_view line);
// "DATE:" at column 11 after ten blanks, the form the body-only mode drops.
bool isDateLineAtColumn11(std::string_view line);
bool endsCitationBlock(std::string_view line);
bool hasNumberOf(std::string_view line);
// "CLIENT:" at column 9 after eight blanks.
bool isClientLine(std::string_view line);
bool isRunningHeadLine(std::string_view line);
// A capitalised word (or two joined by one hyphen) and a colon at column 1
// to 20, after at most three blanks, form feeds or line feeds.
bool isFieldHeading(std::string_view line);
bool endsSentence(std::string_view line);
bool beginsWithThreeBlanks(std::string_view line);
bool hasSixBlanks(std::string_view line);
size_t leadingBlanks(std::string_view line);
// Removes every star paging mark: a "*" and the run of "*" and digits after it.
std::string withoutStarPaging(std::string_view line);
// The same into `into`, which has room for the whole line; the result
// points into it.
std::string_view withoutStarPaging(std::string_view line, char* into);

}  // namespace formatter
