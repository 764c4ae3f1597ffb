#include "standins/folio/import.h"

#include "standins/folio/folio_program.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/kernel.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace standin::folio {

namespace {

constexpr int kKeyListSize = 2048;
constexpr int kEntrySize = 256;

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// A field that fills its array without a terminating zero is cut at the array's size instead of
// being read past it.
std::string bounded(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

const char* modeName(uint16_t mode)
{
    switch (mode) {
    case kImportAtCursor: return "at cursor";
    case kImportIntoNew: return "new infobase";
    case kImportAppend: return "append";
    default: return nullptr;
    }
}

bool readWhole(const std::string& path, std::string& contents)
{
    crt::UniqueFile file(crt::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    char buffer[512];
    while (size_t n = crt::fread(buffer, 1, sizeof buffer, file.get()))
        contents.append(buffer, n);
    // A read of 0 bytes means either the end or an error; only ferror tells them apart. On failure
    // contents may hold part of the file.
    return !crt::ferror(file.get());
}

}  // namespace

std::vector<std::string> installedFilters(const char* iniFile)
{
    std::vector<char> keys(kKeyListSize);
    // A null key asks for all key names of the section, each ending in a zero, with an extra zero
    // after the last. The loop below stops at that empty name, at once if the section has none.
    GetPrivateProfileString(kFiltersSection, nullptr, "", keys.data(), kKeyListSize, iniFile);
    std::vector<std::string> filters;
    for (const char* key = keys.data(); *key; key += std::strlen(key) + 1) {
        char value[kEntrySize] = {};
        GetPrivateProfileString(kFiltersSection, key, "", value, sizeof value, iniFile);
        // Without a comma the whole value is taken. "abc.flt,Plain" gives "ABC.FLT"; a value that
        // begins with a comma is left out.
        std::string library(value, std::strcspn(value, ","));
        if (!library.empty())
            filters.push_back(upper(library));
    }
    return filters;
}

ImportOutcome importIntoInfobase(Infobase& infobase, const ImportBlock& block, const char* iniFile)
{
    ImportOutcome outcome;
    // The size is checked before any other field is read.
    if (block.size != kImportBlockSize) {
        outcome.detail = "block size " + std::to_string(block.size) + ": refused";
        return outcome;
    }
    const std::string file = bounded(block.file, sizeof block.file);
    const std::string filter = bounded(block.filter, sizeof block.filter);
    const std::string argument = bounded(block.filterArgument, sizeof block.filterArgument);
    const char* mode = modeName(block.mode);
    // Written before the remaining checks, so that a refusal also records what was asked. An
    // unknown mode appears as its number.
    outcome.detail = "\"" + file + "\" into \"" + infobase.title + "\", filter \"" + filter + "\" \"" + argument +
                     "\", mode " + (mode ? mode : std::to_string(block.mode));
    const auto refuse = [&](const std::string& why) {
        outcome.detail += ": refused, " + why;
        return outcome;
    };
    if (!mode)
        return refuse("unknown mode");
    if (!infobase.writable)
        return refuse("read-only infobase");
    const std::vector<std::string> filters = installedFilters(iniFile);
    // Both sides are upper case, so the filter's case does not matter.
    if (std::find(filters.begin(), filters.end(), upper(filter)) == filters.end())
        return refuse("no such filter");
    std::string text;
    if (!readWhole(file, text))
        return refuse("cannot read the file");

    Infobase changed = infobase;
    if (block.mode == kImportAtCursor) {
        changed.insertAtCursor(text);
    } else {
        // Appended text starts on a line of its own.
        if (!changed.text.empty() && changed.text.back() != '\n')
            changed.append("\r\n");
        changed.append(text);
    }
    if (std::string error = saveInfobase(changed); !error.empty())
        return refuse(error);
    // Takes over the cursor and cleared selection along with the text.
    infobase = std::move(changed);
    outcome.imported = true;
    outcome.detail += ": imported " + std::to_string(text.size()) + " bytes";
    return outcome;
}

}  // namespace standin::folio
