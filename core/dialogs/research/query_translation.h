// The Update Infobase form's queries: the recorded Folio VIEWS queries of
// the infobase, newest first, each translated into a service Boolean search
// by the outside translator TRANSLAT.EXE (module "Translator") when its row
// is first selected. The query goes to the translator in the Windows
// directory's quira-vk.txt (the query and a line feed) and the result comes
// back in the same file ("<search>" CR LF, the search, CR LF, "</search>",
// within the first 128 bytes).
#pragma once

#include "core/resources/string_ids.h"
#include "core/session/library_state.h"

#include <optional>
#include <string>
#include <vector>

namespace core::research {

inline constexpr UINT kProductStatus = IDS_PRODUCT_STATUS;                       // "QUIRA®-MERVA® Tessaline(TM)"
inline constexpr UINT kTranslationNotAvailable = IDS_TRANSLATION_NOT_AVAILABLE;  // "Translation not Available."
inline constexpr const char kTranslatedSearchLabel[] = "&Translated QUIRA-MERVA Search:";
inline constexpr const char kCannotWriteInput[] = "Cannot open quira-vk.txt for write!";
inline constexpr const char kCannotRunTranslator[] = "Cannot run TRANSLAT.EXE!";
inline constexpr const char kTranslatorModule[] = "Translator";
// The not-available marker of a row.
inline constexpr const char kNotAvailable[] = " ";
// An outside program that never lets go of the file, or never ends, would
// keep the research dialog waiting for ever: each wait gives up after this
// much (virtual) time, and the translation is then not available.
inline constexpr DWORD kTranslatorPatienceMs = 60000;

// The infobase's title and source from the update request text "TITLE|SOURCE"
// (a text without "|" is all title).
struct UpdateRequest {
    std::string title;
    std::string source;
};
UpdateRequest splitUpdateRequest(const char* requestText);

// The recorded queries of the infobase titled `title` in file order (grave
// accents turned into "["), and its table: the infobase's own .xlt when it
// exists, else translat.xlt in the Windows directory.
struct RecordedQueries {
    std::vector<std::string> queries;
    std::string tablePath;
    std::string inputPath;
};
RecordedQueries readRecordedQueries(const std::string& title);

// Runs the translator on `query`; the translation, or nothing (after the
// messages of the two failures that have one, owned by `owner`).
std::optional<std::string> runTranslator(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, HWND owner,
                                         const std::string& query, const RecordedQueries& files);

// The search of a translator's result (at most its first 128 bytes), or
// nothing when the tags are missing, out of order or too close together.
std::optional<std::string> searchOfResult(std::string_view bytes);

}  // namespace core::research
