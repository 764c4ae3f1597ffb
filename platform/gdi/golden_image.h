// Golden images: a test draws something and compares it with a reference
// PNG kept in the source tree.
//
// A missing reference is written from what the test drew, and the
// comparison fails until someone has looked at the new file and committed
// it. A mismatch writes <name>-ACTUAL.png beside the reference, so the two
// can be put side by side; a later match removes that file again.
//
// Text pixels come from FreeType's hinting of the DejaVu faces, so
// references hold for the FreeType and DejaVu of the Debian release the
// build targets; another release may need the references redrawn (and
// looked at again).
#pragma once

#include "platform/gdi/surface.h"

#include <filesystem>
#include <string>

namespace platform::gdi {

struct GoldenResult {
    bool matches = false;
    std::string message;  // what happened and which files were written
};

GoldenResult compareWithGolden(const Surface& actual, const std::filesystem::path& reference);

// <name>-ACTUAL.png beside the reference.
std::filesystem::path actualPathFor(const std::filesystem::path& reference);

// A path in the source tree: the tests' TESSALINE_SOURCE_DIR, else the
// tree this file was compiled in.
std::filesystem::path sourceTreePath(const std::filesystem::path& relative);

}  // namespace platform::gdi
