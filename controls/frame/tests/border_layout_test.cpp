// Where DrawControlBorder puts the line elements in the three layouts, and the separator offset
// it derives from the ring distance.
#include "controls/frame/border_layout.h"
#include "controls/frame/border_painter.h"

#include "platform/forms/fake_services.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace {

struct Segment
{
    // Start point (x1, y1) and end point (x2, y2) of a line element. The defaulted == compares all
    // four floats exactly.
    float x1, y1, x2, y2;
    bool operator==(const Segment &) const = default;
};

// googletest uses this to print a mismatched Segment in its failure message.
void PrintTo(const Segment &segment, std::ostream *stream)
{
    *stream << "(" << segment.x1 << ", " << segment.y1 << ") to (" << segment.x2 << ", "
            << segment.y2 << ")";
}

struct Lines
{
    // Every coordinate starts at -100, so any coordinate the painter does not write still equals
    // `unplaced` afterwards.
    Lines()
    {
        for (int index = 1; index <= BorderLineArray::elementCount; ++index) {
            record(index).startX = record(index).startY = -100;
            record(index).endX = record(index).endY = -100;
            array.setElement(index, &record(index));
        }
    }
    // Element indices start at 1; record slots start at 0.
    BorderLineRecord &record(int index) { return records[size_t(index - 1)]; }
    Segment segment(int index)
    {
        const BorderLineRecord &line = record(index);
        return {line.startX, line.startY, line.endX, line.endY};
    }

    std::array<BorderLineRecord, BorderLineArray::elementCount> records;
    BorderLineArray array;
};

struct Placement
{
    int element;
    Segment segment;
};

class BorderLayout : public ::testing::Test
{
protected:
    // Each test runs with forms::FakeServices held by ScopedServices for the fixture's lifetime.
    forms::ScopedServices<forms::FakeServices> services;
};

constexpr Segment unplaced{-100, -100, -100, -100};

TEST_F(BorderLayout, FrameRingsOnTheRectangle)
{
    Lines lines;
    int32_t sepOffset = 0;
    // Style 0 with ringDist 2: r = 2.
    EXPECT_EQ(DrawControlBorder(10, 6, lines.array, 0, 2, true, true, 2, 3, false,
                                BorderLayoutKind::Frame, sepOffset, 0x406080, 0),
              2);
    // The bottom lines (3 and 7) run one pixel past their right X; elements 9-12 are not placed in
    // the frame layout.
    const Placement expected[] = {
        {1, {2, 3, 2, 8}}, {4, {11, 3, 11, 8}}, {2, {2, 3, 11, 3}}, {3, {2, 8, 12, 8}},
        {5, {4, 5, 4, 6}}, {6, {4, 5, 9, 5}},   {7, {4, 6, 10, 6}}, {8, {9, 5, 9, 6}},
        {9, unplaced},     {10, unplaced},      {11, unplaced},     {12, unplaced},
    };
    for (const Placement &placement : expected) {
        SCOPED_TRACE(placement.element);
        EXPECT_EQ(lines.segment(placement.element), placement.segment);
    }
    // The frame layout gives the second segments no look either.
    EXPECT_EQ(lines.record(9).color, 0u);
}

TEST_F(BorderLayout, FrameWithoutRingDistancePutsTheInnerRingOnTheOuter)
{
    Lines lines;
    int32_t sepOffset = 0;
    DrawControlBorder(10, 6, lines.array, 0, 0, true, true, 2, 3, false, BorderLayoutKind::Frame,
                      sepOffset, 0x406080, 0);
    // With ringDist 0, r is 0, so each inner element takes exactly the segment of its outer
    // partner.
    EXPECT_EQ(lines.segment(5), lines.segment(1));
    EXPECT_EQ(lines.segment(6), lines.segment(2));
    EXPECT_EQ(lines.segment(7), lines.segment(3));
    EXPECT_EQ(lines.segment(8), lines.segment(4));
}

TEST_F(BorderLayout, VerticalSeparatorIsTwoPartsOpenAtTheLeftAndRightEdges)
{
    Lines lines;
    int32_t sepOffset = 0;
    // Style 4 (r = 1) raises the separator offset 0 to 5.
    EXPECT_EQ(DrawControlBorder(20, 10, lines.array, 4, 9, true, true, 0, 0, false,
                                BorderLayoutKind::VerticalSeparator, sepOffset, 0x406080, 0),
              1);
    // Element 4 stands at x = sepOffset = 5. Element 1 stands at 19 - 5 = 14, measured from the
    // right edge 20 - 1. Elements 9-12 run from x 14 and 15 out to the right edge.
    EXPECT_EQ(sepOffset, 5);
    const Placement expected[] = {
        {1, {14, 0, 14, 9}}, {4, {5, 0, 5, 9}},    {2, {0, 0, 5, 0}},    {3, {0, 9, 6, 9}},
        {9, {14, 0, 20, 0}}, {12, {14, 9, 21, 9}}, {5, {15, 1, 15, 8}},  {6, {0, 1, 4, 1}},
        {7, {0, 8, 5, 8}},   {8, {4, 1, 4, 8}},    {10, {15, 1, 20, 1}}, {11, {15, 8, 21, 8}},
    };
    for (const Placement &placement : expected) {
        SCOPED_TRACE(placement.element);
        EXPECT_EQ(lines.segment(placement.element), placement.segment);
    }
}

