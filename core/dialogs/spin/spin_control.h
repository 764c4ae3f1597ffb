// CSpinControl: an edit of a dialog that takes only the characters its mode
// allows and, in numeric mode, always holds a number within its range; the
// MicroScroll arrows beside it step that number through WM_VSCROLL.
//
// Whatever it refuses it signals to its dialog: WM_COMMAND with the field's
// id and notification kBadInputNotification; unless the dialog answers -1,
// the default beep sounds. In numeric mode a change that leaves no number,
// or one out of range, is undone, so deleting the last digit brings the
// previous value back.
#pragma once

#include "platform/afx/control_subclass.h"

#include <cstdint>
#include <optional>
#include <string>

namespace core {

inline constexpr WORD kBadInputNotification = 0x8000;

// The classes of a character, as bits: control characters (below 32)
// belong to every class.
inline constexpr uint16_t kDigitClass = 1;
inline constexpr uint16_t kLetterClass = 2;
inline constexpr uint16_t kOtherClass = 4;
uint16_t characterClasses(unsigned char c);

enum class SpinMode : int16_t { Plain = 0, Numeric = 1 };

// True when the mode takes the character. The plain mode takes every
// character: it has no class bits to compare, and a field that refused
// everything would be of no use.
bool spinModeAccepts(SpinMode mode, unsigned char c);

// The field read as a signed number: optional blanks, an optional sign and
// digits, nothing after them; empty when it is not one.
std::optional<int> readSpinNumber(const std::string& text);

// Half the maximum plus half the minimum, each halved unsigned, but at least
// the minimum: what a field without a number gets.
uint16_t spinMidpoint(uint16_t minimum, uint16_t maximum);

class CSpinControl : public afx::ControlSubclass {
public:
    bool attach(HWND dialog, int id, SpinMode mode);
    // Accepted only in numeric mode and when the maximum is not below the
    // minimum (compared unsigned).
    bool setRange(uint16_t minimum, uint16_t maximum);

    SpinMode mode() const { return mode_; }
    uint16_t minimum() const { return minimum_; }
    uint16_t maximum() const { return maximum_; }

protected:
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT onChar(WPARAM wParam, LPARAM lParam);
    void onArrow(WPARAM code);
    std::string text() const;
    void writeNumber(int value);
    bool inRange(int value) const { return value >= minimum_ && value <= maximum_; }
    void signalBadInput();

    SpinMode mode_ = SpinMode::Plain;
    uint16_t minimum_ = 0;
    uint16_t maximum_ = 32767;
};

}  // namespace core
