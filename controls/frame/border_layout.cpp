// controls/frame: the geometry of the three frame layouts.
#include "controls/frame/border_layout.h"

#include <limits>
#include <optional>

namespace {

// A coordinate to store; empty when it cannot be computed (its source element is missing or
// the arithmetic leaves the 32-bit range), and then the element keeps its previous value.
using Coordinate = std::optional<double>;

// A sum of the integer arguments, computed in 64 bits so that it cannot wrap.
Coordinate integerSum(int64_t first, int64_t second = 0, int64_t third = 0, int64_t fourth = 0)
{
    // Four int32 arguments cannot overflow an int64 sum. Example: left 2147483600 plus width 100
    // minus step 1 gives 2147483699, which lies above the int32 maximum. The result is then empty,
    // and the element keeps its old coordinate.
    const int64_t sum = first + second + third + fourth;
    if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return double(sum);
}

// An empty coordinate stays empty. The result is not range-checked, so a value read back and moved
// by ringDist is stored even beyond 32 bits. Example: an X1 of 10 moved by 3 gives 13.
Coordinate offset(Coordinate coordinate, int64_t delta)
{
    if (!coordinate)
        return std::nullopt;
    return *coordinate + double(delta);
}

enum class Point { X1, Y1, X2, Y2 };

// The value stored in an element, read back.
Coordinate read(const BorderLineArray &lines, int index, Point point)
{
    // A missing element gives an empty value, so every coordinate computed from it is skipped as
    // well.
    const BorderLineElement *element = lines.element(index);
    if (!element)
        return std::nullopt;
    switch (point) {
    case Point::X1:
        return element->x1();
    case Point::Y1:
        return element->y1();
    case Point::X2:
        return element->x2();
    case Point::Y2:
        return element->y2();
    }
    // Reached only for a Point value outside the four enumerators.
    return std::nullopt;
}

// Stores the four coordinates (in single precision) that could be computed.
void place(const BorderLineArray &lines, int index, Coordinate x1, Coordinate y1, Coordinate x2,
           Coordinate y2)
{
    // A missing element changes nothing, and each empty coordinate leaves just that one coordinate
    // untouched. The conversion to float rounds integers above 16777216.
    BorderLineElement *element = lines.element(index);
    if (!element)
        return;
    if (x1)
        element->setX1(float(*x1));
    if (y1)
        element->setY1(float(*y1));
    if (x2)
        element->setX2(float(*x2));
    if (y2)
        element->setY2(float(*y2));
}

// The colour loop runs through all four pairs before visibility is copied. Each pair copies
// sources[i] to targets[i], and a pair is skipped if either element is missing.
void copyLook(const BorderLineArray &lines, const int (&sources)[4])
{
    constexpr int targets[4] = {9, 10, 11, 12};
    for (int i = 0; i < 4; ++i) {
        const BorderLineElement *source = lines.element(sources[i]);
        BorderLineElement *target = lines.element(targets[i]);
        if (source && target)
            target->setBorderColor(source->borderColor());
    }
    for (int i = 0; i < 4; ++i) {
        const BorderLineElement *source = lines.element(sources[i]);
        BorderLineElement *target = lines.element(targets[i]);
        if (source && target)
            target->setVisible(source->visible());
    }
}

} // namespace

// Example: left 0, top 0, width 100, height 50, step 1 gives right 99 and bottom 49. Element 1
// runs (0,0)-(0,49), element 4 (99,0)-(99,49), element 2 (0,0)-(99,0), and element 3
// (0,49)-(100,49). Elements 1 and 4 must be placed first, because 2 and 3 read back from them.
void PlaceFrameOuterLines(const BorderLineArray &lines, int32_t width, int32_t height, int32_t left,
                          int32_t top, int32_t /*ringDist*/, int32_t step)
{
    const auto &l = lines;
    const Coordinate right = integerSum(left, width, -step);
    const Coordinate bottom = integerSum(top, height, -step);
    place(l, 1, integerSum(left), integerSum(top), integerSum(left), bottom);
    place(l, 4, right, integerSum(top), right, bottom);
    place(l, 2, read(l, 1, Point::X1), read(l, 1, Point::Y1), read(l, 4, Point::X1),
          read(l, 4, Point::Y1));
    // The bottom line is made one step longer than the right line's X.
    place(l, 3, read(l, 1, Point::X2), read(l, 1, Point::Y2), offset(read(l, 4, Point::X2), step),
          read(l, 4, Point::Y2));
}

