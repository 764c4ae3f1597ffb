// Variable texts of a session in shareable memory: each text is its own
// shareable, moveable, zero-filled global block sized to the text plus its
// terminator, locked for as long as it lives. A text exists when its pointer
// is not null.
#pragma once

#include "platform/kernel/types.h"

namespace core {

// Allocates the block for `text` (null reads as empty), locks it and copies
// the text in. On failure returns false, allocates nothing and leaves both
// out-parameters as they were; callers free a text they replace first.
bool makeSharedText(HGLOBAL& handle, char*& text, const char* source);

// Unlocks the block (when the pointer is set), frees it and clears both.
void freeSharedText(HGLOBAL& handle, char*& text);

// One shared text owned by an object, for code that keeps its texts outside
// a global block: freed when replaced and when the owner goes.
class SharedText {
public:
    SharedText() = default;
    ~SharedText() { freeSharedText(handle_, text_); }
    SharedText(const SharedText&) = delete;
    SharedText& operator=(const SharedText&) = delete;
    SharedText(SharedText&& other) noexcept;
    SharedText& operator=(SharedText&& other) noexcept;

    // Frees the old text, then makes the new one; false (and no text) when
    // the block cannot be had.
    bool replace(const char* source);
    void reset() { freeSharedText(handle_, text_); }

    bool exists() const { return text_ != nullptr; }
    const char* text() const { return text_; }
    char* text() { return text_; }
    HGLOBAL handle() const { return handle_; }

private:
    HGLOBAL handle_ = 0;
    char* text_ = nullptr;
};

}  // namespace core
