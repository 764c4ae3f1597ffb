// The catalogue's window: the three lists, each choice refilling the list
// below it down to the Source field, the last selection, and OK.
//
// Filling a list selects its first entry without a notification, so each
// refill calls the next list's handler itself: a new type cascades down to
// the first source of its first category.
#pragma once

#include "core/dialogs/connectors/small_font.h"
#include "core/session/library_state.h"
#include "platform/afx/dialog.h"

#include <string>

namespace core::catalogue {

class SourceCatalogueDialog : public afx::Dialog {
public:
    SourceCatalogueDialog(HINSTANCE module, const config::ConfigState& config, MonitorState& monitor, SessionSlot& slot,
                          HWND owner, std::string title, std::string source);

    // The Source field's text; after OK the chosen source (see chooseSource).
    const std::string& source() const { return source_; }

protected:
    BOOL onInitDialog() override;
    void onOK() override;

private:
    bool fromResearchDialog() const { return title_.empty(); }
    const char* configFile() const;

    void onTypeChanged();
    void onCategoryChanged();
    void onSourceChanged();
    void onSourceTextChanged();
    void onHelp();

    void restoreLastSelection();
    void saveLastSelection();
    // Fills `list` from the section named by the selected entry of `from`;
    // false when `from` has no selection or the filler failed.
    bool fillFromSelection(int from, int list);
    std::string selectedText(int list) const;
    // "" for a position that is not there.
    std::string entryText(int list, int position) const;
    int selectedPosition(int list) const;
    int count(int list) const;
    void select(int list, int position);
    void showNote(const char* note);

    HINSTANCE module_;
    const config::ConfigState& config_;
    MonitorState& monitor_;
    SessionSlot& slot_;
    std::string title_;
    std::string source_;
    SmallFont noteFont_;
};

}  // namespace core::catalogue
