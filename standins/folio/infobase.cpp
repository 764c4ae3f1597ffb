#include "standins/folio/infobase.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/ansi/blanks.h"

#include <algorithm>
#include <cctype>

namespace standin::folio {

namespace {

std::string lowered(std::string_view text)
{
    std::string out(text);
    // Taken as unsigned char because tolower is undefined for negative values, which characters
    // above 127 can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A line may end in a carriage return: it goes with the blanks.
std::string_view trimmed(std::string_view line)
{
    return platform::ansi::trimmedRight(platform::ansi::trimmedLeft(line, platform::ansi::kSpaceAndTab), " \t\r");
}

// One header line ending at its line feed (or the end); `rest` moves past it.
std::string_view takeLine(std::string_view& rest)
{
    size_t end = rest.find('\n');
    // With no line feed, end is npos and substr takes all that is left.
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::string lineError(int number, const std::string& what) { return "line " + std::to_string(number) + ": " + what; }

}  // namespace

std::string Infobase::selectedText() const
{
    // substr throws for a start beyond the text, so a stale start gives an empty string; a length
    // that is too long is cut by substr itself.
    if (selectionStart >= text.size())
        return {};
    return text.substr(selectionStart, selectionLength);
}

void Infobase::insertAtCursor(std::string_view part)
{
    // insert throws beyond the end. With "abcd" and the cursor at 2, "XY" gives "abXYcd" and the
    // cursor at 4.
    cursor = std::min(cursor, text.size());
    text.insert(cursor, part);
    cursor += part.size();
    selectionLength = 0;
}

void Infobase::append(std::string_view part)
{
    text.append(part);
    cursor = text.size();
    selectionLength = 0;
}

void Infobase::select(size_t start, size_t length)
{
    selectionStart = std::min(start, text.size());
    // Uses the start already clamped, so the subtraction cannot wrap. In 10 characters, start 8
    // and length 5 become 8 and 2, with the cursor at 10.
    selectionLength = std::min(length, text.size() - selectionStart);
    cursor = selectionStart + selectionLength;
}

std::variant<Infobase, std::string> parseInfobase(std::string_view contents, const std::string& path)
{
    std::string_view rest = contents;
    int number = 1;
    // The match is exact apart from the line end: a trailing space or another case is refused.
    if (takeLine(rest) != kInfobaseMagic)
        return lineError(number, "an infobase file begins with \"" + std::string(kInfobaseMagic) + "\"");
    Infobase infobase;
    infobase.path = path;
    bool sawTitle = false, sawText = false;
    // Stops right after the "Text:" line, so body lines that look like headers are never parsed.
    while (!rest.empty() && !sawText) {
        ++number;
        std::string_view line = takeLine(rest);
        if (trimmed(line).empty())
            continue;
        // Splits at the first colon, so "Title: A: B" keeps "A: B" as its title.
        size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return lineError(number, "expected \"Key: value\", got \"" + std::string(line) + "\"");
        const std::string key = lowered(trimmed(line.substr(0, colon)));
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (key == "title") {
            if (value.empty() || value.size() > kMaxTitleLength)
                return lineError(number, "a title has 1 to " + std::to_string(kMaxTitleLength) + " characters");
            // A repeated Title, Access or Query line replaces the earlier one. Without an Access
            // line the infobase stays writable.
            infobase.title = value;
            sawTitle = true;
        } else if (key == "access") {
            const std::string access = lowered(value);
            if (access != "writable" && access != "read-only")
                return lineError(number, "access is \"writable\" or \"read-only\", got \"" + std::string(value) + "\"");
            infobase.writable = access == "writable";
        } else if (key == "query") {
            infobase.query = value;
        } else if (key == "text") {
            if (!value.empty())
                return lineError(number, "the text begins on the line after \"Text:\"");
            sawText = true;
        } else {
            return lineError(number, "unknown key \"" + std::string(trimmed(line.substr(0, colon))) + "\"");
        }
    }
    if (!sawTitle)
        return std::string("the infobase has no Title line");
    if (!sawText)
        return std::string("the infobase has no Text: line");
    // Copied untrimmed, with its blank lines and line ends; the cursor and selection start at 0.
    infobase.text = rest;
    return infobase;
}

std::string formatInfobase(const Infobase& infobase)
{
    std::string out(kInfobaseMagic);
    out += "\r\nTitle: " + infobase.title;
    out += std::string("\r\nAccess: ") + (infobase.writable ? "writable" : "read-only");
    if (!infobase.query.empty())
        out += "\r\nQuery: " + infobase.query;
    // Nothing is added after the text, so loading a saved file gives the same text back and
    // repeated saves do not make it grow.
    out += "\r\nText:\r\n";
    out += infobase.text;
    return out;
}

std::variant<Infobase, std::string> loadInfobase(const std::string& dosPath)
{
    // Binary mode keeps CR LF pairs as they are in the file, so positions in the text count both
    // bytes.
    crt::UniqueFile file(crt::fopen(dosPath.c_str(), "rb"));
    if (!file)
        return "cannot open " + dosPath;
    std::string contents;
    char buffer[512];
    while (size_t n = crt::fread(buffer, 1, sizeof buffer, file.get()))
        contents.append(buffer, n);
    if (crt::ferror(file.get()))
        return "cannot read " + dosPath;
    auto parsed = parseInfobase(contents, dosPath);
    if (auto* error = std::get_if<std::string>(&parsed))
        return dosPath + ": " + *error;
    return parsed;
}

std::string saveInfobase(const Infobase& infobase)
{
    const std::string contents = formatInfobase(infobase);
    crt::UniqueFile file(crt::fopen(infobase.path.c_str(), "wb"));
    if (!file)
        return "cannot write " + infobase.path;
    if (crt::fwrite(contents.data(), 1, contents.size(), file.get()) != contents.size())
        return "cannot write " + infobase.path;
    // Closed by hand because buffered bytes may only be written now, and a full disk would show up
    // here. release() gives up the handle first, so it is not closed twice.
    if (crt::fclose(file.release()) != 0)
        return "cannot write " + infobase.path;
    return {};
}

}  // namespace standin::folio
