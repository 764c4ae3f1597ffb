// Dialog 1100, in which the user picks one of the preferred pricing
// options: the research client's screen lines that begin with a digit, in
// their order on the screen. There is no Cancel: an option must be chosen.
#pragma once

#include "core/resources/dialog_ids.h"

#include "platform/kernel/types.h"

inline constexpr WORD kPricingDialog = IDD_PRICING;
inline constexpr int kPricingOptionList = IDC_PRICING_OPTIONS;

// The dialog procedure; the dialog's parameter is the session record. Ends
// with the chosen option's number (its position from 1), or with -1 when
// the screen could not be read whole or showed no option.
extern "C" BOOL QUIRAMVPDLGBOX(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
