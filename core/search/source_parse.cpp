/*
 * Splits a source at its first semicolon, cuts and strips each part, and joins them again through
 * a string resource. The block is written only after both parts have proved non-empty, so a
 * refused source leaves it untouched. Failures share one helper that reports in the status line
 * and leaves the focus alone.
 */
#include "core/search/source_parse.h"

#include "core/search/private/bounded_text.h"
#include "platform/kernel/ansi/blanks.h"

namespace core::search {

namespace {

// Each part is cut before stripping, as the dialog's part buffers hold it.
constexpr std::size_t kSourcePartChars = 29;

SearchStepResult missing(uint16_t messageId)
{
    return SearchStepResult::fail({messageId, NoticePlace::StatusLine, kNoFocusChange});
}

}  // namespace

SearchStepResult parseSource(std::string_view sourceText, const StringResources& strings, SearchRequestBlock& block)
{
    const std::size_t semicolon = sourceText.find(';');
    if (semicolon == std::string_view::npos) {
        return missing(string_id::kProvideFile);
    }
    if (semicolon == 0) {
        return missing(string_id::kProvideLibrary);
    }
    const std::string_view library =
        platform::ansi::trimmed(detail::readField(sourceText.substr(0, semicolon), kSourcePartChars));
    const std::string_view files =
        platform::ansi::trimmed(detail::readField(sourceText.substr(semicolon + 1), kSourcePartChars));
    // Blanks alone get past the position test and show up as empty only after stripping, as in "
    // ;FILE".
    if (library.empty()) {
        return missing(string_id::kProvideLibrary);
    }
    if (files.empty()) {
        return missing(string_id::kProvideFile);
    }
    const std::string source =
        detail::fillTemplate(strings.load(string_id::kSourceTemplate), {library, files}, kSourceBytes);
    detail::copyToBuffer(block.source, kSourceBytes, source);
    return SearchStepResult::pass();
}

}  // namespace core::search
