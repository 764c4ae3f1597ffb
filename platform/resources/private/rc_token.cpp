/*
 * Matches keywords and words tokens for error messages: strings get their quotes back, and all
 * spellings pass through cut, which limits their length.
 */
#include "platform/resources/private/rc_token.h"

#include "platform/resources/resource_id.h"

namespace {

constexpr size_t kShownSpellingMax = 40;

// Cut to a readable length, with control characters (a NUL in a string)
// shown as \xNN.
std::string cut(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (size_t i = 0; i < text.size() && i < kShownSpellingMax; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // Each half of the byte picks one hex digit, so a tab becomes \x09. Bytes from 0x80 up are
        // kept as they are.
        if (c < 0x20 || c == 0x7F) {
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 0xF];
        } else {
            shown += static_cast<char>(c);
        }
    }
    // A text of exactly 40 characters is shown whole; an escaped one counts once, though it prints
    // as four.
    if (text.size() > kShownSpellingMax)
        shown += "...";
    return shown;
}

}  // namespace

bool Token::isKeyword(std::string_view keyword) const
{
    return kind == TokenKind::Name && equalsIgnoringCase(text, keyword);
}

std::string describeToken(const Token& token)
{
    switch (token.kind) {
    case TokenKind::End: return "end of file";
    case TokenKind::EndOfLine: return "end of line";
    case TokenKind::String: return "\"" + cut(token.text) + "\"";
    case TokenKind::Name:
    case TokenKind::Number:
    case TokenKind::Punct: return cut(token.text);
    }
    return "?";
}
