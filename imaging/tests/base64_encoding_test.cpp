/*
 * Checks Base64Encoding end to end: the ten coding tables and their pad characters, how decoding
 * handles malformed or out-of-range input, Span and Unspan line breaking, the Latin-1 text forms,
 * and the Progress and WorkingTime signals. The fixture installs fake services, whose tick count
 * the tests set and advance, and record() collects every signal into a RecordedSignals. Most tests
 * drive the coder through the encoded and decoded helpers, which return a fresh array per call.
 * Many tests also check that a call stays correct when handlers change the table, the caller's
 * arrays or the coder itself while it runs.
 */
#include "imaging/base64_encoding.h"

#include "platform/forms/fake_services.h"
#include "platform/testing/test_support.h"

#include <QList>
#include <QPointer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <climits>
#include <utility>

namespace {

using testing_support::bytes;

// length bytes starting at first; a step prime to 256 puts every byte value at every position
// when first runs through 0-255.
QByteArray sample(int first, int length)
{
    QByteArray result;
    // With first 0 and length 3, the bytes are 0, 101 and 202.
    for (int j = 0; j < length; ++j)
        result.append(char((first + 101 * j) & 255));
    return result;
}

QByteArray encoded(Base64Encoding &coder, const QByteArray &plain)
{
    QByteArray result;
    coder.EncodeB64(plain, result);
    return result;
}

QByteArray decoded(Base64Encoding &coder, const QByteArray &coded)
{
    QByteArray result;
    coder.DecodeB64(coded, result);
    return result;
}

struct RecordedSignals
{
    QList<int> progress;
    QList<std::pair<QString, int>> workingTimes;
};

// Members are built in declaration order, so the fake services exist before the coder is
// constructed and still exist when it is destroyed.
class Base64EncodingTest : public ::testing::Test
{
protected:
    void record(Base64Encoding &coder)
    {
        QObject::connect(&coder, &Base64Encoding::Progress,
                         [this](int idx) { recorded.progress.append(idx); });
        QObject::connect(&coder, &Base64Encoding::WorkingTime, [this](const QString &txt, int ms) {
            recorded.workingTimes.append({txt, ms});
        });
    }

