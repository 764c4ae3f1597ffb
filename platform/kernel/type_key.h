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

    void* find(const void* key) const
    {
        for (auto& s : slots_)
            if (s.key == key)
                return s.value.get();
        return nullptr;
    }
    void insert(const void* key, std::shared_ptr<void> value) { slots_.push_back({key, std::move(value)}); }
    void clear()
    {
        while (!slots_.empty())
            slots_.pop_back();
    }

private:
    struct Slot {
        const void* key;
        std::shared_ptr<void> value;
    };
    std::vector<Slot> slots_;
};

}  // namespace platform