TEST_F(BorderLayout, HorizontalSeparatorIsTwoPartsOpenAtTheTopAndBottomEdges)
{
    Lines lines;
    int32_t sepOffset = 5;
    EXPECT_EQ(DrawControlBorder(10, 20, lines.array, 4, 9, true, true, 0, 0, false,
                                BorderLayoutKind::HorizontalSeparator, sepOffset, 0x406080, 0),
              1);
    // This is the vertical layout turned by a quarter turn. sepOffset enters as 5, which is not 0,
    // so it is kept.
    const Placement expected[] = {
        {2, {0, 14, 9, 14}}, {3, {0, 5, 10, 5}},   {1, {0, 0, 0, 5}},    {4, {9, 0, 9, 5}},
        {9, {0, 14, 0, 20}}, {12, {9, 14, 9, 20}}, {5, {1, 0, 1, 4}},    {6, {1, 15, 8, 15}},
        {7, {1, 4, 9, 4}},   {8, {8, 0, 8, 4}},    {10, {1, 15, 1, 20}}, {11, {8, 15, 8, 20}},
    };
    for (const Placement &placement : expected) {
        SCOPED_TRACE(placement.element);
        EXPECT_EQ(lines.segment(placement.element), placement.segment);
    }
}

TEST_F(BorderLayout, LayoutsFollowTheRectanglesOrigin)
{
    Lines shifted;
    Lines origin;
    // The offset is given as 5, so that both draws split at the same place and only the origin
    // differs between them.
    int32_t sepOffset = 5;
    DrawControlBorder(20, 10, shifted.array, 4, 0, true, true, 7, 11, false,
                      BorderLayoutKind::VerticalSeparator, sepOffset, 0x406080, 0);
    DrawControlBorder(20, 10, origin.array, 4, 0, true, true, 0, 0, false,
                      BorderLayoutKind::VerticalSeparator, sepOffset, 0x406080, 0);
    for (int index = 1; index <= 12; ++index) {
        SCOPED_TRACE(index);
        const Segment moved = origin.segment(index);
        EXPECT_EQ(shifted.segment(index),
                  (Segment{moved.x1 + 7, moved.y1 + 11, moved.x2 + 7, moved.y2 + 11}));
    }
}

TEST_F(BorderLayout, SeparatorSegmentsCopyTheLookOfTheirSources)
{
    const struct
    {
        int32_t kind;
        // Outer ring off: sources 2 and 3 are hidden and 6 and 7 are shown, so both visible and
        // hidden looks are copied.
        int sources[4]; // of elements 9, 10, 11, 12
    } cases[] = {
        {BorderLayoutKind::VerticalSeparator, {2, 6, 7, 3}},
        {BorderLayoutKind::HorizontalSeparator, {1, 5, 8, 4}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.kind);
        Lines lines;
        int32_t sepOffset = 0;
        // Style 0 with the outer ring off: elements 1-4 hidden, 5-8 shown.
        DrawControlBorder(40, 40, lines.array, 0, 2, false, true, 0, 0, false, testCase.kind,
                          sepOffset, 0x406080, 0);
        for (int i = 0; i < 4; ++i) {
            const BorderLineRecord &source = lines.record(testCase.sources[i]);
            const BorderLineRecord &target = lines.record(9 + i);
            EXPECT_EQ(target.shown, source.shown) << "element " << 9 + i;
            EXPECT_EQ(target.color, source.color) << "element " << 9 + i;
        }
        EXPECT_FALSE(lines.record(9).shown);
        EXPECT_FALSE(lines.record(12).shown);
        EXPECT_TRUE(lines.record(10).shown);
        EXPECT_TRUE(lines.record(11).shown);
    }
}

TEST_F(BorderLayout, AnUnknownKindColoursButPlacesNothing)
{
    Lines lines;
    int32_t sepOffset = 0;
    // Kind 3 is none of the three layouts: the style still colours the elements and r = 1 still
    // sets the offset to 5. 0x7F9FBF is the base plus 0x3F in each channel.
    EXPECT_EQ(DrawControlBorder(20, 10, lines.array, 6, 0, true, true, 0, 0, false, 3, sepOffset,
                                0x406080, 0xFF),
              1);
    EXPECT_EQ(sepOffset, 5);
    for (int index = 1; index <= 12; ++index)
        EXPECT_EQ(lines.segment(index), unplaced) << "element " << index;
    EXPECT_EQ(lines.record(1).color, 0x7F9FBFu); // W of "WWBBLLGG"
}

