/*
 * Turns a query file into a search, in place. The entry point takes two paths from the command
 * line, waits on a timer, then passes them to a step that reads both files, has the first line of
 * the query translated and writes the result over the input. The translation itself works on
 * strings alone, and the flags it returns decide whether the input is rewritten and whether the
 * tags surround the search.
 */
#include "standins/translator/translator.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"
#include "platform/kernel/ansi/blanks.h"

#include <cctype>
#include <map>
#include <sstream>
#include <vector>

namespace standin::translator {

namespace {

std::string upper(std::string s)
{
    // toupper is defined for unsigned char values and EOF, so a char above 127 must not reach it
    // as a negative number.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string trimmed(std::string_view s) { return std::string(platform::ansi::trimmed(s, " \t\r")); }

// The whole file, or nothing when it cannot be read.
bool readFile(const char* path, std::string& out)
{
    crt::UniqueFile f(crt::fopen(path, "rb"));
    if (!f)
        return false;
    char block[512];
    size_t n = 0;
    while ((n = crt::fread(block, 1, sizeof block, f.get())) > 0)
        out.append(block, n);
    return true;
}

// Both files are read before the input is opened for writing, because "wb" empties it at once. For
// the same reason the write flag is tested before that fopen.
void translateFiles(const std::string& input, const std::string& table)
{
    std::string query, rules;
    if (!readFile(input.c_str(), query) || !readFile(table.c_str(), rules))
        return;
    query = query.substr(0, query.find('\n'));
    const Translation t = translateQuery(query, rules);
    if (!t.write)
        return;
    crt::UniqueFile out(crt::fopen(input.c_str(), "wb"));
    if (!out)
        return;
    const std::string text = t.tags ? "<search>\r\n" + t.search + "\r\n</search>\r\n" : t.search;
    crt::fwrite(text.data(), 1, text.size(), out.get());
}

int translatorMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    // The arguments are split at blanks, so neither path can contain one.
    std::istringstream words(commandLine ? commandLine : "");
    std::string input, table;
    words >> input >> table;
    // A moment of work with the messages flowing, as a program does.
    // A timer without a window gets its id from the system.
    if (const UINT timer = SetTimer(0, 0, kWorkingMs, nullptr); timer != 0) {
        MSG msg;
        // The timer's own message ends the wait without being dispatched. WM_QUIT ends it too, and
        // the translation still follows.
        while (GetMessage(&msg, 0, 0, 0) && !(msg.message == WM_TIMER && msg.hwnd == 0 && msg.wParam == timer))
            DispatchMessage(&msg);
        KillTimer(0, timer);
    }
    if (!input.empty() && !table.empty())
        translateFiles(input, table);
    return 0;
}

}  // namespace

Translation translateQuery(const std::string& query, const std::string& table)
{
    Translation t;
    std::map<std::string, std::string> rules;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line == "@plain") {
            t.tags = false;
            continue;
        }
        if (line == "@nothing") {
            t.write = false;
            continue;
        }
        // The first '=' divides the rule, so "a=b=c" maps A to "b=c". A line that starts with '='
        // is ignored, and a later rule for the same word replaces the earlier one.
        if (const auto eq = line.find('='); eq != std::string::npos && eq > 0)
            rules[upper(trimmed(line.substr(0, eq)))] = trimmed(line.substr(eq + 1));
    }
    std::istringstream words(query);
    for (std::string word; words >> word;) {
        const auto rule = rules.find(upper(word));
        // The right-hand side goes out exactly as the table spells it; only words without a rule
        // are upper-cased.
        const std::string to = rule != rules.end() ? rule->second : upper(word);
        if (to.empty())
            continue;
        if (!t.search.empty())
            t.search += ' ';
        t.search += to;
    }
    return t;
}

const platform::Image& translatorImage()
{
    static const platform::Image image = [] {
        platform::Image i = platform::programImage("TRANSLAT", kModuleName);
        i.winMain = translatorMain;
        return i;
    }();
    return image;
}

platform::Manifest translatorManifest() { return platform::moduleManifest(kProgramPath, translatorImage()); }

}  // namespace standin::translator