// Reads the outer ring as it was just placed, so the outer placement must run first. With the
// example above and ringDist 3: element 5 runs (3,3)-(3,46), element 6 (3,3)-(96,3), element 7
// (3,46)-(97,46), and element 8 (96,3)-(96,46).
void PlaceFrameInnerLines(const BorderLineArray &lines, int32_t /*width*/, int32_t /*height*/,
                          int32_t /*left*/, int32_t /*top*/, int32_t ringDist, int32_t /*step*/)
{
    const auto &l = lines;
    const int64_t r = ringDist;
    place(l, 5, offset(read(l, 1, Point::X1), r), offset(read(l, 1, Point::Y1), r),
          offset(read(l, 1, Point::X2), r), offset(read(l, 1, Point::Y2), -r));
    place(l, 6, offset(read(l, 2, Point::X1), r), offset(read(l, 2, Point::Y1), r),
          offset(read(l, 2, Point::X2), -r), offset(read(l, 2, Point::Y2), r));
    place(l, 7, offset(read(l, 3, Point::X1), r), offset(read(l, 3, Point::Y1), -r),
          offset(read(l, 3, Point::X2), -r), offset(read(l, 3, Point::Y2), -r));
    place(l, 8, offset(read(l, 4, Point::X1), -r), offset(read(l, 4, Point::Y1), r),
          offset(read(l, 4, Point::X2), -r), offset(read(l, 4, Point::Y2), -r));
}

void PlaceSplitVOuterLines(const BorderLineArray &lines, int32_t width, int32_t height,
                           int32_t left, int32_t top, int32_t /*ringDist*/, int32_t step,
                           int32_t sepOffset)
{
    const auto &l = lines;
    // sepOffset is widened before it is negated, so the smallest int32 cannot overflow.
    const Coordinate rightSide = integerSum(left, width, -step, -int64_t(sepOffset));
    const Coordinate leftSide = integerSum(left, sepOffset);
    const Coordinate bottom = integerSum(top, height, -step);
    // Example: left 0, width 100, step 1, sepOffset 10 puts element 1 at x 89 and element 4 at x
    // 10. Element 2 runs along the top from 0 to 10, and element 3 along the bottom from 0 to 11.
    // Element 9 runs along the top from 89 to 100, and element 12 along the bottom from 89 to 101.
    place(l, 1, rightSide, integerSum(top), rightSide, bottom);
    place(l, 4, leftSide, integerSum(top), leftSide, bottom);
    // Reads element 4, so element 4 must already be placed. Element 3 in turn reads element 2.
    place(l, 2, integerSum(left), integerSum(top), read(l, 4, Point::X1), read(l, 4, Point::Y1));
    place(l, 3, read(l, 2, Point::X1), read(l, 4, Point::Y2), offset(read(l, 4, Point::X2), step),
          read(l, 4, Point::Y2));
    place(l, 9, read(l, 1, Point::X1), read(l, 1, Point::Y1), integerSum(left, width),
          read(l, 1, Point::Y1));
    // Reads element 9's X2, so element 9 must be placed before this one.
    place(l, 12, read(l, 1, Point::X1), read(l, 1, Point::Y2), offset(read(l, 9, Point::X2), step),
          read(l, 1, Point::Y2));
}

void PlaceSplitVInnerLines(const BorderLineArray &lines, int32_t /*width*/, int32_t /*height*/,
                           int32_t /*left*/, int32_t /*top*/, int32_t ringDist, int32_t /*step*/)
{
    const auto &l = lines;
    const int64_t r = ringDist;
    place(l, 5, offset(read(l, 1, Point::X1), r), offset(read(l, 1, Point::Y1), r),
          offset(read(l, 1, Point::X2), r), offset(read(l, 1, Point::Y2), -r));
    // The left part stays open at the left edge.
    place(l, 6, read(l, 2, Point::X1), offset(read(l, 2, Point::Y1), r),
          offset(read(l, 2, Point::X2), -r), offset(read(l, 2, Point::Y2), r));
    place(l, 7, read(l, 3, Point::X1), offset(read(l, 3, Point::Y1), -r),
          offset(read(l, 3, Point::X2), -r), offset(read(l, 3, Point::Y2), -r));
    place(l, 8, offset(read(l, 4, Point::X1), -r), offset(read(l, 4, Point::Y1), r),
          offset(read(l, 4, Point::X2), -r), offset(read(l, 4, Point::Y2), -r));
    // The right part stays open at the right edge.
    place(l, 10, read(l, 5, Point::X1), offset(read(l, 9, Point::Y1), r), read(l, 9, Point::X2),
          offset(read(l, 9, Point::Y2), r));
    place(l, 11, read(l, 5, Point::X2), offset(read(l, 12, Point::Y1), -r), read(l, 12, Point::X2),
          offset(read(l, 12, Point::Y2), -r));
}

