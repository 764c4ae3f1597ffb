// Data exchange between a dialog's controls and the fields of its object:
// loading puts the fields into the controls, saving reads them back and
// checks them. A failed check tells the user in a message box, puts the
// focus on the control and stops the exchange (failed() holds), so OK
// keeps the dialog open.
#pragma once

#include "platform/user/user_types.h"

#include <string>

namespace afx {

class DataExchange {
public:
    DataExchange(HWND dialog, bool saving) : dialog_(dialog), saving_(saving) {}

    bool saving() const { return saving_; }
    bool failed() const { return failed_; }
    HWND dialog() const { return dialog_; }

    // An edit's text; with maxChars the edit takes no more (EM_LIMITTEXT).
    void text(int id, std::string& value, size_t maxChars = 0);
    // A whole number within [minimum, maximum].
    void number(int id, int& value, int minimum, int maximum);
    // A check box: 0, 1 or 2.
    void check(int id, int& value);
    // The checked button of the radio group starting at `firstId`
    // (its position in the group, -1 for none).
    void radio(int firstId, int& value);
    // The selected position of a list box or combo box (-1 for none).
    void selection(int id, int& index);
    // The selected entry's text of a list box or combo box; when loading,
    // the first entry that begins with the value is selected.
    void selectionText(int id, std::string& value);

    // Ends the exchange with a message to the user about control `id`.
    void fail(int id, const std::string& message);

private:
    HWND control(int id);

    HWND dialog_;
    bool saving_;
    bool failed_ = false;
};

}  // namespace afx
