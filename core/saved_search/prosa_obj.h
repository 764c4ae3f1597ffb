// A saved PROSA search.
#pragma once

#include <string>

#include "core/saved_search/source_search_obj.h"

namespace core::saved {

// Adds three fields to the shared source, date and view. parseSavedSearch makes it empty and fills
// it through parse().
class CProsaObj final : public CSourceSearchObj {
public:
    CProsaObj() = default;
    CProsaObj(SavedSearchHeader header, SourceSearchFields sourceFields, std::string request,
              std::string mandatoryTerms, int documents)
        : CSourceSearchObj(std::move(header), std::move(sourceFields)),
          request_(std::move(request)),
          mandatoryTerms_(std::move(mandatoryTerms)),
          documents_(documents)
    {}

    SavedKind kind() const override { return SavedKind::Prosa; }
    const std::string& request() const { return request_; }
    const std::string& mandatoryTerms() const { return mandatoryTerms_; }
    // As saved; the research dialog takes it only when it is from 1 to 99.
    int documents() const { return documents_; }

protected:
    // Called by the base after the view, so the reader stands at the start of the request.
    bool parseRequestFields(FieldReader& reader) override;
    void appendRequestFields(std::string& value) const override;

private:
    // Must be non-empty and free of "|" to be read back.
    std::string request_;
    // May be empty, but not hold "|".
    std::string mandatoryTerms_;
    // Parsing accepts any 16-bit number here, negative ones included.
    int documents_ = 0;
};

}  // namespace core::saved
