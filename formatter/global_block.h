// A fixed global memory block, locked for its whole life; the line tables
// live in these so that an allocation failure of the machine reaches the
// caller as result code 54.
#pragma once

#include "formatter/result_codes.h"
#include "platform/kernel/global_memory.h"

namespace formatter {

class GlobalBlock {
public:
    enum class Contents { Zeroed, Undefined };

    // Throws Failure{kOutOfMemory} when the machine refuses the block.
    explicit GlobalBlock(DWORD bytes, Contents contents = Contents::Zeroed)
    {
        handle_ = GlobalAlloc(contents == Contents::Zeroed ? GMEM_FIXED | GMEM_ZEROINIT : GMEM_FIXED, bytes);
        if (handle_)
            data_ = static_cast<char*>(GlobalLock(handle_));
        if (!data_) {
            release();
            throw Failure{kOutOfMemory};
        }
    }
    ~GlobalBlock() { release(); }
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;

    char* data() const { return data_; }

private:
    void release()
    {
        if (!handle_)
            return;
        if (data_)
            GlobalUnlock(handle_);
        GlobalFree(handle_);
        handle_ = 0;
        data_ = nullptr;
    }

    HGLOBAL handle_ = 0;
    char* data_ = nullptr;
};

}  // namespace formatter
