#include "host/lua/output_folder.h"

namespace host {

std::optional<std::filesystem::path> pathInOutputFolder(const std::filesystem::path& folder, const std::string& path,
                                                        std::string& why)
{
    std::error_code ec;
    std::filesystem::path base = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
    if (ec || path.empty()) {
        why = "cannot write \"" + path + "\": no output folder for it";
        return std::nullopt;
    }
    std::filesystem::path wanted =
        std::filesystem::path(path).is_absolute() ? std::filesystem::path(path) : base / path;
    // Links of the parts that exist are followed, ".." of the rest is resolved.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(wanted, ec);
    // A link left (one that points nowhere yet) would be followed by the write.
    if (!ec && !std::filesystem::is_symlink(std::filesystem::symlink_status(resolved, ec))) {
        std::filesystem::path inside = resolved.lexically_relative(base);
        if (!inside.empty() && *inside.begin() != ".." && inside != ".")
            return resolved;
    }
    why = path + " is outside the output folder " + base.string();
    return std::nullopt;
}

}  // namespace host
