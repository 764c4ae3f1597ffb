/*
 * Filters what is typed into an edit of a dialog and steps its number, undoing a typed change that
 * leaves the range. windowProc sends characters to onChar and arrow scrolls to onArrow; other
 * messages go on to the previous window procedure. The number is kept only as the window's text,
 * which both handlers read back through readSpinNumber, so there is no second copy to keep in
 * step. attach has to come before setRange, because a range is taken only in numeric mode and the
 * mode is plain until then.
 */
#include "core/dialogs/spin/spin_control.h"

#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"

#include <cctype>
#include <cstdio>

namespace core {

namespace {

constexpr uint16_t kEveryClass = 0xFFFF;
constexpr int kFieldBytes = 64;

}  // namespace

uint16_t characterClasses(unsigned char c)
{
    // Tested first so that Backspace (8) passes the numeric filter and reaches the edit.
    if (c < 32)
        return kEveryClass;
    if (c >= '0' && c <= '9')
        return kDigitClass;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return kLetterClass;
    return kOtherClass;
}

bool spinModeAccepts(SpinMode mode, unsigned char c)
{
    // The mode's value is itself the class mask: Numeric is 1, the same bit as kDigitClass. A new
    // mode must keep to that.
    const auto bits = static_cast<uint16_t>(mode);
    return bits == 0 || (characterClasses(c) & bits) != 0;
}

std::optional<int> readSpinNumber(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    const size_t firstDigit = i;
    long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i] - '0');
        // Checked at every digit, so a long row of digits cannot overflow value. 32768 still
        // passes here because "-32768" is a valid 16-bit number; the test after the sign rejects
        // it when positive.
        if (value > 32768)
            return std::nullopt;  // beyond a 16-bit number
        ++i;
    }
    if (i == firstDigit || i != text.size())
        return std::nullopt;
    value = negative ? -value : value;
    if (value > 32767)
        return std::nullopt;
    return static_cast<int>(value);
}

uint16_t spinMidpoint(uint16_t minimum, uint16_t maximum)
{
    const auto middle = static_cast<uint16_t>(maximum / 2 + minimum / 2);
    return middle < minimum ? minimum : middle;
}

bool CSpinControl::attach(HWND dialog, int id, SpinMode mode)
{
    if (!ControlSubclass::attach(dialog, id))
        return false;
    mode_ = mode;
    return true;
}

bool CSpinControl::setRange(uint16_t minimum, uint16_t maximum)
{
    if (mode_ != SpinMode::Numeric || maximum < minimum)
        return false;
    minimum_ = minimum;
    maximum_ = maximum;
    return true;
}

LRESULT CSpinControl::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR: return onChar(wParam, lParam);
    case WM_VSCROLL: onArrow(wParam); return 0;
    default: return callPrevious(message, wParam, lParam);
    }
}

LRESULT CSpinControl::onChar(WPARAM wParam, LPARAM lParam)
{
    const auto c = static_cast<unsigned char>(wParam);
    if (!spinModeAccepts(mode_, c)) {
        signalBadInput();
        return 0;
    }
    if (mode_ != SpinMode::Numeric)
        return callPrevious(WM_CHAR, wParam, lParam);
    // Read before the character is passed on, since the edit changes its text in that call. With a
    // range of 1 to 99, typing 0 after 25 gives 250, and 25 is written back.
    const std::optional<int> before = readSpinNumber(text());
    const int remembered = before ? *before : spinMidpoint(minimum_, maximum_);
    const LRESULT result = callPrevious(WM_CHAR, wParam, lParam);
    const std::optional<int> after = readSpinNumber(text());
    if (after && inRange(*after))
        return result;
    writeNumber(remembered);
    // The caret goes after the restored number, where the typing was.
    const auto end = static_cast<WORD>(text().size());
    SendMessage(hwnd(), EM_SETSEL, 0, MAKELONG(end, end));
    signalBadInput();
    return result;
}

void CSpinControl::onArrow(WPARAM code)
{
    // Other scroll codes end here, before the focus moves or anything sounds.
    if (code != SB_LINEUP && code != SB_LINEDOWN)
        return;
    const int step = code == SB_LINEUP ? 1 : -1;
    SetFocus(hwnd());
    if (const std::optional<int> value = readSpinNumber(text())) {
        // At an end of the range the number stays as it is: with a maximum of 99, a step up from
        // 99 only signals.
        if (inRange(*value + step))
            writeNumber(*value + step);
        else
            signalBadInput();
    } else {
        writeNumber(spinMidpoint(minimum_, maximum_));
        signalBadInput();
    }
    SendMessage(hwnd(), EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
}

std::string CSpinControl::text() const
{
    char buffer[kFieldBytes] = {};
    // Text beyond 63 characters is cut to leave room for the NUL.
    GetWindowText(hwnd(), buffer, sizeof buffer);
    return buffer;
}

void CSpinControl::writeNumber(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    SetWindowText(hwnd(), buffer);
}

void CSpinControl::signalBadInput()
{
    const HWND self = hwnd();
    // lParam carries the field's handle in its low word and the notification in its high word, as
    // 16-bit Windows packs them; wParam is the id alone.
    const LRESULT answer = SendMessage(GetParent(self), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(self)),
                                       MAKELONG(self, kBadInputNotification));
    if (answer != -1)
        MessageBeep(static_cast<UINT>(-1));
}

}  // namespace core
