// Times every pixel operation's own loop on one core over a random 24-bit buffer (12 megapixels
// unless a width and height are given): best of a few runs, in milliseconds and megapixels per
// second. The pixel library is not involved: none lies beside this program.
//
//   bench_pixels [width height [runs]]
#include "imaging/picture_operations.h"
#include "imaging/pixel_operations.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Operations work in place, so a whole Picture is copied for each run. The index buffer is only
// read by PixGrey256 and PixChannel256.
struct Picture
{
    DibPixelBuffer buffer;
    std::vector<uint8_t> index;
};

using Operation = std::function<void(Picture &)>;

// The factor the picture viewer's filter request turns into for its default parameter.
double filterFactor(int16_t filter)
{
    return FilterFactorScale(filter, FilterDefaultParam(filter));
}

// Keeps the fastest run. best starts at 1e300, so the first measured run always replaces it; main
// ensures runs is at least 1.
double bestMilliseconds(const Picture &original, const Operation &operation, int runs)
{
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        // The copy is made outside the timed span. Each run then starts from the same pixels and
        // is not slowed by the copy.
        Picture work = original;
        const auto start = std::chrono::steady_clock::now();
        operation(work);
        const auto stop = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(stop - start).count());
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Width and height are used only when both are given; with a width alone the size stays 4000 x
    // 3000, which is 12 megapixels.
    const int32_t width = argc >= 3 ? std::atoi(argv[1]) : 4000;
    const int32_t height = argc >= 3 ? std::atoi(argv[2]) : 3000;
    // runs is clamped to at least 1, so bestMilliseconds never reports its 1e300 start value.
    const int runs = argc >= 4 ? std::max(1, std::atoi(argv[3])) : 3;

    Picture original;
    original.buffer = *DibPixelBuffer::create(width, height);
    original.index = *createIndexBuffer(width, height);
    // A fixed seed fills every run of the program with the same bytes, so timings stay comparable
    // between builds.
    std::mt19937 engine(1);
    for (uint8_t &byte : original.buffer.bits)
        byte = uint8_t(engine());

    // These are the five leading arguments every operation shares: bits, byte size, stride, width
    // and height.
    auto common = [](Picture &p) {
        return std::tuple<std::span<uint8_t>, int32_t, int32_t, int32_t, int32_t>(
            p.buffer.bits, p.buffer.size(), p.buffer.stride, p.buffer.width, p.buffer.height);
    };
    auto plain = [&](auto function) {
        return [=](Picture &p) { std::apply(function, common(p)); };
    };
    // Extra arguments are captured by value when the list is built and passed after the common
    // five. For example, with(PixContrast, 100) calls PixContrast(bits, size, stride, width,
    // height, 100).
    auto with = [&](auto function, auto... extras) {
        return [=](Picture &p) {
            std::apply([&](auto... args) { function(args..., extras...); }, common(p));
        };
    };

    std::vector<std::pair<std::string, Operation>> operations = {
        {"PixInvert", plain(PixInvert)},
        {"PixGrey", plain(PixGrey)},
        {"PixGrey256",
         [](Picture &p) {
             PixGrey256(p.buffer.bits, p.buffer.size(), p.buffer.stride, p.buffer.width,
                        p.buffer.height, p.index);
         }},
        {"PixChannel256 red",
         [](Picture &p) {
             PixChannel256(p.buffer.bits, p.buffer.size(), p.buffer.stride, p.buffer.width,
                           p.buffer.height, p.index, 2);
         }},
        {"PixChannel black grey",
         [](Picture &p) {
             int32_t size = p.buffer.size();
             PixChannel(p.buffer.bits, size, p.buffer.stride, p.buffer.width, p.buffer.height, 3,
                        0);
         }},
        {"PixChannel yellow colour",
         [](Picture &p) {
             int32_t size = p.buffer.size();
             PixChannel(p.buffer.bits, size, p.buffer.stride, p.buffer.width, p.buffer.height, 4,
                        1);
         }},
        {"PixReplaceColor", with(PixReplaceColor, int32_t(0x102030), int32_t(0xFFFFFF))},
        {"PixContrast 100", with(PixContrast, int32_t(100))},
        {"PixInvertChannel green", with(PixInvertChannel, int32_t(1))},
        {"PixModifyChannels", with(PixModifyChannels, int16_t(10), int16_t(-20), int16_t(30))},
        {"PixBrightProz 30", with(PixBrightProz, int32_t(30))},
        {"PixSwapChannels BGR", with(PixSwapChannels, int16_t(0), int16_t(1), int16_t(2))},
        {"PixEmboss", with(PixEmboss, int16_t(128), int16_t(0), int16_t(0))},
        {"PixEmboss extended grey", with(PixEmboss, int16_t(128), int16_t(1), int16_t(1))},
        {"PixSharpen 50", with(PixSharpen, int16_t(50))},
        {"PixFlipHorz", plain(PixFlipHorz)},
        {"PixFlipVert", plain(PixFlipVert)},
        {"PixRotate180", plain(PixRotate180)},
        {"PixRotate90",
         [](Picture &p) {
             // The last-but-one argument is the stride for rows that are height pixels long, which
             // is the row length of the rotated picture.
             PixRotate90(p.buffer.bits, p.buffer.size(), p.buffer.stride, p.buffer.width,
                         p.buffer.height, int32_t(dibRowStride(p.buffer.height)), 1);
         }},
    };
    // Adds one entry for each filter number from 1 to 19, each with the factor its default
    // parameter gives.
    for (int16_t filter = 1; filter <= 19; ++filter)
        operations.emplace_back("PixFilter " + std::to_string(filter),
                                with(PixFilter, filter, filterFactor(filter)));
    operations.emplace_back("PixBlur3", plain(PixBlur3));
    operations.emplace_back("PixBlur5", plain(PixBlur5));
    operations.emplace_back("PixBlur7", plain(PixBlur7));
    // The block sizes range from a small 3 through 25 to a large 181.
    for (int32_t blockSize : {3, 25, 181})
        operations.emplace_back("PixBlurX " + std::to_string(blockSize), with(PixBlurX, blockSize));

    // For the default size, 4000 * 3000 / 1e6 gives 12.0 megapixels.
    const double megapixels = double(width) * height / 1e6;
    std::printf("%d x %d (%.1f megapixels), best of %d runs, one core\n", width, height, megapixels,
                runs);
    std::printf("%-26s %10s %10s\n", "operation", "ms", "MP/s");
    for (const auto &[name, operation] : operations) {
        const double milliseconds = bestMilliseconds(original, operation, runs);
        // Throughput is megapixels per second: 12 megapixels in 40 ms gives 12 / 0.04 = 300 MP/s.
        std::printf("%-26s %10.1f %10.0f\n", name.c_str(), milliseconds,
                    megapixels / (milliseconds / 1000.0));
        // Each line is flushed as soon as it is measured, so results appear during a long run
        // rather than at its end.
        std::fflush(stdout);
    }
    return 0;
}
