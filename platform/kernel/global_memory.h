// Global memory: GlobalAlloc and friends on the machine, counted, with the
// failure of the n-th allocation injectable (Faults).
#pragma once

#include "platform/kernel/types.h"

#include <map>
#include <memory>

namespace platform {

class Machine;

class GlobalMemory {
public:
    explicit GlobalMemory(Machine& machine) : machine_(machine) {}
    ~GlobalMemory();

    HGLOBAL alloc(UINT flags, DWORD bytes);
    HGLOBAL realloc(HGLOBAL h, DWORD bytes, UINT flags);
    HGLOBAL free(HGLOBAL h);  // 0 on success, h on failure
    void* lock(HGLOBAL h);
    BOOL unlock(HGLOBAL h);
    DWORD size(HGLOBAL h) const;
    UINT flags(HGLOBAL h) const;
    HGLOBAL handleOf(const void* p) const;
    bool isValid(HGLOBAL h) const { return blocks_.count(h) != 0; }
    // Win16 frees a task's blocks when it ends, except shared ones.
    void freeOwnedBy(HTASK task);

private:
    struct Block {
        std::unique_ptr<uint8_t[]> data;
        DWORD size = 0;
        UINT flags = 0;
        int locks = 0;
        HTASK owner = 0;
    };
    // Bytes of freed blocks, kept for the next allocation of the same size
    // that needs no zeros: its contents are whatever the last owner left, as
    // on a real machine (and as repeatable, since every run is).
    std::unique_ptr<uint8_t[]> reuse(DWORD bytes, UINT flags);
    void keep(std::unique_ptr<uint8_t[]> data, DWORD bytes);

    Machine& machine_;
    std::map<HGLOBAL, Block> blocks_;
    std::multimap<DWORD, std::unique_ptr<uint8_t[]>> spare_;
    size_t spareBytes_ = 0;
};

}  // namespace platform

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_NOCOMPACT = 0x0010;
constexpr UINT GMEM_NODISCARD = 0x0020;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_MODIFY = 0x0080;
constexpr UINT GMEM_DISCARDABLE = 0x0100;
constexpr UINT GMEM_NOT_BANKED = 0x1000;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GMEM_NOTIFY = 0x4000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
HGLOBAL GlobalReAlloc(HGLOBAL h, DWORD bytes, UINT flags);
HGLOBAL GlobalFree(HGLOBAL h);
void* GlobalLock(HGLOBAL h);
BOOL GlobalUnlock(HGLOBAL h);
DWORD GlobalSize(HGLOBAL h);
UINT GlobalFlags(HGLOBAL h);
// Win16 takes a selector; a far pointer stands in for it here.
HGLOBAL GlobalHandle(const void* p);
