/*
 * Stores DDE data blocks by handle and keeps three things in step: the map entry, the handle
 * number and the DataHandle count. A pointer from find stays valid until that block is freed,
 * because map nodes do not move when others come or go.
 */
#include "platform/ddeml/private/data_table.h"

#include "platform/kernel/accounting.h"
#include "platform/kernel/handle_numbers.h"

namespace platform::dde {

HDDEDATA DataTable::create(DWORD owner, std::vector<BYTE> bytes, HSZ item, UINT format, bool appOwned)
{
    HDDEDATA h = numbers_.allocate();
    DataBlock& b = blocks_[h];
    b.owner = owner;
    b.bytes = std::move(bytes);
    b.item = item;
    b.format = format;
    b.appOwned = appOwned;
    b.serial = nextSerial_++;
    accounting_.add(Counted::DataHandle);
    return h;
}

DataBlock* DataTable::find(HDDEDATA h)
{
    auto it = blocks_.find(h);
    return it == blocks_.end() ? nullptr : &it->second;
}

bool DataTable::free(HDDEDATA h)
{
    auto it = blocks_.find(h);
    if (it == blocks_.end())
        return false;
    blocks_.erase(it);
    numbers_.release(h);
    accounting_.remove(Counted::DataHandle);
    return true;
}

void DataTable::freeIfSame(HDDEDATA h, uint64_t serial)
{
    if (DataBlock* b = find(h); b && b->serial == serial)
        free(h);
}

void DataTable::freeOwnedBy(DWORD owner)
{
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (it->second.owner == owner) {
            // The number is released while the iterator still points at the entry; after the erase
            // its key could no longer be read.
            numbers_.release(it->first);
            accounting_.remove(Counted::DataHandle);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::dde
