#include "core/delivery/download/retrieval_collection.h"

#include "core/client/retrieval/retrieval_progress.h"
#include "core/delivery/download/delivery_messages.h"
#include "core/delivery/download/target_choice.h"
#include "core/delivery/download/temporary_names.h"
#include "core/session/session_entry.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/clipboard_api.h"
#include "platform/user/user.h"

#include <cstring>
#include <string>

namespace core::delivery {

namespace {

constexpr int16_t kMoreOfDocument = 3;
constexpr int16_t kNewDocumentOwnFile = 4;
constexpr int16_t kNewDocumentAppended = 5;

// The clipboard's text at the end of the item's temporary file; nothing
// when the clipboard cannot be opened or holds no text.
void appendClipboardText(HWND owner, DeliveryItem& item)
{
    if (!OpenClipboard(owner))
        return;
    if (const HGLOBAL block = GetClipboardData(CF_TEXT)) {
        if (const char* text = static_cast<const char*>(GlobalLock(block))) {
            item.append(std::string_view(text, std::strlen(text)));
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
}

std::string documentName(const SessionRecord& session)
{
    const char* title = session.texts ? session.texts->title : "";
    const int number = session.flow ? session.flow->currentDocument : 0;
    return std::string(title) + kDocumentNameJoin + std::to_string(number);
}

// A new item with its temporary file; null (after telling the user) when
// the file cannot be made.
std::unique_ptr<DeliveryItem> newItem(DeliveryState& delivery, std::string name)
{
    const std::string path = newTemporaryPath(delivery);
    auto item = path.empty() ? nullptr : std::make_unique<DeliveryItem>(std::move(name), path);
    if (!item || !item->made()) {
        showDeliveryMessage(kTemporaryFileMessage);
        return nullptr;
    }
    return item;
}

}  // namespace

int16_t collectRetrieval(LibraryState& state, DeliveryList& list)
{
    if (!state.session.exists())
        return kDataCancelled;
    // The caller's window, as the session had it when the delivery began.
    // Another program may end the session while this call waits in a file
    // dialog; QUIRADATA then answers -1 and the collection ends.
    const HWND caller = state.session.record->callerWindow;
    for (;;) {
        const int16_t answer = QUIRADATA(caller);
        SessionRecord* session = state.session.record;
        if (!session && answer >= kMoreOfDocument) {
            list.closeLast();
            return kDataFailed;
        }
        switch (answer) {
        case kNewDocumentOwnFile: {
            list.closeLast();
            auto item = newItem(state.delivery, documentName(*session));
            if (!item)
                return kDataFailed;
            if (!chooseTarget(state.delivery, session->appType, caller, *item))
                return kDataCancelled;  // the item goes, and its file with it
            list.add(std::move(item));
            if (SessionRecord* still = state.session.record)
                openRetrievalProgress(state.module, state.session, state.call, state.monitor, *still);
            appendClipboardText(caller, list.last());
            break;
        }
        case kNewDocumentAppended:
        case kMoreOfDocument:
            // More text before any document began is kept as appended text
            // rather than lost.
            if (list.empty()) {
                auto item = newItem(state.delivery, std::string());
                if (!item)
                    return kDataFailed;
                list.add(std::move(item));
            }
            appendClipboardText(caller, list.last());
            break;
        default: list.closeLast(); return answer;
        }
    }
}

}  // namespace core::delivery
