/*
 * Tests the small value helpers: ArrayMaximum and ArrayMinimum over mixed numeric types, the 16-
 * and 32-bit byte and word helpers used on big-endian file fields, IndexToDisplayChar,
 * GetContainerScaleMode and GetNumberSeparators. ScaledContainer and PlacedControl give
 * GetContainerScaleMode declared Qt properties to read, and their Q_OBJECT declarations are why
 * values_test.moc is included at the end. Static asserts check at compile time which argument
 * types ArrayMaximum accepts, and the runtime tests check concrete values, including every 16-bit
 * value for the round trips.
 */
#include "common/values.h"

#include "platform/forms/fake_services.h"

#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <set>

// A container with a scale mode, as the form runtime's forms and picture boxes have one.
class ScaledContainer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ScaleMode READ scaleMode WRITE setScaleMode)

public:
    int scaleMode() const { return scaleMode_; }
    void setScaleMode(int mode) { scaleMode_ = mode; }

private:
    int scaleMode_ = 1;
};

// A control whose container is typed as the derived class, the way a runtime may declare it.
class PlacedControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ScaledContainer *Container READ container)

public:
    explicit PlacedControl(ScaledContainer *container)
        : container_(container)
    {}
    ScaledContainer *container() const { return container_; }

private:
    // A QPointer, so a deleted container reads back as null rather than dangling.
    QPointer<ScaledContainer> container_;
};

