// imaging: Base64Encoding, see base64_encoding.h.
#include "imaging/base64_encoding.h"

#include "platform/base/number.h"
#include "platform/forms/services.h"

#include <QPointer>

#include <climits>

namespace {

// The signals count positions in 32 bits; longer inputs are refused rather than misreported.
constexpr qsizetype maximumInputLength = INT_MAX;

constexpr uint8_t notASymbol = 255;
constexpr uint8_t padValue = 64;

bool isBlankOrLineBreak(uint8_t byte)
{
    return byte == ' ' || byte == '\r' || byte == '\n' || byte == '\t';
}

// The tick count wraps after 49.7 days; the difference of two readings stays right across it.
int millisecondsSince(uint32_t startTicks)
{
    const uint32_t elapsed = forms::services().tickCount() - startTicks;
    return elapsed > uint32_t(INT_MAX) ? INT_MAX : int(elapsed);
}

// Raises a coder's signals only while it is alive: a handler may delete the object, and the
// coding of the call in progress still finishes for the caller.
class SignalSender
{
public:
    explicit SignalSender(Base64Encoding *coder)
        : coder_(coder)
    {}

    void progress(qsizetype index)
    {
        if (coder_)
            emit coder_->Progress(int(index));
    }
    void workingTime(const QString &operation, uint32_t startTicks)
    {
        if (coder_)
            emit coder_->WorkingTime(operation, millisecondsSince(startTicks));
    }

private:
    QPointer<Base64Encoding> coder_;
};

// Counts groups and says when the next Progress is due: after every interval-th group, or
// after every group when the interval is 0.
class ProgressInterval
{
public:
    explicit ProgressInterval(qsizetype interval)
        : interval_(interval)
        , remaining_(interval)
    {}

    bool groupDone()
    {
        if (interval_ == 0)
            return true;
        if (--remaining_ > 0)
            return false;
        remaining_ = interval_;
        return true;
    }

private:
    qsizetype interval_;
    qsizetype remaining_;
};

} // namespace

Base64Encoding::Base64Encoding(QObject *parent)
    : QObject(parent)
{
    setActiveCodingTable(0);
}

bool Base64Encoding::setActiveCodingTable(int n)
{
    if (n < 0 || n >= int(CodingTables.size()))
        return false;
    activeCodingTable_ = int16_t(n);
    BuildCodingTables();
    return true;
}

void Base64Encoding::BuildCodingTables()
{
    const Base64CodingTable &table = CodingTables[std::size_t(activeCodingTable_)];
    padByte_ = table.pad;
    decodeTable_.fill(notASymbol);
    decodeTable_[uint8_t(table.pad)] = padValue;
    for (std::size_t value = 0; value < encodeTable_.size(); ++value) {
        const auto symbol = uint8_t(table.symbols[value]);
        encodeTable_[value] = symbol;
        decodeTable_[symbol] = uint8_t(value);
    }
}

void Base64Encoding::EncodeB64(const QByteArray &byt, QByteArray &byterg)
{
    const uint32_t startTicks = forms::services().tickCount();
    // Shares byt's bytes; a handler that changes byt meanwhile gets its own copy.
    const QByteArray input = byt;
    const qsizetype n = input.size();
    if (n == 0)
        return; // nothing to code: the caller's output stays as it was
    if (n > maximumInputLength) {
        byterg.clear();
        return;
    }
    // A handler that selects another table changes the next call, never half of this one.
    const std::array<uint8_t, 64> encode = encodeTable_;
    const char pad = padByte_;

    ProgressInterval interval(qsizetype(base::roundHalfEven(double(n) / 300.0)));
    QByteArray result(4 * ((n + 2) / 3), Qt::Uninitialized);
    SignalSender signalSender(this);
    signalSender.progress(0);

    const auto *in = reinterpret_cast<const uint8_t *>(input.constData());
    char *out = result.data();
    const qsizetype wholeGroupsEnd = n - n % 3;
    for (qsizetype i = 0; i < wholeGroupsEnd; i += 3) {
        const uint8_t a = in[i];
        const uint8_t b = in[i + 1];
        const uint8_t c = in[i + 2];
        *out++ = char(encode[a >> 2]);
        *out++ = char(encode[((a & 3) << 4) | (b >> 4)]);
        *out++ = char(encode[((b & 15) << 2) | (c >> 6)]);
        *out++ = char(encode[c & 63]);
        if (interval.groupDone())
            signalSender.progress(i);
    }
    if (n % 3 == 2) {
        const uint8_t a = in[n - 2];
        const uint8_t b = in[n - 1];
        *out++ = char(encode[a >> 2]);
        *out++ = char(encode[((a & 3) << 4) | (b >> 4)]);
        *out++ = char(encode[(b & 15) << 2]);
        *out++ = pad;
    } else if (n % 3 == 1) {
        const uint8_t a = in[n - 1];
        *out++ = char(encode[a >> 2]);
        *out++ = char(encode[(a & 3) << 4]);
        *out++ = pad;
        *out++ = pad;
    }

    signalSender.progress(n);
    signalSender.workingTime(QStringLiteral("Encode"), startTicks);
    byterg = result;
}

