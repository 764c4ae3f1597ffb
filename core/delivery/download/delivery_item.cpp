#include "core/delivery/download/delivery_item.h"

namespace core::delivery {

DeliveryItem::DeliveryItem(std::string name, std::string temporaryPath)
    : name_(std::move(name)), temporaryPath_(std::move(temporaryPath))
{
    // Binary, so the screens' CR LF reach the file as they are.
    file_.reset(crt::fopen(temporaryPath_.c_str(), "wb"));
    made_ = file_ != nullptr;
}

DeliveryItem::~DeliveryItem()
{
    file_.reset();
    if (made_)
        crt::remove(temporaryPath_.c_str());
}

bool DeliveryItem::append(std::string_view text)
{
    if (!file_)
        return false;
    return crt::fwrite(text.data(), 1, text.size(), file_.get()) == text.size();
}

}  // namespace core::delivery
