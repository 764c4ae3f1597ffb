// The paragraph being assembled: up to 150 entries of up to 230 characters,
// one per screen line; an empty entry marks a paragraph break inside it.
// It always holds at least one entry; "written out" it is left holding one
// empty entry.
#pragma once

#include "formatter/global_block.h"
#include "formatter/short_copy.h"

#include <cstring>
#include <string_view>

namespace formatter {

class ParagraphBuffer {
public:
    static constexpr int kEntries = 150;
    static constexpr int kEntryCapacity = 230;

    // Entries are read only up to the length stored for them, so the block
    // need not be cleared for each document.
    ParagraphBuffer() : block_(kEntries * kEntryStride, GlobalBlock::Contents::Undefined) {}

    // The index of the last used entry (n).
    int last() const { return last_; }
    std::string_view entry(int i) const { return {block_.data() + i * kEntryStride, static_cast<size_t>(lengths_[i])}; }
    bool holdsOnlyOneEmptyEntry() const { return last_ == 0 && lengths_[0] == 0; }
    bool full() const { return last_ + 1 >= kEntries; }

    // One entry holding `line`.
    void start(std::string_view line)
    {
        last_ = 0;
        set(0, line);
    }
    void reset() { start({}); }
    // A new last entry; the caller writes a full buffer out first.
    void add(std::string_view line) { set(++last_, line); }
    // A screen line of the paragraph: into the first entry when the buffer
    // holds only one empty entry, else as a new entry.
    void append(std::string_view line)
    {
        if (holdsOnlyOneEmptyEntry())
            set(0, line);
        else
            add(line);
    }

private:
    static constexpr int kEntryStride = kEntryCapacity + 1;

    void set(int i, std::string_view line)
    {
        size_t n = line.size() < kEntryCapacity ? line.size() : kEntryCapacity;
        copyShort(block_.data() + i * kEntryStride, line.data(), n);
        lengths_[i] = static_cast<unsigned char>(n);
    }

    GlobalBlock block_;
    unsigned char lengths_[kEntries] = {};
    int last_ = 0;
};

}  // namespace formatter
