// The file list of DGETFILES: one movable global block, or none. Its
// layout is a 16-bit count, the directory text (ending in a backslash) with
// its NUL, then each file name with its NUL, in the order found.
//
// The block is shareable, so it belongs to the library and not to the task
// of the macro that listed the files: it stays valid when that program
// ends, and only the library frees it (a new list, a negative
// DGETFILENAMES, or the library's exit).
#pragma once

#include "platform/kernel/types.h"

#include <cstdint>

namespace core::macro {

enum class ListGrowth { Added, OutOfMemory };

class FileList {
public:
    FileList() = default;
    FileList(const FileList&) = delete;
    FileList& operator=(const FileList&) = delete;

    // Frees the block; no list exists afterwards.
    void release();

    // Adds one name; the first name makes the block with the count and the
    // directory. OutOfMemory (the block cannot grow or be locked) leaves
    // the list as it was before the call.
    ListGrowth add(const char* directory, const char* name);

    bool exists() const { return handle_ != 0; }
    HGLOBAL handle() const { return handle_; }
    // The stored count, 0 without a list.
    uint16_t count() const;

    // The directory followed by the n-th name (1 = first), at most size-1
    // characters; false (and dest untouched) when there is no such name.
    bool fullPath(int n, char* dest, int size) const;

private:
    HGLOBAL handle_ = 0;
};

}  // namespace core::macro
