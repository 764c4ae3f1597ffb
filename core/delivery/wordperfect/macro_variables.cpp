/*
 * Stores texts into a word processor's macro variables through four calls looked up in its library
 * at run time. loadShwin20 fills a link only when all four are found, so a loaded link can be used
 * without testing each pointer. storeMacroVariable then converts the name and the text into locked
 * memory blocks, fetches the variable's record, sets its value and unlocks it. The link has to be
 * loaded first, and its calls must not be used after freeShwin20.
 */
#include "core/delivery/wordperfect/macro_variables.h"

#include "platform/kernel/kernel.h"

#include <cstring>

namespace core::wordperfect {

namespace {

constexpr char kLibraryName[] = "SHWIN20.DLL";
constexpr int16_t kSymbolKind = 3;
// The distance in bytes from the start of a symbol's record to the field that valueStringInit
// fills.
constexpr std::size_t kValueFieldOffset = 6;

// A zero-filled movable block holding a text in the two-byte form, locked
// while this lives.
class TwoByteText {
public:
    // A text whose two-byte form is longer than a 16-bit length can say
    // is not made.
    TwoByteText(const Shwin20Link& link, const char* ansi)
        : bytes_(2 * std::strlen(ansi) + 2),
          block_(bytes_ <= kMostBytes ? GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(bytes_)) : 0)
    {
        if (block_ != 0)
            data_ = GlobalLock(block_);
        // The conversion is told no size, so the block has to be large enough beforehand.
        if (data_)
            link.toTwoByte(ansi, data_);
    }
    ~TwoByteText()
    {
        // Undoes just the steps that succeeded, unlocking before freeing.
        if (data_)
            GlobalUnlock(block_);
        if (block_ != 0)
            GlobalFree(block_);
    }
    // A copy would unlock and free the same block a second time.
    TwoByteText(const TwoByteText&) = delete;
    TwoByteText& operator=(const TwoByteText&) = delete;

    bool ready() const { return data_ != nullptr; }
    const void* data() const { return data_; }
    int16_t bytes() const { return static_cast<int16_t>(bytes_); }

private:
    // The largest even size an int16_t can hold, which keeps the cast in bytes() exact. It allows
    // 16382 characters: twice that plus 2 for the terminator.
    static constexpr std::size_t kMostBytes = 32766;

    // Must stay declared before block_, whose initialiser reads it, since members are initialised
    // in this order.
    std::size_t bytes_;
    HGLOBAL block_;
    void* data_ = nullptr;
};

}  // namespace

bool loadShwin20(Shwin20Link& link)
{
    if (link.loaded())
        return true;
    const HINSTANCE module = LoadLibrary(kLibraryName);
    // LoadLibrary reports failure by a value below 32 instead of a handle.
    if (module < 32)
        return false;
    // Collected separately, so the caller's link stays unchanged unless everything is found.
    Shwin20Link found;
    found.module = module;
    found.toTwoByte = reinterpret_cast<ToTwoByteProc>(GetProcAddress(module, "W6azTowz"));
    found.symbolGet = reinterpret_cast<SymbolGetProc>(GetProcAddress(module, "WmacSymbolGet"));
    found.valueStringInit = reinterpret_cast<ValueStringInitProc>(GetProcAddress(module, "WmacValueStringInit"));
    found.symbolUnlock = reinterpret_cast<SymbolUnlockProc>(GetProcAddress(module, "WmacSymbolUnlock"));
    if (!found.toTwoByte || !found.symbolGet || !found.valueStringInit || !found.symbolUnlock) {
        // A library without all four calls is no link: it goes again.
        FreeLibrary(module);
        return false;
    }
    link = found;
    return true;
}

void freeShwin20(Shwin20Link& link)
{
    if (link.loaded())
        FreeLibrary(link.module);
    // Clearing the handle makes a second call harmless and lets the link be loaded again.
    link = Shwin20Link{};
}

int16_t storeMacroVariable(const Shwin20Link& link, const char* name, const char* text)
{
    if (!link.loaded())
        return 0;
    TwoByteText wpName(link, name);
    if (!wpName.ready())
        return 0;
    TwoByteText wpText(link, text ? text : "");
    if (!wpText.ready())
        return 0;
    void* symbol = link.symbolGet(0, kSymbolKind, wpName.data());
    if (!symbol)
        return 0;
    // The byte count includes the two-byte terminator.
    const int16_t result =
        link.valueStringInit(wpText.data(), wpText.bytes(), static_cast<char*>(symbol) + kValueFieldOffset);
    // Unlocks the record whatever the store answered, so that answer is kept first.
    link.symbolUnlock(0, kSymbolKind, symbol);
    return result;
}

}  // namespace core::wordperfect
