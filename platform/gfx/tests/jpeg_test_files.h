// JPEG test files made in memory with libjpeg's compression API, the full decode by TurboJPEG
// that reduced decodes are compared with, and the comparison.
#pragma once

#include "platform/gfx/image.h"
#include "platform/gfx/jpeg_layout.h"

#include <turbojpeg.h>

// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jpeglib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace gfxtest {

// A photograph stand-in as RGB: smooth gradients, a soft pattern and a little noise.
inline std::vector<uint8_t> photoPixels(int width, int height)
{
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            const double wave = 30 * std::sin(x * 0.11) * std::cos(y * 0.07);
            const double jitter = double((noise >> 16) % 9) - 4;
            uint8_t *pixel = &rgb[(size_t(y) * width + x) * 3];
            pixel[0] = uint8_t(std::clamp(60 + x * 140.0 / width + wave + jitter, 0.0, 255.0));
            pixel[1] = uint8_t(std::clamp(40 + y * 160.0 / height - wave + jitter, 0.0, 255.0));
            pixel[2] =
                uint8_t(std::clamp(180 - (x + y) * 90.0 / (width + height) + jitter, 0.0, 255.0));
        }
    }
    return rgb;
}

// The green channel of RGB pixels, as grey pixels.
// CMYK as Adobe files store it, 255 minus the ink: full magenta and yellow ink, no cyan, no
// black, which is red.
inline std::vector<uint8_t> cmykRedPixels(int width, int height)
{
    std::vector<uint8_t> cmyk(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < cmyk.size(); i += 4) {
        cmyk[i] = 255;     // no cyan
        cmyk[i + 1] = 0;   // full magenta
        cmyk[i + 2] = 0;   // full yellow
        cmyk[i + 3] = 255; // no black
    }
    return cmyk;
}

inline std::vector<uint8_t> greyPixels(const std::vector<uint8_t> &rgb)
{
    std::vector<uint8_t> grey(rgb.size() / 3);
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = rgb[i * 3 + 1];
    return grey;
}

struct JpegSettings
{
    int components = 3; // of the pixels: 1 grey, 3 RGB, 4 CMYK (written with an Adobe segment)
    int lumaHorizontal = 1;
    int lumaVertical = 1;
    bool progressive = true;
    bool arithmetic = false;             // arithmetic coding instead of Huffman coding
    bool rgbWithoutTransform = false;    // stored as R, G, B, flagged by an Adobe segment
    int restartInterval = 0;             // in MCUs
    int restartRows = 0;                 // in MCU rows; each scan counts its own MCUs
    std::vector<jpeg_scan_info> scans{}; // empty: libjpeg's standard progressive script
};

inline std::vector<uint8_t> jpegFile(const std::vector<uint8_t> &pixels, int width, int height,
                                     const JpegSettings &settings)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *output = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &output, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = settings.components;
    info.in_color_space = settings.components == 1   ? JCS_GRAYSCALE
                          : settings.components == 4 ? JCS_CMYK
                                                     : JCS_RGB;
    jpeg_set_defaults(&info);
    if (settings.rgbWithoutTransform)
        jpeg_set_colorspace(&info, JCS_RGB);
    jpeg_set_quality(&info, 90, TRUE);
    info.comp_info[0].h_samp_factor = settings.lumaHorizontal;
    info.comp_info[0].v_samp_factor = settings.lumaVertical;
    info.arith_code = settings.arithmetic ? TRUE : FALSE;
    info.restart_interval = unsigned(settings.restartInterval);
    info.restart_in_rows = settings.restartRows;
    if (!settings.progressive) {
        // Baseline.
    } else if (settings.scans.empty()) {
        jpeg_simple_progression(&info);
    } else {
        info.scan_info = settings.scans.data();
        info.num_scans = int(settings.scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    const size_t rowBytes = size_t(width) * size_t(settings.components);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uint8_t *>(&pixels[size_t(info.next_scanline) * rowBytes]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> jpeg(output, output + size);
    free(output);
    return jpeg;
}

// The same file decoded in full (every scan) at the DCT scale that gives width x height.
inline gfx::Image fullDecode(const std::vector<uint8_t> &jpeg, int width, int height)
{
    gfx::Image image;
    EXPECT_EQ(image.allocate(width, height), gfx::Status::Ok);
    tjhandle handle = tjInitDecompress();
    EXPECT_EQ(tjDecompress2(handle, jpeg.data(), jpeg.size(), image.pixels(), width,
                            int(image.stride()), height, TJPF_BGRA, 0),
              0)
        << tjGetErrorStr2(handle);
    tjDestroy(handle);
    return image;
}

// Peak signal-to-noise ratio of the colour channels of two images of one size; 99 when equal.
inline double psnr(const gfx::Image &a, const gfx::Image &b)
{
    double squares = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                const double difference = a.row(y)[x * 4 + channel] - b.row(y)[x * 4 + channel];
                squares += difference * difference;
            }
        }
    }
    if (squares == 0)
        return 99;
    return 10 * std::log10(255.0 * 255.0 * a.width() * a.height() * 3 / squares);
}

