/*
 * Creates, replaces and frees texts that each live in a locked global block. Handle and pointer
 * are set and cleared together, and SharedText passes them on by move, so one object at a time
 * frees a block.
 */
#include "core/text/shared_text.h"

#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/ansi.h"
#include "platform/kernel/global_memory.h"

#include <functional>
#include <string>
#include <utility>

namespace core {

bool makeSharedText(HGLOBAL& handle, char*& text, const char* source)
{
    const int length = source ? lstrlen(source) : 0;
    HGLOBAL block = GlobalAlloc(GMEM_SHARE | GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(length) + 1);
    if (block == 0)
        return false;
    auto* locked = static_cast<char*>(GlobalLock(block));
    if (!locked) {
        GlobalFree(block);
        return false;
    }
    copyText(locked, source, length + 1);
    // Set only once nothing can fail, so a failed call leaves the caller's values alone.
    handle = block;
    text = locked;
    return true;
}

void freeSharedText(HGLOBAL& handle, char*& text)
{
    // Unlocking must come before freeing.
    if (text && handle != 0)
        GlobalUnlock(handle);
    if (handle != 0)
        GlobalFree(handle);
    handle = 0;
    text = nullptr;
}

SharedText::SharedText(SharedText&& other) noexcept
    : handle_(std::exchange(other.handle_, 0)), text_(std::exchange(other.text_, nullptr))
{}

SharedText& SharedText::operator=(SharedText&& other) noexcept
{
    // Without this test a self-move would free the text and lose it.
    if (this != &other) {
        reset();
        handle_ = std::exchange(other.handle_, 0);
        text_ = std::exchange(other.text_, nullptr);
    }
    return *this;
}

bool SharedText::replace(const char* source)
{
    // A source inside the old text must outlive freeing it.
    std::less<const char*> before;
    // The range includes the terminator, so a source pointing at the old text's end is copied too.
    // std::less also orders pointers into unrelated blocks.
    if (text_ && source && !before(source, text_) && !before(text_ + lstrlen(text_), source)) {
        const std::string copy(source);
        reset();
        return makeSharedText(handle_, text_, copy.c_str());
    }
    reset();
    return makeSharedText(handle_, text_, source);
}

}  // namespace core
