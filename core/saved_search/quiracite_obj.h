// A saved QUIRACITE search.
#pragma once

#include <string>

#include "core/saved_search/source_search_obj.h"

namespace core::saved {

// Adds a citation and additional terms to the shared source, date and view; the default
// constructor serves parsing, the other one finished fields.
class CQuiraciteObj final : public CSourceSearchObj {
public:
    CQuiraciteObj() = default;
    CQuiraciteObj(SavedSearchHeader header, SourceSearchFields sourceFields, std::string citation,
                  std::string additionalTerms)
        : CSourceSearchObj(std::move(header), std::move(sourceFields)),
          citation_(std::move(citation)),
          additionalTerms_(std::move(additionalTerms))
    {}

    SavedKind kind() const override { return SavedKind::Quiracite; }
    const std::string& citation() const { return citation_; }
    const std::string& additionalTerms() const { return additionalTerms_; }

protected:
    // Needs a reader already past the view, which the base sees to.
    bool parseRequestFields(FieldReader& reader) override;
    void appendRequestFields(std::string& value) const override;

private:
    // Must be non-empty and free of "|" to be read back.
    std::string citation_;
    // Written even when empty, since parsing needs the "|" after the citation.
    std::string additionalTerms_;
};

}  // namespace core::saved
