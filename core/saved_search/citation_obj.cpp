/*
 * Reads and writes the part of a saved value that only citations have, and builds or edits its
 * flags number. parseKindFields and appendKindFields must keep the same field order. The service
 * bits and the selective display bit share one number, so each change has to mask off the other
 * part.
 */
#include "core/saved_search/citation_obj.h"

namespace core::saved {

int citationFlags(int serviceMask, bool selectiveDisplayChecked)
{
    // Mask 31 with the box unchecked gives 31 & 15 = 15: bit 16 comes from the check box alone.
    return (serviceMask & kServiceBits) | (selectiveDisplayChecked ? kSelectiveDisplayBit : 0);
}

void CCitationObj::setServiceBits(int serviceBits)
{
    // Flags 17 with service bits 6 become (17 & ~15) | 6 = 22.
    fields_.flags = (fields_.flags & ~kServiceBits) | (serviceBits & kServiceBits);
}

bool CCitationObj::parseKindFields(FieldReader& reader)
{
    const std::optional<std::string_view> citation = reader.takeUntil('|');
    if (!citation || citation->empty()) {
        return false;
    }
    const std::optional<std::string_view> flagsText = reader.takeUntil('|');
    const std::optional<int> flags = flagsText ? readDecimal(*flagsText) : std::nullopt;
    if (!flags) {
        return false;
    }
    fields_.citation = *citation;
    fields_.flags = *flags;
    // One more "|" means an application follows, even an empty one. Without it the application is
    // reset, so writing adds no "|" the value did not have.
    if (const std::optional<std::string_view> selectiveDisplay = reader.takeUntil('|')) {
        fields_.selectiveDisplay = *selectiveDisplay;
        fields_.application = std::string(reader.takeRest());
    } else {
        fields_.selectiveDisplay = reader.takeRest();
        fields_.application.reset();
    }
    return true;
}

void CCitationObj::appendKindFields(std::string& value) const
{
    appendField(value, fields_.citation);
    appendField(value, std::to_string(fields_.flags));
    appendField(value, fields_.selectiveDisplay);
    if (fields_.application) {
        appendField(value, *fields_.application);
    }
}

}  // namespace core::saved
