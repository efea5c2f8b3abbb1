/*
 * Checks the text NumberFormat::N0 gives for whole numbers against a table of values and expected
 * strings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "items/NumberFormat.hpp"

namespace furrow {
namespace {

TEST(NumberFormat, GroupsThousandsWithCommasAndShowsNoDecimals) {
    // The values sit on both sides of the points where a comma appears, such as 999 and 1000. The
    // smallest int64_t has no positive counterpart in that type, so a formatter that simply
    // negates its input would overflow there.
    const std::vector<std::pair<int64_t, std::string>> cases{
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {10000, "10,000"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-5, "-5"},
        {-1500, "-1,500"},
        {-999999, "-999,999"},
        {std::numeric_limits<int32_t>::max(), "2,147,483,647"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberFormat::N0(value), text) << value;
}

}  // namespace
}  // namespace furrow
