// What VxLineIn asks its property bag, in which order and with which defaults, what it writes, what
// the host hears meanwhile and where every value ends up among the parts: for a new instance, for
// data without any value, for data with every value set, and for data whose every value is of the
// wrong kind. The expected texts lie in tests/access_logs/.
#include "controls/lineinput/vx_line_in.h"

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_factory.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/form.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/text_box.h"
#include "platform/testing/access_log.h"
#include "platform/testing/property_bag_text.h"

#include <QJsonArray>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Expected text is loaded by name from the Qt resource folder lineinput/access_logs.
QString golden(const char *name)
{
    return testing_support::resourceText(
        QStringLiteral(":/lineinput/access_logs/%1.txt").arg(QLatin1String(name)));
}

// Each value is turned into stable text. A font becomes name, size and its set flags, e.g. "DejaVu
// Serif 11 bold". A picture becomes width x height / type plus its top-left pixel in 8 hex digits.
// A uint becomes upper-case hex after &H, e.g. 0xFF0000 gives "&HFF0000". Strings are quoted,
// controls give their Name, and an invalid value gives "empty".
QString valueText(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<forms::Font>()) {
        const auto font = value.value<forms::Font>();
        return QStringLiteral("%1 %2%3%4%5%6")
            .arg(font.name)
            .arg(font.size)
            .arg(QLatin1String(font.bold ? " bold" : ""),
                 QLatin1String(font.italic ? " italic" : ""),
                 QLatin1String(font.underline ? " underline" : ""),
                 QLatin1String(font.strikethrough ? " strikethrough" : ""));
    }
    if (value.metaType() == QMetaType::fromType<forms::Picture>()) {
        const auto picture = value.value<forms::Picture>();
        if (picture.isNull())
            return QStringLiteral("none");
        return QStringLiteral("%1x%2/%3 #%4")
            .arg(picture.width())
            .arg(picture.height())
            .arg(int(picture.type()))
            .arg(picture.image().pixel(0, 0), 8, 16, QLatin1Char('0'));
    }
    if (value.metaType() == QMetaType::fromType<uint>())
        return QStringLiteral("&H%1").arg(value.toUInt(), 0, 16).toUpper();
    if (value.metaType() == QMetaType::fromType<QString>())
        return u'"' + value.toString() + u'"';
    if (value.metaType() == QMetaType::fromType<QObject *>()) {
        const auto *control = qobject_cast<const forms::Control *>(value.value<QObject *>());
        return control ? control->Name() : QStringLiteral("none");
    }
    if (!value.isValid())
        return QStringLiteral("empty");
    return value.toString();
}

// The properties a class declares itself, as "Name=value".
void appendOwnProperties(QStringList &lines, const QString &prefix, const QObject *object,
                         const QMetaObject &declaring, const QStringList &skipped)
{
    // propertyOffset skips inherited properties, so each metaobject lists only what its own class
    // declares.
    for (int index = declaring.propertyOffset(); index < declaring.propertyCount(); ++index) {
        const QMetaProperty property = declaring.property(index);
        if (skipped.contains(QLatin1String(property.name())))
            continue;
        lines.append(prefix + QLatin1String(property.name()) + u'=' +
                     valueText(property.read(object)));
    }
}

// Every part's visible state and every member of the control; geometry, which follows the
// host's fonts, is left to the layout tests.
QString partsState(const VxLineIn &line)
{
    // Measures and drawing state of the picture boxes follow the geometry.
    const QStringList geometry{"CurrentX",   "CurrentY",    "ScaleLeft", "ScaleTop",
                               "ScaleWidth", "ScaleHeight", "Image"};
    // The list order fixes the order of lines in the expected text. Reordering it changes every
    // log.
    QStringList lines;
    const QList<const forms::Control *> parts{
        line.cmb0(), line.gry(), line.con(), line.txi(), line.chk(), line.mem(), line.cmb2(),
        line.cmd(),  line.txt(), line.img(), line.shp(), line.anz(), line.lbl()};
    for (const forms::Control *part : parts) {
        const QString prefix = part->Name() + u' ';
        lines.append(prefix + QStringLiteral("Visible=%1 Enabled=%2 ToolTipText=%3 Container=%4")
                                  .arg(part->Visible())
                                  .arg(part->Enabled())
                                  .arg(valueText(part->ToolTipText()),
                                       valueText(QVariant::fromValue(part->Container()))));
        appendOwnProperties(lines, prefix, part, *part->metaObject(), geometry);
    }
    // The surface lists UserControl's own members without geometry, and the line lists VxLineIn's
    // own members unfiltered.
    appendOwnProperties(lines, QStringLiteral("surface "), &line,
                        forms::UserControl::staticMetaObject, geometry);
    appendOwnProperties(lines, QStringLiteral("line "), &line, VxLineIn::staticMetaObject, {});
    // Enabled is read through forms::Control so that the value comes from the base control.
    lines.append(
        QStringLiteral("line Visible=%1 Enabled=%2 activeCombo=%3")
            .arg(line.Visible())
            .arg(line.forms::Control::Enabled())
            .arg(line.activeCombo() ? line.activeCombo()->Name() : QStringLiteral("none")));
    return lines.join(u'\n');
}

