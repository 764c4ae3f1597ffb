#include "core/delivery/download/download_exports.h"

#include "core/client/client_interface.h"
#include "core/delivery/download/delivery_item.h"
#include "core/delivery/download/delivery_results.h"
#include "core/delivery/download/folio_delivery.h"
#include "core/delivery/download/retrieval_collection.h"
#include "core/delivery/download/word_processor_delivery.h"
#include "core/session/end_session.h"
#include "core/session/library_state.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"

namespace {

constexpr const char kToolbarModule[] = "QUIRABAR";

}  // namespace

extern "C" int16_t QUIRADOWNLOADTOAPP(HWND)
{
    using namespace core;
    using namespace core::delivery;
    LibraryState& state = libraryState();
    // The list goes (and every temporary file with it) after the session
    // has ended, however the delivery ends.
    DeliveryList list;
    // This call opens the progress window itself, once each file is chosen.
    state.call.ownProgressWindow = false;
    int16_t result = collectRetrieval(state, list);
    if (result != kDeliveryFailed && result != kDelivered) {
        const config::AppType appType = state.session.record ? state.session.record->appType : config::AppType{};
        if (const WordProcessorTarget* target = wordProcessorTarget(appType)) {
            result = deliverToWordProcessor(state.config, *target, list);
        } else if (config::isFolioViews(appType)) {
            result = deliverToFolio(state.config, appType, list);
        } else if (appType == config::AppType::None) {
            if (const HWND client = FindWindow(client::kWindowClass, nullptr))
                ShowWindow(client, SW_SHOWMAXIMIZED);
            state.call.ownProgressWindow = true;
            return kStartFailed;  // the session stays open
        } else {
            state.call.ownProgressWindow = true;
            return kDeliveryFailed;  // no delivery, and the session stays
        }
    }
    state.call.ownProgressWindow = true;
    endSession(state);
    return result;
}

extern "C" int16_t QUIRAREGISTERTOOLBAR(HWND toolbar)
{
    core::libraryState().outside.toolbarWindow = toolbar;
    return 1;
}

extern "C" int16_t QUIRASHOWTOOLBAR(int16_t command)
{
    if (GetModuleHandle(kToolbarModule) == 0)
        return 0;
    return static_cast<int16_t>(ShowWindow(core::libraryState().outside.toolbarWindow, command));
}
