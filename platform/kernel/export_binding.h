// Builds an export table row from the C function itself, so the row's
// signature can never disagree with the code: `exportOf<&FMT_QRFRM>(
// "FMT_QRFRM", 1)`. The row also carries a typed invoker, through which a
// macro language calls the export with its arguments as integers and
// pointers, without casting the procedure to a guessed type.
//
// Signature codes: i16 u16 i32 u32 (integers and 16-bit handles), lp (an
// LPARAM-sized integer), str (input text, const char*), buf (output
// buffer, char*), ptr (any other pointer, callbacks included), void.
// A signature reads "result:param,param,...".
#pragma once

#include "platform/kernel/image.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

namespace exportdetail {

template <typename T>
constexpr const char* code()
{
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, void>)
        return "void";
    else if constexpr (std::is_same_v<U, const char*>)
        return "str";
    else if constexpr (std::is_same_v<U, char*>)
        return "buf";
    else if constexpr (std::is_pointer_v<U>)
        return "ptr";
    else if constexpr (std::is_same_v<U, int16_t>)
        return "i16";
    else if constexpr (std::is_same_v<U, uint16_t>)
        return "u16";
    else if constexpr (std::is_same_v<U, int32_t>)
        return "i32";
    else if constexpr (std::is_same_v<U, uint32_t>)
        return "u32";
    else if constexpr (std::is_same_v<U, intptr_t>)
        return "lp";
    else
        static_assert(sizeof(T) == 0, "an export parameter type the macro bridge cannot marshal");
}

template <typename T>
T fromWord(intptr_t v)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(v);
    else
        return static_cast<T>(v);
}

template <typename T>
intptr_t toWord(T v)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<intptr_t>(v);
    else
        return static_cast<intptr_t>(v);
}

template <typename F>
struct Traits;

template <typename R, typename... A>
struct Traits<R (*)(A...)> {
    static std::string signature()
    {
        std::string s = code<R>();
        s += ':';
        bool first = true;
        ((s += (first ? "" : ","), s += code<A>(), first = false), ...);
        return s;
    }
    template <auto F, size_t... I>
    static intptr_t call(const intptr_t* args, std::index_sequence<I...>)
    {
        if constexpr (std::is_void_v<R>) {
            F(fromWord<A>(args[I])...);
            return 0;
        } else {
            return toWord<R>(F(fromWord<A>(args[I])...));
        }
    }
    static constexpr size_t arity = sizeof...(A);
};

}  // namespace exportdetail

template <auto F>
intptr_t invokeExport(const intptr_t* args)
{
    using T = exportdetail::Traits<decltype(F)>;
    return T::template call<F>(args, std::make_index_sequence<T::arity>{});
}

template <auto F>
Export exportOf(std::string name, uint16_t ordinal)
{
    using T = exportdetail::Traits<decltype(F)>;
    Export e;
    e.name = std::move(name);
    e.ordinal = ordinal;
    e.signature = T::signature();
    e.proc = reinterpret_cast<FARPROC>(F);
    e.invoke = &invokeExport<F>;
    return e;
}

}  // namespace platform
