// Line-end preparation. A file whose first 10000 characters (read as DOS
// text) hold an empty line has its line ends as the research client saves
// them, and is formatted from a temporary copy in which every line feed not
// preceded by a carriage return gets one, so each line reads back ending in
// CR LF. Any other file is formatted as it is.
#pragma once

#include "platform/kernel/crt.h"

#include <string>
#include <string_view>
#include <vector>

namespace formatter {

// Whether two line feeds in a row stand within the first 10000 characters;
// reads from the stream's current position.
bool hasEarlyEmptyLine(crt::FILE* input);

// The temporary copy, deleted when this goes, whatever happened.
class TemporaryCopy {
public:
    TemporaryCopy() = default;
    ~TemporaryCopy();
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    // Copies the input file to a new file named by the platform's
    // temporary-name service with the prefix "LF_", in TEMP's directory or,
    // when TEMP is unset or empty, in the output file's directory. Throws
    // Failure with kCannotOpen, kCopyNotCreated or kCopyWriteFailed.
    void make(const std::string& inputPath, const std::string& outputPath);
    const std::string& name() const { return name_; }
    bool made() const { return !name_.empty(); }

    // make() in steps, for a caller that reads the copy as it is made:
    // start() opens the input and creates the copy; each nextBlock() copies
    // one block of the input and hands over what it wrote (valid until the
    // next call), nothing once the input has ended; finish() copies the
    // rest and closes the copy. Each throws as make() does.
    void start(const std::string& inputPath, const std::string& outputPath);
    std::string_view nextBlock();
    void finish();

private:
    std::string name_;
    crt::UniqueFile input_;
    crt::UniqueFile copy_;
    std::vector<char> in_;
    std::vector<char> out_;
    char beforeLast_ = '\0';  // the two bytes before the one looked at
    char last_ = '\0';
    bool ended_ = false;
};

// The directory part of a DOS path ("D:\OUT\A.TXT" gives "D:\OUT", "A.TXT"
// gives ""), for the temporary-name service.
std::string directoryOf(const std::string& dosPath);

}  // namespace formatter
