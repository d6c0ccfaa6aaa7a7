/*
 * Checks the preset size arithmetic, the table of INI defaults, and how InitIniDefaults builds and
 * tidies an INI file on disk. The covered cases are a first start, a file that already holds
 * values, a second run, reading the quality settings, and byte equality with filling one key at a
 * time through IniGetStringDefault followed by TidyIniFile. The ConfigurationFile fixture gives
 * each test its own temporary folder and INI path. Its bytes() and write() read and set the raw
 * file around the calls under test.
 */
#include "app/configuration.h"

#include "common/ini.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

// The height is width times the ratio, rounded half up and zero-padded to four digits. For
// example, 210 * 3 / 4 = 157.5 gives 0158, and 180 * 9 / 16 = 101.25 gives 0101. An unknown ratio
// such as "99" gives a height of 0.
TEST(Presets, HeightsRoundHalvesUp)
{
    EXPECT_EQ(PresetValue(180, "43"), "0180x0135");
    EXPECT_EQ(PresetValue(210, "43"), "0210x0158"); // 157.5
    EXPECT_EQ(PresetValue(510, "43"), "0510x0383"); // 382.5
    EXPECT_EQ(PresetValue(630, "43"), "0630x0473"); // 472.5
    EXPECT_EQ(PresetValue(320, "32"), "0320x0213");
    EXPECT_EQ(PresetValue(1024, "54"), "1024x0819");
    EXPECT_EQ(PresetValue(180, "169"), "0180x0101");
    EXPECT_EQ(PresetValue(2048, "169"), "2048x1152");
    EXPECT_EQ(PresetHeight(621, "32"), 414);
    EXPECT_EQ(PresetHeight(800, "99"), 0);
}

TEST(IniDefaults, TableInWritingOrder)
{
    const QList<IniDefault> defaults = IniDefaults();
    // Twelve single entries, then four preset sections of 16 each: 76 in all. Index 12 is the
    // first entry of FMT_43 and index 27 its sixteenth.
    ASSERT_EQ(defaults.size(), 12 + 4 * 16);
    EXPECT_EQ(defaults.first().section, "Main");
    EXPECT_EQ(defaults.at(6).key, "Path");
    EXPECT_EQ(defaults.at(6).value, QString());
    EXPECT_EQ(defaults.at(7).key, "PRZ");
    EXPECT_EQ(defaults.at(7).value, "85");
    EXPECT_EQ(defaults.at(12).section, "FMT_43");
    EXPECT_EQ(defaults.at(12).key, "01");
    EXPECT_EQ(defaults.at(12 + 15).key, "16");
    EXPECT_EQ(defaults.at(12 + 15).value, "2048x1536");
    EXPECT_EQ(defaults.last().section, "FMT_169");
    EXPECT_EQ(defaults.last().value, "2048x1152");
}

} // namespace

namespace {

class ConfigurationFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ini = folder.filePath("vxresize.ini");
    }

    QByteArray bytes() const
    {
        QFile file(ini);
        // A missing file reads as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void write(const QByteArray &text) const
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QTemporaryDir folder;
    QString ini;
};

TEST_F(ConfigurationFile, FirstStartWritesEverySectionKeyAndPreset)
{
    // IniGetString falls back for an empty value, so the empty Path default is compared as
    // "<missing>". The raw-text check below shows that Path is still written, with an empty value
    // and CRLF endings.
    EXPECT_TRUE(InitIniDefaults(ini));
    for (const IniDefault &entry : IniDefaults()) {
        SCOPED_TRACE((entry.section + "/" + entry.key).toStdString());
        EXPECT_EQ(IniGetString(ini, entry.section, entry.key, "<missing>"),
                  entry.value.isEmpty() ? QString("<missing>") : entry.value);
    }
    // Path is present with an empty value; SFOR and REPW only come with the main window.
    const QByteArray text = bytes();
    EXPECT_TRUE(text.contains("\r\nPath=\r\n"));
    EXPECT_FALSE(text.contains("SFOR"));
    for (const char *section : {"Main", "Last", "JPG", "FMT_43", "FMT_32", "FMT_54", "FMT_169"}) {
        QStringList keys;
        QStringList values;
        EXPECT_GT(IniGetSectionEntries(ini, section, keys, values), 0) << section;
    }
    QStringList keys;
    QStringList values;
    ASSERT_EQ(IniGetSectionEntries(ini, "FMT_169", keys, values), 16);
    EXPECT_EQ(keys.at(1), "01");
    EXPECT_EQ(values.at(1), "0180x0101");
    EXPECT_EQ(values.at(16), "2048x1152");
    // Sections follow each other after one empty line.
    EXPECT_TRUE(text.startsWith("[Main]\r\nVersion=1\r\n\r\n[Last]\r\nStyle=3\r\n"));
    EXPECT_TRUE(text.endsWith("16=2048x1152\r\n"));
}

