// Ids of the string resources the citation services and the retrieval read
// (resources/retrieval.rc): what they type into the research client, the
// fixed texts they look for on its screens, and what they show the user.
// The numbers are fixed and written once, here: the script includes this
// header (only its #defines count there) and the code uses the constants.
#pragma once

#define IDS_QUIRASEE_KEYWORD 121
#define IDS_QUIRASEE_NAME 123
#define IDS_QUIRASEE_COUNT_ON_NEXT_LINE 124
#define IDS_QUIRASEE_COUNT_ON_SAME_LINE 125
#define IDS_QUIRASEE_FIRST_OF_SEVERAL 126
#define IDS_QUIRASEE_COUNT_SUFFIX 127
#define IDS_QUIRASEE_TITLE 128
#define IDS_RIRU_VIVA_PARAGRAPH_KEYWORD 131
#define IDS_RIRU_VIVA_OUTLINE_KEYWORD 132
#define IDS_RIRU_VIVA_NAME 134
#define IDS_RIRU_VIVA_COUNT_MARKER 135
#define IDS_RIRU_VIVA_COUNT_SUFFIX 136
#define IDS_RIRU_VIVA_TITLE 137
#define IDS_RUZARUVU_KEYWORD 141
#define IDS_RUZARUVU_NAME 143
#define IDS_RUZARUVU_SEVERAL_PAGES 144
#define IDS_RUZARUVU_ONE_PAGE 145
#define IDS_RUZARUVU_COUNT_SUFFIX 147
#define IDS_RUZARUVU_TITLE 148
#define IDS_QUIRASTAT_KEYWORD 151
#define IDS_QUIRASTAT_NAME 153
#define IDS_QUIRASTAT_SEVERAL_SCREENS 154
#define IDS_QUIRASTAT_ONE_SCREEN 155
#define IDS_QUIRASTAT_COUNT_SUFFIX 157
#define IDS_QUIRASTAT_TITLE 158
#define IDS_SERVICE_TITLE 160
#define IDS_PERFORMING_SEARCH 161
#define IDS_LIBRARY_MENU_COMMAND 162
#define IDS_CITATION_COMMAND 163
#define IDS_QUIRASEE_CITATION_COMMAND 366
#define IDS_SELECTIVE_DISPLAY_COMMAND 405
#define IDS_QUIRASEE_FOUND 165
#define IDS_QUIRASEE_FOUND_NO_DOCUMENT 166
#define IDS_QUIRASEE_DOCUMENTS_WORD 167
#define IDS_SINGLE_CASE_INDENT 168
#define IDS_QUIRASEE_LINE_START 169
#define IDS_PRIVATE_RULING 395
#define IDS_RIRU_VIVA_FIRST_SCREEN 177
#define IDS_RUZARUVU_FIRST_DOCUMENT 183
#define IDS_QUIRASTAT_FOUND 190
#define IDS_QUIRASTAT_SECTIONS_WORD 191
#define IDS_TO_SEE 192
#define IDS_TO_BE_ABLE_TO_BROWSE 193
#define IDS_PAGE_COUNT_COMMAND 172
#define IDS_FIRST_PAGE_COMMAND 173
#define IDS_NEXT_PAGE_COMMAND 174
#define IDS_NEXT_DOCUMENT_COMMAND 176
#define IDS_QUIRASEE_END 175
#define IDS_RIRU_VIVA_END 178
#define IDS_RIRU_VIVA_RULE 179
#define IDS_COLLATERAL_ANNOTATIONS 180
#define IDS_YOU_MAY_EDIT 181
#define IDS_PRESS_ENTER 182
#define IDS_COLUMN_HEADING_RULE 184
#define IDS_LONG_RULE 185
#define IDS_DOCUMENT_HEADER_MARK 186
#define IDS_FIRST_DOCUMENT_HEADER 187
#define IDS_DOCUMENT_HEADER 188
#define IDS_RUZARUVU_END 189
#define IDS_QUIRASTAT_END 194
#define IDS_RETRIEVING_PAGE 195
#define IDS_RETRIEVING_DOCUMENT 196
#define IDS_DOCUMENT_OF 308
#define IDS_INVALID_PAGE_COUNT 309
#define IDS_CREATE_NEW_DOCUMENT 1200
#define IDS_APPEND_TO_DOCUMENT 1201
#define IDS_FOLIO_CREATE_NEW_FILE 1202
#define IDS_FOLIO_APPEND_TO_FILE 1203
#define IDS_BOUND_CREATE_NEW_FILE 1208
#define IDS_BOUND_APPEND_TO_FILE 1209
#define IDS_COMMUNICATION_ERROR 1031

#ifndef RC_INVOKED

#include "platform/kernel/types.h"

