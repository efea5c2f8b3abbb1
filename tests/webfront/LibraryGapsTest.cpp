// The browser build's stand-ins for the floating-point std::from_chars and std::to_chars (its C++
// library has neither) answer as the native library's own: the saves and scene data of the game in a
// browser read and write numbers exactly as the native game does.
#include "webfront/LibraryGaps.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

namespace furrow {
namespace {

template <class T>
void ExpectReadAsNative(std::string_view text) {
    T native = T(-7), ours = T(-7);
    const auto a = std::from_chars(text.data(), text.data() + text.size(), native);
    const auto b = LibraryGaps::ReadFloat(text.data(), text.data() + text.size(), ours);
    SCOPED_TRACE("\"" + std::string(text) + "\"");
    EXPECT_EQ(int(b.ec), int(a.ec));
    if (a.ec == std::errc::invalid_argument) return;  // where it stops is not the caller's to use then
    EXPECT_EQ(b.ptr - text.data(), a.ptr - text.data());
    if (a.ec == std::errc() && native == native) {  // NaN is unequal to itself
        EXPECT_EQ(ours, native);
    }
}

TEST(LibraryGapsTest, ReadsNumbersAsTheNativeLibraryDoes) {
    for (std::string_view text :
         {"0",    "-0",     "1.5",        "-0.25",  "3",    "10.",          ".5",
          "1e10", "2.5E-3", "123456.789", "1.5x",   "7;8",  "3.4028235e38", "1.1754944e-38",
          "inf",  "-inf",   "nan",        "",       "-",    "+1",           " 1",
          "abc",  "0x10",   "e5",         "3.5e39", "1e-60"}) {
        ExpectReadAsNative<float>(text);
        ExpectReadAsNative<double>(text);
    }
}

template <class T>
void ExpectWrittenAsNative(T value) {
    std::array<char, 400> native{}, ours{};
    const auto a =
        std::to_chars(native.data(), native.data() + native.size(), value, std::chars_format::fixed);
    const auto b = LibraryGaps::WriteFixed(ours.data(), ours.data() + ours.size(), value);
    ASSERT_EQ(int(a.ec), 0);
    ASSERT_EQ(int(b.ec), 0);
    EXPECT_EQ(std::string(ours.data(), b.ptr), std::string(native.data(), a.ptr));
}

TEST(LibraryGapsTest, WritesTheFewestDigitsThatReadBackAsTheNativeLibraryDoes) {
    for (float v : {0.0f, -0.0f, 1.0f, -2.5f, 0.1f, 1.0f / 3.0f, 123456.79f, 1e-7f, 16777216.0f, 3e20f,
                    FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(), 42.125f, -0.015625f})
        ExpectWrittenAsNative(v);
    for (double v : {0.0, 0.1, 1.0 / 3.0, -1234.5678, 1e-12, 6.02214076e23}) ExpectWrittenAsNative(v);
}

TEST(LibraryGapsTest, WritingIntoTooSmallARoomIsRefused) {
    std::array<char, 3> room{};
    const auto r = LibraryGaps::WriteFixed(room.data(), room.data() + room.size(), 1234.5f);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace furrow
