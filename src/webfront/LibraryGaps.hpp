#pragma once
// What the C++ library of Debian's emscripten (3.1.6, libc++ 14) lacks of the C++20 the game is
// written in: std::bit_cast, and std::from_chars and std::to_chars for floating point. The browser
// build includes this before every file (src/webfront/WebLibraries.cmake), where the stand-ins take
// the standard names; natively only furrow::LibraryGaps is declared, so tests/webfront can hold the
// stand-ins to the native library's answers. For the game's uses they answer as the standard
// functions do: from_chars reads a plain decimal number (no spaces, '+' or hexadecimal), and to_chars
// in fixed notation writes the fewest digits that read back to the same value.
#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

#if defined(__EMSCRIPTEN__) && !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

namespace furrow::LibraryGaps {
template <class T>
T ReadBack(const char* text, char** end) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, end);
    else
        return std::strtod(text, end);
}

template <class T>
std::from_chars_result ReadFloat(const char* first, const char* last, T& value) {
    const std::string text(first, last);
    const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const char lead = sign < text.size() ? text[sign] : '\0';
    const bool decimal = (lead >= '0' && lead <= '9') || lead == '.' || lead == 'i' || lead == 'I' ||
                         lead == 'n' || lead == 'N';
    if (!decimal) return {first, std::errc::invalid_argument};
    // Hexadecimal is not read: "0x10" is the number 0, followed by the rest.
    const bool hex =
        lead == '0' && sign + 1 < text.size() && (text[sign + 1] == 'x' || text[sign + 1] == 'X');
    if (hex) {
        value = sign ? -T(0) : T(0);
        return {first + sign + 1, std::errc()};
    }
    char* end = nullptr;
    errno = 0;
    const T read = ReadBack<T>(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE && (std::isinf(read) || read == 0)) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
}

template <class T>
std::to_chars_result WriteFixed(char* first, char* last, T value) {
    char digits[400];
    for (int precision = 0; precision < 360; ++precision) {
        const int length = std::snprintf(digits, sizeof digits, "%.*f", precision, double(value));
        if (std::isfinite(value) && ReadBack<T>(digits, nullptr) != value) continue;
        if (length > last - first) return {last, std::errc::value_too_large};
        for (int i = 0; i < length; ++i) first[i] = digits[i];
        return {first + length, std::errc()};
    }
    return {last, std::errc::value_too_large};
}
}  // namespace furrow::LibraryGaps

#ifdef __EMSCRIPTEN__
namespace std {
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return furrow::LibraryGaps::ReadFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return furrow::LibraryGaps::ReadFloat(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format) {
    return furrow::LibraryGaps::WriteFixed(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format) {
    return furrow::LibraryGaps::WriteFixed(first, last, value);
}
}  // namespace std
#endif  // __EMSCRIPTEN__
#endif  // __cplusplus
