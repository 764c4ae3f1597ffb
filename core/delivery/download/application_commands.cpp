#include "core/delivery/download/application_commands.h"

#include <algorithm>

namespace core::delivery {

namespace {

// Characters DOS keeps out of file names; here they would also be the
// macro languages' own punctuation.
constexpr std::string_view kForbidden = "\"[]|<>*?;,=+/";

}  // namespace

bool safeInCommand(std::string_view path)
{
    return std::none_of(path.begin(), path.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || kForbidden.find(c) != std::string_view::npos;
    });
}

std::optional<std::string> formatOpenCommand(std::string_view commandTemplate, std::string_view path,
                                             std::size_t bufferBytes)
{
    const size_t at = commandTemplate.find("%s");
    if (at == std::string_view::npos || !safeInCommand(path))
        return std::nullopt;
    std::string command(commandTemplate.substr(0, at));
    command += path;
    command += commandTemplate.substr(at + 2);
    if (command.size() + 1 > bufferBytes)
        return std::nullopt;
    return command;
}

}  // namespace core::delivery
