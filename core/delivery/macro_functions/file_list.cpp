#include "core/delivery/macro_functions/file_list.h"

#include "core/text/text_helpers.h"
#include "platform/kernel/kernel.h"

#include <cstring>

namespace core::macro {

namespace {

constexpr UINT kListFlags = GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE;
constexpr DWORD kCountBytes = sizeof(uint16_t);

// The block locked for one look or change, unlocked when this goes.
class LockedList {
public:
    explicit LockedList(HGLOBAL handle)
        : handle_(handle), bytes_(static_cast<char*>(handle ? GlobalLock(handle) : nullptr))
    {}
    ~LockedList()
    {
        if (bytes_)
            GlobalUnlock(handle_);
    }
    LockedList(const LockedList&) = delete;
    LockedList& operator=(const LockedList&) = delete;

    char* bytes() const { return bytes_; }
    DWORD size() const { return bytes_ ? GlobalSize(handle_) : 0; }

    // Needs a non-null bytes(); callers check that first.
    uint16_t count() const
    {
        uint16_t n = 0;
        std::memcpy(&n, bytes_, sizeof n);
        return n;
    }
    void setCount(uint16_t n) { std::memcpy(bytes_, &n, sizeof n); }

    // The offset just after the NUL of the text at `at`; `size()` when the
    // text runs to the end of the block.
    DWORD after(DWORD at) const
    {
        const DWORD end = size();
        while (at < end && bytes_[at] != '\0')
            ++at;
        return at < end ? at + 1 : end;
    }
    // The offset where the next name goes: after the directory and every name.
    DWORD end() const
    {
        // GlobalSize may report more than was asked for, so the end is found by walking the texts.
        // With "C:\" and "A.TXT" the directory starts at 2, the name at 6, and the next name goes
        // to 12.
        DWORD at = after(kCountBytes);
        for (uint16_t i = 0; i < count(); ++i)
            at = after(at);
        return at;
    }

private:
    HGLOBAL handle_;
    char* bytes_;
};

}  // namespace

void FileList::release()
{
    if (handle_ != 0)
        GlobalFree(handle_);
    handle_ = 0;
}

ListGrowth FileList::add(const char* directory, const char* name)
{
    const DWORD nameBytes = static_cast<DWORD>(std::strlen(name ? name : "")) + 1;
    if (handle_ == 0) {
        const DWORD directoryBytes = static_cast<DWORD>(std::strlen(directory ? directory : "")) + 1;
        const HGLOBAL block = GlobalAlloc(kListFlags, kCountBytes + directoryBytes + nameBytes);
        if (block == 0)
            return ListGrowth::OutOfMemory;
        LockedList list(block);
        if (!list.bytes()) {
            GlobalFree(block);
            return ListGrowth::OutOfMemory;
        }
        std::memcpy(list.bytes() + kCountBytes, directory ? directory : "", directoryBytes);
        std::memcpy(list.bytes() + kCountBytes + directoryBytes, name ? name : "", nameBytes);
        list.setCount(1);
        // Stored only once the block is filled, so a failure above leaves no list behind.
        handle_ = block;
        return ListGrowth::Added;
    }
    DWORD at = 0;
    {
        LockedList list(handle_);
        if (!list.bytes())
            return ListGrowth::OutOfMemory;
        at = list.end();
    }
    // A movable block moves while it grows, so it is unlocked for that.
    const HGLOBAL grown = GlobalReAlloc(handle_, at + nameBytes, GMEM_MOVEABLE | GMEM_ZEROINIT);
    // A failed GlobalReAlloc leaves the old block valid, and handle_ still refers to it.
    if (grown == 0)
        return ListGrowth::OutOfMemory;
    // Growing may return a different handle, so it is stored before anything else can fail.
    handle_ = grown;
    LockedList list(handle_);
    // The count is still the old one here, so the added bytes are not yet part of the list.
    if (!list.bytes())
        return ListGrowth::OutOfMemory;
    std::memcpy(list.bytes() + at, name ? name : "", nameBytes);
    list.setCount(static_cast<uint16_t>(list.count() + 1));
    return ListGrowth::Added;
}

uint16_t FileList::count() const
{
    LockedList list(handle_);
    return list.bytes() ? list.count() : 0;
}

bool FileList::fullPath(int n, char* dest, int size) const
{
    LockedList list(handle_);
    if (!list.bytes() || n < 1 || n > list.count())
        return false;
    // Starts at name 1, just past the directory; n = 3 then steps over two names.
    DWORD name = list.after(kCountBytes);
    for (int i = 1; i < n; ++i)
        name = list.after(name);
    if (name >= list.size())
        return false;
    copyText(dest, list.bytes() + kCountBytes, size);
    appendText(dest, list.bytes() + name, size);
    return true;
}

}  // namespace core::macro
