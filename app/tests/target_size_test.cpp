/*
 * Checks CalcTargetSize against a table of cases, then against overflowing and NaN input, and
 * checks the limits of IsDrawableTargetSize. Each table case is one parameterised test that
 * compares the returned flag and both output sides. It also requires that the call wrote exactly
 * one info status line giving the size it produced. The overflow test calls the function several
 * times on one StatusRecorder, so there only the last line is checked.
 */
#include "app/target_size.h"

#include "app/tests/status_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One call's inputs and expected results: source size, mode (typ), width and height with their
// units, the returned flag and the two output sides.
struct SizeCase
{
    const char *name;
    double srcW, srcH;
    int32_t typ;
    double wd;
    int32_t wu;
    double hg;
    int32_t hu;
    bool result;
    int32_t outW, outH;
};

// GoogleTest prints a failing parameter through this overload, so a failure names the case rather
// than dumping its raw bytes.
void PrintTo(const SizeCase &sizeCase, std::ostream *os)
{
    *os << sizeCase.name;
}

constexpr int32_t px = SizeUnitPixels;
constexpr int32_t pc = SizeUnitPercent;

// The worked examples, the halves, the quotient order and the zero divisors.
const SizeCase sizeCases[] = {
    {"mode0 800px x 50%", 1600, 1200, 0, 800, px, 50, pc, true, 800, 600},
    {"mode1 height 600", 1600, 1200, 1, 0, px, 600, px, true, 800, 600},
    {"mode2 width 1000", 1600, 1200, 2, 1000, px, 0, px, true, 1000, 750},
    {"mode3 landscape 500", 1600, 1200, 3, 500, px, 0, px, true, 500, 375},
    {"mode3 portrait 500", 1200, 1600, 3, 500, px, 0, px, true, 375, 500},
    {"mode3 square 500", 1000, 1000, 3, 500, px, 0, px, true, 500, 500},
    {"mode3 landscape 50%", 1600, 1200, 3, 50, pc, 0, px, true, 800, 600},
    {"mode3 portrait 50%", 1200, 1600, 3, 50, pc, 0, px, true, 600, 800},
    {"mode4 800x800 landscape", 1600, 1200, 4, 800, px, 800, px, true, 800, 600},
    {"mode4 800x800 portrait", 1200, 1600, 4, 800, px, 800, px, true, 600, 800},
    {"mode4 800x500 second try", 1600, 1200, 4, 800, px, 500, px, true, 667, 500},
    {"mode4 50% x 50%", 1600, 1200, 4, 50, pc, 50, pc, true, 800, 600},
    {"mode4 half limit fits", 1023, 1023, 4, 50, pc, 50, pc, true, 512, 512},
    {"mode0 12.5 to even", 25, 25, 0, 50, pc, 50, pc, true, 12, 12},
    {"mode0 13.5 to even", 27, 27, 0, 50, pc, 50, pc, true, 14, 14},
    {"mode2 quotient order", 1000, 999, 2, 500, px, 0, px, true, 500, 499},
    {"any unit but 0 is percent", 1600, 1200, 0, 50, 7, 50, -1, true, 800, 600},
    {"mode2 zero source", 0, 0, 2, 1024, px, 0, px, true, 1024, 0},
    {"mode1 zero source", 0, 0, 1, 0, px, 768, px, true, 0, 768},
    {"mode3 zero source", 0, 0, 3, 1024, px, 0, px, true, 0, 1024},
    {"mode3 zero height", 1600, 0, 3, 1024, px, 0, px, true, 1024, 0},
    {"mode4 zero source", 0, 0, 4, 1024, px, 768, px, true, 1024, 0},
    {"mode0 zero inputs", 1600, 1200, 0, 0, px, 0, px, true, 0, 0},
    {"mode0 negative inputs", 1600, 1200, 0, -10, px, -20, pc, true, -10, -240},
    {"mode2 negative width", 1600, 1200, 2, -400, px, 0, px, true, -400, -300},
    {"unknown mode", 1600, 1200, 5, 800, px, 600, px, false, 0, 0},
    {"negative mode", 1600, 1200, -1, 800, px, 600, px, false, 0, 0},
};

class CalcTargetSizeTable : public ::testing::TestWithParam<SizeCase>
{
};