TEST_F(BorderLayout, SeparatorOffsetZeroBecomesTheRingDistanceRaisedToAMultipleOfFive)
{
    const struct
    {
        int32_t style, ringDist, sepOffsetIn, sepOffsetOut;
    } cases[] = {
        {0, 6, 0, 10}, {0, 5, 0, 5}, {0, 1, 0, 5},  {0, 16, 0, 20},
        {0, 0, 0, 0},  {0, 6, 3, 3}, {0, -3, 0, 5}, {0, -5, 0, -5},
        {8, 9, 0, 0},  {4, 9, 0, 5}, {21, 9, 0, 0}, {0, std::numeric_limits<int32_t>::max(), 0, 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(std::to_string(testCase.style) + "/" + std::to_string(testCase.ringDist));
        // The offset rule is the same in each of the three layouts.
        for (const int32_t kind : {0, 1, 2}) {
            Lines lines;
            int32_t sepOffset = testCase.sepOffsetIn;
            DrawControlBorder(40, 40, lines.array, testCase.style, testCase.ringDist, true, true, 0,
                              0, false, kind, sepOffset, 0x406080, 0);
            EXPECT_EQ(sepOffset, testCase.sepOffsetOut) << "kind " << kind;
        }
    }
}

TEST_F(BorderLayout, StyleEightHidesTheFrameAndKeepsOffsetZero)
{
    Lines lines;
    int32_t sepOffset = 0;
    // Style 8 hides all eight frame elements and reports ring distance 0, so the offset stays 0.
    EXPECT_EQ(DrawControlBorder(40, 40, lines.array, 8, 6, true, true, 0, 0, false,
                                BorderLayoutKind::Frame, sepOffset, 0x406080, 0),
              0);
    EXPECT_EQ(sepOffset, 0);
    for (int index = 1; index <= 8; ++index)
        EXPECT_FALSE(lines.record(index).shown) << "element " << index;
}

TEST_F(BorderLayout, MissingElementsAreSkippedAndTheirDependentsKeepThoseCoordinates)
{
    Lines lines;
    lines.array.setElement(4, nullptr);
    int32_t sepOffset = 0;
    DrawControlBorder(10, 6, lines.array, 0, 2, true, true, 2, 3, false, BorderLayoutKind::Frame,
                      sepOffset, 0x406080, 0);
    // Element 2 runs to element 4's start, element 3 to its end: those coordinates stay.
    EXPECT_EQ(lines.segment(2), (Segment{2, 3, -100, -100}));
    EXPECT_EQ(lines.segment(3), (Segment{2, 8, -100, -100}));
    // Element 8 is left unplaced as well when element 4 is missing.
    EXPECT_EQ(lines.segment(8), unplaced);
    EXPECT_EQ(lines.segment(1), (Segment{2, 3, 2, 8}));
    EXPECT_EQ(lines.segment(5), (Segment{4, 5, 4, 6}));
    // Untouched: the element that was not handed in.
    EXPECT_EQ(lines.record(4).startX, -100.0f);
}

TEST_F(BorderLayout, AnEightElementArrayServesTheFrameAndLeavesTheSeparatorHalfDone)
{
    std::array<BorderLineRecord, 8> records;
    BorderLineArray array;
    for (int index = 1; index <= 8; ++index)
        array.setElement(index, &records[size_t(index - 1)]);
    int32_t sepOffset = 0;
    // Only elements 1-8 are wired. The container marker with no owner colour still lets the frame
    // place element 8.
    EXPECT_EQ(DrawControlBorder(10, 6, array, 1, 2, true, true, 2, 3, false,
                                BorderLayoutKind::Frame, sepOffset, ContainerBackMarker, 0),
              2);
    EXPECT_EQ((Segment{records[7].startX, records[7].startY, records[7].endX, records[7].endY}),
              (Segment{9, 5, 9, 6}));

    sepOffset = 5;
    // The separator places elements 1-8 even though 9-12 are absent.
    DrawControlBorder(20, 10, array, 4, 0, true, true, 0, 0, false,
                      BorderLayoutKind::VerticalSeparator, sepOffset, 0x406080, 0);
    EXPECT_EQ((Segment{records[0].startX, records[0].startY, records[0].endX, records[0].endY}),
              (Segment{14, 0, 14, 9}));
    EXPECT_EQ((Segment{records[5].startX, records[5].startY, records[5].endX, records[5].endY}),
              (Segment{0, 1, 4, 1}));
}

TEST_F(BorderLayout, OverflowingArithmeticSkipsTheCoordinate)
{
    Lines lines;
    const int32_t big = std::numeric_limits<int32_t>::max();
    // Element 4's end Y is top + height - 1 = 9, which fits the 32-bit range, so it is written.
    PlaceFrameOuterLines(lines.array, big, 10, big, 0, 0, BorderPixelStep);
    // L + W - 1 leaves the 32-bit range: element 4's X stays, element 1 is placed.
    EXPECT_EQ(lines.record(4).startX, -100.0f);
    EXPECT_EQ(lines.record(4).endY, 9.0f);
    EXPECT_EQ(lines.record(1).startX, float(big));
}

} // namespace
