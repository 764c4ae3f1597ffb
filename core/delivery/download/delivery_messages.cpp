/*
 * Shows the delivery's failures in a message box and builds the target message by splicing the
 * path in at the placeholder, so a percent sign in a path stays plain text.
 */
#include "core/delivery/download/delivery_messages.h"

#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <string_view>

namespace core::delivery {

void showDeliveryMessage(const std::string& text)
{
    MessageBox(GetActiveWindow(), text.c_str(), kMessageCaption, MB_OK);
}

std::string targetFileMessage(const std::string& path)
{
    const std::string_view form = kTargetFileMessage;
    const size_t at = form.find("%s");
    std::string text(form.substr(0, at));
    text += path;
    text += form.substr(at + 2);
    return text;
}

}  // namespace core::delivery
