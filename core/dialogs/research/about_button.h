// The about button (1057): a button the dialog draws itself, a raised face
// with the information mark on it, pressed in while the mouse holds it.
#pragma once

#include "platform/afx/control_subclass.h"

namespace core::research {

class AboutButton : public afx::ControlSubclass {
protected:
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint(HDC hdc);
};

}  // namespace core::research