// Worked case "mode4 800x500 second try": scaling 1600x1200 to width 800 gives height 600, which
// is over 500. So the height becomes 500 and the width 1600*500/1200 = 666.7, expected as 667. In
// "mode0 12.5 to even", 50% of 25 is 12.5 and is expected as 12, while 50% of 27 is 13.5 and is
// expected as 14.
TEST_P(CalcTargetSizeTable, GivesSizeAndOneStatusLine)
{
    const SizeCase &c = GetParam();
    StatusRecorder sink;
    // Preset to 99 so that a case passes only when the call writes both sides, including the
    // failing modes that expect 0x0.
    int32_t outW = 99;
    int32_t outH = 99;
    // In "mode2 quotient order", 500*999/1000 is exactly 499.5 and would round to even 500. The
    // expected 499 holds only if the height is 500 divided by the quotient 1000/999, which lands
    // below 499.5.
    EXPECT_EQ(CalcTargetSize(c.wd, c.hg, c.wu, c.hu, c.typ, outW, outH, c.srcW, c.srcH, sink),
              c.result);
    EXPECT_EQ(outW, c.outW);
    EXPECT_EQ(outH, c.outH);
    // Every call, failing ones included, must log exactly one line; "unknown mode" with mode 5
    // logs "Bildgröße : 0x0".
    ASSERT_EQ(sink.lines.size(), 1);
    EXPECT_EQ(sink.lines.at(0),
              (RecordedStatusLine{QStringLiteral("Bildgröße : %1x%2").arg(c.outW).arg(c.outH),
                                  StatusKindInfo, QString()}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CalcTargetSizeTable, ::testing::ValuesIn(sizeCases),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // stay distinct after this replacement. For example, "mode3 landscape
                             // 500" and "mode3 landscape 50%" become "..._500" and "..._50_".
                             std::string name = info.param.name;
                             for (char &c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

TEST(CalcTargetSize, OverflowAndNaNLeaveTheSideAtZero)
{
    // The recorder keeps the lines of every call below, which is why only the last one is checked.
    StatusRecorder sink;
    int32_t outW = 0;
    int32_t outH = 0;
    // 3e9 pixels has no 32-bit form; the height is still computed.
    EXPECT_TRUE(CalcTargetSize(3e9, 600, px, px, 0, outW, outH, 1600, 1200, sink));
    EXPECT_EQ(outW, 0);
    EXPECT_EQ(outH, 600);

    // 2147483647 % of 1600 px overflows, and so does the derived side.
    EXPECT_TRUE(CalcTargetSize(2147483647.0, 0, pc, px, 2, outW, outH, 1600, 1200, sink));
    EXPECT_EQ(outW, 0);
    EXPECT_EQ(outH, 0);

    // A height that fits but a ratio so large that the width overflows.
    EXPECT_TRUE(CalcTargetSize(0, 60000, px, px, 1, outW, outH, 65535, 1, sink));
    EXPECT_EQ(outW, 0);
    EXPECT_EQ(outH, 60000);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(CalcTargetSize(nan, nan, px, px, 0, outW, outH, 1600, 1200, sink));
    EXPECT_EQ(outW, 0);
    EXPECT_EQ(outH, 0);
    // With both sides NaN, mode 0 still returns true with 0x0, but mode 4 returns false.
    EXPECT_FALSE(CalcTargetSize(nan, nan, px, px, 4, outW, outH, 1600, 1200, sink));
    EXPECT_EQ(sink.lines.last().text, QStringLiteral("Bildgröße : 0x0"));
}

TEST(IsDrawableTargetSize, LimitsEachSideAndTheArea)
{
    EXPECT_TRUE(IsDrawableTargetSize(1, 1));
    EXPECT_TRUE(IsDrawableTargetSize(65535, 4096));
    // 16384*16384 = 268435456 is allowed, 65535*4096 = 268431360 stays under it, and 16384*16385
    // goes over.
    EXPECT_TRUE(IsDrawableTargetSize(16384, 16384)); // exactly 2^28
    EXPECT_FALSE(IsDrawableTargetSize(16384, 16385));
    EXPECT_FALSE(IsDrawableTargetSize(65536, 1));
    EXPECT_FALSE(IsDrawableTargetSize(1, 65536));
    EXPECT_FALSE(IsDrawableTargetSize(0, 100));
    EXPECT_FALSE(IsDrawableTargetSize(100, 0));
    EXPECT_FALSE(IsDrawableTargetSize(-5, -5));
}

} // namespace
