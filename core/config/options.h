// The keys of section [Options] of QUIRA-VK.INI: names, defaults, accepted
// ranges, and how each reader takes a value that is missing or out of range
// (silently, with the stated replacement).
//
// Numbers are written with "%d" and read with the platform's integer reader
// (leading decimal digits, a 16-bit unsigned result); "yes"/"no" flags are
// compared without regard to case against "yes".
#pragma once

#include "platform/kernel/types.h"

#include <cstdint>
#include <string>

namespace core::config {

inline constexpr const char kQuiraIniFileKey[] = "QuiraIniFile";
inline constexpr const char kTimeoutKey[] = "Timeout";
inline constexpr const char kPageThresholdKey[] = "PageThreshhold";  // spelled so in every file
inline constexpr const char kRiruVivaFormatKey[] = "RiruVivaFormat";
inline constexpr const char kClientIdMaskKey[] = "ClientIDMask";
inline constexpr const char kRuzaruvuOptionsKey[] = "RuzaruvuOptions";
inline constexpr const char kRuzaruvuUseLastKey[] = "RuzaruvuUseLast";
inline constexpr const char kRuzaruvuLastOptionsKey[] = "RuzaruvuLastOptions";
inline constexpr const char kDefaultTabKey[] = "DefaultTab";
inline constexpr const char kDefaultOptTabKey[] = "DefaultOptTab";
inline constexpr const char kShowPalletKey[] = "ShowPallet";
inline constexpr const char kSaveSearchModeKey[] = "SaveSearchMode";
inline constexpr const char kDefDLoadAppKey[] = "DefDLoadApp";
inline constexpr const char kLastClientKey[] = "LastClient";
inline constexpr const char kAutoAddSourceKey[] = "AutoAddSource";
inline constexpr const char kLastSrcKey[] = "LastSrc";
inline constexpr const char kFolioInsertKey[] = "FolioInsert";

inline constexpr const char kDefaultClientIniFile[] = "quira.ini";
// What the Options dialog writes for the Riru-Viva paragraph format; the
// outline format is written as an empty value.
inline constexpr const char kRiruVivaParagraphValue[] = "PARAGRAPH";

// Longest texts kept, in characters.
inline constexpr int kClientIniPathLength = 300;
inline constexpr int kRiruVivaFormatLength = 299;
inline constexpr int kClientIdMaskLength = 32;
inline constexpr int kRuzaruvuOptionsLength = 64;
inline constexpr int kRuzaruvuLastOptionsLength = 63;
inline constexpr int kLastClientLength = 299;
inline constexpr int kLastSrcLength = 31;

// Automatic logoff in minutes of inactivity.
inline constexpr uint16_t kMinTimeoutMinutes = 5;
inline constexpr uint16_t kMaxTimeoutMinutes = 15;
// Screens above which a retrieval warns.
inline constexpr uint16_t kMaxPageThreshold = 25;
inline constexpr uint16_t kDefaultPageThreshold = 5;

enum class SaveSearchMode : int16_t { Automatic = 0, Ask = 1, Never = 2 };
enum class OptionsPage : int16_t { General = 0, Citations = 1, Sources = 2, SaveDownload = 3 };

// --- Values as their readers take them -------------------------------------

// Session start: a missing key reads 0, and anything outside 5-15 counts
// as 5.
uint16_t timeoutAtSessionStart(UINT stored);
// The Options dialog: a missing key reads 15, and anything outside 5-15 is
// shown as 15.
uint16_t timeoutForOptionsDialog(UINT stored);
// Both readers: 0 (also what a missing key reads) or above 25 counts as 5.
uint16_t pageThresholdFrom(UINT stored);
// Outline unless the value is string 101, 102 or 103 of the module ("P",
// "PARA", "PARAGRAPH"), compared without regard to case.
bool riruVivaIsOutline(HINSTANCE module, const char* value);
// The Options dialog shows a value outside 0-4 as 0 (Citation).
int16_t defaultTabForOptionsDialog(UINT stored);
// A page above 3 counts as 2 (Sources).
OptionsPage defaultOptionsPageFrom(UINT stored);
// A value outside 0-2 counts as 1 (ask each time).
SaveSearchMode saveSearchModeFrom(UINT stored);
// A position in the application list of `listCount` entries; a negative
// value (read as 16-bit unsigned, so 32768 and above) or one beyond the list
// counts as 0.
int16_t downloadAppPositionFrom(UINT stored, int listCount);
// "yes" in any case.
bool isYes(const char* value);

// --- Reading the keys from a file ------------------------------------------

std::string readQuiraIniFile(const char* file);
uint16_t readTimeoutAtSessionStart(const char* file);
uint16_t readTimeoutForOptionsDialog(const char* file);
uint16_t readPageThreshold(const char* file);
std::string readRiruVivaFormat(const char* file);
bool readRiruVivaOutline(HINSTANCE module, const char* file);
std::string readClientIdMask(const char* file);
// "Any" (string 404 of the module) when missing or empty.
std::string readRuzaruvuOptions(HINSTANCE module, const char* file);
bool readRuzaruvuUseLast(const char* file);
std::string readRuzaruvuLastOptions(const char* file);
// The research dialog takes the stored number as it is (0 when missing).
int16_t readDefaultTab(const char* file);
int16_t readDefaultTabForOptionsDialog(const char* file);
OptionsPage readDefaultOptionsPage(const char* file);
// Any non-zero number counts as shown; missing is shown.
bool readShowPallet(const char* file);
SaveSearchMode readSaveSearchMode(const char* file);
int16_t readDownloadAppPosition(const char* file, int listCount);
std::string readLastClient(const char* file);
bool readAutoAddSource(const char* file);
std::string readLastSrc(const char* file);
bool readFolioInsert(const char* file);

// --- Writing ---------------------------------------------------------------

// A number as "%d", into [OPTIONS].
void writeOptionNumber(const char* key, int16_t value, const char* file);
// A text into [OPTIONS]; an empty text is written as an empty value.
void writeOptionText(const char* key, const char* value, const char* file);
// "" for outline, "PARAGRAPH" for paragraph.
void writeRiruVivaFormat(bool outline, const char* file);
void writeRuzaruvuUseLast(bool useLast, const char* file);
// "1" or "0" into [Options], as the retrieval writes it.
void writeFolioInsert(bool insertAtCursor, const char* file);

}  // namespace core::config
