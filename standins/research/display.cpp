/*
 * Keeps a place in the results as one state (opening, page, page count or end) plus a document and
 * a page index. The navigation methods move only these, and current() picks the screen they point
 * to. The count and end screens leave both indexes alone, so paging can resume from them.
 */
#include "standins/research/display.h"

namespace standin::research {

Display::Display(DisplayKind kind, std::optional<Screen> opening, std::vector<PagedDocument> documents, Screen end)
    : kind_(kind), opening_(std::move(opening)), documents_(std::move(documents)), end_(std::move(end))
{
    showing_ = opening_ || documents_.empty() ? Showing::Opening : Showing::Page;
    // With neither an opening screen nor documents, a blank one is made, because current()
    // dereferences opening_ in this state.
    if (!opening_ && documents_.empty())
        opening_ = Screen();
}

const Screen& Display::current() const
{
    switch (showing_) {
    case Showing::Opening: return *opening_;
    case Showing::Page: return documents_[document_].pages[page_];
    case Showing::PageCount: return documents_[document_].pageCount;
    case Showing::End: return end_;
    }
    return end_;
}

void Display::firstPage()
{
    if (documents_.empty())
        return;
    page_ = 0;
    showing_ = Showing::Page;
}

void Display::nextPage()
{
    if (documents_.empty()) {
        showing_ = Showing::End;
        return;
    }
    if (showing_ == Showing::Opening) {
        page_ = 0;
        showing_ = Showing::Page;
        return;
    }
    if (showing_ == Showing::End)
        return;
    // page_ still holds the page left by "P", so ".np" after "P" on page 1 shows page 2.
    if (page_ + 1 < documents_[document_].pages.size()) {
        ++page_;
        showing_ = Showing::Page;
        return;
    }
    // Past a document's last page RUZARUV'U moves on to the next document
    // by itself; the other services say they have shown everything.
    if (kind_ == DisplayKind::Ruzaruvu && document_ + 1 < documents_.size()) {
        ++document_;
        page_ = 0;
        showing_ = Showing::Page;
        return;
    }
    showing_ = Showing::End;
}

void Display::previousPage()
{
    // From the page-count or end screen this returns to the page last shown, without stepping
    // back.
    if (showing_ == Showing::Page && page_ > 0)
        --page_;
    else if (showing_ != Showing::Opening && !documents_.empty())
        showing_ = Showing::Page;
}

void Display::nextDocument()
{
    if (documents_.empty() || document_ + 1 >= documents_.size() || showing_ == Showing::End) {
        showing_ = Showing::End;
        return;
    }
    // From the opening screen no document has been shown yet, so document 0 comes up instead of
    // being skipped.
    if (showing_ != Showing::Opening)
        ++document_;
    page_ = 0;
    showing_ = Showing::Page;
}

void Display::showPageCount()
{
    if (!documents_.empty() && showing_ != Showing::End)
        showing_ = Showing::PageCount;
}

}  // namespace standin::research