    forms::ScopedServices<forms::FakeServices> services;
    Base64Encoding coder;
    RecordedSignals recorded;
};

// ---- The tables ----

TEST_F(Base64EncodingTest, Rfc4648VectorsWithTableZero)
{
    const std::pair<const char *, const char *> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    // A new coder starts with table 0.
    ASSERT_EQ(coder.ActiveCodingTable(), 0);
    for (const auto &[plain, coded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(encoded(coder, plain), QByteArray(coded));
        EXPECT_EQ(decoded(coder, coded), QByteArray(plain));
    }
}

TEST_F(Base64EncodingTest, TableNineIsBase64UrlWithEqualsPad)
{
    ASSERT_TRUE(coder.setActiveCodingTable(9));
    // 0xFB 0xFF 0xBF splits into the six-bit values 62, 63, 62, 63, which this table writes as "-"
    // and "_".
    EXPECT_EQ(encoded(coder, bytes({0xFB, 0xFF, 0xBF})), QByteArray("-_-_"));
    // 0xFB 0xFF gives 62, 63 and 60 (the last two bits padded with zeros). Value 60 is "8",
    // followed by one pad.
    EXPECT_EQ(encoded(coder, bytes({0xFB, 0xFF})), QByteArray("-_8="));
    EXPECT_EQ(encoded(coder, "foobar"), QByteArray("Zm9vYmFy"));
    EXPECT_EQ(encoded(coder, "f"), QByteArray("Zg=="));
    EXPECT_EQ(decoded(coder, "-_-_"), bytes({0xFB, 0xFF, 0xBF}));

    // The standard table takes "-" and "_" for no symbols: value 63 each.
    ASSERT_TRUE(coder.setActiveCodingTable(0));
    EXPECT_EQ(encoded(coder, bytes({0xFB, 0xFF, 0xBF})), QByteArray("+/+/"));
    EXPECT_EQ(decoded(coder, "-_-_"), bytes({0xFF, 0xFF, 0xFF}));
}

TEST_F(Base64EncodingTest, OwnTablesUseTheirPads)
{
    // Each own table has its pad character checked on a one-byte input, which ends in two pads.
    const std::pair<int, char> pads[] = {{1, '~'}, {2, '~'}, {3, '-'}, {4, '-'},
                                         {5, '-'}, {6, '-'}, {7, '-'}, {8, '-'}};
    for (const auto &[table, pad] : pads) {
        SCOPED_TRACE(table);
        ASSERT_TRUE(coder.setActiveCodingTable(table));
        const QByteArray coded = encoded(coder, "f");
        ASSERT_EQ(coded.size(), 4);
        EXPECT_EQ(coded.mid(2), QByteArray(2, pad));
    }
}

// 10 tables x 6 lengths x 256 start values are checked. Every symbol must belong to the table, and
// every pad must sit at the end.
TEST_F(Base64EncodingTest, EveryTableRoundTripsEveryByteValueAtLengthsUpToFive)
{
    for (int table = 0; table < 10; ++table) {
        ASSERT_TRUE(coder.setActiveCodingTable(table));
        const Base64CodingTable &symbols = CodingTables[std::size_t(table)];
        for (int length = 0; length <= 5; ++length) {
            for (int first = 0; first < 256; ++first) {
                const QByteArray plain = sample(first, length);
                const QByteArray coded = encoded(coder, plain);
                SCOPED_TRACE(testing::Message()
                             << "table " << table << ", plain " << plain.toHex().constData());
                // Length 5 gives 4 x 2 = 8 characters.
                ASSERT_EQ(coded.size(), 4 * ((length + 2) / 3));
                // Lengths 3, 4 and 5 give 0, 2 and 1 pads.
                const int pads = (3 - length % 3) % 3;
                for (int k = 0; k < coded.size(); ++k) {
                    if (k >= coded.size() - pads)
                        ASSERT_EQ(coded[k], symbols.pad);
                    else
                        ASSERT_NE(symbols.symbols.find(coded[k]), std::string_view::npos);
                }
                ASSERT_EQ(decoded(coder, coded), plain);
            }
        }
    }
}

TEST_F(Base64EncodingTest, EveryTableRoundTripsThroughLineBreaksAndTexts)
{
    // 768 bytes plus "xy" make 770, which leaves one pad.
    QByteArray plain;
    for (int value = 0; value < 256; ++value)
        plain.append(char(value)).append(char(255 - value)).append(char(value * 7));
    plain.append("xy"); // ends in a pad

    for (int table = 0; table < 10; ++table) {
        SCOPED_TRACE(table);
        ASSERT_TRUE(coder.setActiveCodingTable(table));
        const QByteArray coded = encoded(coder, plain);
        // The coded text has 1028 characters, so 1000 leaves one full line and a short remainder.
        for (int charsPerLine : {4, 76, 1000}) {
            QByteArray spanned;
            Base64Encoding::Span(charsPerLine, coded, spanned);
            EXPECT_EQ(decoded(coder, spanned), plain) << charsPerLine;
        }

        QString text;
        coder.EncodeB64Str(plain, text);
        // The text form holds one character per coded byte.
        EXPECT_EQ(text.size(), coded.size());
        QByteArray back;
        coder.DecodeB64Str(text, back);
        EXPECT_EQ(back, plain);
    }
}

TEST_F(Base64EncodingTest, ActiveCodingTableRefusesIndexesOutsideTheTen)
{
    ASSERT_TRUE(coder.setActiveCodingTable(9));
    // 65536 + 3 has a valid index in its low 16 bits, so a check that truncated would accept it.
    // After each refusal, table 9 must still be active and in use.
    for (int n : {-1, 10, 65536 + 3, INT_MIN}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(coder.setActiveCodingTable(n));
        EXPECT_EQ(coder.ActiveCodingTable(), 9);
        EXPECT_EQ(encoded(coder, bytes({0xFB, 0xFF})), QByteArray("-_8="));
        EXPECT_EQ(decoded(coder, "-_8="), bytes({0xFB, 0xFF}));
    }
    // Reached by name as well.
    EXPECT_TRUE(coder.setProperty("ActiveCodingTable", 0));
    EXPECT_EQ(coder.property("ActiveCodingTable").toInt(), 0);
    EXPECT_EQ(encoded(coder, bytes({0xFB, 0xFF})), QByteArray("+/8="));
}

// ---- Decoding what is not clean Base64 ----

TEST_F(Base64EncodingTest, DecodingFollowsTheRulesForMalformedInput)
{
    const struct
    {
        const char *name;
        QByteArray coded;
        QByteArray plain;
    } cases[] = {
        {"trailing CR LF after the pads", "QQ==\r\n", "A"},
        {"trailing blanks after the pads", "QQ==  ", "A"},
        {"blanks and line breaks among the pads", "QUI= \r\n", "AB"},
        {"trailing empty lines", "QUJD\r\nRA==\r\n\r\n", "ABCD"},
        {"trailing tab and blank", "QUJDRA==\t \r\n", "ABCD"},
        {"a lone LF before a group", "QUJD\nRA==", "ABCD"},
        {"missing symbols give zero bytes", "QQ", bytes({'A', 0, 0})},
        {"one missing symbol", "QUI", bytes({'A', 'B', 0})},
        {"a single symbol after the last group", "QUJDR", "ABC"},
        {"a blank inside a group is 63", "QU JD", bytes({'A', 'O', 0xC9})},
        {"a line break inside a group is no symbol", "QU\r\nJD",
         bytes({'A', 'O', 0xFF, 0x24, 0, 0})},
        {"stray characters are 63", "*!*!", bytes({0xFF, 0xFF, 0xFF})},
        {"only pads", "====", ""},
        {"more pads than bytes", "QQ==========", ""},
        {"surplus pads cut decoded bytes", "QUJD====", "AB"},
        {"only blanks", "   ", ""},
        {"only a line break", "\r\n", ""},
        {"a single symbol", "Q", ""},
    };
    // The results are compared as hex so that failures print readably. For "QU JD", Q, U, blank
    // and J give 16, 20, 63 and 9, that is 0x41 0x4F 0xC9, and the lone D is dropped.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(decoded(coder, testCase.coded).toHex(), testCase.plain.toHex());
    }
}

TEST_F(Base64EncodingTest, HostileInputStaysInBounds)
{
    // Under the address sanitizer any read or write outside the arrays fails this test.
    QRandomGenerator random(20240611);
    for (int table = 0; table < 10; ++table) {
        ASSERT_TRUE(coder.setActiveCodingTable(table));
        const QByteArray symbols(CodingTables[std::size_t(table)].symbols.data(), 64);
        const char pad = CodingTables[std::size_t(table)].pad;
        // The alphabet holds 64 symbols, 8 pads, line breaks, a blank, a tab and a byte that no
        // table uses.
        const QByteArray alphabet = symbols + QByteArray(8, pad) + QByteArray("\r\n\r\n \t\xFF", 7);
        for (int round = 0; round < 300; ++round) {
            const int length = int(random.bounded(40));
            QByteArray coded;
            for (int k = 0; k < length; ++k)
                coded.append(alphabet[int(random.bounded(int(alphabet.size())))]);
            const QByteArray plain = decoded(coder, coded);
            // The output never exceeds three bytes per started group of four characters.
            ASSERT_LE(plain.size(), 3 * (length / 4 + 1));
        }
    }
}

TEST_F(Base64EncodingTest, EmptyInputLeavesTheOutputWithoutSignals)
{
    record(coder);
    QByteArray output = "left over";
    // Empty input returns at once: the output is left alone and no signal is raised.
    coder.EncodeB64(QByteArray(), output);
    EXPECT_EQ(output, "left over");
    coder.DecodeB64(QByteArray(), output);
    EXPECT_EQ(output, "left over");
    EXPECT_TRUE(recorded.progress.isEmpty());
    EXPECT_TRUE(recorded.workingTimes.isEmpty());

    // The text forms code into an array of their own, which stays empty, and hand that on.
    QString text = "left over";
    coder.EncodeB64Str(QByteArray(), text);
    EXPECT_TRUE(text.isEmpty());
    QByteArray data = "left over";
    coder.DecodeB64Str(QString(), data);
    EXPECT_TRUE(data.isEmpty());
    data = "left over";
    coder.DecodeB64Str(QStringLiteral("===="), data);
    EXPECT_TRUE(data.isEmpty());
}

TEST_F(Base64EncodingTest, InputAndOutputMayBeTheSameArray)
{
    const QByteArray plain = sample(7, 200);
    QByteArray buffer = plain;
    // The input and output are the same array in every call.
    coder.EncodeB64(buffer, buffer);
    EXPECT_EQ(buffer, encoded(coder, plain));
    Base64Encoding::Span(10, buffer, buffer);
    Base64Encoding::Unspan(buffer, buffer);
    EXPECT_EQ(buffer, encoded(coder, plain));
    coder.DecodeB64(buffer, buffer);
    EXPECT_EQ(buffer, plain);
}

// ---- Texts ----

TEST_F(Base64EncodingTest, TextsConvertOneBytePerLatin1Character)
{
    QByteArray converted;
    // U+00E4 is Latin-1 byte 0xE4, while the euro sign lies outside Latin-1 and becomes "?".
    Base64Encoding::Str2ByteArray(QStringLiteral("Z\u00E4\u20AC"), converted);
    EXPECT_EQ(converted, QByteArray("Z\xE4?"));

    const QByteArray binary = bytes({0, 1, 0x80, 0xFF, 0});
    QByteArray data = "previous";
    Base64Encoding::ByteArray2Str(binary, data);
    EXPECT_EQ(data, binary);
    EXPECT_EQ(Base64Encoding::ByteArray2Str(binary), binary);

    QString text;
    coder.EncodeB64Str("foobar", text);
    EXPECT_EQ(text, QStringLiteral("Zm9vYmFy"));
    coder.DecodeB64Str(QStringLiteral("Zm9vYg==\r\n"), data);
    EXPECT_EQ(data, QByteArray("foob"));
}

TEST_F(Base64EncodingTest, CharacterOutsideLatin1IsNoSymbolOfAnyTable)
{
    for (int table = 0; table < 10; ++table) {
        SCOPED_TRACE(table);
        ASSERT_TRUE(coder.setActiveCodingTable(table));
        // These are the first three symbols of the encoding of "ab", so the fourth character alone
        // decides the low six bits of the third byte.
        const QString prefix = QString::fromLatin1(encoded(coder, "ab")).left(3);
        QByteArray fromText;
        coder.DecodeB64Str(prefix + QChar(0x20AC), fromText);
        // 0x01 is no symbol of any table.
        EXPECT_EQ(fromText, decoded(coder, prefix.toLatin1() + '\x01'));
        // A character that is no symbol decodes as 63, so the low six bits are all set.
        EXPECT_EQ(uint8_t(fromText[2]) & 63, 63);
    }
}

// ---- Line breaking ----

TEST_F(Base64EncodingTest, SpanBreaksCompleteLinesOnly)
{
    // A partial last line gets no line break: with 2 characters per line, "abcde" ends in "e".
    const struct
    {
        int charsPerLine;
        QByteArray input;
        QByteArray output;
    } cases[] = {
        {1, "abc", "a\r\nb\r\nc\r\n"},
        {2, "abcde", "ab\r\ncd\r\ne"},
        {3, "abc", "abc\r\n"},
        {4, "abc", "abc"},
        {4, "", ""},
        // No line can be formed: the input passes unchanged.
        {0, "abc", "abc"},
        {-5, "abc", "abc"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.charsPerLine);
        QByteArray output = "previous";
        Base64Encoding::Span(testCase.charsPerLine, testCase.input, output);
        EXPECT_EQ(output, testCase.output);
    }

    const QByteArray twoLines(152, 'x');
    QByteArray output;
    Base64Encoding::Span(76, twoLines, output);
    EXPECT_EQ(output, QByteArray(76, 'x') + "\r\n" + QByteArray(76, 'x') + "\r\n");
    Base64Encoding::Span(76, QByteArray(160, 'x'), output);
    // 160 characters give 76 + 2 + 76 + 2 + 8 = 164.
    EXPECT_EQ(output.size(), 164);
    EXPECT_EQ(output.right(10), QByteArray("\r\nxxxxxxxx"));
}

TEST_F(Base64EncodingTest, UnspanRemovesEveryLineBreak)
{
    // CR and LF are removed wherever they occur, singly or in pairs, and other bytes pass through
    // unchanged.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"\r\nab\rc\nd\r\n", "abcd"},
        {"abc", "abc"},
        {"ab\n\nc", "abc"},
        {"\r\n\r", ""},
        {"", ""},
        {bytes({0, '\r', 0xFF}), bytes({0, 0xFF})},
    };
    for (const auto &[input, expected] : cases) {
        QByteArray output = "previous";
        Base64Encoding::Unspan(input, output);
        EXPECT_EQ(output, expected) << input.toHex().constData();
    }
}

