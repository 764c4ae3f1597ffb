/*
 * Keeps a list's entries in display order with the current index, the caret and the top index,
 * without touching windows or painting. Entries come in through insert, which add calls after
 * choosing a place; it checks the index, then the byte budget. Inserting and removing shift the
 * current index and caret so that they follow their entries. A single selection list is described
 * by current_, a multiple selection list by a flag in each entry, with the caret as its current
 * item.
 */
#include "platform/user/controls/list_model.h"

#include "platform/kernel/ansi/charset.h"

#include <algorithm>

namespace platform::user {

size_t ListModel::bytesUsed() const
{
    size_t total = 0;
    for (auto& e : entries_)
        total += e.text.size() + 1 + kEntryOverheadBytes;
    return total;
}

// Text, terminator and overhead are charged against the capacity, and an entry that fills it
// exactly still fits.
bool ListModel::fits(std::string_view text) const
{
    return bytesUsed() + text.size() + 1 + kEntryOverheadBytes <= capacity_;
}

// Stops at the first strictly greater entry, so equal texts keep their order of arrival: "bee"
// added to ant, Bee, cat goes to 2, after Bee.
int ListModel::sortedPosition(std::string_view text) const
{
    for (size_t i = 0; i < entries_.size(); ++i)
        if (ansi::compareNoCase(entries_[i].text, text) > 0)
            return static_cast<int>(i);
    return count();
}

// An entry standing at index itself has moved down, hence >=. An index of -1 stays, since index is
// never negative here.
void ListModel::shiftAfterInsert(int index)
{
    if (current_ >= index)
        ++current_;
    if (caret_ >= index)
        ++caret_;
}

// Runs after the erase, so count() is already the new count. With three entries and the caret on
// 2, removing 2 leaves count 2 and moves the caret to 1; removing the only entry makes it -1.
void ListModel::shiftAfterRemove(int index)
{
    if (current_ == index)
        current_ = -1;
    else if (current_ > index)
        --current_;
    if (caret_ > index || caret_ >= count())
        --caret_;
    if (caret_ < -1)
        caret_ = -1;
    top_ = std::clamp(top_, 0, std::max(0, count() - 1));
}

std::optional<int> ListModel::add(std::string_view text, LPARAM data)
{
    return insert(sorted() ? sortedPosition(text) : -1, text, data);
}

std::optional<int> ListModel::insert(int index, std::string_view text, LPARAM data)
{
    if (index == -1)
        index = count();
    if (index < 0 || index > count())
        return std::nullopt;
    if (!fits(text))
        return std::nullopt;
    entries_.insert(entries_.begin() + index, ListEntry{std::string(text), data, false});
    shiftAfterInsert(index);
    return index;
}

// The result is the number of entries left, not a position.
std::optional<int> ListModel::remove(int index)
{
    if (!valid(index))
        return std::nullopt;
    entries_.erase(entries_.begin() + index);
    shiftAfterRemove(index);
    return count();
}

void ListModel::clear()
{
    entries_.clear();
    current_ = -1;
    caret_ = -1;
    top_ = 0;
}

bool ListModel::setData(int index, LPARAM data)
{
    if (!valid(index))
        return false;
    entries_[static_cast<size_t>(index)].data = data;
    return true;
}

int ListModel::findPrefix(int start, std::string_view prefix) const
{
    if (prefix.empty() || entries_.empty())
        return -1;
    int n = count();
    // The start entry is tried last: with 5 entries and start 3 the order is 4, 0, 1, 2, 3. A
    // start out of range begins at 0.
    int from = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        int i = (from + k) % n;
        if (ansi::startsWithNoCase(entries_[static_cast<size_t>(i)].text, prefix))
            return i;
    }
    return -1;
}

int ListModel::findExact(int start, std::string_view text) const
{
    if (entries_.empty())
        return -1;
    int n = count();
    int from = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        int i = (from + k) % n;
        if (ansi::equalsNoCase(entries_[static_cast<size_t>(i)].text, text))
            return i;
    }
    return -1;
}

int ListModel::current() const { return selection_ == SelectionKind::Single ? current_ : caret_; }

bool ListModel::select(int index)
{
    if (selection_ != SelectionKind::Single)
        return false;
    if (index == -1) {
        // Only the selection is cleared; the caret keeps its place.
        current_ = -1;
        return false;  // Win16 answers LB_ERR after clearing the selection
    }
    if (!valid(index))
        return false;
    current_ = index;
    caret_ = index;
    return true;
}

bool ListModel::setSelected(int index, bool on)
{
    if (selection_ != SelectionKind::Multiple)
        return false;
    // Here -1 stands for all entries, and succeeds on an empty list too.
    if (index == -1) {
        for (auto& e : entries_)
            e.selected = on;
        return true;
    }
    if (!valid(index))
        return false;
    entries_[static_cast<size_t>(index)].selected = on;
    return true;
}

bool ListModel::selectRange(int first, int last, bool on)
{
    if (selection_ != SelectionKind::Multiple)
        return false;
    if (first > last)
        std::swap(first, last);
    if (!valid(first))
        return false;
    // Only the lower end has to exist. With 5 entries, 7 to 3 is swapped to 3 to 7 and then cut to
    // 3 to 4.
    last = std::min(last, count() - 1);
    for (int i = first; i <= last; ++i)
        entries_[static_cast<size_t>(i)].selected = on;
    return true;
}

bool ListModel::isSelected(int index) const
{
    if (!valid(index))
        return false;
    // The entries' own flags are not consulted in a single selection list.
    if (selection_ == SelectionKind::Single)
        return index == current_;
    return entries_[static_cast<size_t>(index)].selected;
}

int ListModel::selectedCount() const
{
    if (selection_ == SelectionKind::Single)
        return current_ >= 0 ? 1 : 0;
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e.selected; }));
}

std::vector<int> ListModel::selectedIndexes() const
{
    std::vector<int> out;
    for (int i = 0; i < count(); ++i)
        if (isSelected(i))
            out.push_back(i);
    return out;
}

bool ListModel::setCaret(int index)
{
    if (!valid(index))
        return false;
    caret_ = index;
    return true;
}

bool ListModel::setTopIndex(int index)
{
    if (!valid(index))
        return false;
    top_ = index;
    return true;
}

}  // namespace platform::user
