// A saved Boolean search.
#pragma once

#include <string>

#include "core/saved_search/source_search_obj.h"

namespace core::saved {

class CBooleanObj final : public CSourceSearchObj {
public:
    CBooleanObj() = default;
    CBooleanObj(SavedSearchHeader header, SourceSearchFields sourceFields, std::string request)
        : CSourceSearchObj(std::move(header), std::move(sourceFields)), request_(std::move(request))
    {}

    SavedKind kind() const override { return SavedKind::Boolean; }
    // The Boolean request: the rest of the value, so it may hold "|".
    const std::string& request() const { return request_; }

protected:
    bool parseRequestFields(FieldReader& reader) override;
    void appendRequestFields(std::string& value) const override;

private:
    std::string request_;
};

}  // namespace core::saved
