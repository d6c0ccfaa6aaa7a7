/*
 * Holds the INI file's keys, defaults and preset size tables, and reads and checks the quality
 * settings of section "JPG". The ratio table drives both PresetRatioKeys and PresetHeight, so the
 * preset sections and their values stay in step. IniDefaults lists every default, and
 * InitIniDefaults writes only those whose value reads as empty. ReadConversionQuality and
 * IsQualitySettingValid share the key names PRZ, INT, SMT, PXL and CMP.
 */
#include "app/configuration.h"

#include "common/ini.h"

#include <QRegularExpression>

namespace {

// One preset ratio: the section suffix, and height over width as numerator over denominator, so
// "43" maps a width of 1024 to a height of 768.
struct Ratio
{
    const char16_t *key;
    int32_t numerator;
    int32_t denominator;
};

constexpr Ratio presetRatios[] = {{u"43", 3, 4}, {u"32", 2, 3}, {u"54", 4, 5}, {u"169", 9, 16}};

// Keys are matched exactly and case-sensitively; an unknown key gives null, which PresetHeight
// turns into 0.
const Ratio *findRatio(const QString &ratioKey)
{
    for (const Ratio &ratio : presetRatios) {
        if (ratioKey == QStringView(ratio.key))
            return &ratio;
    }
    return nullptr;
}

} // namespace

QStringList PresetRatioKeys()
{
    QStringList keys;
    for (const Ratio &ratio : presetRatios)
        keys.append(QString::fromUtf16(ratio.key));
    return keys;
}

QList<int32_t> PresetWidths()
{
    return {180, 210, 240, 320, 400, 510, 621, 630, 640, 800, 825, 1024, 1200, 1280, 1600, 2048};
}

int32_t PresetHeight(int32_t width, const QString &ratioKey)
{
    const Ratio *ratio = findRatio(ratioKey);
    if (!ratio)
        return 0;
    // floor(width * n / d + 1/2) in whole numbers, so no half is lost to binary fractions.
    const int64_t twice = int64_t(2) * width * ratio->numerator + ratio->denominator;
    return static_cast<int32_t>(twice / (int64_t(2) * ratio->denominator));
}

QString PresetValue(int32_t width, const QString &ratioKey)
{
    // The field width of 4 is a minimum, so a side of five or more digits is written in full; 1024
    // and 768 give "1024x0768".
    return QStringLiteral("%1x%2")
        .arg(width, 4, 10, QLatin1Char('0'))
        .arg(PresetHeight(width, ratioKey), 4, 10, QLatin1Char('0'));
}

QList<IniDefault> IniDefaults()
{
    QList<IniDefault> defaults = {
        {"Main", "Version", "1"},  {"Last", "Style", "3"}, {"Last", "Width", "1024"},
        {"Last", "Height", "768"}, {"Last", "WU", "0"},    {"Last", "HU", "0"},
        {"Last", "Path", ""},      {"JPG", "PRZ", "85"},   {"JPG", "INT", "7"},
        {"JPG", "SMT", "4"},       {"JPG", "PXL", "2"},    {"JPG", "CMP", "2"},
    };
    const QList<int32_t> widths = PresetWidths();
    for (const QString &ratioKey : PresetRatioKeys()) {
        // Each width's position, counted from 1 and padded to two digits, becomes its key, so the
        // first width of "169" is key "01" of section "FMT_169".
        for (qsizetype index = 0; index < widths.size(); ++index) {
            defaults.append({QStringLiteral("FMT_") + ratioKey,
                             QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0')),
                             PresetValue(widths.at(index), ratioKey)});
        }
    }
    return defaults;
}

bool InitIniDefaults(const QString &iniFile)
{
    // Only the missing or empty values get their default, as IniGetStringDefault gives it, but
    // all of them in one replacement of the file: a write per key costs a flush to disk each.
    QList<IniValue> missing;
    for (const IniDefault &entry : IniDefaults()) {
        // An empty text as the fallback makes a missing key and a key with an empty value both
        // count as missing.
        if (IniGetString(iniFile, entry.section, entry.key, QString()).isEmpty())
            missing.append({entry.section, entry.key, entry.value});
    }
    IniSetStrings(iniFile, missing);
    return TidyIniFile(iniFile);
}

ConversionQuality ReadConversionQuality(const QString &iniFile)
{
    const QString section = QStringLiteral("JPG");
    ConversionQuality quality;
    // Each setting falls back to its own struct default, so a missing key leaves just that field
    // at its default.
    quality.jpegQuality = IniGetInt(iniFile, section, QStringLiteral("PRZ"), quality.jpegQuality);
    quality.interpolation =
        IniGetInt(iniFile, section, QStringLiteral("INT"), quality.interpolation);
    quality.smoothing = IniGetInt(iniFile, section, QStringLiteral("SMT"), quality.smoothing);
    quality.pixelOffset = IniGetInt(iniFile, section, QStringLiteral("PXL"), quality.pixelOffset);
    quality.compositingQuality =
        IniGetInt(iniFile, section, QStringLiteral("CMP"), quality.compositingQuality);
    return quality;
}

std::optional<QualitySettingRange> QualitySettingRangeOf(const QString &key)
{
    if (key == u"PRZ")
        return QualitySettingRange{1, 100};
    if (key == u"INT")
        return QualitySettingRange{0, 7};
    if (key == u"SMT" || key == u"PXL" || key == u"CMP")
        return QualitySettingRange{0, 4};
    return std::nullopt;
}

bool IsQualitySettingValid(const QString &key, const QString &value)
{
    const std::optional<QualitySettingRange> range = QualitySettingRangeOf(key);
    if (!range)
        return false;
    const QString text = value.trimmed();
    if (text.isEmpty())
        return true;
    // At most nine digits keep toInt within 32 bits, so a long run of digits is refused rather
    // than wrapped; " 85 " is accepted for PRZ, while "0" and "101" are not.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    if (!wholeNumber.match(text).hasMatch())
        return false;
    const int32_t number = text.toInt();
    return number >= range->minimum && number <= range->maximum;
}
