// The machine's DDE data handles: blocks of bytes owned by an instance,
// counted while they live.
#pragma once

#include "platform/ddeml/ddeml.h"

#include <map>
#include <vector>

namespace platform {
class Accounting;
template <typename T>
class HandleNumbers;
}  // namespace platform

namespace platform::dde {

struct DataBlock {
    DWORD owner = 0;  // instance id
    std::vector<BYTE> bytes;
    HSZ item = 0;
    UINT format = 0;
    bool appOwned = false;
    uint64_t serial = 0;  // tells a block from a later one with the same number
};

class DataTable {
public:
    DataTable(HandleNumbers<uint32_t>& numbers, Accounting& accounting) : numbers_(numbers), accounting_(accounting) {}

    HDDEDATA create(DWORD owner, std::vector<BYTE> bytes, HSZ item, UINT format, bool appOwned);
    DataBlock* find(HDDEDATA h);
    bool free(HDDEDATA h);
    // Frees h only if it is still the block made with `serial` (the owner
    // may have freed it inside a callback already).
    void freeIfSame(HDDEDATA h, uint64_t serial);
    void freeOwnedBy(DWORD owner);

private:
    HandleNumbers<uint32_t>& numbers_;
    Accounting& accounting_;
    std::map<HDDEDATA, DataBlock> blocks_;
    uint64_t nextSerial_ = 1;
};

}  // namespace platform::dde
