// One downloaded document on its way to an application, and the list of
// them that one QUIRADOWNLOADTOAPP call collects. An item owns its
// temporary file: the file is made (empty) with the item, stays open for
// writing until the document is complete, and is deleted with the item, so
// however the call ends no temporary file outlives it.
#pragma once

#include "platform/kernel/crt.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core::delivery {

class DeliveryItem {
public:
    // Makes the temporary file at `temporaryPath`; check made().
    DeliveryItem(std::string name, std::string temporaryPath);
    ~DeliveryItem();
    DeliveryItem(const DeliveryItem&) = delete;
    DeliveryItem& operator=(const DeliveryItem&) = delete;

    // False when the temporary file could not be made.
    bool made() const { return made_; }

    // The session's title, " - Document " and the document's number; empty
    // for an item made for appended text.
    const std::string& name() const { return name_; }
    const std::string& temporaryPath() const { return temporaryPath_; }
    // Empty: the text goes into what is active in the target application.
    const std::string& targetPath() const { return targetPath_; }
    void setTargetPath(std::string path) { targetPath_ = std::move(path); }

    // Writes at the end of the temporary file while it is open; false when
    // it is closed or the write failed.
    bool append(std::string_view text);
    // The document is complete: its file is closed (and stays until the
    // item goes).
    void closeFile() { file_.reset(); }

private:
    std::string name_;
    std::string temporaryPath_;
    std::string targetPath_;
    crt::UniqueFile file_;
    bool made_ = false;
};

// The items in the order their documents arrived.
class DeliveryList {
public:
    bool empty() const { return items_.empty(); }
    DeliveryItem& last() { return *items_.back(); }
    void add(std::unique_ptr<DeliveryItem> item) { items_.push_back(std::move(item)); }
    const std::vector<std::unique_ptr<DeliveryItem>>& items() const { return items_; }
    // Closes the last item's file, if there is an item.
    void closeLast()
    {
        if (!items_.empty())
            items_.back()->closeFile();
    }

private:
    std::vector<std::unique_ptr<DeliveryItem>> items_;
};

}  // namespace core::delivery
