// Benchmark: decodes one JPEG reduced to eighths/8 as the engine does for a drawing (for a
// progressive file, only the scans the reduced image needs) and compares the result with
// TurboJPEG's decode of every scan at the same scale. Prints the scans read and skipped, the
// PSNR over the three colour channels, the largest difference in any channel, and the best and
// median time of fifteen reduced decodes, and the best of five full decodes.
//
//   vx_bench_reduced_jpeg <file.jpg> [eighths: 1, 2 or 4; default 2]
#include "platform/gfx/jpeg_progressive.h"

#include <turbojpeg.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <file.jpg> [eighths]\n", argv[0]);
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    const std::vector<uint8_t> data((std::istreambuf_iterator<char>(input)), {});
    const int eighths = argc == 3 ? std::atoi(argv[2]) : 2;

    std::vector<double> milliseconds;
    gfx::ReducedJpeg reduced;
    for (int run = 0; run < 15; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const auto status =
            gfx::decodeReducedProgressiveJpeg(data.data(), data.size(), eighths, &reduced);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (!status) {
            std::printf("not a progressive file that a reduced decode reads in part\n");
            return 1;
        }
        if (*status != gfx::Status::Ok) {
            std::printf("status %d\n", int(*status));
            return 1;
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());

    const int width = reduced.pixels.width(), height = reduced.pixels.height();
    std::vector<uint8_t> full(size_t(width) * size_t(height) * 4);
    tjhandle handle = tjInitDecompress();
    int failed = 0;
    double fullBest = INFINITY;
    for (int run = 0; run < 5 && failed == 0; ++run) {
        const auto start = std::chrono::steady_clock::now();
        failed = tjDecompress2(handle, data.data(), data.size(), full.data(), width, width * 4,
                               height, TJPF_BGRA, 0);
        fullBest = std::min(fullBest, std::chrono::duration<double, std::milli>(
                                          std::chrono::steady_clock::now() - start)
                                          .count());
    }
    tjDestroy(handle);
    if (failed != 0 || reduced.cmyk) {
        std::printf("no full decode to compare with\n");
        return 1;
    }
    double squares = 0;
    int largest = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                const int difference =
                    int(reduced.pixels.row(y)[x * 4 + channel]) -
                    full[(size_t(y) * size_t(width) + size_t(x)) * 4 + size_t(channel)];
                squares += double(difference) * difference;
                largest = std::max(largest, std::abs(difference));
            }
        }
    }
    const double psnr =
        squares == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 * width * height * 3 / squares);
    std::printf("size %dx%d\nscans_read %d\nscans_skipped %d\npsnr_db %.2f\nlargest_difference "
                "%d\nbest_ms %.1f\nmedian_ms %.1f\nfull_decode_best_ms %.1f\n",
                width, height, reduced.scansRead, reduced.scansSkipped, psnr, largest,
                milliseconds.front(), milliseconds[milliseconds.size() / 2], fullBest);
    return 0;
}
