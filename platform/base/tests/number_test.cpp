/*
 * Tests for the number helpers and the random generator. They cover half-to-even rounding, checked
 * conversions to fixed-width integers that refuse overflow, NaN and infinity, reading the number
 * at the start of a text, the exact generator sequence and its replay after a reset, and clamping
 * to a byte. The value tests are table driven and stream the input on failure, so a failing case
 * names itself. Each test stands alone and shares no state.
 */
#include "platform/base/number.h"
#include "platform/base/random_generator.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Ties go to the even neighbour. 2.4999 and 2.5001 show that only exact halves count as ties. 1e15
// + 0.5 is exactly representable, because doubles near 1e15 are spaced 0.125 apart, so the tie
// survives at a large magnitude. EXPECT_EQ treats -0 and 0 as equal, so the sign of a zero result
// is not checked.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    struct Case
    {
        double value;
        double expected;
    };
    const Case cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},    {-0.5, -0},
                          {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {1e15 + 0.5, 1e15}};
    for (const Case &c : cases)
        EXPECT_EQ(base::roundHalfEven(c.value), c.expected) << c.value;
}

TEST(CheckedConversions, FailOnOverflowNanAndInfinity)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(base::toInt16(32767.4), int16_t(32767));
    EXPECT_FALSE(base::toInt16(32767.5));                // rounds to 32768
    EXPECT_EQ(base::toInt16(-32768.5), int16_t(-32768)); // rounds to the even -32768
    EXPECT_FALSE(base::toInt16(-32769));
    // 254.5 ties to the even 254 and fits. -0.5 ties to zero, which fits a byte. 255.5 ties to 256
    // and fails.
    EXPECT_EQ(base::toByte(254.5), uint8_t(254));
    EXPECT_EQ(base::toByte(-0.5), uint8_t(0));
    EXPECT_FALSE(base::toByte(255.5));
    EXPECT_FALSE(base::toByte(-1));
    // 2147483647.5 ties to the even 2147483648, one past the int32 maximum, so it fails while the
    // exact maximum passes.
    EXPECT_EQ(base::toInt32(2147483647.0), 2147483647);
    EXPECT_FALSE(base::toInt32(2147483647.5));
    // 9223372036854775808.0 is 2^63, exactly representable as a double and one past the int64
    // maximum.
    EXPECT_FALSE(base::toInt64(9223372036854775808.0));
    // NaN and both infinities must fail for every target width.
    for (double bad : {nan, inf, -inf}) {
        EXPECT_FALSE(base::toInt16(bad));
        EXPECT_FALSE(base::toInt32(bad));
        EXPECT_FALSE(base::toByte(bad));
        EXPECT_FALSE(base::toInt64(bad));
    }
}

TEST(LeadingNumber, StopsAtTheFirstOtherCharacter)
{
    struct Case
    {
        const char16_t *text;
        double expected;
    };
    // Leading spaces and tabs are skipped and one sign is allowed. Parsing stops at the first
    // character that does not continue the number, so "1.5e3" gives 1.5 with no exponent and
    // "13,5" gives 13. Text with no digits, a bare "-" or a doubled sign gives 0.
    const Case cases[] = {{u"800px", 800},
                          {u"abc", 0},
                          {u"", 0},
                          {u"  -12.75x", -12.75},
                          {u"+3", 3},
                          {u"1.5e3", 1.5},
                          {u"-", 0},
                          {u".5", 0.5},
                          {u"7.", 7},
                          {u"1 2", 1},
                          {u"\t42", 42},
                          {u"--1", 0},
                          {u"0.1", 0.1},
                          {u"13.5", 13.5},
                          {u"2.5 x 3.5", 2.5},
                          {u"33.5 %", 33.5},
                          {u"13,5", 13}};
    for (const Case &c : cases)
        EXPECT_EQ(base::leadingNumber(QStringView(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(LeadingNumber, LongDigitRunsBecomeInfinityOrZero)
{
    // 400 nines exceed the double range and become infinity, keeping their sign. 400 leading zeros
    // change nothing. A 1 after 400 fractional zeros is below the smallest double and reads as 0.
    const QString huge = QString(400, u'9');
    EXPECT_TRUE(std::isinf(base::leadingNumber(huge)));
    EXPECT_TRUE(std::isinf(base::leadingNumber(QStringLiteral("-") + huge)));
    EXPECT_EQ(base::leadingNumber(QString(400, u'0') + QStringLiteral("12.5")), 12.5);
    const QString tiny = QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1");
    EXPECT_EQ(base::leadingNumber(tiny), 0.0);
}

TEST(RandomGenerator, DrawsTheClassicSequence)
{
    base::RandomGenerator generator;
    // state1 = (1140671485 * 327680 + 12820163) mod 2^24
    const uint64_t expectedState = (1140671485ull * 327680ull + 12820163ull) % 16777216ull;
    const float first = generator.next();
    EXPECT_EQ(generator.state(), expectedState);
    EXPECT_FLOAT_EQ(first, float(expectedState) / 16777216.0f);
    EXPECT_GE(first, 0.0f);
    EXPECT_LT(first, 1.0f);
    EXPECT_NEAR(first, 0.7055475, 1e-7); // the well-known first draw of this generator

    // Both generators start from initialState, so the second draw of a fresh generator must equal
    // the second draw of the first one.
    base::RandomGenerator again;
    again.next();
    EXPECT_EQ(again.next(), generator.next());
    // Setting the state back to initialState replays the sequence from its first value.
    generator.setState(base::RandomGenerator::initialState);
    EXPECT_EQ(generator.next(), first);
}

TEST(ClampToByte, LimitsToTheByteRange)
{
    // Values below 0 become 0 and values above 255 become 255. Values in range pass through
    // unchanged.
    EXPECT_EQ(base::clampToByte(-5), 0);
    EXPECT_EQ(base::clampToByte(0), 0);
    EXPECT_EQ(base::clampToByte(128), 128);
    EXPECT_EQ(base::clampToByte(256), 255);
}

} // namespace
