// The running heads collected by the pre-pass: 300 entries of up to 81
// characters (a longer head is cut), allocated for one call.
#pragma once

#include "formatter/global_block.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace formatter {

class RunningHeadTable {
public:
    static constexpr int kEntries = 300;
    static constexpr int kEntryCapacity = 81;

    RunningHeadTable() : block_(kEntries * kEntryStride) {}

    int count() const { return count_; }
    bool full() const { return count_ >= kEntries; }
    std::string_view entry(int i) const { return {block_.data() + i * kEntryStride, static_cast<size_t>(lengths_[i])}; }

    // Stores the head cut to 81 characters; the caller checks full() first.
    void add(std::string_view head)
    {
        head = cut(head);
        std::memcpy(block_.data() + count_ * kEntryStride, head.data(), head.size());
        lengths_[count_] = static_cast<unsigned char>(head.size());
        index(count_++);
    }
    // Whether the head, as it would be stored, is already there.
    bool holds(std::string_view head) const { return find(cut(head)); }
    // Whether a whole line equals an entry. A line longer than an entry can
    // be never matches, so no text beyond 81 characters is ever dropped.
    bool matchesWholeLine(std::string_view line) const { return line.size() <= kEntryCapacity && find(line); }

private:
    static constexpr int kEntryStride = kEntryCapacity + 1;
    // The entries are also found by a hash of their text: the main pass
    // looks up every line after a page line, twice, and a table of a long
    // download holds hundreds of heads.
    static constexpr size_t kSlots = 1024;  // a power of two, above kEntries
    static constexpr int16_t kFreeSlot = -1;

    static std::string_view cut(std::string_view s) { return s.substr(0, kEntryCapacity); }
    // Eight characters at a time, the last few alone.
    static size_t hashOf(std::string_view s)
    {
        uint64_t h = s.size() * 0x9E3779B97F4A7C15ull;
        size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            uint64_t word;
            std::memcpy(&word, s.data() + i, sizeof word);
            h = (h ^ word) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
        }
        for (; i < s.size(); ++i)
            h = (h ^ static_cast<unsigned char>(s[i])) * 0x100000001B3ull;
        return static_cast<size_t>(h ^ (h >> 32));
    }
    void index(int i)
    {
        size_t slot = hashOf(entry(i)) & (kSlots - 1);
        while (slots_[slot] != kFreeSlot)
            slot = (slot + 1) & (kSlots - 1);
        slots_[slot] = static_cast<int16_t>(i);
    }
    bool find(std::string_view s) const
    {
        for (size_t slot = hashOf(s) & (kSlots - 1); slots_[slot] != kFreeSlot; slot = (slot + 1) & (kSlots - 1))
            if (entry(slots_[slot]) == s)
                return true;
        return false;
    }

    GlobalBlock block_;
    unsigned char lengths_[kEntries] = {};
    int count_ = 0;
    std::array<int16_t, kSlots> slots_ = filledSlots();

    static constexpr std::array<int16_t, kSlots> filledSlots()
    {
        std::array<int16_t, kSlots> free{};
        free.fill(kFreeSlot);
        return free;
    }
};

}  // namespace formatter