// Example: top 0, height 50, step 1, sepOffset 10 gives lowerTop 39 and upperBottom 10. Element 3
// is placed before elements 1 and 4, because their lower ends read its Y. Elements 9 and 12 drop
// from element 2's ends to y 50.
void PlaceSplitHOuterLines(const BorderLineArray &lines, int32_t width, int32_t height,
                           int32_t left, int32_t top, int32_t /*ringDist*/, int32_t step,
                           int32_t sepOffset)
{
    const auto &l = lines;
    // sepOffset is widened before it is negated, so the smallest int32 cannot overflow.
    const Coordinate lowerTop = integerSum(top, height, -step, -int64_t(sepOffset));
    const Coordinate upperBottom = integerSum(top, sepOffset);
    const Coordinate right = integerSum(left, width, -step);
    place(l, 2, integerSum(left), lowerTop, right, lowerTop);
    place(l, 3, integerSum(left), upperBottom, integerSum(left, width), upperBottom);
    place(l, 1, integerSum(left), integerSum(top), integerSum(left), read(l, 3, Point::Y1));
    place(l, 4, right, integerSum(top), right, read(l, 3, Point::Y2));
    place(l, 9, read(l, 2, Point::X1), read(l, 2, Point::Y1), read(l, 2, Point::X1),
          integerSum(top, height));
    place(l, 12, read(l, 2, Point::X2), read(l, 2, Point::Y2), read(l, 2, Point::X2),
          integerSum(top, height));
}

void PlaceSplitHInnerLines(const BorderLineArray &lines, int32_t /*width*/, int32_t /*height*/,
                           int32_t /*left*/, int32_t /*top*/, int32_t ringDist, int32_t /*step*/)
{
    const auto &l = lines;
    const int64_t r = ringDist;
    // The upper part stays open at the top edge.
    place(l, 5, offset(read(l, 1, Point::X1), r), read(l, 1, Point::Y1),
          offset(read(l, 1, Point::X2), r), offset(read(l, 1, Point::Y2), -r));
    place(l, 6, offset(read(l, 2, Point::X1), r), offset(read(l, 2, Point::Y1), r),
          offset(read(l, 2, Point::X2), -r), offset(read(l, 2, Point::Y2), r));
    place(l, 7, offset(read(l, 3, Point::X1), r), offset(read(l, 3, Point::Y1), -r),
          offset(read(l, 3, Point::X2), -r), offset(read(l, 3, Point::Y2), -r));
    place(l, 8, offset(read(l, 4, Point::X1), -r), read(l, 4, Point::Y1),
          offset(read(l, 4, Point::X2), -r), offset(read(l, 4, Point::Y2), -r));
    // The lower part stays open at the bottom edge.
    place(l, 10, offset(read(l, 9, Point::X1), r), offset(read(l, 9, Point::Y1), r),
          offset(read(l, 9, Point::X2), r), read(l, 9, Point::Y2));
    place(l, 11, offset(read(l, 12, Point::X1), -r), offset(read(l, 12, Point::Y1), r),
          offset(read(l, 12, Point::X2), -r), read(l, 12, Point::Y2));
}

void CopySplitLineLook(const BorderLineArray &lines, int32_t kind)
{
    // kind is compared as a plain integer, so any value other than 1 or 2 copies nothing.
    if (kind == BorderLayoutKind::VerticalSeparator)
        copyLook(lines, {2, 6, 7, 3});
    else if (kind == BorderLayoutKind::HorizontalSeparator)
        copyLook(lines, {1, 5, 8, 4});
}
