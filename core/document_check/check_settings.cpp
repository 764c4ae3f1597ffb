/*
 * Reads the check's options from one section of an INI file and fills in defaults. List values are
 * fetched as raw text first and then split or parsed, so a value that holds nothing usable is
 * treated like a missing one.
 */
#include "core/document_check/check_settings.h"

#include "core/dialogs/ruzaruvu/selection_text.h"
#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/profile_api.h"

#include <algorithm>

namespace core::check {

namespace {

constexpr int kListBytes = 256;
constexpr int kFlagBytes = 16;
constexpr const char kYes[] = "yes";

std::string readText(const char* key, const char* fallback, const char* file)
{
    char value[kListBytes];
    GetPrivateProfileString(kCheckSection, key, fallback, value, sizeof value, file);
    return value;
}

// Only "yes", in either case, is true. Another value that is present counts as no, even where the
// fallback is true.
bool readFlag(const char* key, bool fallback, const char* file)
{
    char value[kFlagBytes];
    GetPrivateProfileString(kCheckSection, key, fallback ? kYes : "no", value, sizeof value, file);
    return platform::ansi::equalsNoCase(value, kYes);
}

}  // namespace

std::vector<std::string> splitList(const std::string& list)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from <= list.size()) {
        std::size_t comma = std::min(list.find(',', from), list.size());
        std::string piece = list.substr(from, comma - from);
        // For a piece of blanks alone the search gives npos and everything is erased; the next
        // line then adds 1 to npos, which wraps to 0, and the piece is left empty and skipped.
        piece.erase(0, piece.find_first_not_of(" \t"));
        piece.erase(piece.find_last_not_of(" \t") + 1);
        if (!piece.empty())
            out.push_back(std::move(piece));
        // After the last piece this is one past the size, which ends the loop.
        from = comma + 1;
    }
    return out;
}

std::vector<std::string> negativeCodesFrom(const std::string& list)
{
    // The list passes through a selection and is read back by table index, so the codes come out
    // in table order and at most once per entry, however the list was written.
    RuzaruvuSelection chosen = parseSelectionText(list.c_str());
    if (chosen == RuzaruvuSelection{})
        chosen = negativeSelection();
    std::vector<std::string> codes;
    for (int i = 0; i < kHistoryCount; ++i)
        if (chosen.history[static_cast<std::size_t>(i)])
            codes.emplace_back(kHistoryCodes[static_cast<std::size_t>(i)]);
    for (int i = 0; i < kTreatmentCount; ++i)
        if (chosen.treatments[static_cast<std::size_t>(i)])
            codes.emplace_back(kTreatmentCodes[static_cast<std::size_t>(i)]);
    return codes;
}

CheckSettings loadCheckSettings(const char* configFile)
{
    CheckSettings settings;
    settings.reporters = splitList(readText("Reporters", "", configFile));
    // Tested after splitting, so a value of commas and blanks also gets the default.
    if (settings.reporters.empty())
        settings.reporters = splitList(kDefaultReporters);
    settings.negativeCodes = negativeCodesFrom(readText("NegativeCodes", "", configFile));
    settings.signOffWhenDone = readFlag("SignOffWhenDone", true, configFile);
    settings.closeClientWhenDone = readFlag("CloseQuiraWhenDone", false, configFile);
    return settings;
}

}  // namespace core::check
