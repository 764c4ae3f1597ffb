// The contents and selection of a list box, as a plain object the list box
// and the combo box both keep (the combo's drop-down list is one of these).
//
// Rules kept from Windows 3.1:
// - A sorted list inserts a new string before the first greater one,
//   compared without regard to case; LB_INSERTSTRING never sorts.
// - Finding a prefix starts at the entry after the start index, wraps round
//   to the top and stops at the start; start -1 searches from the top. An
//   empty prefix finds nothing.
// - A single-selection list has at most one selected entry (the current
//   one); a multiple-selection list keeps a flag per entry and a caret.
// - Space is limited, as a Win16 list box's local heap is: a string that
//   would take the list past its capacity is refused (LB_ERRSPACE).
#pragma once

#include "platform/kernel/types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::user {

enum class SelectionKind { Single, Multiple };
enum class Sorting { Unsorted, Sorted };

struct ListEntry {
    std::string text;
    LPARAM data = 0;
    bool selected = false;
};

class ListModel {
public:
    // Bytes a Win16 list box could hold in its 64 KB segment.
    static constexpr size_t kDefaultCapacityBytes = 65000;
    static constexpr size_t kEntryOverheadBytes = 8;

    ListModel(SelectionKind selection = SelectionKind::Single, Sorting sorting = Sorting::Unsorted)
        : selection_(selection), sorting_(sorting)
    {}

    SelectionKind selectionKind() const { return selection_; }
    bool sorted() const { return sorting_ == Sorting::Sorted; }
    void setCapacity(size_t bytes) { capacity_ = bytes; }

    int count() const { return static_cast<int>(entries_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const ListEntry* entry(int index) const { return valid(index) ? &entries_[static_cast<size_t>(index)] : nullptr; }

    // The position given to a new string (sorted, or at the end), or
    // nullopt when the list is out of space.
    std::optional<int> add(std::string_view text, LPARAM data = 0);
    // At `index` (-1: the end); nullopt when out of space or out of range.
    std::optional<int> insert(int index, std::string_view text, LPARAM data = 0);
    // The remaining count, or nullopt for a bad index.
    std::optional<int> remove(int index);
    void clear();
    bool setData(int index, LPARAM data);

    // -1 when nothing is found.
    int findPrefix(int start, std::string_view prefix) const;
    int findExact(int start, std::string_view text) const;

    // Single selection: the selected entry or -1. Multiple: the caret.
    int current() const;
    // Single selection only; -1 clears. False for a bad index or a
    // multiple-selection list (the selection is then unchanged).
    bool select(int index);
    // Multiple selection only; index -1 means every entry.
    bool setSelected(int index, bool on);
    bool selectRange(int first, int last, bool on);
    bool isSelected(int index) const;
    int selectedCount() const;
    std::vector<int> selectedIndexes() const;
    int caret() const { return caret_; }
    bool setCaret(int index);

    int topIndex() const { return top_; }
    bool setTopIndex(int index);

private:
    size_t bytesUsed() const;
    bool fits(std::string_view text) const;
    int sortedPosition(std::string_view text) const;
    void shiftAfterInsert(int index);
    void shiftAfterRemove(int index);

    SelectionKind selection_;
    Sorting sorting_;
    size_t capacity_ = kDefaultCapacityBytes;
    std::vector<ListEntry> entries_;
    int current_ = -1;  // single selection
    int caret_ = -1;
    int top_ = 0;
};

}  // namespace platform::user
