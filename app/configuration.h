// app: the program's INI file: its sections, keys and defaults, and the four preset tables of
// target sizes. The file is read anew whenever a value is needed; nothing is cached here.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// One default value of the INI file.
struct IniDefault
{
    QString section;
    QString key;
    QString value;
};

// Ratio keys of the preset tables, in file order; section "FMT_" + key.
QStringList PresetRatioKeys();

// The 16 preset widths, in key order "01" to "16".
QList<int32_t> PresetWidths();

// width x ratio rounded to the nearest whole number with halves upward (the one place that does
// not round half to even). 0 for an unknown ratio key.
int32_t PresetHeight(int32_t width, const QString &ratioKey);

// The preset value "WWWWxHHHH", both sides as four digits with leading zeros.
QString PresetValue(int32_t width, const QString &ratioKey);

// Every default the program writes on start, in the order it writes them: Main, Last, JPG, then
// the preset sections FMT_43, FMT_32, FMT_54 and FMT_169 with keys "01" to "16".
QList<IniDefault> IniDefaults();

// Writes every default whose key is missing or empty (existing non-empty values are never
// changed), then tidies the file's layout. A missing file is created. Returns whether the file is
// tidy afterwards; an unwritable file is no error the program stops for.
bool InitIniDefaults(const QString &iniFile);

// The JPEG quality and the four drawing settings of section "JPG", read anew for each image. A
// missing or empty value, or an unreadable file, gives its default (85, 7, 4, 2, 2), never 0.
struct ConversionQuality
{
    int32_t jpegQuality = 85;       // PRZ
    int32_t interpolation = 7;      // INT
    int32_t smoothing = 4;          // SMT
    int32_t pixelOffset = 2;        // PXL
    int32_t compositingQuality = 2; // CMP
};
ConversionQuality ReadConversionQuality(const QString &iniFile);

// The values the engine accepts for a key of section "JPG": the JPEG quality 1 to 100, and the
// codes of the four drawing settings (interpolation 0 to 7, the others 0 to 4). Empty for a key
// that is none of them.
struct QualitySettingRange
{
    int32_t minimum = 0;
    int32_t maximum = 0;
};
std::optional<QualitySettingRange> QualitySettingRangeOf(const QString &key);

// Whether a text may be saved as the value of a key of section "JPG": empty (its default comes
// back when it is read), or a whole number, blanks around it allowed, within the key's range.
bool IsQualitySettingValid(const QString &key, const QString &value);
