// Ids of the string resources the citation services and the retrieval read
// (resources/retrieval.rc): what they type into the research client, the
// fixed texts they look for on its screens, and what they show the user.
// The numbers are fixed; the script spells them as numbers.
#pragma once

#include "platform/kernel/types.h"

namespace core::strings {

// QUIRASEE.
inline constexpr UINT kQuiraseeKeyword = 121;          // "QUIRASEE"
inline constexpr UINT kQuiraseeName = 123;             // "QUIRASEE"
inline constexpr UINT kQuiraseeCountOnNextLine = 124;  // "The CASE displayed contains:"
inline constexpr UINT kQuiraseeCountOnSameLine = 125;  // "The CASE displayed contains "
inline constexpr UINT kQuiraseeFirstOfSeveral = 126;   // "The 1ST CASE  contains:"
inline constexpr UINT kQuiraseeCountSuffix = 127;      // "QUIRA"
inline constexpr UINT kQuiraseeTitle = 128;            // "(QUIRASEE)"
// Riru-Viva.
inline constexpr UINT kRiruVivaParagraphKeyword = 131;  // "ACP"
inline constexpr UINT kRiruVivaOutlineKeyword = 132;    // "ACO"
inline constexpr UINT kRiruVivaName = 134;              // "Riru-Viva"
inline constexpr UINT kRiruVivaCountMarker = 135;       // "Screen 1 of "
inline constexpr UINT kRiruVivaCountSuffix = 136;       // " "
inline constexpr UINT kRiruVivaTitle = 137;             // "(Riru-Viva)"
// RUZARUV'U.
inline constexpr UINT kRuzaruvuKeyword = 141;       // "RUZ"
inline constexpr UINT kRuzaruvuName = 143;          // "RUZARUV'U"
inline constexpr UINT kRuzaruvuSeveralPages = 144;  // "There are "
inline constexpr UINT kRuzaruvuOnePage = 145;       // "There is "
inline constexpr UINT kRuzaruvuCountSuffix = 147;   // " page"
inline constexpr UINT kRuzaruvuTitle = 148;         // "(RUZARUV'U)"
// QUIRASTAT.
inline constexpr UINT kQuirastatKeyword = 151;         // "QUIRASTAT"
inline constexpr UINT kQuirastatName = 153;            // "QUIRASTAT"
inline constexpr UINT kQuirastatSeveralScreens = 154;  // "There are "
inline constexpr UINT kQuirastatOneScreen = 155;       // "There is "
inline constexpr UINT kQuirastatCountSuffix = 157;     // " QUIRA"
inline constexpr UINT kQuirastatTitle = 158;           // "(QUIRASTAT)"

// Sending the citation.
inline constexpr UINT kServiceTitle = 160;             // "%Fs [%Fs]"
inline constexpr UINT kPerformingSearch = 161;         // "%Fs: Performing search..."
inline constexpr UINT kLibraryMenuCommand = 162;       // "[EXECUTE(.cl)]"
inline constexpr UINT kCitationCommand = 163;          // "[EXECUTE(.ss;.es;.%Fs %Fs)]"
inline constexpr UINT kQuiraseeCitationCommand = 366;  // "[EXECUTE(.ss;.es;.linkoff;.%Fs %Fs)]"
inline constexpr UINT kSelectiveDisplayCommand = 405;  // "[EXECUTE(.se;%Fs)]"

// Counting the documents.
inline constexpr UINT kQuiraseeFound = 165;            // "QUIRASEE has found "
inline constexpr UINT kQuiraseeFoundNoDocument = 166;  // "QUIRASEE has found no document "
inline constexpr UINT kQuiraseeDocumentsWord = 167;    // " documents "
inline constexpr UINT kSingleCaseIndent = 168;         // five blanks
inline constexpr UINT kQuiraseeLineStart = 169;        // "QUIRASEE"
inline constexpr UINT kPrivateRuling = 395;            // "Private Ruling"
inline constexpr UINT kRiruVivaFirstScreen = 177;      // "Screen 1 of "
inline constexpr UINT kRuzaruvuFirstDocument = 183;    // "DOCUMENT 1 (OF "
inline constexpr UINT kQuirastatFound = 190;           // "QRSTAT has found "
inline constexpr UINT kQuirastatSectionsWord = 191;    // " sections"
inline constexpr UINT kToSee = 192;                    // "To see"
inline constexpr UINT kToBeAbleToBrowse = 193;         // "To be able to browse "

// Paging.
inline constexpr UINT kPageCountCommand = 172;     // "[EXECUTE(P)]"
inline constexpr UINT kFirstPageCommand = 173;     // "[EXECUTE(.fp)]"
inline constexpr UINT kNextPageCommand = 174;      // "[EXECUTE(.np)]"
inline constexpr UINT kNextDocumentCommand = 176;  // "[EXECUTE(.nd)]"

// Reading the screens.
inline constexpr UINT kQuiraseeEnd = 175;            // "QUIRASEE had already displayed"
inline constexpr UINT kRiruVivaEnd = 178;            // "You have reached the END"
inline constexpr UINT kRiruVivaRule = 179;           // 78 hyphens
inline constexpr UINT kCollateralAnnotations = 180;  // "To search for collateral annotations"
inline constexpr UINT kYouMayEdit = 181;             // "You may edit the above"
inline constexpr UINT kPressEnter = 182;             // "press the ENTER key"
inline constexpr UINT kColumnHeadingRule = 184;      // "------ ---"
inline constexpr UINT kLongRule = 185;               // 79 hyphens
inline constexpr UINT kDocumentHeaderMark = 186;     // "- DOCUMENT "
inline constexpr UINT kFirstDocumentHeader = 187;    // "DOCUMENT 1 "
inline constexpr UINT kDocumentHeader = 188;         // "DOCUMENT %d "
inline constexpr UINT kRuzaruvuEnd = 189;            // "QUIRA had already displayed"
inline constexpr UINT kQuirastatEnd = 194;           // "QRSTAT had already displayed"

// Progress.
inline constexpr UINT kRetrievingPage = 195;      // "%Fs: Retrieving document %d, page %d of %d..."
inline constexpr UINT kRetrievingDocument = 196;  // "%Fs: Retrieving document %d of %d..."

// The pages dialog.
inline constexpr UINT kDocumentOf = 308;           // "Document %d (of %d)"
inline constexpr UINT kInvalidPageCount = 309;     // "Invalid number of pages.  Enter a number from 0 to %d."
inline constexpr UINT kCreateNewDocument = 1200;   // "C&reate New Document"
inline constexpr UINT kAppendToDocument = 1201;    // "A&ppend to Document"
inline constexpr UINT kFolioCreateNewFile = 1202;  // "C&reate New File"
inline constexpr UINT kFolioAppendToFile = 1203;   // "A&ppend to Active File"
inline constexpr UINT kBoundCreateNewFile = 1208;  // "C&reate New File"
inline constexpr UINT kBoundAppendToFile = 1209;   // "A&ppend to Active File"

inline constexpr UINT kCommunicationError = 1031;  // "Error Communicating with QUIRA-MERVA."

}  // namespace core::strings
