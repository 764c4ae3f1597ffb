// A saved citation check or Get.
#pragma once

#include <optional>
#include <string>

#include "core/saved_search/srch_obj.h"

namespace core::saved {

// Bits of the flags field.
constexpr int kRiruVivaBit = 1;
constexpr int kRuzaruvuBit = 2;
constexpr int kQuiraseeBit = 4;
constexpr int kQuirastatBit = 8;  // set: the search came from the Get page
constexpr int kSelectiveDisplayBit = 16;
constexpr int kServiceBits = kRiruVivaBit | kRuzaruvuBit | kQuiraseeBit | kQuirastatBit;

// The flags saved for a citation: the session's service mask and the
// Selective Display check box.
int citationFlags(int serviceMask, bool selectiveDisplayChecked);

class CCitationObj final : public CSrchObj {
public:
    struct Fields {
        std::string citation;
        int flags = 0;
        std::string selectiveDisplay;  // the text of field 1004
        // The name of the target application, when one was selected.
        std::optional<std::string> application;

        friend bool operator==(const Fields&, const Fields&) = default;
    };

    CCitationObj() = default;
    CCitationObj(SavedSearchHeader header, Fields fields) : CSrchObj(std::move(header)), fields_(std::move(fields)) {}

    SavedKind kind() const override { return SavedKind::Citation; }
    const Fields& fields() const { return fields_; }
    // The four service bits as the user left them in the list's check boxes;
    // the selective display bit stays.
    void setServiceBits(int serviceBits);

protected:
    bool parseKindFields(FieldReader& reader) override;
    void appendKindFields(std::string& value) const override;

private:
    Fields fields_;
};

}  // namespace core::saved
