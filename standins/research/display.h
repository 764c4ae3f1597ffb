// What the service shows after a citation or a search: an optional opening
// screen (a list of what was found, or why nothing was), the documents page
// by page, each with the page-count screen that "P" shows, and the screen
// shown once paging runs past the end. Navigation is by the typed commands
// ".fp", ".np", ".pp", ".nd" and "P".
#pragma once

#include "standins/research/screen.h"

#include <optional>
#include <vector>

namespace standin::research {

enum class DisplayKind { RiruViva, Ruzaruvu, Quirasee, Quirastat, Search };

struct PagedDocument {
    std::vector<Screen> pages;
    Screen pageCount;  // what "P" shows for this document
};

class Display {
public:
    Display(DisplayKind kind, std::optional<Screen> opening, std::vector<PagedDocument> documents, Screen end);

    DisplayKind kind() const { return kind_; }
    bool empty() const { return documents_.empty(); }
    const Screen& current() const;

    void firstPage();      // .fp: the current document's first page
    void nextPage();       // .np
    void previousPage();   // .pp
    void nextDocument();   // .nd
    void showPageCount();  // P

private:
    DisplayKind kind_;
    std::optional<Screen> opening_;
    std::vector<PagedDocument> documents_;
    Screen end_;
    enum class Showing { Opening, Page, PageCount, End } showing_;
    size_t document_ = 0;
    size_t page_ = 0;
};

}  // namespace standin::research