// ---- Signals ----

QList<int> encodeProgress(int length, int interval)
{
    QList<int> expected{0};
    const int groups = length / 3;
    for (int count = 1; count <= groups; ++count) {
        if (interval == 0 || count % interval == 0)
            expected.append(3 * (count - 1));
    }
    expected.append(length);
    return expected;
}

// Started groups count here, so a partial last group still adds its index. Length 4 gives {0, 0,
// 4}.
QList<int> decodeProgress(int length, int interval)
{
    QList<int> expected{0};
    int count = 0;
    for (int i = 0; i < length; i += 4) {
        ++count;
        if (interval == 0 || count % interval == 0)
            expected.append(i);
    }
    expected.append(length);
    return expected;
}

TEST_F(Base64EncodingTest, EncodeRaisesProgressAtItsInterval)
{
    // interval = length / 300, halves to the even neighbour
    const std::pair<int, int> cases[] = {{7, 0},   {150, 0},   {151, 1},  {450, 2},
                                         {750, 2}, {3000, 10}, {3001, 10}};
    record(coder);
    for (const auto &[length, interval] : cases) {
        SCOPED_TRACE(length);
        recorded = {};
        encoded(coder, sample(1, length));
        EXPECT_EQ(recorded.progress, encodeProgress(length, interval));
        ASSERT_EQ(recorded.workingTimes.size(), 1);
        EXPECT_EQ(recorded.workingTimes[0].first, QStringLiteral("Encode"));
    }
    recorded = {};
    encoded(coder, sample(1, 3000));
    // 1000 groups at interval 10 give 100 entries, plus the start and the end: 102.
    EXPECT_EQ(recorded.progress.size(), 102);
}

