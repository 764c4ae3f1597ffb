// Where a script may write host files (Screenshot, DesktopScreenshot): only
// inside the run's output folder (`tessaline run --out DIR`, else the
// script's own folder). A relative path is taken in that folder; a path
// that leads out of it (an absolute path elsewhere, "..", a link that points
// out) is refused, so a script cannot overwrite the host's files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host {

// The host path to write, or nothing with `why` set ("PATH is outside the
// output folder DIR").
std::optional<std::filesystem::path> pathInOutputFolder(const std::filesystem::path& folder, const std::string& path,
                                                        std::string& why);

}  // namespace host
