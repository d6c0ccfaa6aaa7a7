// platform/forms: the property bag.
#include "platform/forms/property_bag.h"

#include "platform/base/number.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMetaProperty>
#include <QObject>

#include <cmath>

namespace forms {

namespace {

// Seventeen significant digits tell any two doubles apart, so 0.1 logs as 0.10000000000000001.
QString logText(double number)
{
    return QString::number(number, 'g', 17);
}

QString logText(const QString &text)
{
    // Quotes set text off from numbers in the log, so the text 5 logs as "5" and the number as 5.
    return u'"' + text + u'"';
}

QString logText(const Font &font)
{
    // Compact JSON keeps the whole font on one line, so each log entry stays one line.
    return QString::fromUtf8(QJsonDocument(font.toJson()).toJson(QJsonDocument::Compact));
}

QString logText(const Picture &picture)
{
    // A picture logs as width x height / type number, a 32 by 16 image of type 1 as 32x16/1; the
    // pixels are left out.
    if (picture.isNull())
        return QStringLiteral("none");
    return QStringLiteral("%1x%2/%3")
        .arg(picture.image().width())
        .arg(picture.image().height())
        .arg(int(picture.type()));
}

} // namespace

void PropertyBag::noteAccess(const char *access, const char *type, const QString &name,
                             const QString &details) const
{
    // Without a log set, nothing is recorded. Details hold one value for reads and the value then
    // the default for writes.
    if (accessLog_)
        accessLog_->append(QStringLiteral("%1 %2 %3 %4")
                               .arg(QLatin1String(access), QLatin1String(type), name, details));
}

std::optional<double> PropertyBag::readNumber(const QString &name, double defaultValue) const
{
    // An absent name gives the default and a JSON number passes through; a bool gives -1 for true
    // and 0 for false. Strings, null, arrays and objects give no value, so the caller keeps the
    // property as it was.
    const QJsonValue value = values_.value(name);
    if (value.isUndefined())
        return defaultValue;
    if (value.isDouble())
        return value.toDouble();
    if (value.isBool())
        return value.toBool() ? -1.0 : 0.0; // the classic True
    return std::nullopt;
}

std::optional<int16_t> PropertyBag::readInt16(const QString &name, int16_t defaultValue) const
{
    noteAccess("read", "Int16", name, logText(defaultValue));
    const auto number = readNumber(name, defaultValue);
    // A number that base::toInt16 gives no value for also gives no value here, as a wrong type
    // does.
    return number ? base::toInt16(*number) : std::nullopt;
}

std::optional<int32_t> PropertyBag::readInt32(const QString &name, int32_t defaultValue) const
{
    noteAccess("read", "Int32", name, logText(defaultValue));
    const auto number = readNumber(name, defaultValue);
    return number ? base::toInt32(*number) : std::nullopt;
}

std::optional<bool> PropertyBag::readBool(const QString &name, bool defaultValue) const
{
    noteAccess("read", "Bool", name, logText(defaultValue));
    // Unlike the number reads, any nonzero number reads as true, so a stored -1 or 2 both give
    // true.
    const QJsonValue value = values_.value(name);
    if (value.isUndefined())
        return defaultValue;
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0;
    return std::nullopt;
}

std::optional<float> PropertyBag::readFloat(const QString &name, double defaultValue) const
{
    noteAccess("read", "Float", name, logText(defaultValue));
    const auto number = readNumber(name, defaultValue);
    // Besides a wrong type, infinities, NaN and magnitudes above the largest finite float are
    // refused, so the narrowing cast below never overflows; smaller values round to the nearest
    // float.
    if (!number || !std::isfinite(*number) || std::fabs(*number) > 3.4028234663852886e38)
        return std::nullopt;
    return float(*number);
}

std::optional<double> PropertyBag::readDouble(const QString &name, double defaultValue) const
{
    noteAccess("read", "Double", name, logText(defaultValue));
    // No range check: any stored number, or a bool as -1 or 0, comes back as it is.
    return readNumber(name, defaultValue);
}

std::optional<QString> PropertyBag::readString(const QString &name,
                                               const QString &defaultValue) const
{
    noteAccess("read", "String", name, logText(defaultValue));
    const QJsonValue value = values_.value(name);
    // Only a JSON string is text: a stored number is not turned into digits and gives no value.
    if (value.isUndefined())
        return defaultValue;
    if (value.isString())
        return value.toString();
    return std::nullopt;
}

std::optional<base::OleColor> PropertyBag::readColor(const QString &name,
                                                     base::OleColor defaultValue) const
{
    noteAccess("read", "Color", name, logText(defaultValue));
    const auto number = readNumber(name, defaultValue);
    if (!number)
        return std::nullopt;
    // The number must be whole and within 0 to 0xFFFFFFFF; a negative or larger value, or one
    // base::toInt64 refuses, gives no value.
    const auto whole = base::toInt64(*number);
    if (!whole || *whole < 0 || *whole > 0xFFFFFFFFll)
        return std::nullopt;
    return base::OleColor(*whole);
}

std::optional<Font> PropertyBag::readFont(const QString &name, const Font &defaultValue) const
{
    noteAccess("read", "Font", name, logText(defaultValue));
    const QJsonValue value = values_.value(name);
    if (value.isUndefined())
        return defaultValue;
    // A font must be a JSON object that Font::fromJson accepts; anything else, null included,
    // gives no value.
    if (!value.isObject())
        return std::nullopt;
    bool valid = false;
    const Font font = Font::fromJson(value.toObject(), &valid);
    return valid ? std::optional<Font>(font) : std::nullopt;
}

std::optional<Picture> PropertyBag::readPicture(const QString &name) const
{
    noteAccess("read", "Picture", name, logText(Picture()));
    const QJsonValue value = values_.value(name);
    // An absent name is no picture; a stored JSON null also reads as no picture through
    // pictureFromJson.
    if (value.isUndefined())
        return Picture();
    return pictureFromJson(value);
}

void PropertyBag::writeValue(const QString &name, const QJsonValue &value, bool isDefault)
{
    // A default value removes any earlier entry under the name: writing 5 and then 0 with default
    // 0 leaves the name absent, and a later read gives the default again.
    if (isDefault)
        values_.remove(name);
    else
        values_.insert(name, value);
}

void PropertyBag::writeInt16(const QString &name, int16_t value, int16_t defaultValue)
{
    noteAccess("write", "Int16", name, logText(value) + u' ' + logText(defaultValue));
    writeValue(name, int(value), value == defaultValue);
}

void PropertyBag::writeInt32(const QString &name, int32_t value, int32_t defaultValue)
{
    noteAccess("write", "Int32", name, logText(value) + u' ' + logText(defaultValue));
    writeValue(name, qint64(value), value == defaultValue);
}

void PropertyBag::writeBool(const QString &name, bool value, bool defaultValue)
{
    noteAccess("write", "Bool", name, logText(value) + u' ' + logText(defaultValue));
    writeValue(name, value, value == defaultValue);
}

void PropertyBag::writeFloat(const QString &name, float value, double defaultValue)
{
    noteAccess("write", "Float", name, logText(value) + u' ' + logText(defaultValue));
    // The float is widened before both the store and the comparison, so the stored number is the
    // float's exact double, 1.7000000476837158 for 1.7f.
    writeValue(name, double(value), double(value) == defaultValue);
}

void PropertyBag::writeDouble(const QString &name, double value, double defaultValue)
{
    noteAccess("write", "Double", name, logText(value) + u' ' + logText(defaultValue));
    writeValue(name, value, value == defaultValue);
}

void PropertyBag::writeString(const QString &name, const QString &value,
                              const QString &defaultValue)
{
    noteAccess("write", "String", name, logText(value) + u' ' + logText(defaultValue));
    writeValue(name, value, value == defaultValue);
}

void PropertyBag::writeColor(const QString &name, base::OleColor value, base::OleColor defaultValue)
{
    noteAccess("write", "Color", name, logText(value) + u' ' + logText(defaultValue));
    // Stored as a 64-bit whole number, which readColor takes back within 0 to 0xFFFFFFFF.
    writeValue(name, qint64(value), value == defaultValue);
}

void PropertyBag::writeFont(const QString &name, const Font &value, const Font &defaultValue)
{
    noteAccess("write", "Font", name, logText(value) + u' ' + logText(defaultValue));
    // Stored as the JSON object that readFont reads back through Font::fromJson.
    writeValue(name, value.toJson(), value == defaultValue);
}

void PropertyBag::writePicture(const QString &name, const Picture &value)
{
    noteAccess("write", "Picture", name, logText(value) + u' ' + logText(Picture()));
    // Any null picture counts as the default, whatever its type.
    writeValue(name, pictureToJson(value), value.isNull());
}

namespace {

// Whether every chunk of a PNG lies within its bytes. The PNG library trusts a chunk's length
// and allocates that much before it reads the chunk, so one text chunk after the pixels that
// claims 1.4 GB costs that memory and minutes, for a picture of a few hundred bytes.
bool chunksLieWithinData(const QByteArray &png)
{
    static constexpr char signature[] = "\x89PNG\r\n\x1a\n";
    if (!png.startsWith(QByteArrayView(signature, 8)))
        return false;
    qsizetype position = 8;
    // Each chunk is a 4-byte big-endian length, a 4-byte type, that many data bytes and a 4-byte
    // CRC, 12 + length bytes in all; position steps from one chunk start to the next.
    while (position < png.size()) {
        // A tail too short to hold even an empty chunk refuses the data.
        if (png.size() - position < 12)
            return false;
        const auto *bytes = reinterpret_cast<const uchar *>(png.constData() + position);
        const quint32 length = quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 |
                               quint32(bytes[2]) << 8 | quint32(bytes[3]);
        // The claimed length must fit in what remains after the 12 fixed bytes: at position 480 of
        // a 500-byte file only 8 data bytes fit, so a length of 1000 is refused. This also keeps
        // position within the data after the step below.
        if (length > quint64(png.size() - position - 12))
            return false;
        // Bytes after IEND are not examined.
        if (QByteArrayView(png.constData() + position + 4, 4) == "IEND")
            return true;
        position += 12 + qsizetype(length);
    }
    // Data that ends on a chunk boundary passes here; loadFromData then decides whether it is an
    // image.
    return true;
}

} // namespace

QJsonObject pictureToJson(const Picture &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The image is saved as PNG into memory, then stored as base64 text beside its type number,
    // the layout pictureFromJson reads.
    picture.image().save(&buffer, "PNG");
    return QJsonObject{{QStringLiteral("Type"), int(picture.type())},
                       {QStringLiteral("PNG"), QString::fromLatin1(png.toBase64())}};
}

std::optional<Picture> pictureFromJson(const QJsonValue &value)
{
    // JSON null is no picture rather than a failure; any other non-object gives no value.
    if (value.isNull())
        return Picture();
    if (!value.isObject())
        return std::nullopt;
    const QJsonValue data = value.toObject().value(QStringLiteral("PNG"));
    if (!data.isString())
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(data.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // The chunk lengths are checked before the image loader sees the bytes.
    if (!decoded || !chunksLieWithinData(*decoded))
        return std::nullopt;
    QImage image;
    if (!image.loadFromData(*decoded, "PNG"))
        return std::nullopt;
    // A missing or non-whole Type counts as 1, and a number outside 1 to 4 becomes Bitmap.
    const int type = value.toObject().value(QStringLiteral("Type")).toInt(1);
    const auto pictureType = type >= 1 && type <= 4 ? PictureType(type) : PictureType::Bitmap;
    return Picture(image, pictureType);
}

namespace {

// The value converted to the property's type; invalid when it does not convert.
QVariant convertForProperty(const QJsonValue &value, const QMetaProperty &property)
{
    const int type = property.metaType().id();
    // A bool property takes a JSON bool or any number, nonzero meaning true; strings are refused.
    if (type == QMetaType::Bool) {
        if (value.isBool())
            return value.toBool();
        if (value.isDouble())
            return value.toDouble() != 0;
        return {};
    }
    if (type == QMetaType::Int || type == QMetaType::Short || type == QMetaType::UInt ||
        type == QMetaType::LongLong) {
        // Whole-number properties take only JSON numbers that pass base::toInt64; Int, Short and
        // UInt then check their own range, while LongLong needs only that first check.
        if (!value.isDouble())
            return {};
        const auto whole = base::toInt64(value.toDouble());
        if (!whole)
            return {};
        QVariant result = QVariant::fromValue(qint64(*whole));
        if (type == QMetaType::Int && !base::toInt32(value.toDouble()))
            return {};
        if (type == QMetaType::Short && !base::toInt16(value.toDouble()))
            return {};
        if (type == QMetaType::UInt && (*whole < 0 || *whole > 0xFFFFFFFFll))
            return {};
        // The 64-bit value is converted to the property's own type before the write.
        result.convert(property.metaType());
        return result;
    }
    if (type == QMetaType::Double || type == QMetaType::Float) {
        if (!value.isDouble())
            return {};
        QVariant result(value.toDouble());
        result.convert(property.metaType());
        return result;
    }
    // Text properties take only JSON strings; a number is not turned into text.
    if (type == QMetaType::QString)
        return value.isString() ? QVariant(value.toString()) : QVariant();
    if (property.metaType() == QMetaType::fromType<Font>()) {
        bool valid = false;
        // toObject gives an empty object for a non-object, which is left to Font::fromJson to
        // accept or refuse.
        const Font font = Font::fromJson(value.toObject(), &valid);
        return valid ? QVariant::fromValue(font) : QVariant();
    }
    if (property.metaType() == QMetaType::fromType<Picture>()) {
        const auto picture = pictureFromJson(value);
        return picture ? QVariant::fromValue(*picture) : QVariant();
    }
    // Properties of any other type cannot be set from the bag, so their entries are skipped.
    return {};
}

} // namespace

QStringList PropertyBag::applyTo(QObject *object) const
{
    // Names present from this list go first, in this order; the rest follow in QJsonObject's
    // sorted key order. A bag with Caption, Height and Left is applied as Left, Height, Caption.
    static const QStringList firstNames{
        QStringLiteral("Left"),       QStringLiteral("Top"),         QStringLiteral("Width"),
        QStringLiteral("Height"),     QStringLiteral("BorderStyle"), QStringLiteral("ScaleMode"),
        QStringLiteral("ScaleWidth"), QStringLiteral("ScaleHeight"), QStringLiteral("ScaleLeft"),
        QStringLiteral("ScaleTop"),   QStringLiteral("MultiLine"),   QStringLiteral("Style"),
        QStringLiteral("Sorted")};
    QStringList order;
    for (const QString &name : firstNames) {
        if (values_.contains(name))
            order.append(name);
    }
    for (auto it = values_.constBegin(); it != values_.constEnd(); ++it) {
        if (!firstNames.contains(it.key()))
            order.append(it.key());
    }
    QStringList skipped;
    const QMetaObject *meta = object->metaObject();
    for (const QString &name : std::as_const(order)) {
        // Looked up as a C string, "Width\0x" or a name that does not survive Latin-1 would
        // reach another property.
        const QByteArray latin1 = name.toLatin1();
        // A name refused here, or one the object lacks, gets -1 and lands in the skipped list.
        const int index = latin1.contains('\0') || QString::fromLatin1(latin1) != name
                              ? -1
                              : meta->indexOfProperty(latin1.constData());
        if (index < 0 || !meta->property(index).isWritable()) {
            skipped.append(name);
            continue;
        }
        const QMetaProperty property = meta->property(index);
        const QVariant converted = convertForProperty(values_.value(name), property);
        // A value that does not convert, or a write the property refuses, is skipped as well; the
        // other entries are still applied. The object must not be null.
        if (!converted.isValid() || !property.write(object, converted))
            skipped.append(name);
    }
    return skipped;
}

} // namespace forms
