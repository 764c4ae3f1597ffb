/*
 * Hands out memory blocks under handles, with an owner task, a size, flags and a lock count for
 * each. Freed buffers can go to a spare store, where a later allocation of the same size picks
 * them up. The handle and the machine's count of global blocks are taken and given back together
 * with the block, so code that removes a block has to do all three. The functions at the end pass
 * each call to the current machine.
 */
#include "platform/kernel/global_memory.h"

#include "platform/kernel/machine.h"

#include <cstring>

namespace platform {

namespace {

// A block's bytes, filled once: zeros when asked for, otherwise 0xCC, so code
// that assumes zeros fails the same way on every run.
std::unique_ptr<uint8_t[]> freshBytes(DWORD bytes, UINT flags)
{
    size_t n = bytes ? bytes : 1;
    std::unique_ptr<uint8_t[]> data(new uint8_t[n]);
    std::memset(data.get(), (flags & GMEM_ZEROINIT) ? 0 : 0xCC, n);
    return data;
}

}  // namespace

GlobalMemory::~GlobalMemory() = default;

HGLOBAL GlobalMemory::alloc(UINT flags, DWORD bytes)
{
    // Tested before anything is taken, so a refused allocation leaves no handle and no count
    // behind.
    if (machine_.faults().takeGlobalAllocation())
        return 0;
    Block b;
    b.data = reuse(bytes, flags);
    b.size = bytes;
    b.flags = flags;
    Task* t = Task::current();
    b.owner = t ? t->handle() : 0;
    HGLOBAL h = machine_.handles().allocate();
    blocks_.emplace(h, std::move(b));
    machine_.accounting().add(Counted::Global);
    return h;
}

HGLOBAL GlobalMemory::realloc(HGLOBAL h, DWORD bytes, UINT flags)
{
    auto it = blocks_.find(h);
    if (it == blocks_.end())
        return 0;
    Block& b = it->second;
    if (flags & GMEM_MODIFY) {
        b.flags =
            static_cast<UINT>((b.flags & ~(GMEM_DISCARDABLE | GMEM_SHARE)) | (flags & (GMEM_DISCARDABLE | GMEM_SHARE)));
        return h;
    }
    if (machine_.faults().takeGlobalAllocation())
        return 0;
    // A resize moves the data to a new buffer even when shrinking, so pointers from an earlier
    // lock end here, while the handle and lock count stay. Growing 10 bytes to 16 copies 10 and
    // leaves 6 as freshBytes filled them.
    auto data = freshBytes(bytes, flags);
    std::memcpy(data.get(), b.data.get(), std::min(bytes, b.size));
    b.data = std::move(data);
    b.size = bytes;
    return h;
}

HGLOBAL GlobalMemory::free(HGLOBAL h)
{
    auto it = blocks_.find(h);
    if (it == blocks_.end())
        return h;
    keep(std::move(it->second.data), it->second.size);
    blocks_.erase(it);
    machine_.handles().release(h);
    machine_.accounting().remove(Counted::Global);
    return 0;
}

std::unique_ptr<uint8_t[]> GlobalMemory::reuse(DWORD bytes, UINT flags)
{
    auto it = spare_.find(bytes);
    // Sizes must match exactly. A spare buffer still holds its former block's bytes, so a request
    // for zeros gets fresh ones.
    if (it == spare_.end() || (flags & GMEM_ZEROINIT))
        return freshBytes(bytes, flags);
    auto data = std::move(it->second);
    spare_.erase(it);
    spareBytes_ -= bytes;
    return data;
}

void GlobalMemory::keep(std::unique_ptr<uint8_t[]> data, DWORD bytes)
{
    constexpr size_t kSpareLimit = 1u << 20;
    // With 1000000 bytes kept, a block of 60000 would pass the limit of 1048576, so its buffer is
    // freed when the parameter goes.
    if (bytes == 0 || spareBytes_ + bytes > kSpareLimit)
        return;
    spareBytes_ += bytes;
    spare_.emplace(bytes, std::move(data));
}

void* GlobalMemory::lock(HGLOBAL h)
{
    auto it = blocks_.find(h);
    if (it == blocks_.end())
        return nullptr;
    ++it->second.locks;
    return it->second.data.get();
}

BOOL GlobalMemory::unlock(HGLOBAL h)
{
    auto it = blocks_.find(h);
    if (it == blocks_.end() || it->second.locks == 0)
        return FALSE;
    // After two locks the first unlock gives TRUE and the second FALSE.
    return --it->second.locks > 0 ? TRUE : FALSE;
}

DWORD GlobalMemory::size(HGLOBAL h) const
{
    auto it = blocks_.find(h);
    return it == blocks_.end() ? 0 : it->second.size;
}

UINT GlobalMemory::flags(HGLOBAL h) const
{
    auto it = blocks_.find(h);
    if (it == blocks_.end())
        return 0;
    return static_cast<UINT>((it->second.flags & (GMEM_DISCARDABLE | GMEM_SHARE)) | (it->second.locks & 0xFF));
}

HGLOBAL GlobalMemory::handleOf(const void* p) const
{
    for (auto& [h, b] : blocks_) {
        auto* base = b.data.get();
        // Pointers into the middle of a block count too; an empty block answers for its one byte.
        if (p >= base && p < base + (b.size ? b.size : 1))
            return h;
    }
    return 0;
}

void GlobalMemory::freeOwnedBy(HTASK task)
{
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        // Shared blocks outlive their task. Buffers are freed here, not kept as spares.
        if (it->second.owner == task && !(it->second.flags & GMEM_SHARE)) {
            machine_.handles().release(it->first);
            machine_.accounting().remove(Counted::Global);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform

using platform::Machine;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) { return Machine::current().memory().alloc(flags, bytes); }
HGLOBAL GlobalReAlloc(HGLOBAL h, DWORD bytes, UINT flags)
{
    return Machine::current().memory().realloc(h, bytes, flags);
}
HGLOBAL GlobalFree(HGLOBAL h) { return Machine::current().memory().free(h); }
void* GlobalLock(HGLOBAL h) { return Machine::current().memory().lock(h); }
BOOL GlobalUnlock(HGLOBAL h) { return Machine::current().memory().unlock(h); }
DWORD GlobalSize(HGLOBAL h) { return Machine::current().memory().size(h); }
UINT GlobalFlags(HGLOBAL h) { return Machine::current().memory().flags(h); }
HGLOBAL GlobalHandle(const void* p) { return Machine::current().memory().handleOf(p); }
