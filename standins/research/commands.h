// The research client's DDE commands: "[SIGNON(id,client)]", "[SIGNOFF()]",
// "[CLIENT(x)]" and "[EXECUTE(a;b;...)]", whose entries are typed as if by
// the user. One command per execute; names without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace standin::research {

constexpr size_t kMaxCommandLength = 512;
constexpr size_t kMaxEntryLength = 256;
constexpr size_t kMaxLogonIdLength = 7;

struct ClientCommand {
    enum class Kind { SignOn, SignOff, Client, Execute };
    Kind kind = Kind::SignOff;
    // SignOn: logon ID and client; Client: the client; Execute: the entries.
    std::vector<std::string> arguments;
};

// The command, or the reason it is refused.
std::variant<ClientCommand, std::string> parseCommand(std::string_view text);

}  // namespace standin::research
