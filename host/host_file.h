// Host files the command line names (scripts, preludes, the formatter's
// input and output): only regular files are taken, so a folder, a FIFO or a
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

// The whole file, or nothing with `why` set.
std::optional<std::string> readRegularFile(const std::string& path, std::string& why);

}  // namespace host
