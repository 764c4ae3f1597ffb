// The scripted user's menu step: choosing an item of a window's menu bar
// by the path of item texts ("&File", "Save &As..."), with the keyboard as
// a person does: the window is activated, Alt with the first item's
// mnemonic opens its popup (Alt, Down and Right when it has none), then
// each item's mnemonic or the arrows lead to it, and Enter chooses it.
// The program hears WM_INITMENU and WM_INITMENUPOPUP on the way, so it
// grays and relabels items as it would for a person; a grayed or disabled
// item at the end is not chosen, and the step fails saying so.
//
// A text matches an item when it is the same without regard to case, the
// part after a tab (the shortcut shown beside it) left out; a text without
// any "&" matches an item whose text is the same with its "&" removed.
#pragma once

#include "platform/user/scripted_user.h"

#include <string>
#include <vector>

namespace platform::user {

// The positions of the path's items, from the menu bar down; the step fails
// (UserStepError) naming the first text no item matches.
std::vector<int> findMenuPath(ScriptedUser& user, HMENU bar, const std::vector<std::string>& path);

void chooseMenuItem(ScriptedUser& user, HWND window, const std::vector<std::string>& path);

}  // namespace platform::user
