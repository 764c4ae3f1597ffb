/*
 * Converts between the comma-separated code text and two arrays of flags, one flag per list entry.
 * Both directions go through the code arrays, so writing a parsed text puts it in list order and
 * drops unknown pieces.
 */
#include "core/dialogs/ruzaruvu/selection_text.h"

#include <cstring>
#include <string_view>

namespace core {

namespace {

constexpr const char kAny[] = "Any";

template <std::size_t N>
int codeIndex(const std::array<const char*, N>& codes, std::string_view piece)
{
    for (std::size_t i = 0; i < N; ++i)
        if (piece == codes[i])
            return static_cast<int>(i);
    return -1;
}

template <std::size_t N>
void appendCodes(std::string& text, const std::array<bool, N>& chosen, const std::array<const char*, N>& codes)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!chosen[i])
            continue;
        // The same string goes through both calls, so this comma also joins the first treatment to
        // the last history code.
        if (!text.empty())
            text += ',';
        text += codes[i];
    }
}

}  // namespace

RuzaruvuSelection negativeSelection()
{
    RuzaruvuSelection negative;
    for (int i : {4, 5, 7, 8})  // m, r, Su, v
        negative.history[i] = true;
    for (int i : {0, 9, 11, 13, 14})  // c, o, q, Vo, Vp
        negative.treatments[i] = true;
    return negative;
}

RuzaruvuSelection parseSelectionText(const char* text)
{
    RuzaruvuSelection selection;
    if (!text)
        return selection;
    const std::string_view whole(text, strnlen(text, kMaxSelectionLength));
    std::size_t start = 0;
    // For "a,cc,o" start goes 0, 2, 5 and then 7, past the size of 6, which ends the loop. An
    // empty piece matches no code.
    while (start <= whole.size()) {
        std::size_t end = whole.find(',', start);
        if (end == std::string_view::npos)
            end = whole.size();
        const std::string_view piece = whole.substr(start, end - start);
        if (const int h = codeIndex(kHistoryCodes, piece); h >= 0)
            selection.history[h] = true;
        else if (const int t = codeIndex(kTreatmentCodes, piece); t >= 0)
            selection.treatments[t] = true;
        start = end + 1;
    }
    return selection;
}

std::string selectionText(const RuzaruvuSelection& selection)
{
    std::string text;
    appendCodes(text, selection.history, kHistoryCodes);
    appendCodes(text, selection.treatments, kTreatmentCodes);
    if (text.empty())
        return kAny;
    // All 24 codes make 33 characters and 23 commas, 56 in all, so the present codes are never
    // cut.
    return text.substr(0, kMaxSelectionLength);
}

}  // namespace core
