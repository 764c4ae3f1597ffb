// The switcher record: one per switcher, in movable global memory, with
// its tab table and each tab's label copy in blocks of their own. The
// switchers of the current dialog level are chained through `next`.
//
// A record is reached through its handle and locked only while it is read
// or written. Nothing is kept locked across a message sent to another
// window: the receiver may destroy the dialog, and with it the record, so
// code that sent a message looks the record up again afterwards.
#pragma once

#include "tabsheet/tab_layout.h"

#include "platform/gdi/gdi_types.h"
#include "platform/kernel/global_memory.h"

#include <cstdint>

namespace tabsheet {

// Record flags: the four the parent may set keep their TSWINFO bits.
constexpr uint16_t kOnlyCurrentEnabled = 0x04;
constexpr uint16_t kMnemonics = 0x08;
constexpr uint16_t kThreeD = 0x40;
constexpr uint16_t kFirstPaintNotice = 0x80;
constexpr uint16_t kInfoFlags = kOnlyCurrentEnabled | kMnemonics | kThreeD | kFirstPaintNotice;
constexpr uint16_t kHasFocus = 0x8000;

struct TabEntry {
    HGLOBAL label;  // the label as shown, NUL-terminated
    int16_t length;
    int16_t enabled;
    int16_t mnemonic;  // index into the label; -1: none
    int16_t measured;  // kMeasuredBold | kMeasuredLight once measured
    SIZE bold;
    SIZE light;
};
constexpr int16_t kMeasuredBold = 1;
constexpr int16_t kMeasuredLight = 2;

struct SwitcherRecord {
    HGLOBAL next;
    HWND window;
    HWND parent;  // so the border finds its own switcher in nested dialogs
    int16_t rowHeight;
    int16_t tabWidth;
    int16_t rows;
    int16_t tabsPerRow;
    int16_t currentTab;
    int16_t rowStarts[kMaxRows];
    HBITMAP bitmap;
    HDC memoryDc;
    HFONT savedFont;
    int16_t borderId;
    int16_t left;
    int16_t top;
    int16_t width;
    int16_t height;
    uint16_t flags;
    int16_t tabCount;
    HGLOBAL tabs;  // TabEntry[tabCount]
};

// A locked block seen as a T (or an array of T); empty for a handle that
// is not (or no longer) a block.
template <typename T>
class Locked {
public:
    explicit Locked(HGLOBAL h) : handle_(h), data_(h ? static_cast<T*>(GlobalLock(h)) : nullptr) {}
    ~Locked()
    {
        if (data_)
            GlobalUnlock(handle_);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    explicit operator bool() const { return data_ != nullptr; }
    T* operator->() const { return data_; }
    T& operator*() const { return *data_; }
    T& operator[](int i) const { return data_[i]; }
    T* get() const { return data_; }

private:
    HGLOBAL handle_;
    T* data_;
};

// The record's layout as the geometry functions take it, and back.
TabLayout layoutOf(const SwitcherRecord& record);
void storeLayout(SwitcherRecord& record, const TabLayout& layout);

// Frees the record with everything it holds: the label copies, the tab
// table, the memory DC (its own font selected back first) and the bitmap.
void freeRecord(HGLOBAL record);

}  // namespace tabsheet