TEST_F(Base64EncodingTest, DecodeRaisesProgressAtItsInterval)
{
    // interval = length / 400, truncated
    const std::pair<int, int> cases[] = {{4, 0}, {399, 0}, {400, 1}, {800, 2}, {4000, 10}};
    record(coder);
    for (const auto &[length, interval] : cases) {
        SCOPED_TRACE(length);
        recorded = {};
        decoded(coder, QByteArray(length, 'A'));
        EXPECT_EQ(recorded.progress, decodeProgress(length, interval));
        ASSERT_EQ(recorded.workingTimes.size(), 1);
        EXPECT_EQ(recorded.workingTimes[0].first, QStringLiteral("Decode"));
    }

    // The index is the group's start after a line break that was passed over.
    recorded = {};
    decoded(coder, "QUJD\r\nRUZH");
    // The second group starts at 6, after the CR LF, and the final entry is the length, 10.
    EXPECT_EQ(recorded.progress, (QList<int>{0, 0, 6, 10}));
}

TEST_F(Base64EncodingTest, WorkingTimeGivesTheTicksTheCallTook)
{
    // Each Progress(0) adds 7 ticks, and every call raises it twice, so each call reports 14
    // ticks.
    QObject::connect(&coder, &Base64Encoding::Progress, [this](int idx) {
        if (idx == 0)
            services->advanceTickCount(7);
    });
    record(coder);

    services->setTickCount(5000);
    encoded(coder, "foobar");
    // Starting 6 below the wrap, the 14 ticks still come out right across the wrap.
    services->setTickCount(0xFFFFFFFAu); // the tick count wraps during the call
    decoded(coder, "Zm9vYmFy");
    // Progress(0) comes twice from each call (start and first group).
    EXPECT_EQ(recorded.workingTimes,
              (QList<std::pair<QString, int>>{{"Encode", 14}, {"Decode", 14}}));
}

