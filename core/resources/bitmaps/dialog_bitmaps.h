// The twelve bitmaps 200-211 of the library's dialogs: files beside the
// library's own file on the machine's drive, named by the resource script
// (BITMAP "qvk200.bmp" ... "qvk211.bmp"). The pictures are plain 16 x 16
// squares, one colour each, until the dialogs that show them settle their
// looks.
#pragma once

#include <string_view>
#include <vector>

namespace core {

inline constexpr int kFirstDialogBitmap = 200;
inline constexpr int kDialogBitmapCount = 12;

struct BitmapFile {
    const char* name;  // as the resource script names it
    std::string_view bytes;
};

std::vector<BitmapFile> dialogBitmapFiles();

}  // namespace core
