/*
 * Judges client ID masks, and clients against them, in two separate walks that share the length
 * limit and the punctuation table. One looks at the mask alone and names the first rule it breaks;
 * the other steps through mask and client together and stops at the first place that decides. In
 * both, a null or empty mask means no restriction. Nothing is kept between calls.
 */
#include "core/dialogs/checks/client_mask.h"

#include "platform/kernel/ansi/ansi.h"

#include <cstring>

namespace core {

namespace {

// The table has sixteen entries; the slash stands in it twice.
constexpr const char kMaskPunctuation[] = "+:=?%\"'-//)(#.&,";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// strchr also finds the terminator of the table, so without the first test '\0' would count as
// punctuation.
bool isMaskPunctuation(char c) { return c != '\0' && std::strchr(kMaskPunctuation, c) != nullptr; }

int firstBrokenMaskRule(const char* mask, char* badCharacter)
{
    if (!mask || mask[0] == '\0')
        return -1;
    if (std::strlen(mask) > kMaxMaskLength)
        return kMaskTooLong;
    for (int i = 0; mask[i] != '\0'; ++i) {
        const char c = mask[i];
        if (c == ' ')
            return kMaskContainsSpace;
        if (c == '.' && i == 0)
            return kMaskFullStopFirst;
        if (c == 'B' && i == 0)
            return kMaskBlankSpecifierFirst;
        // Reading mask[i - 1] is in range, because a B at position 0 has already returned above.
        if (c == 'B' && mask[i - 1] == 'B')
            return kMaskTwoBlankSpecifiers;
        if (c != 'A' && c != 'N' && c != 'X' && c != 'B' && !isMaskPunctuation(c)) {
            if (badCharacter)
                *badCharacter = c;
            return kMaskInvalidCharacter;
        }
    }
    return -1;
}

MaskFit fitClientToMask(const char* client, char* mask)
{
    if (!mask || mask[0] == '\0')
        return MaskFit::Fits;
    if (!client)
        client = "";
    const std::size_t length = std::strlen(mask);
    if (length > kMaxMaskLength)
        return MaskFit::Unusable;
    if (std::strlen(client) != length)
        return MaskFit::DoesNotFit;
    // The length checks come first, so a mask that is too long or of another length than the
    // client is left in its original case.
    AnsiUpper(mask);
    for (std::size_t i = 0; i < length; ++i) {
        const char m = mask[i];
        const char c = client[i];
        switch (m) {
        case 'A':
            if (!IsCharAlpha(c))
                return MaskFit::DoesNotFit;
            break;
        case 'N':
            if (!isDigit(c))
                return MaskFit::DoesNotFit;
            break;
        case 'X':
            if (!IsCharAlpha(c) && !isDigit(c) && c != ' ')
                return MaskFit::DoesNotFit;
            break;
        case 'B':
            // The mask is tested before the client's character, so "NBB" is unusable with "1  "
            // and with "1 x" alike.
            if (i == 0 || mask[i - 1] == 'B')
                return MaskFit::Unusable;
            if (c != ' ')
                return MaskFit::DoesNotFit;
            break;
        default:
            if (!isMaskPunctuation(m) || (m == '.' && i == 0))
                return MaskFit::Unusable;
            if (c != m)
                return MaskFit::DoesNotFit;
            break;
        }
    }
    return MaskFit::Fits;
}

}  // namespace core