TEST_F(Base64EncodingTest, HandlersCannotDisturbTheCallInProgress)
{
    const QByteArray plain = sample(3, 30);
    const QByteArray expected = encoded(coder, plain);

    // Another table selected from a handler applies to the next call only.
    auto connection = QObject::connect(&coder, &Base64Encoding::Progress, [this](int idx) {
        // Index 3 is the second group, so the change arrives mid-call.
        if (idx == 3)
            coder.setActiveCodingTable(9);
    });
    EXPECT_EQ(encoded(coder, plain), expected);
    EXPECT_EQ(coder.ActiveCodingTable(), 9);
    QObject::disconnect(connection);
    coder.setActiveCodingTable(0);

    // Changing the caller's input or output arrays meanwhile changes nothing.
    QByteArray input = plain;
    QByteArray output;
    connection = QObject::connect(&coder, &Base64Encoding::Progress, [&](int) {
        input.fill('z');
        output = "handler";
    });
    // The output must equal the normal encoding, although the handler filled the input and
    // overwrote the output on every signal.
    coder.EncodeB64(input, output);
    EXPECT_EQ(output, expected);
    QObject::disconnect(connection);
}

TEST_F(Base64EncodingTest, HandlerMayDeleteTheCoder)
{
    // QPointer becomes null once the coder is deleted, which is what the test checks after the
    // call.
    QPointer<Base64Encoding> doomed = new Base64Encoding;
    int progressCount = 0;
    QObject::connect(doomed, &Base64Encoding::Progress, [&](int) {
        ++progressCount;
        delete doomed.data();
    });
    QByteArray output;
    doomed->DecodeB64("Zm9vYmFy", output);
    EXPECT_TRUE(doomed.isNull());
    // Only one signal arrives after the deletion, yet the output still holds the complete
    // decoding.
    EXPECT_EQ(progressCount, 1);
    EXPECT_EQ(output, QByteArray("foobar"));
}

} // namespace
