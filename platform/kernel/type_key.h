// A key for per-type slots (a machine's services, a task's data) that is
// found by its address: one byte per type, so a lookup hashes a pointer
// instead of a type's name.
#pragma once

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

}  // namespace platform