TEST_F(ConfigurationFile, ExistingValuesSurviveAndEmptyOnesGetTheirDefault)
{
    // The file spells its section "LAST", has an empty Width, holds keys the defaults lack, and
    // has a run of blank lines. The lookups under "Last" below show that section names match
    // regardless of case.
    write("[LAST]\r\nStyle=9\r\nWidth=\r\nSFOR=[x]\r\n\r\n\r\n\r\n[JPG]\r\nPRZ=40\r\n"
          "[FMT_43]\r\n01=0999x0999\r\n99=1x1\r\n");
    EXPECT_TRUE(InitIniDefaults(ini));
    EXPECT_EQ(IniGetString(ini, "Last", "Style", ""), "9");
    EXPECT_EQ(IniGetString(ini, "Last", "Width", ""), "1024");
    EXPECT_EQ(IniGetString(ini, "Last", "SFOR", ""), "[x]");
    EXPECT_EQ(IniGetString(ini, "JPG", "PRZ", ""), "40");
    EXPECT_EQ(IniGetString(ini, "JPG", "INT", ""), "7");
    EXPECT_EQ(IniGetString(ini, "FMT_43", "01", ""), "0999x0999");
    EXPECT_EQ(IniGetString(ini, "FMT_43", "99", ""), "1x1");
    EXPECT_EQ(IniGetString(ini, "FMT_43", "02", ""), "0210x0158");
    // The section keeps the spelling it had; no second "Last" section appears.
    const QByteArray text = bytes();
    EXPECT_TRUE(text.contains("[LAST]"));
    EXPECT_FALSE(text.contains("[Last]"));
    // Runs of blank lines are cut down to the single empty line between sections.
    EXPECT_FALSE(text.contains("\r\n\r\n\r\n"));
}

TEST_F(ConfigurationFile, TidyingIsStable)
{
    // Running it a second time over its own output must give identical bytes.
    ASSERT_TRUE(InitIniDefaults(ini));
    const QByteArray first = bytes();
    ASSERT_TRUE(InitIniDefaults(ini));
    EXPECT_EQ(bytes(), first);
}

TEST_F(ConfigurationFile, QualityDefaultsForMissingOrEmptyValues)
{
    // Compares the five fields in this order: jpegQuality, interpolation, smoothing, pixelOffset,
    // compositingQuality.
    auto expectQuality = [](const ConversionQuality &q, std::array<int32_t, 5> expected) {
        EXPECT_EQ((std::array<int32_t, 5>{q.jpegQuality, q.interpolation, q.smoothing,
                                          q.pixelOffset, q.compositingQuality}),
                  expected);
    };
    expectQuality(ReadConversionQuality(ini), {85, 7, 4, 2, 2}); // no file
    write("[JPG]\r\nPRZ=\r\nINT=3\r\nSMT=\r\nPXL=0\r\n");
    // Empty PRZ and SMT fall back to 85 and 4. INT=3 is used, and PXL=0 counts as a real value,
    // not a missing one.
    expectQuality(ReadConversionQuality(ini), {85, 3, 4, 0, 2});

    // An INI path that cannot be written (a folder stands there) still gives the defaults.
    const QString blocked = folder.filePath("blocked.ini");
    // With a folder at the INI path, InitIniDefaults fails, yet reading still gives every default.
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_FALSE(InitIniDefaults(blocked));
    expectQuality(ReadConversionQuality(blocked), {85, 7, 4, 2, 2});
}

TEST_F(ConfigurationFile, DefaultsWrittenAtOnceAreTheBytesOfOneKeyAtATime)
{
    // What the first start stored when it wrote one key after the other.
    const auto writeKeyByKey = [](const QString &file) {
        for (const IniDefault &entry : IniDefaults())
            IniGetStringDefault(file, entry.section, entry.key, entry.value);
        return TidyIniFile(file);
    };
    // The starting contents are: no file, an empty file, LF endings with a comment and lower-case
    // section names, and a file with a leading byte prefix and a repeated JPG section.
    const QByteArray starts[] = {
        QByteArray(),
        QByteArray(""),
        "[LAST]\nStyle=9\nWidth=\nPath=\"\"\n; kept\n[fmt_43]\n01=0999x0999\n99=1x1\n\n\n",
        "\xEF\xBB\xBF[JPG]\r\nPRZ=40\r\n[Main]\r\nVersion=7\r\n[JPG]\r\nINT=''\r\n",
    };
    for (const QByteArray &start : starts) {
        SCOPED_TRACE(start.toStdString());
        const QString keyByKey = folder.filePath("key-by-key.ini");
        const QString atOnce = folder.filePath("at-once.ini");
        for (const QString &file : {keyByKey, atOnce}) {
            QFile::remove(file);
            // QByteArray() is null, so no file is made; QByteArray("") is not null, so an empty
            // file is written.
            if (!start.isNull()) {
                QFile out(file);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(start);
            }
        }
        // writeKeyByKey reports success only if TidyIniFile does.
        ASSERT_TRUE(writeKeyByKey(keyByKey));
        ASSERT_TRUE(InitIniDefaults(atOnce));
        QFile expected(keyByKey);
        QFile actual(atOnce);
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
        ASSERT_TRUE(actual.open(QIODevice::ReadOnly));
        EXPECT_EQ(actual.readAll(), expected.readAll());
    }
}

} // namespace