// A 4 by 3 single-colour image, so its pixel at 0,0 identifies the picture in valueText.
forms::Picture solidPicture(QRgb colour)
{
    QImage image(4, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return forms::Picture(image);
}

// Underline and strikethrough keep the Font defaults.
QJsonObject fontObject(const char *name, double size, bool bold, bool italic)
{
    forms::Font font;
    font.name = QString::fromLatin1(name);
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    return font.toJson();
}

// Every stored property with a value other than its default (and other than the host's colours).
QJsonObject everyPropertySet()
{
    return QJsonObject{
        {"ButtonWidth", 40},
        {"LabelWidth", 90},
        {"FixedBlockWidth", 1200},
        {"ControlDistance", 6},
        {"TopDistance", 4},
        {"DlgFileType", "Bilder|PNG"},
        {"DlgFileExtension", "jpg|png"},
        {"DlgOpenCaption", QStringLiteral("Öffnen")},
        {"DlgSaveCaption", "Speichern"},
        {"DlgPathCaption", "Ordner"},
        {"ButtonShow", false},
        {"TextBoxStyle", 9},
        {"TextMask", "0123"},
        {"ControlStyle", 1},
        {"GreyControl", true},
        {"CommandStyle", 3},
        {"PictureType", 3},
        {"AutoAmbientChanges", false},
        {"DefaultFilename", "/srv/Vorgabe.txt"},
        {"AppendOleDDFiles", true},
        {"AllowDDMultiFiles", true},
        {"Caption", "Breite :"},
        {"LabelForeColor", 0x0000FF},
        {"LabelFont", fontObject("DejaVu Serif", 11, false, false)},
        {"Enabled", false},
        {"LabelAlignment", 2},
        {"LabelToolTip", "Hilfe Label"},
        {"CheckboxShow", true},
        {"Value", false},
        {"ButtonClickOnEnter", true},
        {"DlgFolderNamesAsis", true},
        {"Text", "/home/Anna/Bild.JPG"},
        {"TextForeColor", 0xFF0000},
        {"TextBackColor", 0x00FFFF},
        {"Font", fontObject("DejaVu Serif", 11, true, false)},
        {"Locked", true},
        {"PasswordChar", "#"},
        {"MaxLength", 30},
        {"TextToolTip", "Hilfe Text"},
        {"Alignment", 1},
        {"UseMnemonic", true},
        {"CTLUseLng", 3},
        {"ButtonCaption", "?"},
        {"ButtonBackColor", 0x00FF00},
        {"ButtonFont", fontObject("DejaVu Serif", 11, false, true)},
        {"ButtonMaskColor", 0xFFFFFF},
        {"ButtonUseMaskColor", false},
        {"BackColor", 0x808080},
        {"ForeColor", 0x404040},
        {"ButtonToolTip", "Hilfe Knopf"},
        {"ButtonPicture", forms::pictureToJson(solidPicture(qRgb(10, 20, 30)))},
        {"ComboLines", 12},
        {"ComboStyle", 0},
        {"LeftOffset", 16},
        {"ShowImage", true},
        {"LinePicture", forms::pictureToJson(solidPicture(qRgb(200, 100, 50)))},
        {"DlgFolderStyle", 2},
    };
}

// The same keys, each with a value no read of its type accepts.
QJsonObject everyPropertyOfTheWrongKind()
{
    // Strings become the number 7 and everything else becomes "x". Example: LabelWidth 90 turns
    // into "x" and Caption turns into 7, so numbers, booleans, fonts and pictures all meet a
    // string.
    QJsonObject wrong;
    const QJsonObject set = everyPropertySet();
    for (auto it = set.begin(); it != set.end(); ++it)
        wrong.insert(it.key(), it.value().isString() ? QJsonValue(7) : QJsonValue("x"));
    return wrong;
}

class LineAccessLog : public ::testing::Test
{
protected:
    // Registered once for the suite, so that createControl can build "VxLineIn" by name.
    static void SetUpTestSuite() { registerVxLineIn(); }

    void SetUp() override
    {
        // Each test gets a fresh 9000 by 6000 form, so no earlier test's control is present.
        form = std::make_unique<forms::Form>();
        form->setWidth(9000);
        form->setHeight(6000);
    }
    void TearDown() override { form.reset(); }

    // A control as the form loader places it, before it initialises or reads its properties,
    // with every event the host hears during those recorded.
    VxLineIn *placeLine()
    {
        // The control is created as "lin" on the form and placed at 0,0 with size 400 * 15 = 6000
        // by 300. Recording starts only after this, so placement events are not logged.
        auto *line = qobject_cast<VxLineIn *>(forms::createControl(
            QStringLiteral("VxLineIn"), nullptr, form.get(), QStringLiteral("lin")));
        EXPECT_NE(line, nullptr);
        if (!line)
            return nullptr;
        line->Move(0, 0, 400 * 15, 300);
        form->ControlPropertyChanged.connect(
            [this, line](forms::Control *control, const QString &name) {
                if (control == line)
                    heard.append(QStringLiteral("PropertyChanged ") + name);
            });
        // This yields a recorder for one event name, which appends that name to heard each time
        // the event fires.
        const auto note = [this](const char *name) {
            return [this, name] { heard.append(QString::fromLatin1(name)); };
        };
        line->Change.connect(note("Change"));
        line->Click.connect(note("Click"));
        line->BeforeRedraw.connect(note("BeforeRedraw"));
        line->AfterRedraw.connect(note("AfterRedraw"));
        line->Resize.connect(note("Resize"));
        line->CheckBoxChanged.connect(
            [this](bool &state) { heard.append(QStringLiteral("CheckBoxChanged %1").arg(state)); });
        return line;
    }

    // The events heard since the last call, then the parts.
    QString eventsAndState(const VxLineIn &line)
    {
        // Clearing heard makes the next call report only later events.
        const QString text =
            QStringLiteral("# heard\n%1\n# state\n%2\n").arg(heard.join(u'\n'), partsState(line));
        heard.clear();
        return text;
    }

    static QString logged(const char *section, const QStringList &log)
    {
        return QStringLiteral("# %1\n%2\n").arg(QLatin1String(section), log.join(u'\n'));
    }

    // The log records the keys the control asks for, in its read order, and the defaults it
    // passes.
    static QString read(VxLineIn &line, const QJsonObject &values)
    {
        forms::PropertyBag bag(values);
        return logged("read", testing_support::readAccessLog(line, bag));
    }

    static QString write(const VxLineIn &line, forms::PropertyBag &bag)
    {
        return logged("write", testing_support::writeAccessLog(line, bag));
    }

    forms::ScopedServices<forms::FakeServices> services;
    std::unique_ptr<forms::Form> form;
    QStringList heard;
};

// No bag is read here: the log shows what initialising a new control does to the host and the
// parts, then what it writes.
TEST_F(LineAccessLog, ANewInstance)
{
    VxLineIn *line = placeLine();
    ASSERT_NE(line, nullptr);
    line->initializeNew();
    QString text = eventsAndState(*line);
    forms::PropertyBag written;
    text += write(*line, written);
    EXPECT_EQ(text.toStdString(), golden("new_instance").toStdString());
}

// An empty bag makes every read fall back to its default.
TEST_F(LineAccessLog, DataWithoutValues)
{
    VxLineIn *line = placeLine();
    ASSERT_NE(line, nullptr);
    QString text = read(*line, QJsonObject());
    text += eventsAndState(*line);
    forms::PropertyBag written;
    text += write(*line, written);
    EXPECT_EQ(text.toStdString(), golden("without_values").toStdString());
}

TEST_F(LineAccessLog, DataWithEveryValueSet)
{
    VxLineIn *line = placeLine();
    ASSERT_NE(line, nullptr);
    QString text = read(*line, everyPropertySet());
    text += eventsAndState(*line);
    forms::PropertyBag written;
    text += write(*line, written);
    EXPECT_EQ(text.toStdString(), golden("every_value_set").toStdString());
    // The round trip writes back exactly the bag that was read, so each set value survives a read
    // and a write.
    EXPECT_EQ(testing_support::bagText(written),
              testing_support::bagText(forms::PropertyBag(everyPropertySet())));
}

TEST_F(LineAccessLog, DataOfTheWrongKindLeavesWhatWasRead)
{
    VxLineIn *line = placeLine();
    ASSERT_NE(line, nullptr);
    // The first read fills every property, and its log and events are discarded. Only the
    // wrong-kind read that follows is compared.
    read(*line, everyPropertySet());
    heard.clear();
    QString text = read(*line, everyPropertyOfTheWrongKind());
    text += eventsAndState(*line);
    forms::PropertyBag written;
    text += write(*line, written);
    EXPECT_EQ(text.toStdString(), golden("wrong_kind").toStdString());
}

} // namespace
