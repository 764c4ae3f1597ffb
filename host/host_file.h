// Host files and folders the command line names (scripts, preludes, the
// formatter's input and output, the machine's drive, the demo's folder): only regular files are taken, so a folder, a FIFO or a
// device such as /dev/zero is refused at once instead of read as empty or
// waited on for ever; read errors are reported, not taken as the file's end.
#pragma once

#include <optional>
#include <string>

namespace host {

// Why `path` is no regular file ("... is a folder", "... is not a regular
// file", "cannot read ...: <reason>"), or nothing when it is one. A missing
// file gives nothing when `mayBeMissing`.
std::optional<std::string> notARegularFile(const std::string& path, bool mayBeMissing = false);

// Why `path` cannot serve as a folder (a file is there, or it cannot be
// made), or nothing when it is one now: a missing folder is made.
std::optional<std::string> notAFolder(const std::string& path);

// The whole file, or nothing with `why` set.
std::optional<std::string> readRegularFile(const std::string& path, std::string& why);

}  // namespace host