void Base64Encoding::DecodeB64(const QByteArray &byt, QByteArray &ergbuf)
{
    const uint32_t startTicks = forms::services().tickCount();
    const QByteArray input = byt;
    const qsizetype n = input.size();
    if (n == 0)
        return; // nothing to decode: the caller's output stays as it was
    if (n > maximumInputLength) {
        ergbuf.clear();
        return;
    }
    const std::array<uint8_t, 256> decode = decodeTable_;
    const auto pad = uint8_t(padByte_);
    const auto *in = reinterpret_cast<const uint8_t *>(input.constData());

    // Pads count from the end, across any blanks and line breaks among or after them.
    qsizetype padCount = 0;
    for (qsizetype k = n - 1; k >= 0; --k) {
        if (isBlankOrLineBreak(in[k]))
            continue;
        if (in[k] != pad)
            break;
        ++padCount;
    }
    // Trailing blanks and line breaks are no symbols: decoded as a group of their own they
    // would leave garbage bytes in front of the pad cut.
    qsizetype end = n;
    while (end > 0 && isBlankOrLineBreak(in[end - 1]))
        --end;

    ProgressInterval interval(n / 400);
    QByteArray result(3 * (n / 4 + 1) + 1, '\0');
    SignalSender signalSender(this);
    signalSender.progress(0);

    auto *out = reinterpret_cast<uint8_t *>(result.data());
    qsizetype written = 0;
    for (qsizetype i = 0; i < end; i += 4) {
        // A line break is passed over only where a group begins.
        if (in[i] == '\r')
            ++i;
        if (i < end && in[i] == '\n')
            ++i;
        if (i < end - 1) {
            // A non-symbol (255) takes part as 63, a pad (64) as zero bits.
            const uint8_t x0 = decode[in[i]];
            const uint8_t x1 = decode[in[i + 1]];
            out[written] = uint8_t(((x0 & 63) << 2) | ((x1 & 48) >> 4));
            // A byte that needs a symbol beyond the end stays 0.
            if (i + 2 < end) {
                const uint8_t x2 = decode[in[i + 2]];
                out[written + 1] = uint8_t((((x1 & 15) << 4) & 255) | ((x2 & 60) >> 2));
                if (i + 3 < end) {
                    const uint8_t x3 = decode[in[i + 3]];
                    out[written + 2] = uint8_t((((x2 & 3) << 6) & 255) | (x3 & 63));
                }
            }
            written += 3;
        }
        if (interval.groupDone())
            signalSender.progress(i);
    }
    result.truncate(written > padCount ? written - padCount : 0);

    signalSender.progress(n);
    signalSender.workingTime(QStringLiteral("Decode"), startTicks);
    ergbuf = result;
}

void Base64Encoding::EncodeB64Str(const QByteArray &txt, QString &data)
{
    QByteArray coded;
    EncodeB64(txt, coded);
    data = QString::fromLatin1(coded);
}

void Base64Encoding::DecodeB64Str(const QString &txt, QByteArray &data)
{
    QByteArray coded;
    Str2ByteArray(txt, coded);
    QByteArray decoded;
    DecodeB64(coded, decoded);
    ByteArray2Str(decoded, data);
}

void Base64Encoding::Str2ByteArray(const QString &StringIn, QByteArray &ByteArray)
{
    ByteArray = StringIn.toLatin1();
}

void Base64Encoding::ByteArray2Str(const QByteArray &ByteArray, QByteArray &data)
{
    data = ByteArray;
}

QByteArray Base64Encoding::ByteArray2Str(const QByteArray &ByteArray)
{
    return ByteArray;
}

void Base64Encoding::Span(int CharsPerLine, const QByteArray &InArray, QByteArray &OutArray)
{
    if (CharsPerLine < 1) {
        OutArray = InArray;
        return;
    }
    const QByteArray input = InArray;
    const qsizetype n = input.size();
    QByteArray result;
    result.reserve(n + 2 * (n / CharsPerLine));
    for (qsizetype position = 0; position < n; position += CharsPerLine) {
        const qsizetype lineLength = qMin<qsizetype>(CharsPerLine, n - position);
        result.append(input.constData() + position, lineLength);
        if (lineLength == CharsPerLine)
            result.append("\r\n", 2);
    }
    OutArray = result;
}

void Base64Encoding::Unspan(const QByteArray &ArrayIn, QByteArray &ArrayOut)
{
    const QByteArray input = ArrayIn;
    QByteArray result;
    result.reserve(input.size());
    for (const char byte : input) {
        if (byte != '\r' && byte != '\n')
            result.append(byte);
    }
    ArrayOut = result;
}
