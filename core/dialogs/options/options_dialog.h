// The Options dialog (dialog 104, "Options"): the research preferences of
// QUIRA-VK.INI on four pages of a tab switcher (General, Citations, Sources,
// Save/Download). Nothing is written before OK; OK checks the mask and the
// two numbers, writes every preference and gives the running session the
// new mask, time-out, page threshold and Riru-Viva format.
//
// Traps:
// - The tab switcher asks for its settings and tabs while the template's
//   controls are made, before WM_INITDIALOG; the first page is shown when
//   it first paints.
// - Opened from the research dialog, it runs between PUSHTABDLG and
//   POPTABDLG, so that dialog's switcher is set aside meanwhile.
// - The frame does nothing: clicks on the background, the frame and the
//   caption, and every system command but Alt+letter, are ignored.
#pragma once

#include "core/config/options.h"
#include "core/session/library_state.h"
#include "platform/afx/dialog.h"

#include <cstdint>
#include <string>

namespace core::options {

inline constexpr int kOptionsSaved = 1;
inline constexpr int kOptionsCancelled = 2;
inline constexpr int kOptionsNotShown = -1;
inline constexpr int kOptionsAlreadyOpen = 2;

inline constexpr const char kOutOfRange[] = "The value is not in correct range!";
inline constexpr const char kMessageCaption[] = "QUIRA-MERVA Tessaline";

// Runs the dialog modal to `owner` on the configuration file `file`: 1 after
// OK, 2 after Cancel (or at once when an Options dialog is open already),
// -1 when it cannot be made.
int runOptionsDialog(LibraryState& state, HWND owner, const char* file);

class OptionsDialog : public afx::Dialog {
public:
    OptionsDialog(LibraryState& state, HWND owner, const char* file);

protected:
    BOOL onInitDialog() override;
    void onOK() override;
    void onCancel() override;

private:
    void registerHandlers();
    LRESULT answerTabInfo(LPARAM info);
    LRESULT answerTab(LPARAM item);
    LRESULT onSystemCommand(WPARAM command, LPARAM character);
    void switchPage(int from, int to);
    void showPage(int page, bool show);
    void bringPageForward(int page);
    void stepNumber(int edit, int lowest, int highest, WPARAM code);
    void onClear();
    void onDefine();
    void onAdd();
    void onDelete();
    bool numberInRange(int edit, int lowest, int highest, int page);
    void writePreferences();

    void initialiseGeneral();
    void initialiseCitations();
    void initialiseSources();
    void initialiseSaveDownload();

    LibraryState& state_;
    const char* file_;
    int page_ = 0;
    int firstPage_ = 0;
    std::string selectiveDisplay_;
};

}  // namespace core::options
