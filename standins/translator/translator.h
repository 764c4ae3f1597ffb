// TRANSLAT.EXE, the outside translator of recorded Folio VIEWS queries into
// service Boolean searches, as a stand-in (module "Translator").
//
//   Translat INPUT TABLE
//
// It reads the query from INPUT (up to its first line feed), translates it
// word by word with TABLE and replaces INPUT's content with
// "<search>" CR LF, the search, CR LF, "</search>" CR LF; then it ends.
// It takes a moment (a 200 ms timer) before it writes, so its caller's wait
// for it to end is a real one.
//
// The table, a text file of the stand-in's own: one rule a line,
// "FROM=TO", FROM compared without regard to case with each blank-separated
// word of the query (a word no rule names is upper-cased, one ruled to
// nothing is left out); a line starting
// with "#" is a remark. Two lines change what is written, for tests of a
// caller's reading: "@plain" writes the search alone without the tags, and
// "@nothing" leaves INPUT as it was. A table that cannot be read leaves
// INPUT as it was too.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"

#include <string>

namespace standin::translator {

inline constexpr const char kModuleName[] = "Translator";
inline constexpr const char kProgramPath[] = "C:\\WINDOWS\\TRANSLAT.EXE";
inline constexpr unsigned kWorkingMs = 200;

// The translation of `query` by the table's text, and what the rules say
// about writing it.
struct Translation {
    std::string search;
    bool tags = true;
    bool write = true;
};
Translation translateQuery(const std::string& query, const std::string& table);

const platform::Image& translatorImage();
platform::Manifest translatorManifest();

}  // namespace standin::translator
