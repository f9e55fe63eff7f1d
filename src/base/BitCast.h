// A value's bits read as another type of the same size (a double's bits as a
// whole number and back). Not every C++ library the game is built with has
// std::bit_cast yet; both compilers have the builtin it rests on.
#pragma once

#include <type_traits>

namespace base {

template <class To, class From>
constexpr To bitCast(const From& p_value) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    return __builtin_bit_cast(To, p_value);
}

}  // namespace base