namespace {

// True when an ArrayMaximum call compiles for the pair, so the static asserts below can check
// which mixes are rejected without breaking the build.
template<typename A, typename B>
concept MaximumAccepts = requires(A a, B b)
{
    ArrayMaximum(a, b);
};

// int with double is accepted, and the result is a double, as the 0.4 and 1 case below shows.
static_assert(MaximumAccepts<int, double>);
static_assert(MaximumAccepts<uint8_t, int>);      // both become int
static_assert(MaximumAccepts<int64_t, uint32_t>); // both fit int64
static_assert(!MaximumAccepts<int, unsigned>);    // -1 would become the largest value
// bool is rejected even when paired with int.
static_assert(!MaximumAccepts<int, bool>);
// Both helpers work in constant expressions.
static_assert(ArrayMaximum(3, 1) == 3 && ArrayMinimum(3, 1) == 1);

TEST(ArrayMaximum, TakesTheLargestOfTheValues)
{
    EXPECT_EQ(ArrayMaximum(0.4, 1), 1.0);
    EXPECT_EQ(ArrayMaximum(3, 1), 3);
    EXPECT_EQ(ArrayMaximum(7), 7);
    EXPECT_EQ(ArrayMaximum(-5, -2, -9), -2);
    EXPECT_EQ(ArrayMaximum(int64_t(0), 1), 1); // a file of 0 KB shows as 1 KB
    EXPECT_EQ(ArrayMaximum(int64_t(5000000000), 1), 5000000000);
    EXPECT_EQ(ArrayMaximum(1, 2, 3, 2, 1), 3);
}

TEST(ArrayMinimum, TakesTheSmallestOfTheValues)
{
    EXPECT_EQ(ArrayMinimum(0.4, 1), 0.4);
    EXPECT_EQ(ArrayMinimum(255, 300), 255);
    EXPECT_EQ(ArrayMinimum(7.5), 7.5);
    EXPECT_EQ(ArrayMinimum(-5, -2, -9), -9);
    EXPECT_EQ(ArrayMinimum(3, 2, 1, 2, 3), 1);
}

// Ties keep the first argument: with 0.0 first the result has no sign bit, and with -0.0 first it
// has one, for both helpers.
TEST(ArrayMaximum, EqualValuesNeverReplaceTheFirst)
{
    // 0.0 and -0.0 compare equal but can be told apart.
    EXPECT_FALSE(std::signbit(ArrayMaximum(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(ArrayMaximum(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(ArrayMinimum(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(ArrayMinimum(-0.0, 0.0)));
}

TEST(ByteOrder, UnsignedViewsBytesAndWords)
{
    // The 16 bits are read as unsigned, so -1 becomes 65535 and -32768 becomes 32768.
    EXPECT_EQ(IntegerToUnsigned(-1), 65535);
    EXPECT_EQ(IntegerToUnsigned(-32768), 32768);
    EXPECT_EQ(IntegerToUnsigned(32767), 32767);
    EXPECT_EQ(IntegerToUnsigned(0), 0);

    EXPECT_EQ(LowByteOf(0x1234), 0x34);
    EXPECT_EQ(HighByteOf(0x1234), 0x12);
    // -2 is 0xFFFE in 16 bits, so its low byte is 0xFE and its high byte 0xFF.
    EXPECT_EQ(LowByteOf(-2), 0xFE);
    EXPECT_EQ(HighByteOf(-2), 0xFF);

    // The first byte is the high one. 0xFF then 0xFE gives 0xFFFE, which as int16 is -2.
    EXPECT_EQ(BytesToInteger(0x12, 0x34), 0x1234);
    EXPECT_EQ(BytesToInteger(0xFF, 0xFE), -2);
    EXPECT_EQ(BytesToInteger(0x80, 0x00), -32768);

    EXPECT_EQ(LowWordOf(0x12348765), int16_t(-0x789B)); // 0x8765
    EXPECT_EQ(HighWordOf(0x12348765), 0x1234);
    EXPECT_EQ(HighWordOf(-1), -1);
    // The high word keeps its sign. INT_MIN is 0x80000000, whose high word 0x8000 reads as -32768.
    EXPECT_EQ(HighWordOf(INT_MIN), -32768);

    // The first argument is the high word.
    EXPECT_EQ(WordsToLong(0x1234, 0x5678), 0x12345678);
    EXPECT_EQ(WordsToLong(-1, -1), -1);
    EXPECT_EQ(WordsToLong(0, -1), 65535); // the low word's sign does not spread
    // -32768 as the high word and 0 as the low word give 0x80000000, which is INT_MIN.
    EXPECT_EQ(WordsToLong(-32768, 0), INT_MIN);
}

TEST(ByteOrder, SwapsReverseTheBytes)
{
    EXPECT_EQ(SwapInteger(0x1234), 0x3412);
    EXPECT_EQ(SwapInteger(0x00FF), -256); // 0xFF00
    EXPECT_EQ(SwapInteger(-1), -1);

    EXPECT_EQ(SwapLong(0x12345678), 0x78563412);
    // Swapping 255 puts 0xFF in the top byte, so the result is negative. bit_cast states that
    // value without an out-of-range literal.
    EXPECT_EQ(SwapLong(255), std::bit_cast<int32_t>(0xFF000000u));
    EXPECT_LT(SwapLong(255), 0);
    // INT_MIN is 0x80000000, and after the swap 0x80 lands in the low byte.
    EXPECT_EQ(SwapLong(INT_MIN), 0x80);
    EXPECT_EQ(SwapLong(-1), -1);
}

TEST(ByteOrder, EverySixteenBitValueRoundTrips)
{
    // Covers all 65536 values. ASSERT stops at the first mismatch, so a broken helper does not
    // flood the output.
    for (int32_t n = INT16_MIN; n <= INT16_MAX; ++n) {
        const int16_t value = int16_t(n);
        ASSERT_EQ(SwapInteger(SwapInteger(value)), value);
        ASSERT_EQ(BytesToInteger(HighByteOf(value), LowByteOf(value)), value);
        ASSERT_EQ(IntegerToUnsigned(value), uint16_t(value));
        // The other word is ~value, which always differs from value, so a helper that mixed up the
        // two words would fail.
        ASSERT_EQ(HighWordOf(WordsToLong(value, ~value)), value);
        ASSERT_EQ(LowWordOf(WordsToLong(~value, value)), value);
    }
}

TEST(ByteOrder, BigEndianFieldsReadAsTheirValues)
{
    // The expected values assume the bytes land in little-endian order, so other machines skip the
    // test.
    if constexpr (std::endian::native != std::endian::little)
        GTEST_SKIP() << "the helpers describe little-endian memory";
    // A JPEG length field and an EXIF offset as they lie in a file.
    const unsigned char word[] = {0x01, 0x2C};
    // 0x0001E240 is 123456, and swapping the four bytes as they lie in memory gives it back.
    // Likewise 0x012C is 300.
    const unsigned char longWord[] = {0x00, 0x01, 0xE2, 0x40};
    int16_t field16 = 0;
    int32_t field32 = 0;
    std::memcpy(&field16, word, sizeof field16);
    std::memcpy(&field32, longWord, sizeof field32);
    EXPECT_EQ(IntegerToUnsigned(SwapInteger(field16)), 300);
    EXPECT_EQ(SwapLong(field32), 123456);

    // 0xFFD8 has its top bit set, so it reads as negative in int16 and needs IntegerToUnsigned to
    // compare as 0xFFD8.
    const unsigned char high[] = {0xFF, 0xD8};
    std::memcpy(&field16, high, sizeof field16);
    EXPECT_EQ(IntegerToUnsigned(SwapInteger(field16)), 0xFFD8);
}

TEST(IndexToDisplayChar, OneCharacterForSmallIndexesElseTheNumber)
{
    // Indexes 0 to 55 map to single characters: digits, then A to Z from 10, then further
    // characters from 36. Any other value, including negatives and the int limits, prints as its
    // decimal number.
    const struct
    {
        int32_t index;
        QString expected;
    } cases[] = {
        // clang-format off
        {0, "0"}, {9, "9"}, {10, "A"}, {35, "Z"}, {36, "Ä"}, {37, "Ö"}, {38, "Ü"}, {39, "#"},
        {40, "$"}, {41, "ß"}, {42, "§"}, {49, "\\"}, {50, "["}, {55, ")"},
        {56, "56"}, {-1, "-1"}, {100, "100"},
        {INT_MIN, "-2147483648"}, {INT_MAX, "2147483647"},
        // clang-format on
    };
    for (const auto &c : cases)
        EXPECT_EQ(IndexToDisplayChar(c.index), c.expected) << c.index;

    std::set<QString> seen;
    for (int32_t index = 0; index <= 55; ++index) {
        const QString text = IndexToDisplayChar(index);
        EXPECT_EQ(text.size(), 1) << index;
        seen.insert(text);
    }
    // All 56 single characters differ, so each index from 0 to 55 has its own character.
    EXPECT_EQ(seen.size(), 56u);
}

TEST(GetContainerScaleMode, ReadsTheContainersScaleMode)
{
    ScaledContainer container;
    PlacedControl control(&container);
    const struct
    {
        int mode;
        int16_t expected;
    } cases[] = {
        {3, 3}, {1, 1},  {7, 7},     {0, 1}, // 0, a user-defined scale, counts as twips
        {8, 1}, {-1, 1}, {65539, 1},         // no scale mode at all
    };
    for (const auto &c : cases) {
        container.setScaleMode(c.mode);
        EXPECT_EQ(GetContainerScaleMode(&control), c.expected) << c.mode;
    }
}

TEST(GetContainerScaleMode, GivesTwipsWhenNothingCanBeRead)
{
    // Each path that cannot reach a usable scale mode falls back to 1: a null control, no
    // Container property, a null container, a container without ScaleMode, or a Container value
    // that is not an object.
    EXPECT_EQ(GetContainerScaleMode(nullptr), 1);

    QObject withoutContainerProperty;
    EXPECT_EQ(GetContainerScaleMode(&withoutContainerProperty), 1);

    PlacedControl withoutContainer(nullptr);
    EXPECT_EQ(GetContainerScaleMode(&withoutContainer), 1);

    // A frame has no scale mode.
    QObject frame;
    QObject onFrame;
    // Container is set as a dynamic property here, which is read just like the declared one.
    onFrame.setProperty("Container", QVariant::fromValue<QObject *>(&frame));
    EXPECT_EQ(GetContainerScaleMode(&onFrame), 1);

    // The container property holds something that is no object.
    QObject wrongContainer;
    wrongContainer.setProperty("Container", 3);
    EXPECT_EQ(GetContainerScaleMode(&wrongContainer), 1);
}

TEST(GetContainerScaleMode, AcceptsDynamicPropertiesOfWholeNumberTypes)
{
    QObject container;
    QObject control;
    control.setProperty("Container", QVariant::fromValue<QObject *>(&container));

    // Any whole-number type is read, from int16 to qlonglong.
    container.setProperty("ScaleMode", QVariant::fromValue<int16_t>(3));
    EXPECT_EQ(GetContainerScaleMode(&control), 3);
    container.setProperty("ScaleMode", QVariant::fromValue<qlonglong>(6));
    EXPECT_EQ(GetContainerScaleMode(&control), 6);

    // A text or a fraction is no scale mode, however QVariant would convert it.
    container.setProperty("ScaleMode", QStringLiteral("3"));
    EXPECT_EQ(GetContainerScaleMode(&control), 1);
    container.setProperty("ScaleMode", 3.0);
    EXPECT_EQ(GetContainerScaleMode(&control), 1);
}

TEST(GetNumberSeparators, TakesTheLocaleSeparators)
{
    // The separators come from the fake services, so each case sets them first.
    forms::ScopedServices<forms::FakeServices> services;
    QString decimal;
    QString thousands;

    services->setSeparators(u',', u'.');
    EXPECT_TRUE(GetNumberSeparators(decimal, thousands));
    EXPECT_EQ(decimal, ",");
    EXPECT_EQ(thousands, ".");

    services->setSeparators(u'.', u',');
    EXPECT_TRUE(GetNumberSeparators(decimal, thousands));
    EXPECT_EQ(decimal, ".");
    EXPECT_EQ(thousands, ",");

    // A null thousands separator makes the call fail. decimal is still written, and thousands
    // becomes empty.
    services->setSeparators(u',', QChar());
    EXPECT_FALSE(GetNumberSeparators(decimal, thousands));
    EXPECT_EQ(decimal, ",");
    EXPECT_EQ(thousands, "");
}

} // namespace

#include "values_test.moc"
