/*
 * Checks both reasons for refusal before the catalogue opens, so nobody picks a source that cannot
 * be added. The choice goes only into the list box; nothing is saved here.
 */
#include "core/dialogs/catalogue/add_sources.h"

#include "core/dialogs/catalogue/source_catalogue.h"
#include "core/config/application_table.h"
#include "core/config/favourite_sources.h"
#include "core/session/error_box.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <string>

namespace core::catalogue {

bool addSourceFromCatalogue(LibraryState& state, HWND owner, HWND favourites)
{
    // With 124 entries one more is let in, with 125 none.
    if (SendMessage(favourites, LB_GETCOUNT, 0, 0) >= config::kMaxFavourites) {
        showMessage(state.module, state.monitor, state.session, owner, kFavouritesFullForAdding, kMessageCaption,
                    MB_OK);
        return false;
    }
    // The record is read only once a session is known to exist.
    if (state.session.exists() && state.session.record->appType == config::AppType::WordPerfect61) {
        showMessage(state.module, state.monitor, state.session, owner, kNoAddingInWordPerfect61, kMessageCaption,
                    MB_OK);
        return false;
    }
    std::string source;
    if (chooseSource(state, owner, kAddSourcesTitle, source) != IDOK)
        return false;
    // LB_ADDSTRING answers the new entry's index, where 0 is a success, or a negative error.
    return SendMessage(favourites, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(source.c_str())) >= 0;
}

}  // namespace core::catalogue
