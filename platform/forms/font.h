// platform/forms: the font object that controls, property bags and the drawing surfaces share.
#pragma once

#include <QFont>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace forms {

class Font
{
    Q_GADGET
    Q_PROPERTY(QString Name MEMBER name)
    Q_PROPERTY(double Size MEMBER size)
    Q_PROPERTY(bool Bold MEMBER bold)
    Q_PROPERTY(bool Italic MEMBER italic)
    Q_PROPERTY(bool Underline MEMBER underline)
    Q_PROPERTY(bool Strikethrough MEMBER strikethrough)

public:
    QString name = QStringLiteral("DejaVu Sans");
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    QFont toQFont() const;
    static Font fromQFont(const QFont &font);

    // The object a property bag stores.
    QJsonObject toJson() const;
    // A default font, with *valid set false, when the object is not a font.
    static Font fromJson(const QJsonObject &object, bool *valid = nullptr);

    friend bool operator==(const Font &, const Font &) = default;
};

} // namespace forms

Q_DECLARE_METATYPE(forms::Font)
