/*
 * Allocates, fills and frees the global memory blocks behind a session. createSessionRecord comes
 * first, because the other functions store their handles and pointers in the record it makes. Each
 * create function writes its handle and pointer only after the allocation has succeeded, so a
 * failure leaves the owner's fields as they were. freeSession undoes it all, the inner blocks
 * before the record.
 */
#include "core/session/session_record.h"

#include "core/text/shared_text.h"
#include "platform/kernel/ansi/ansi.h"
#include "platform/kernel/global_memory.h"

#include <functional>
#include <new>
#include <string>

namespace core {

namespace {

constexpr UINT kSessionBlockFlags = GMEM_SHARE | GMEM_MOVEABLE | GMEM_ZEROINIT;

// A zero-filled, locked block holding one T; null (and nothing allocated)
// when memory cannot be had.
template <typename T>
T* allocateLockedBlock(HGLOBAL& handle)
{
    HGLOBAL block = GlobalAlloc(kSessionBlockFlags, sizeof(T));
    if (block == 0)
        return nullptr;
    void* memory = GlobalLock(block);
    if (!memory) {
        // The handle is still local here, so without this the block would be lost.
        GlobalFree(block);
        return nullptr;
    }
    handle = block;
    return new (memory) T{};
}

template <typename T>
void freeLockedBlock(HGLOBAL& handle, T*& pointer)
{
    // A set pointer means the lock is held; a handle without one is freed without unlocking.
    if (pointer && handle != 0)
        GlobalUnlock(handle);
    if (handle != 0)
        GlobalFree(handle);
    // With both cleared, a second call does nothing.
    handle = 0;
    pointer = nullptr;
}

}  // namespace

bool createSessionRecord(SessionSlot& slot, HWND callerWindow)
{
    HGLOBAL handle = 0;
    SessionRecord* record = allocateLockedBlock<SessionRecord>(handle);
    if (!record)
        return false;
    record->callerWindow = callerWindow;
    slot.handle = handle;
    slot.record = record;
    return true;
}

bool createSessionTexts(SessionRecord& record)
{
    HGLOBAL handle = 0;
    SessionTexts* texts = allocateLockedBlock<SessionTexts>(handle);
    if (!texts)
        return false;
    // Overwrites the fields without freeing, so the record must hold no texts block yet.
    record.textsHandle = handle;
    record.texts = texts;
    return true;
}

bool createSearchBlock(SessionRecord& record)
{
    HGLOBAL handle = 0;
    search::SearchRequestBlock* block = allocateLockedBlock<search::SearchRequestBlock>(handle);
    if (!block)
        return false;
    record.searchBlockHandle = handle;
    record.searchBlock = block;
    return true;
}

bool replaceSessionText(SessionRecord& record, SessionText which, const char* text)
{
    HGLOBAL* handle = nullptr;
    char** pointer = nullptr;
    switch (which) {
    case SessionText::Request:
        handle = &record.requestTextHandle;
        pointer = &record.requestText;
        break;
    case SessionText::Client:
        handle = &record.clientTextHandle;
        pointer = &record.clientText;
        break;
    case SessionText::CallerTitle:
        handle = &record.callerTitleHandle;
        pointer = &record.callerTitle;
        break;
    }
    // A text taken from the block being replaced must outlive freeing it.
    std::string copy;
    // less_equal orders unrelated pointers, which the plain operator does not promise. The range
    // includes the terminator: with "SMITH" held, offsets 0 to 5 are copied first.
    if (text && *pointer && std::less_equal<const char*>()(*pointer, text) &&
        std::less_equal<const char*>()(text, *pointer + lstrlen(*pointer))) {
        copy = text;
        text = copy.c_str();
    }
    freeSharedText(*handle, *pointer);
    return makeSharedText(*handle, *pointer, text);
}

void freeSession(SessionSlot& slot)
{
    // The inner handles stand in the record, so they must go before it.
    if (SessionRecord* record = slot.record) {
        freeSharedText(record->requestTextHandle, record->requestText);
        freeSharedText(record->clientTextHandle, record->clientText);
        freeSharedText(record->callerTitleHandle, record->callerTitle);
        freeLockedBlock(record->textsHandle, record->texts);
        freeLockedBlock(record->flowHandle, record->flow);
        freeLockedBlock(record->searchBlockHandle, record->searchBlock);
    }
    freeLockedBlock(slot.handle, slot.record);
}

}  // namespace core
