#include "core/session/request_text.h"

#include "core/resources/string_ids.h"
#include "platform/kernel/ansi/ansi.h"

namespace core {

namespace {

bool isTrailingPunctuation(char c) { return c == ',' || c == '.' || c == ';' || c == ':' || c == ' '; }

// Characters the research client cannot take as typed input.
bool isUnusableControl(char c) { return c == 7 || c == 9 || c == 10 || c == 11 || c == 12 || c == 13; }

// Line feeds become blanks, carriage returns go; returns the new length.
int flattenLines(char* text)
{
    // The write index never passes the read index, so the text can be its own target.
    int out = 0;
    for (int in = 0; text[in] != '\0'; ++in) {
        if (text[in] == '\r')
            continue;
        text[out++] = text[in] == '\n' ? ' ' : text[in];
    }
    text[out] = '\0';
    return out;
}

}  // namespace

RequestOutcome normaliseRequestText(char* text)
{
    if (!text || text[0] == '\0')
        return RequestOutcome::NoneSelected;
    // The cut comes before flattening, so carriage returns count: 300 characters with 10 of them
    // among the first 255 leave at most 245.
    if (lstrlen(text) > kMaxRequestLength)
        text[kMaxRequestLength] = '\0';
    int length = flattenLines(text);
    // Needs the flattened text: "Jones.\r\n" has become "Jones. " and now loses the blank, then
    // the full stop.
    while (length > 0 && isTrailingPunctuation(text[length - 1]))
        text[--length] = '\0';
    // A text refused here is already cut, flattened and trimmed, but not upper-cased.
    for (int i = 0; i < length; ++i)
        if (isUnusableControl(text[i]))
            return RequestOutcome::InvalidSelection;
    AnsiUpper(text);
    return RequestOutcome::Kept;
}

UINT replacementStringId(RequestOutcome outcome)
{
    switch (outcome) {
    case RequestOutcome::NoneSelected: return strings::kNoneSelected;
    case RequestOutcome::InvalidSelection: return strings::kInvalidSelection;
    case RequestOutcome::Kept: break;
    }
    return 0;
}

}  // namespace core
