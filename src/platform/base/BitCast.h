// Reinterprets the bits of a value as another type of the same size (std::bit_cast where the
// standard library lacks it).
#pragma once

#include <cstring>
#include <type_traits>

namespace pw {

template <class To, class From>
To bitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From), "bitCast needs types of the same size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>,
                  "bitCast needs trivially copyable types");
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
}

} // namespace pw
