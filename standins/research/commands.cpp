/*
 * Turns the text of one DDE execute into a ClientCommand, or into a sentence saying why it is
 * refused. Checks run from the outside in: length and characters, then brackets, then the name,
 * then that command's arguments. It only parses; it signs nobody on and types no entry.
 */
#include "standins/research/commands.h"

#include "standins/research/online_service.h"

#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/ansi/blanks.h"

#include <cctype>

namespace standin::research {

namespace {

std::string trim(std::string_view s) { return std::string(platform::ansi::trimmed(s, " \r\n")); }

}  // namespace

std::variant<ClientCommand, std::string> parseCommand(std::string_view raw)
{
    // Text after the first NUL is ignored; without a NUL, find gives npos and the whole text is
    // taken.
    std::string_view text = raw.substr(0, raw.find('\0'));
    // Measured before trimming, so surrounding blanks count towards the 512.
    if (text.size() > kMaxCommandLength)
        return std::string("the command is longer than 512 characters");
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n')
            return std::string("the command holds a control character");
    std::string t = trim(text);
    if (t.size() < 4 || t.front() != '[' || t.back() != ']')
        return std::string("a command is written [NAME(arguments)]");
    size_t open = t.find('(');
    // The first "(" and the last ")" enclose the arguments, which may therefore hold parentheses
    // themselves. These checks also keep the substr lengths below from wrapping: "[CLIENT(x)]" has
    // size 11 and open 7, leaving 11 - 7 - 3 = 1 character.
    if (open == std::string::npos || t[t.size() - 2] != ')')
        return std::string("a command is written [NAME(arguments)]");
    std::string name = platform::ansi::toUpperCopy(trim(std::string_view(t).substr(1, open - 1)));
    std::string args = t.substr(open + 1, t.size() - open - 3);
    // "[SIGNOFF()][CLIENT(x)]" passes the bracket checks as one command with the arguments
    // ")][CLIENT(x", and is caught here.
    if (args.find("][") != std::string::npos)
        return std::string("one command at a time");

    ClientCommand cmd;
    if (name == "SIGNOFF") {
        if (!trim(args).empty())
            return std::string("SIGNOFF takes no arguments");
        cmd.kind = ClientCommand::Kind::SignOff;
    } else if (name == "SIGNON") {
        // Only the first comma separates; later ones belong to the client.
        size_t comma = args.find(',');
        if (comma == std::string::npos)
            return std::string("SIGNON takes a logon ID and a client: [SIGNON(id,client)]");
        std::string id = trim(args.substr(0, comma));
        std::string client = trim(args.substr(comma + 1));
        if (id.size() > kMaxLogonIdLength || id.find(' ') != std::string::npos)
            return std::string("a logon ID has at most 7 letters and digits");
        if (client.size() > OnlineService::kMaxClientLength)
            return std::string("a client identifier has at most 32 characters");
        cmd.kind = ClientCommand::Kind::SignOn;
        cmd.arguments = {id, client};
    } else if (name == "CLIENT") {
        std::string client = trim(args);
        if (client.size() > OnlineService::kMaxClientLength)
            return std::string("a client identifier has at most 32 characters");
        cmd.kind = ClientCommand::Kind::Client;
        cmd.arguments = {client};
    } else if (name == "EXECUTE") {
        cmd.kind = ClientCommand::Kind::Execute;
        size_t start = 0;
        // Entries keep their blanks, and empty ones count: "a;;b" gives three entries, "EXECUTE()"
        // a single empty one.
        for (;;) {
            size_t semi = args.find(';', start);
            std::string entry = args.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
            if (entry.size() > kMaxEntryLength)
                return std::string("an entry is longer than 256 characters");
            cmd.arguments.push_back(entry);
            if (semi == std::string::npos)
                break;
            start = semi + 1;
        }
    } else {
        return "unknown command " + (name.empty() ? std::string("(no name)") : name.substr(0, 20));
    }
    return cmd;
}

}  // namespace standin::research
