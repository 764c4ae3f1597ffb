// A key for per-type slots (a machine's services, a task's data) that is
// found by its address: one byte per type, so a lookup hashes a pointer
// instead of a type's name.
#pragma once

#include <memory>
#include <vector>

namespace platform {

template <typename T>
struct TypeKey {
    static constexpr char id = 0;
};

template <typename T>
constexpr const void* typeKey()
{
    return &TypeKey<T>::id;
}

// Per-type slots in creation order: a handful of entries, so a linear scan
// of pointers beats hashing; destroyed newest first, because a slot made
// while another was being made is used by it.
class TypeSlots {
public:
    TypeSlots() = default;
    TypeSlots(const TypeSlots&) = delete;
    TypeSlots& operator=(const TypeSlots&) = delete;
    ~TypeSlots() { clear(); }

    // The slot found last answers again at once: a message pump asks for
    // the same service after every line of a long computation.
    void* find(const void* key) const
    {
        if (key == lastKey_)
            return lastValue_;
        for (auto& s : slots_)
            if (s.key == key) {
                lastKey_ = key;
                lastValue_ = s.value.get();
                return lastValue_;
            }
        return nullptr;
    }
    void insert(const void* key, std::shared_ptr<void> value) { slots_.push_back({key, std::move(value)}); }
    void clear()
    {
        // A slot's destructor may look up another slot that goes later, so
        // what it found is forgotten after each one goes.
        while (!slots_.empty()) {
            slots_.pop_back();
            lastKey_ = nullptr;
            lastValue_ = nullptr;
        }
    }

private:
    struct Slot {
        const void* key;
        std::shared_ptr<void> value;
    };
    std::vector<Slot> slots_;
    mutable const void* lastKey_ = nullptr;
    mutable void* lastValue_ = nullptr;
};

}  // namespace platform
