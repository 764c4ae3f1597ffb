#include "core/config/options.h"

#include "core/config/config_files.h"
#include "core/resources/string_ids.h"
#include "core/text/format_text.h"
#include "core/text/resource_text.h"
#include "platform/kernel/ansi/ansi.h"
#include "platform/kernel/profile_api.h"
#include "platform/kernel/resources_api.h"

#include <vector>

namespace core::config {

namespace {

// The key's text, at most maxLength characters, "" when missing.
std::string readText(const char* key, int maxLength, const char* file, const char* fallback = "")
{
    std::vector<char> buffer(static_cast<size_t>(maxLength) + 1);
    GetPrivateProfileString(kOptionsSection, key, fallback, buffer.data(), static_cast<int>(buffer.size()), file);
    return buffer.data();
}

UINT readNumber(const char* key, int fallback, const char* file)
{
    return GetPrivateProfileInt(kOptionsSection, key, fallback, file);
}

bool inRange(UINT value, UINT low, UINT high) { return value >= low && value <= high; }

}  // namespace

uint16_t timeoutAtSessionStart(UINT stored)
{
    return inRange(stored, kMinTimeoutMinutes, kMaxTimeoutMinutes) ? stored : kMinTimeoutMinutes;
}

uint16_t timeoutForOptionsDialog(UINT stored)
{
    return inRange(stored, kMinTimeoutMinutes, kMaxTimeoutMinutes) ? stored : kMaxTimeoutMinutes;
}

uint16_t pageThresholdFrom(UINT stored)
{
    return inRange(stored, 1, kMaxPageThreshold) ? stored : kDefaultPageThreshold;
}

bool riruVivaIsOutline(HINSTANCE module, const char* value)
{
    for (UINT id : {strings::kRiruVivaParagraphShort, strings::kRiruVivaParagraphMid, strings::kRiruVivaParagraph})
        if (equalsResourceText(module, value, id))
            return false;
    return true;
}

int16_t defaultTabForOptionsDialog(UINT stored) { return inRange(stored, 0, 4) ? static_cast<int16_t>(stored) : 0; }

OptionsPage defaultOptionsPageFrom(UINT stored)
{
    return stored > 3 ? OptionsPage::Sources : static_cast<OptionsPage>(stored);
}

SaveSearchMode saveSearchModeFrom(UINT stored)
{
    return inRange(stored, 0, 2) ? static_cast<SaveSearchMode>(stored) : SaveSearchMode::Ask;
}

int16_t downloadAppPositionFrom(UINT stored, int listCount)
{
    const auto position = static_cast<int16_t>(stored);
    return position < 0 || position >= listCount ? 0 : position;
}

bool isYes(const char* value) { return value && lstrcmpi(value, "yes") == 0; }

std::string readQuiraIniFile(const char* file)
{
    return readText(kQuiraIniFileKey, kClientIniPathLength, file, kDefaultClientIniFile);
}

uint16_t readTimeoutAtSessionStart(const char* file) { return timeoutAtSessionStart(readNumber(kTimeoutKey, 0, file)); }

uint16_t readTimeoutForOptionsDialog(const char* file)
{
    return timeoutForOptionsDialog(readNumber(kTimeoutKey, kMaxTimeoutMinutes, file));
}

uint16_t readPageThreshold(const char* file) { return pageThresholdFrom(readNumber(kPageThresholdKey, 0, file)); }

std::string readRiruVivaFormat(const char* file) { return readText(kRiruVivaFormatKey, kRiruVivaFormatLength, file); }

bool readRiruVivaOutline(HINSTANCE module, const char* file)
{
    return riruVivaIsOutline(module, readRiruVivaFormat(file).c_str());
}

std::string readClientIdMask(const char* file) { return readText(kClientIdMaskKey, kClientIdMaskLength, file); }

std::string readRuzaruvuOptions(HINSTANCE module, const char* file)
{
    std::string selection = readText(kRuzaruvuOptionsKey, kRuzaruvuOptionsLength, file);
    if (selection.empty()) {
        char any[kRuzaruvuOptionsLength + 1];
        LoadString(module, strings::kRuzaruvuAny, any, sizeof any);
        selection = any;
    }
    return selection;
}

bool readRuzaruvuUseLast(const char* file) { return isYes(readText(kRuzaruvuUseLastKey, 15, file).c_str()); }

std::string readRuzaruvuLastOptions(const char* file)
{
    return readText(kRuzaruvuLastOptionsKey, kRuzaruvuLastOptionsLength, file);
}

int16_t readDefaultTab(const char* file) { return static_cast<int16_t>(readNumber(kDefaultTabKey, 0, file)); }

int16_t readDefaultTabForOptionsDialog(const char* file)
{
    return defaultTabForOptionsDialog(readNumber(kDefaultTabKey, 0, file));
}

OptionsPage readDefaultOptionsPage(const char* file)
{
    return defaultOptionsPageFrom(readNumber(kDefaultOptTabKey, static_cast<int>(OptionsPage::Sources), file));
}

bool readShowPallet(const char* file) { return readNumber(kShowPalletKey, 1, file) != 0; }

SaveSearchMode readSaveSearchMode(const char* file)
{
    return saveSearchModeFrom(readNumber(kSaveSearchModeKey, static_cast<int>(SaveSearchMode::Ask), file));
}

int16_t readDownloadAppPosition(const char* file, int listCount)
{
    return downloadAppPositionFrom(readNumber(kDefDLoadAppKey, 0, file), listCount);
}

std::string readLastClient(const char* file) { return readText(kLastClientKey, kLastClientLength, file); }

bool readAutoAddSource(const char* file) { return readNumber(kAutoAddSourceKey, 0, file) != 0; }

std::string readLastSrc(const char* file) { return readText(kLastSrcKey, kLastSrcLength, file); }

bool readFolioInsert(const char* file) { return readNumber(kFolioInsertKey, 0, file) != 0; }

void writeOptionNumber(const char* key, int16_t value, const char* file)
{
    char number[8];
    formatText(number, sizeof number, "%d", value);
    WritePrivateProfileString(kOptionsSection, key, number, file);
}

void writeOptionText(const char* key, const char* value, const char* file)
{
    WritePrivateProfileString(kOptionsSection, key, value ? value : "", file);
}

void writeRiruVivaFormat(bool outline, const char* file)
{
    writeOptionText(kRiruVivaFormatKey, outline ? "" : kRiruVivaParagraphValue, file);
}

void writeRuzaruvuUseLast(bool useLast, const char* file)
{
    writeOptionText(kRuzaruvuUseLastKey, useLast ? "yes" : "no", file);
}

void writeFolioInsert(bool insertAtCursor, const char* file)
{
    WritePrivateProfileString(kOptionsSectionMixed, kFolioInsertKey, insertAtCursor ? "1" : "0", file);
}

}  // namespace core::config
