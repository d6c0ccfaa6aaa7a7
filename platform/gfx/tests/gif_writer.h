// Test helper: Qt reads GIF but cannot write it, so fixtures come from this minimal writer. It
// sends every pixel as a literal LZW code followed by a clear code, which keeps the code width
// at its minimum; valid for any decoder, if large.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

namespace gfxtest {

inline QByteArray writeGif(int width, int height, const QList<QRgb> &palette,
                           const QList<int> &indices)
{
    QByteArray out("GIF89a");
    auto put16 = [&out](int value) {
        out.append(char(value & 0xFF));
        out.append(char((value >> 8) & 0xFF));
    };
    put16(width);
    put16(height);
    out.append(char(0xF1)); // global table of 4 colours
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 4; ++i) {
        const QRgb color = i < palette.size() ? palette[i] : 0;
        out.append(char(qRed(color)));
        out.append(char(qGreen(color)));
        out.append(char(qBlue(color)));
    }
    out.append(',');
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    out.append(char(0));
    out.append(char(2)); // minimum code size: codes are 3 bits, clear 4, end 5

    QByteArray data;
    unsigned buffer = 0;
    int bits = 0;
    auto code = [&](unsigned value) {
        buffer |= value << bits;
        bits += 3;
        while (bits >= 8) {
            data.append(char(buffer & 0xFF));
            buffer >>= 8;
            bits -= 8;
        }
    };
    code(4);
    for (int index : indices) {
        code(unsigned(index));
        code(4);
    }
    code(5);
    if (bits > 0)
        data.append(char(buffer & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(';');
    return out;
}

} // namespace gfxtest
