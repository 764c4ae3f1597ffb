/*
 * Reads a script one token at a time for the preprocessor. The constructor joins continued lines
 * once, and everything after works on chars_ with the parallel lines_ for messages. next and
 * nextInLine skip blanks and then let lexToken choose a reader by the first character; they differ
 * only in whether a line end is skipped or returned. lineStartPending_ and blankSeen_ carry what
 * was skipped into the token's startsLine and spaceBefore, which the preprocessor needs to
 * recognise directives and function-like macros.
 */
#include "platform/resources/private/rc_lexer.h"

#include <cstdio>

#include "platform/resources/resource_error.h"

namespace {

// The largest 32-bit value. Digits are summed in 64 bits and checked after each one, so the sum
// cannot overflow before the check catches it.
constexpr uint64_t kNumberMax = 0xFFFFFFFFu;

bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameChar(char c) { return isNameStart(c) || isDigit(c) || c == '.'; }
bool isInlineBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v' || c == '\x1A'; }

int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string describeChar(char c)
{
    // Without the unsigned cast, a byte above 0x7F could be negative where char is signed and
    // print as 0xFFFFFFE9 instead of 0xE9.
    auto u = static_cast<unsigned char>(c);
    char shown[16];
    if (u > 0x20 && u < 0x7F)
        std::snprintf(shown, sizeof shown, "'%c'", c);
    else
        std::snprintf(shown, sizeof shown, "0x%02X", u);
    return shown;
}

}  // namespace

Lexer::Lexer(std::string_view text, std::string_view fileName) : fileName_(fileName)
{
    chars_.reserve(text.size());
    lines_.reserve(text.size());
    int line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            ++line;
            continue;
        }
        // The same joining for files with CR LF line ends, where the backslash is followed by two
        // characters.
        if (text[i] == '\\' && i + 2 < text.size() && text[i + 1] == '\r' && text[i + 2] == '\n') {
            i += 2;
            ++line;
            continue;
        }
        chars_.push_back(text[i]);
        lines_.push_back(line);
        if (text[i] == '\n')
            ++line;
    }
    lastLine_ = line;
}

void Lexer::fail(int line, std::string_view detail) const { throw ResourceError(fileName_, line, detail); }

void Lexer::skipBlanks(bool stopAtLineEnd)
{
    while (pos_ < chars_.size()) {
        char c = chars_[pos_];
        if (isInlineBlank(c)) {
            ++pos_;
        } else if (c == '\n') {
            // The line end is left unread so that nextInLine can turn it into a token.
            if (stopAtLineEnd)
                return;
            lineStartPending_ = true;
            ++pos_;
        } else if (c == '/' && at(pos_ + 1) == '/') {
            // Stops before the line end, so the next round treats it like any other and marks the
            // new line.
            while (pos_ < chars_.size() && chars_[pos_] != '\n')
                ++pos_;
        } else if (c == '/' && at(pos_ + 1) == '*') {
            size_t end = chars_.find("*/", pos_ + 2);
            if (end == std::string::npos)
                fail(lineAt(pos_), "unterminated comment");
            pos_ = end + 2;
        } else {
            return;
        }
        blankSeen_ = true;
    }
}

Token Lexer::next()
{
    blankSeen_ = false;
    skipBlanks(false);
    return lexToken();
}

Token Lexer::nextInLine()
{
    blankSeen_ = false;
    skipBlanks(true);
    // at answers '\0' past the end, so end of text falls through to lexToken, which returns its
    // end token.
    if (at(pos_) == '\n' && pos_ < chars_.size()) {
        Token end;
        end.kind = TokenKind::EndOfLine;
        end.line = lineAt(pos_);
        ++pos_;
        lineStartPending_ = true;
        return end;
    }
    return lexToken();
}

bool Lexer::skipInactiveLine()
{
    while (pos_ < chars_.size() && isInlineBlank(chars_[pos_]))
        ++pos_;
    if (at(pos_) == '#' && pos_ < chars_.size()) {
        // Set again so that the # read next has startsLine set. Skipped text is never lexed, so an
        // unclosed quote in it raises no error.
        lineStartPending_ = true;
        return true;
    }
    skipRestOfLine();
    return false;
}

void Lexer::skipRestOfLine()
{
    while (pos_ < chars_.size() && chars_[pos_] != '\n')
        ++pos_;
    if (pos_ < chars_.size())
        ++pos_;
    lineStartPending_ = true;
}

Token Lexer::lexToken()
{
    Token token;
    if (pos_ >= chars_.size()) {
        token.line = lastLine_;
        token.startsLine = lineStartPending_;
        return token;
    }
    char c = chars_[pos_];
    if (isNameStart(c))
        token = lexName();
    else if (isDigit(c))
        token = lexNumber();
    else if (c == '"')
        token = lexString();
    else
        token = lexPunct();
    // Filled in after the readers return, because each builds a new token that would overwrite
    // these flags.
    token.startsLine = lineStartPending_;
    token.spaceBefore = blankSeen_;
    lineStartPending_ = false;
    return token;
}

