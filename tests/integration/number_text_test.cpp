/*
 * Google Test checks of the two text conversions. readNumber takes the leading decimal number from
 * a string and flags one beyond the double range, and formatSum writes a sum with at most five
 * decimals. Parameterized tables pair each text with its expected value. Separate tests cover the
 * sign of zero, overlong input, the largest double, and an Italian process locale under which a
 * dot must still separate the decimals.
 */
#include "integration.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

using integration::formatSum;
using integration::readNumber;

struct Reading {
    std::string text;
    double value;
};

// Google Test finds this overload by argument lookup to name a failing row. Texts longer than 16
// characters are cut, so the rows of hundreds of digits do not flood the output.
void PrintTo(const Reading &row, std::ostream *out)
{
    *out << "'" << row.text.substr(0, 16) << (row.text.size() > 16 ? "...'" : "'");
}

class NumberReading : public testing::TestWithParam<Reading> {};

TEST_P(NumberReading, reads_the_leading_number)
{
    // Every row must be within range, and the value is compared exactly, so "0.0001" must read as
    // the same double as the literal.
    const auto [value, outOfRange] = readNumber(GetParam().text);
    EXPECT_FALSE(outOfRange);
    EXPECT_EQ(value, GetParam().value);
}

// Blanks anywhere are skipped, so "1 2" reads as 12, and a sign or point with no digit reads as 0.
// The last rows check rounding to the nearest double, underflow to zero after 400 zeros, a
// subnormal near 1e-321 and the exact digits of the largest double.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberReading,
    testing::Values(Reading{"", 0.0}, Reading{"   ", 0.0}, Reading{"-", 0.0}, Reading{"+", 0.0},
                    Reading{".", 0.0}, Reading{"-.", 0.0}, Reading{"abc", 0.0},
                    Reading{"--1", 0.0}, Reading{"+-1", 0.0}, Reading{"3", 3.0},
                    Reading{"+7", 7.0}, Reading{"-2.5", -2.5}, Reading{".5", 0.5},
                    Reading{"-.5", -0.5}, Reading{"5.", 5.0}, Reading{"1.2.3", 1.2},
                    Reading{"3abc", 3.0}, Reading{"1-2", 1.0}, Reading{"0.0001", 0.0001},
                    Reading{"  -  4.5", -4.5}, Reading{"1 2", 12.0}, Reading{"\t3\t.\t25", 3.25},
                    // No exponent part, no other radix, no comma as decimal separator.
                    Reading{"1e3", 1.0}, Reading{"1E3", 1.0}, Reading{"0x10", 0.0},
                    Reading{"1,5", 1.0}, Reading{"inf", 0.0}, Reading{"nan", 0.0},
                    // Characters that only look like digits end the number.
                    Reading{"\xef\xbc\x91", 0.0}, Reading{"2\xc2\xb2", 2.0},
                    Reading{"\xd9\xa1", 0.0}, Reading{"7\xe2\x82\xac", 7.0},
                    Reading{"0.1000000000000000055511151231257827", 0.1},
                    Reading{"0." + std::string(400, '0') + "1", 0.0},
                    Reading{"0." + std::string(320, '0') + "1", 1e-321},
                    Reading{"17976931348623157" + std::string(292, '0'),
                            std::numeric_limits<double>::max()}));

// A minus sign survives even when the digits underflow to zero, while a lone minus, which holds no
// digit, reads as plus zero.
TEST(NumberReading, keeps_the_sign_of_zero)
{
    EXPECT_TRUE(std::signbit(readNumber("-0").value));
    EXPECT_TRUE(std::signbit(readNumber("-0." + std::string(400, '0') + "1").value));
    EXPECT_FALSE(std::signbit(readNumber("-").value));
}

TEST(NumberReading, a_number_beyond_the_double_range_is_out_of_range)
{
    // The texts stand for 1e309, for 400 nines before a point, and for 2e320 after a blank, all
    // past the largest double near 1.8e308.
    for (const std::string &text :
         {"1" + std::string(309, '0'), "-" + std::string(400, '9') + ".5", " 2" + std::string(320, '0')}) {
        EXPECT_TRUE(readNumber(text).outOfRange) << text.substr(0, 5);
    }
}

TEST(NumberReading, a_megabyte_of_digits_reads_without_harm)
{
    // 1 << 20 is 1048576 digits. The sevens overflow, while a point followed by as many threes
    // must still give the double nearest one third.
    EXPECT_TRUE(readNumber(std::string(1 << 20, '7')).outOfRange);
    EXPECT_EQ(readNumber("0." + std::string(1 << 20, '3')).value, 1.0 / 3.0);
}

struct Formatting {
    double value;
    const char *text;
};

void PrintTo(const Formatting &row, std::ostream *out)
{
    *out << row.text;
}

class SumFormatting : public testing::TestWithParam<Formatting> {};

// Trailing zeros and a bare point are dropped, so 1.17510 shows as 1.1751. A value that rounds to
// zero at the fifth decimal, such as -0.000004, shows as 0 with no sign.
TEST_P(SumFormatting, uses_the_picture_with_five_decimals)
{
    EXPECT_EQ(formatSum(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SumFormatting,
    testing::Values(Formatting{0.0, "0"}, Formatting{-0.0, "0"}, Formatting{2.0, "2"},
                    Formatting{-2.0, "-2"}, Formatting{0.5430800423, "0.54308"},
                    Formatting{1.1751009221, "1.1751"}, Formatting{1.1267978863, "1.1268"},
                    Formatting{0.0001163373, "0.00012"}, Formatting{0.000001000000005, "0"},
                    Formatting{-0.000004, "0"}, Formatting{-0.0000051, "-0.00001"},
                    Formatting{0.999996, "1"}, Formatting{-0.5429637, "-0.54296"},
                    Formatting{126335.25, "126335.25"}, Formatting{1e20, "100000000000000000000"},
                    // An exact tie at the fifth decimal goes to the even digit.
                    Formatting{0.015625, "0.01562"}, Formatting{0.046875, "0.04688"},
                    Formatting{-18014398509.481984, "-18014398509.48198"}));

TEST(SumFormatting, shows_every_integer_digit_of_the_largest_double)
{
    const std::string text = formatSum(std::numeric_limits<double>::max());
    EXPECT_EQ(text.size(), 309u);
    EXPECT_EQ(text.substr(0, 6), "179769");
}

// The process locale (Qt sets it from the environment) must change nothing.
class ItalianLocale : public testing::Test {
protected:
    void SetUp() override
    {
        // The name is copied into a string because the next setlocale call may overwrite the text
        // it points to.
        previous = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr)
            << "the it_IT.UTF-8 locale is not installed";
        // Confirms the locale took effect, since its decimal separator is a comma.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, previous.c_str()); }

private:
    std::string previous;
};

TEST_F(ItalianLocale, changes_neither_reading_nor_formatting)
{
    EXPECT_EQ(readNumber("2.75").value, 2.75);
    EXPECT_EQ(readNumber("2,75").value, 2.0);
    EXPECT_EQ(formatSum(-1234567.125), "-1234567.125");
    integration::SumFields fields;
    // The texts read as in the table above, "1.2.3" giving 1.2 and "" giving 0, and the sum must
    // come out the same under this locale.
    integration::integrate(integration::Integrand::Sinh, {"1.2.3", "2", ""}, fields);
    EXPECT_EQ(formatSum(fields.somma), "1.95139");
}

} // namespace
