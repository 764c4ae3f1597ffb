// Small readers and writers of a dialog's controls, shared by the
// saved-search steps and their two dialogs.
#pragma once

#include "platform/kernel/types.h"

#include <string>

namespace core::saved {

std::string controlText(HWND dialog, int id);
void setControlText(HWND dialog, int id, const std::string& text);
bool isChecked(HWND dialog, int id);
void setChecked(HWND dialog, int id, bool checked);
void enableControl(HWND dialog, int id, bool enabled);
bool isControlEnabled(HWND dialog, int id);
void showControl(HWND dialog, int id, bool shown);

// Drop-down lists: the selected position (-1 none) and its text ("" none).
int selectedPosition(HWND dialog, int id);
std::string selectedEntry(HWND dialog, int id);
int entryCount(HWND dialog, int id);
std::string entryText(HWND dialog, int id, int position);
// The position of the entry equal to `text`, case and all (the list's own
// search ignores case); -1 when there is none.
int findExactEntry(HWND dialog, int id, const std::string& text);

// A string resource of the module.
std::string resourceString(HINSTANCE module, UINT id);

}  // namespace core::saved
