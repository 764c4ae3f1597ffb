// A machine for the dialog manager's tests: a library DLGTEST whose
// resource script holds the test dialogs and menus, a library CHATTY that
// registers custom control classes, and a dialog procedure that records
// what it is told into the running task's DialogLog.
#pragma once

#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dialogtest {

constexpr int IDD_FORM = 100;
constexpr int IDD_NOTES = 200;
constexpr int IDD_LISTS = 300;
constexpr int IDD_CHATTY = 400;
constexpr int IDD_UNKNOWN_CLASS = 410;
constexpr int IDD_PRIVATE_CLASS = 420;
constexpr int IDD_STATES = 430;
constexpr int IDD_MODELESS = 440;
constexpr int IDD_PICTURES = 450;
constexpr UINT kChattyHello = WM_USER + 50;  // what a Chatty control tells its parent while it is made

// What a recording dialog procedure saw, in the task that ran it.
struct DialogLog {
    std::vector<std::string> lines;
    // Answers a message before the recording procedure's own handling.
    std::function<std::optional<BOOL>(HWND, UINT, WPARAM, LPARAM)> handler;
    std::vector<UINT> watched = {WM_INITDIALOG, WM_COMMAND, kChattyHello};
    // The notification codes of WM_COMMAND that are recorded.
    std::vector<WORD> codes = {BN_CLICKED};
    BOOL initAnswer = TRUE;
    HWND dialog = 0;
};

DialogLog& logOfThisTask();
std::string joined(const std::vector<std::string>& v);

// Records the watched messages; WM_COMMAND from IDOK or IDCANCEL ends the
// dialog with that id.
BOOL recordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

class DialogTest : public ::testing::Test {
protected:
    DialogTest();
    void TearDown() override;
    // Runs body as the main task with DLGTEST loaded.
    void run(const std::function<void(HINSTANCE)>& body);
    // The same, returning the message the run failed with ("" when it did not).
    std::string runFailing(const std::function<void(HINSTANCE)>& body);
    // Starts a user in its own task.
    void user(std::function<void(platform::user::ScriptedUser&, platform::user::DialogSteps&)> fn);

    // Lets the users started by this test finish, taking their last input.
    void finishUsers();

    std::vector<HTASK> users_;
    std::string bitmapFile_;
    platform::Image dialogs_;
    platform::Image chatty_;
    platform::Machine machine;
};

bool contains(const std::string& text, const std::string& part);

}  // namespace dialogtest
