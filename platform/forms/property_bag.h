// platform/forms: the property bag a control's design data is kept in. Values are written with
// their default, and a value equal to its default is left out; a read of an absent name gives
// the default. A read whose stored value cannot be used (wrong type, out of range) gives no value
// at all, so the caller skips the assignment and the property keeps what it had:
//     if (const auto value = bag.readInt32("FrameWidth", 4)) frameWidth_ = *value;
// The text form is JSON; fonts are objects, pictures base64 PNG inside an object.
#pragma once

#include "platform/base/ole_color.h"
#include "platform/forms/font.h"
#include "platform/forms/picture.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QObject;

namespace forms {

class PropertyBag
{
public:
    PropertyBag() = default;
    explicit PropertyBag(const QJsonObject &values)
        : values_(values)
    {}

    const QJsonObject &toJson() const { return values_; }
    bool contains(const QString &name) const { return values_.contains(name); }
    QStringList names() const { return values_.keys(); }
    bool isEmpty() const { return values_.isEmpty(); }

    std::optional<int16_t> readInt16(const QString &name, int16_t defaultValue) const;
    std::optional<int32_t> readInt32(const QString &name, int32_t defaultValue) const;
    std::optional<bool> readBool(const QString &name, bool defaultValue) const;
    std::optional<float> readFloat(const QString &name, double defaultValue) const;
    std::optional<double> readDouble(const QString &name, double defaultValue) const;
    std::optional<QString> readString(const QString &name, const QString &defaultValue) const;
    std::optional<base::OleColor> readColor(const QString &name, base::OleColor defaultValue) const;
    std::optional<Font> readFont(const QString &name, const Font &defaultValue) const;
    // The default is no picture.
    std::optional<Picture> readPicture(const QString &name) const;

    void writeInt16(const QString &name, int16_t value, int16_t defaultValue);
    void writeInt32(const QString &name, int32_t value, int32_t defaultValue);
    void writeBool(const QString &name, bool value, bool defaultValue);
    // A single-precision value compared with its default in double precision, as the classic
    // bag compared them (so 1.7f differs from the default 1.7 and is written).
    void writeFloat(const QString &name, float value, double defaultValue);
    void writeDouble(const QString &name, double value, double defaultValue);
    void writeString(const QString &name, const QString &value, const QString &defaultValue);
    void writeColor(const QString &name, base::OleColor value, base::OleColor defaultValue);
    void writeFont(const QString &name, const Font &value, const Font &defaultValue);
    // No picture is the default and is left out.
    void writePicture(const QString &name, const Picture &value);

    // Sets every entry as the property of the same name of the object (the design data of a
    // standard control or a form). Entries the object has no writable property for are skipped,
    // and so are values that do not convert to the property's type. Returns the names skipped.
    // Sizes come first, then the scale, then the mode-like properties (MultiLine, Style...), so
    // the others land on a control that already has its final shape.
    QStringList applyTo(QObject *object) const;

    // Every read and write after this call appends a line to log: "read <type> <name> <default>"
    // or "write <type> <name> <value> <default>", so a test can hold the order, the stored types
    // and the defaults of a control's procedures, which the stored values alone do not show.
    // Null stops the log. The log must outlive the bag's use.
    void setAccessLog(QStringList *log) { accessLog_ = log; }

private:
    void noteAccess(const char *access, const char *type, const QString &name,
                    const QString &details) const;
    std::optional<double> readNumber(const QString &name, double defaultValue) const;
    void writeValue(const QString &name, const QJsonValue &value, bool isDefault);

    QJsonObject values_;
    QStringList *accessLog_ = nullptr;
};

// Pictures as the bag stores them.
QJsonObject pictureToJson(const Picture &picture);
std::optional<Picture> pictureFromJson(const QJsonValue &value);

} // namespace forms
