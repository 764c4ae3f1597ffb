// Reading a whole profile file and replacing it without a window in which a
// crash or a full disk could leave it half written: the new contents go to a
// temporary file beside it, are flushed to the disk, and only then renamed
// over the old file. On any failure the old file is untouched and the
// temporary file is removed. Temporary files a crash left behind are removed
// at the next write of the same file.
//
// Trap: a symbolic link is followed, so the file it points to is replaced and
// the link stays a link.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform::profile {

enum class ReadStatus { Read, Missing, Failed };

struct FileContents {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string error;  // set when status is Failed
};

FileContents readWholeFile(const std::filesystem::path& file);

// The steps of a replacement, in order, for fault injection.
enum class WriteStep { CreateTemporary, WriteData, Flush, Replace };

// Called before each step; returning true makes that step fail as if the disk
// had refused it (at WriteData half of the data is written first).
using WriteFaultHook = std::function<bool(WriteStep)>;

struct WriteResult {
    bool ok = false;
    std::string error;  // why it failed, naming the file
};

WriteResult replaceFileContents(const std::filesystem::path& file, std::string_view bytes,
                                const WriteFaultHook& faults = {});

}  // namespace platform::profile
