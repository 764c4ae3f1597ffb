// What RUZARUV'U says of one citation, counted from the text of its
// documents as the retrieval reads them: every reference row ("HIST.",
// "TRT." and "CITING REFERENCE" in their columns 1-6, 8-13 and from 15),
// the parallel citations (history code "("), and how often each history
// and treatment code occurs. Lines that are not reference rows (the
// document's head, the column headings) are passed over.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace core::check {

struct ReferenceRow {
    std::string history;    // a history code or empty
    std::string treatment;  // a treatment code or empty
    std::string citation;
};

// The row on a line of RUZARUV'U's text, if the line is one: codes known
// to the display definition (or none) in their columns and a citation that
// begins with a digit.
bool parseReferenceRow(std::string_view line, ReferenceRow& row);

class RuzaruvuTally {
public:
    // Every row of a piece of retrieved text (lines ending in CR LF).
    void addText(std::string_view text);
    void addRow(const ReferenceRow& row);

    // Rows other than the parallel citations.
    int citingReferences() const { return citingReferences_; }
    // The parallel citations, volume, reporter and page ("38 NVR 1045").
    const std::vector<std::string>& parallels() const { return parallels_; }
    int count(const std::string& code) const;

private:
    int citingReferences_ = 0;
    std::vector<std::string> parallels_;
    std::map<std::string, int> codes_;
};

}  // namespace core::check
