// The part that the saved Boolean, QUIRACITE and PROSA searches share: the
// source and the date and view choices of the research dialog.
#pragma once

#include <string>

#include "core/saved_search/srch_obj.h"

namespace core::saved {

// Date and view list positions; -1 when nothing was selected.
constexpr int kNothingSelected = -1;

struct SourceSearchFields {
    std::string source;                 // library ";" files
    int dateChoice = kNothingSelected;  // "N/A" 0 .. "Date Is" 4
    std::string firstDate;
    std::string secondDate;
    int view = kNothingSelected;

    friend bool operator==(const SourceSearchFields&, const SourceSearchFields&) = default;
};

class CSourceSearchObj : public CSrchObj {
public:
    const SourceSearchFields& sourceFields() const { return sourceFields_; }

protected:
    CSourceSearchObj() = default;
    CSourceSearchObj(SavedSearchHeader header, SourceSearchFields sourceFields)
        : CSrchObj(std::move(header)), sourceFields_(std::move(sourceFields))
    {}

    // The fields after the view, each search kind its own.
    virtual bool parseRequestFields(FieldReader& reader) = 0;
    virtual void appendRequestFields(std::string& value) const = 0;

private:
    bool parseKindFields(FieldReader& reader) final;
    void appendKindFields(std::string& value) const final;

    SourceSearchFields sourceFields_;
};

}  // namespace core::saved