namespace core::strings {

// QUIRASEE.
inline constexpr UINT kQuiraseeKeyword = IDS_QUIRASEE_KEYWORD;                     // "QUIRASEE"
inline constexpr UINT kQuiraseeName = IDS_QUIRASEE_NAME;                           // "QUIRASEE"
inline constexpr UINT kQuiraseeCountOnNextLine = IDS_QUIRASEE_COUNT_ON_NEXT_LINE;  // "The CASE displayed contains:"
inline constexpr UINT kQuiraseeCountOnSameLine = IDS_QUIRASEE_COUNT_ON_SAME_LINE;  // "The CASE displayed contains "
inline constexpr UINT kQuiraseeFirstOfSeveral = IDS_QUIRASEE_FIRST_OF_SEVERAL;     // "The 1ST CASE  contains:"
inline constexpr UINT kQuiraseeCountSuffix = IDS_QUIRASEE_COUNT_SUFFIX;            // "QUIRA"
inline constexpr UINT kQuiraseeTitle = IDS_QUIRASEE_TITLE;                         // "(QUIRASEE)"
// Riru-Viva.
inline constexpr UINT kRiruVivaParagraphKeyword = IDS_RIRU_VIVA_PARAGRAPH_KEYWORD;  // "ACP"
inline constexpr UINT kRiruVivaOutlineKeyword = IDS_RIRU_VIVA_OUTLINE_KEYWORD;      // "ACO"
inline constexpr UINT kRiruVivaName = IDS_RIRU_VIVA_NAME;                           // "Riru-Viva"
inline constexpr UINT kRiruVivaCountMarker = IDS_RIRU_VIVA_COUNT_MARKER;            // "Screen 1 of "
inline constexpr UINT kRiruVivaCountSuffix = IDS_RIRU_VIVA_COUNT_SUFFIX;            // " "
inline constexpr UINT kRiruVivaTitle = IDS_RIRU_VIVA_TITLE;                         // "(Riru-Viva)"
// RUZARUV'U.
inline constexpr UINT kRuzaruvuKeyword = IDS_RUZARUVU_KEYWORD;             // "RUZ"
inline constexpr UINT kRuzaruvuName = IDS_RUZARUVU_NAME;                   // "RUZARUV'U"
inline constexpr UINT kRuzaruvuSeveralPages = IDS_RUZARUVU_SEVERAL_PAGES;  // "There are "
inline constexpr UINT kRuzaruvuOnePage = IDS_RUZARUVU_ONE_PAGE;            // "There is "
inline constexpr UINT kRuzaruvuCountSuffix = IDS_RUZARUVU_COUNT_SUFFIX;    // " page"
inline constexpr UINT kRuzaruvuTitle = IDS_RUZARUVU_TITLE;                 // "(RUZARUV'U)"
// QUIRASTAT.
inline constexpr UINT kQuirastatKeyword = IDS_QUIRASTAT_KEYWORD;                 // "QUIRASTAT"
inline constexpr UINT kQuirastatName = IDS_QUIRASTAT_NAME;                       // "QUIRASTAT"
inline constexpr UINT kQuirastatSeveralScreens = IDS_QUIRASTAT_SEVERAL_SCREENS;  // "There are "
inline constexpr UINT kQuirastatOneScreen = IDS_QUIRASTAT_ONE_SCREEN;            // "There is "
inline constexpr UINT kQuirastatCountSuffix = IDS_QUIRASTAT_COUNT_SUFFIX;        // " QUIRA"
inline constexpr UINT kQuirastatTitle = IDS_QUIRASTAT_TITLE;                     // "(QUIRASTAT)"

// Sending the citation.
inline constexpr UINT kServiceTitle = IDS_SERVICE_TITLE;               // "%Fs [%Fs]"
inline constexpr UINT kPerformingSearch = IDS_PERFORMING_SEARCH;       // "%Fs: Performing search..."
inline constexpr UINT kLibraryMenuCommand = IDS_LIBRARY_MENU_COMMAND;  // "[EXECUTE(.cl)]"
inline constexpr UINT kCitationCommand = IDS_CITATION_COMMAND;         // "[EXECUTE(.ss;.es;.%Fs %Fs)]"
inline constexpr UINT kQuiraseeCitationCommand =
    IDS_QUIRASEE_CITATION_COMMAND;  // "[EXECUTE(.ss;.es;.linkoff;.%Fs %Fs)]"
inline constexpr UINT kSelectiveDisplayCommand = IDS_SELECTIVE_DISPLAY_COMMAND;  // "[EXECUTE(.se;%Fs)]"

// Counting the documents.
inline constexpr UINT kQuiraseeFound = IDS_QUIRASEE_FOUND;                        // "QUIRASEE has found "
inline constexpr UINT kQuiraseeFoundNoDocument = IDS_QUIRASEE_FOUND_NO_DOCUMENT;  // "QUIRASEE has found no document "
inline constexpr UINT kQuiraseeDocumentsWord = IDS_QUIRASEE_DOCUMENTS_WORD;       // " documents "
inline constexpr UINT kSingleCaseIndent = IDS_SINGLE_CASE_INDENT;                 // five blanks
inline constexpr UINT kQuiraseeLineStart = IDS_QUIRASEE_LINE_START;               // "QUIRASEE"
inline constexpr UINT kPrivateRuling = IDS_PRIVATE_RULING;                        // "Private Ruling"
inline constexpr UINT kRiruVivaFirstScreen = IDS_RIRU_VIVA_FIRST_SCREEN;          // "Screen 1 of "
inline constexpr UINT kRuzaruvuFirstDocument = IDS_RUZARUVU_FIRST_DOCUMENT;       // "DOCUMENT 1 (OF "
inline constexpr UINT kQuirastatFound = IDS_QUIRASTAT_FOUND;                      // "QRSTAT has found "
inline constexpr UINT kQuirastatSectionsWord = IDS_QUIRASTAT_SECTIONS_WORD;       // " sections"
inline constexpr UINT kToSee = IDS_TO_SEE;                                        // "To see"
inline constexpr UINT kToBeAbleToBrowse = IDS_TO_BE_ABLE_TO_BROWSE;               // "To be able to browse "

// Paging.
inline constexpr UINT kPageCountCommand = IDS_PAGE_COUNT_COMMAND;        // "[EXECUTE(P)]"
inline constexpr UINT kFirstPageCommand = IDS_FIRST_PAGE_COMMAND;        // "[EXECUTE(.fp)]"
inline constexpr UINT kNextPageCommand = IDS_NEXT_PAGE_COMMAND;          // "[EXECUTE(.np)]"
inline constexpr UINT kNextDocumentCommand = IDS_NEXT_DOCUMENT_COMMAND;  // "[EXECUTE(.nd)]"

// Reading the screens.
inline constexpr UINT kQuiraseeEnd = IDS_QUIRASEE_END;                      // "QUIRASEE had already displayed"
inline constexpr UINT kRiruVivaEnd = IDS_RIRU_VIVA_END;                     // "You have reached the END"
inline constexpr UINT kRiruVivaRule = IDS_RIRU_VIVA_RULE;                   // 78 hyphens
inline constexpr UINT kCollateralAnnotations = IDS_COLLATERAL_ANNOTATIONS;  // "To search for collateral annotations"
inline constexpr UINT kYouMayEdit = IDS_YOU_MAY_EDIT;                       // "You may edit the above"
inline constexpr UINT kPressEnter = IDS_PRESS_ENTER;                        // "press the ENTER key"
inline constexpr UINT kColumnHeadingRule = IDS_COLUMN_HEADING_RULE;         // "------ ---"
inline constexpr UINT kLongRule = IDS_LONG_RULE;                            // 79 hyphens
inline constexpr UINT kDocumentHeaderMark = IDS_DOCUMENT_HEADER_MARK;       // "- DOCUMENT "
inline constexpr UINT kFirstDocumentHeader = IDS_FIRST_DOCUMENT_HEADER;     // "DOCUMENT 1 "
inline constexpr UINT kDocumentHeader = IDS_DOCUMENT_HEADER;                // "DOCUMENT %d "
inline constexpr UINT kRuzaruvuEnd = IDS_RUZARUVU_END;                      // "QUIRA had already displayed"
inline constexpr UINT kQuirastatEnd = IDS_QUIRASTAT_END;                    // "QRSTAT had already displayed"

// Progress.
inline constexpr UINT kRetrievingPage = IDS_RETRIEVING_PAGE;          // "%Fs: Retrieving document %d, page %d of %d..."
inline constexpr UINT kRetrievingDocument = IDS_RETRIEVING_DOCUMENT;  // "%Fs: Retrieving document %d of %d..."

// The pages dialog.
inline constexpr UINT kDocumentOf = IDS_DOCUMENT_OF;  // "Document %d (of %d)"
inline constexpr UINT kInvalidPageCount =
    IDS_INVALID_PAGE_COUNT;  // "Invalid number of pages.  Enter a number from 0 to %d."
inline constexpr UINT kCreateNewDocument = IDS_CREATE_NEW_DOCUMENT;     // "C&reate New Document"
inline constexpr UINT kAppendToDocument = IDS_APPEND_TO_DOCUMENT;       // "A&ppend to Document"
inline constexpr UINT kFolioCreateNewFile = IDS_FOLIO_CREATE_NEW_FILE;  // "C&reate New File"
inline constexpr UINT kFolioAppendToFile = IDS_FOLIO_APPEND_TO_FILE;    // "A&ppend to Active File"
inline constexpr UINT kBoundCreateNewFile = IDS_BOUND_CREATE_NEW_FILE;  // "C&reate New File"
inline constexpr UINT kBoundAppendToFile = IDS_BOUND_APPEND_TO_FILE;    // "A&ppend to Active File"

inline constexpr UINT kCommunicationError = IDS_COMMUNICATION_ERROR;  // "Error Communicating with QUIRA-MERVA."

}  // namespace core::strings

#endif
