// Which of the application's text import filters an import names: the
// entries of [Text Import Filters] in its configuration file, each
// "LIBRARY,n,argument".
#pragma once

#include "folioext/folio_interface.h"

#include <string>

namespace folioext {

inline constexpr char kFiltersSection[] = "Text Import Filters";
inline constexpr char kGenericTextFilter[] = "Generic Text (*.*)";
// Files whose name ends so are plain text, whatever download filter exists.
inline constexpr char kPlainTextSuffix[] = "~t~m~p.txt";

// The filter entry for the file: the first non-empty download filter, or
// else the generic text filter; "" when neither is there.
std::string chooseFilterEntry(const char* iniFile, const char* temporaryPath);

// Fills the block's filter (the entry before its first comma) and filter
// argument (from the third character after that comma). An entry without
// a comma names only the filter; each part keeps at most 127 characters.
void splitFilterEntry(const std::string& entry, ImportBlock& block);

}  // namespace folioext
