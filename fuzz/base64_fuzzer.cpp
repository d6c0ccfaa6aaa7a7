// Base64 coding over all ten tables: coding and decoding give back the bytes (also through the
// text forms and with the coded text broken into lines), and any input decodes without harm.
#include "fuzz/fuzz_support.h"

#include "imaging/base64_encoding.h"

#include <QByteArray>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::runtime();
    if (size == 0)
        return 0;
    // The first byte chooses the line length, the rest is the payload.
    const int charsPerLine = 4 * (1 + data[0] % 32);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    Base64Encoding coder;
    for (int table = 0; table < int(Base64CodingTableCount); ++table) {
        fuzzing::require(coder.setActiveCodingTable(table), "every table can be chosen");

        QByteArray decodedAnything;
        coder.DecodeB64(bytes, decodedAnything);
        fuzzing::require(decodedAnything.size() <= 3 * (bytes.size() / 4 + 1),
                         "decoding never grows the data");

        QByteArray coded;
        coder.EncodeB64(bytes, coded);
        fuzzing::require(coded.size() == 4 * ((bytes.size() + 2) / 3), "four symbols per group");
        QByteArray decoded;
        coder.DecodeB64(coded, decoded);
        fuzzing::require(decoded == bytes, "decode(encode(x)) == x");

        QByteArray lines;
        Base64Encoding::Span(charsPerLine, coded, lines);
        coder.DecodeB64(lines, decoded);
        fuzzing::require(decoded == bytes, "line breaks between groups are passed over");
        QByteArray joined;
        Base64Encoding::Unspan(lines, joined);
        fuzzing::require(joined == coded, "Unspan undoes Span");

        QString text;
        coder.EncodeB64Str(bytes, text);
        fuzzing::require(text.toLatin1() == coded, "the text form is the coded bytes");
        QByteArray fromText;
        coder.DecodeB64Str(text, fromText);
        fuzzing::require(fromText == bytes, "the text forms round-trip");
    }
    return 0;
}