Token Lexer::lexName()
{
    Token token;
    token.kind = TokenKind::Name;
    token.line = lineAt(pos_);
    size_t start = pos_;
    while (pos_ < chars_.size() && isNameChar(chars_[pos_]))
        ++pos_;
    token.text = chars_.substr(start, pos_ - start);
    return token;
}

Token Lexer::lexNumber()
{
    Token token;
    token.kind = TokenKind::Number;
    token.line = lineAt(pos_);
    size_t start = pos_;
    // Letters are taken along with digits so that "12abc" is reported as one bad number instead of
    // splitting into 12 and a name.
    while (pos_ < chars_.size() && (isNameStart(chars_[pos_]) || isDigit(chars_[pos_])))
        ++pos_;
    token.text = chars_.substr(start, pos_ - start);

    std::string_view digits = token.text;
    if (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l'))
        digits.remove_suffix(1);
    unsigned base = 10;
    if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        // "0x" alone leaves no digits here and is rejected below; "0x1F" leaves "1F", which gives
        // 1 * 16 + 15 = 31.
        digits.remove_prefix(2);
    }
    if (digits.empty())
        fail(token.line, "bad number " + describeToken(token));
    uint64_t value = 0;
    for (char d : digits) {
        int digit = hexDigitValue(d);
        // hexDigitValue also accepts a to f, so the base test is what refuses "1a" as a decimal
        // number.
        if (digit < 0 || static_cast<unsigned>(digit) >= base)
            fail(token.line, "bad number " + describeToken(token));
        value = value * base + static_cast<unsigned>(digit);
        if (value > kNumberMax)
            fail(token.line, "number too large: " + describeToken(token));
    }
    token.value = static_cast<uint32_t>(value);
    return token;
}

// "" stands for one quote; \n \t \r \\ \" \ooo (octal) and \xhh are
// escapes; any other backslash is kept as written, so "C:\WINDOWS" reads as
// it looks.
Token Lexer::lexString()
{
    Token token;
    token.kind = TokenKind::String;
    token.line = lineAt(pos_);
    ++pos_;
    for (;;) {
        if (pos_ >= chars_.size() || chars_[pos_] == '\n')
            fail(token.line, "unterminated string");
        char c = chars_[pos_];
        if (c == '"') {
            // A doubled quote has to be tested before the closing one, otherwise "a""b" would end
            // after the a.
            if (at(pos_ + 1) == '"' && pos_ + 1 < chars_.size()) {
                token.text += '"';
                pos_ += 2;
                continue;
            }
            ++pos_;
            return token;
        }
        if (c != '\\') {
            token.text += c;
            ++pos_;
            continue;
        }
        char e = at(pos_ + 1);
        if (pos_ + 1 >= chars_.size())
            fail(token.line, "unterminated string");
        // Moves past the backslash and the character behind it; the cases below start after both.
        pos_ += 2;
        switch (e) {
        case 'n': token.text += '\n'; break;
        case 't': token.text += '\t'; break;
        case 'r': token.text += '\r'; break;
        case '\\': token.text += '\\'; break;
        case '"': token.text += '"'; break;
        case 'x':
        case 'X': {
            int value = 0;
            int count = 0;
            // Takes two digits at most, so \x412 is the character 0x41 followed by a plain 2. With
            // no digit the escape is kept as text.
            while (count < 2 && pos_ < chars_.size() && hexDigitValue(chars_[pos_]) >= 0) {
                value = value * 16 + hexDigitValue(chars_[pos_]);
                ++pos_;
                ++count;
            }
            if (count == 0)
                token.text += "\\x";
            else
                token.text += static_cast<char>(value);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                int value = e - '0';
                // The first digit is already in value, so up to two more follow: \101 gives 1, 8,
                // then 65. The mask below cuts \777, which is 511, to 255.
                for (int count = 1; count < 3 && pos_ < chars_.size() && chars_[pos_] >= '0' && chars_[pos_] <= '7';
                     ++count) {
                    value = value * 8 + (chars_[pos_] - '0');
                    ++pos_;
                }
                token.text += static_cast<char>(value & 0xFF);
            } else {
                token.text += '\\';
                --pos_;  // the character after the backslash is read as itself
            }
        }
    }
}

Token Lexer::lexPunct()
{
    static constexpr std::string_view kPairs[] = {"&&", "||", "==", "!=", "<=", ">=", "<<", ">>"};
    static constexpr std::string_view kSingles = ",{}()|&+-*/%~!^<>=#";
    Token token;
    token.kind = TokenKind::Punct;
    token.line = lineAt(pos_);
    // Pairs are tried before single characters, or "<<" would come out as two "<". At the last
    // character compare sees a shorter piece, which matches no pair.
    for (std::string_view pair : kPairs) {
        if (chars_.compare(pos_, 2, pair) == 0) {
            token.text = pair;
            pos_ += 2;
            return token;
        }
    }
    char c = chars_[pos_];
    if (kSingles.find(c) == std::string_view::npos)
        fail(token.line, "unexpected character " + describeChar(c));
    token.text = c;
    ++pos_;
    return token;
}
