// An import of a text file into an infobase (message 0x610). The block
// names the file, the mode and the import filter library; the filter must
// be one that an entry of the program's [Text Import Filters] section
// names (the text of the entry before its first comma). The stand-in's
// filters all take the file's text as it is: the filter and its argument
// are recorded, not run. A read-only infobase takes nothing.
#pragma once

#include "standins/folio/extension_interface.h"
#include "standins/folio/infobase.h"

#include <string>
#include <vector>

namespace standin::folio {

struct ImportOutcome {
    bool imported = false;
    std::string detail;  // what was asked and what happened, for the record
};

ImportOutcome importIntoInfobase(Infobase& infobase, const ImportBlock& block, const char* iniFile);

// The filter libraries the entries of the section name, upper case.
std::vector<std::string> installedFilters(const char* iniFile);

}  // namespace standin::folio