// Damage of the kinds real files show. Each keeps the markers in place and the file ending
// with its end-of-image marker, so only the decoder can find it.
enum class JpegDamage {
    ScanCutShort,           // the first scan's data ends a quarter early; nothing follows but EOI
    BadHuffmanCode,         // a run of one bits in the first scan's data, no code of any table
    BytesBeforeMarker,      // stray bytes before the second segment: no data lost
    FatalErrorAfterWarning, // stray bytes before the first scan, an invalid table after it
};

inline std::vector<uint8_t> damagedJpeg(const std::vector<uint8_t> &jpeg, JpegDamage damage)
{
    gfx::JpegLayout layout;
    if (gfx::readJpegLayout(jpeg.data(), jpeg.size(), &layout) != gfx::Status::Ok)
        throw std::invalid_argument("no JPEG");
    const gfx::JpegScan &scan = layout.scans.front();
    const auto at = [&jpeg](size_t offset) { return jpeg.begin() + ptrdiff_t(offset); };
    std::vector<uint8_t> damaged;
    switch (damage) {
    case JpegDamage::ScanCutShort: {
        size_t cut = scan.dataStart + (scan.end - scan.dataStart) * 3 / 4;
        if (jpeg[cut - 1] == 0xFF)
            --cut; // no half of a stuffed byte or restart marker
        damaged.assign(jpeg.begin(), at(cut));
        damaged.insert(damaged.end(), {0xFF, 0xD9});
        break;
    }
    case JpegDamage::BadHuffmanCode: {
        damaged = jpeg;
        const size_t middle = (scan.dataStart + scan.end) / 2;
        if (middle + 16 > scan.end)
            throw std::invalid_argument("too little scan data");
        for (size_t i = 0; i < 8; ++i)
            damaged[middle + 2 * i] = 0xFF, damaged[middle + 2 * i + 1] = 0x00;
        break;
    }
    case JpegDamage::BytesBeforeMarker: {
        const size_t second = 4 + size_t(jpeg[4] << 8 | jpeg[5]);
        damaged.assign(jpeg.begin(), at(second));
        damaged.insert(damaged.end(), {0x00, 0x42, 0x17});
        damaged.insert(damaged.end(), at(second), jpeg.end());
        break;
    }
    case JpegDamage::FatalErrorAfterWarning: {
        // Sixteen code counts of 17 are 272 codes: more than a table may hold.
        std::vector<uint8_t> badTable = {0xFF, 0xC4, 0x00, 0x13, 0x00};
        badTable.insert(badTable.end(), 16, 0x11);
        damaged.assign(jpeg.begin(), at(scan.start));
        damaged.push_back(0x5A);
        damaged.insert(damaged.end(), at(scan.start), at(scan.end));
        damaged.insert(damaged.end(), badTable.begin(), badTable.end());
        damaged.insert(damaged.end(), at(scan.end), jpeg.end());
        break;
    }
    }
    return damaged;
}

} // namespace gfxtest
