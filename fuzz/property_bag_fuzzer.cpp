// Property bags: every typed read of every entry either gives a value or none, never harm; a
// value that was read, written back with the same default, reads again as the same value; and
// applying the bag to a form and to standard controls (as a form file does) is safe.
#include "fuzz/fuzz_support.h"

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/text_box.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

namespace {

using forms::PropertyBag;

// Compares the stored bytes rather than using ==, so a NaN read back with the same bits counts as
// equal while 0.0 and -0.0 count as different.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// For each of the nine types that bag gives a value for, writes it under the same name into one
// fresh bag, then requires that reading it back gives the same value.
void checkRoundTrips(const PropertyBag &bag, const QString &name)
{
    PropertyBag copy;
    // The write passes the same default as the read, so a value that equals the default must still
    // read back unchanged.
    if (const auto value = bag.readInt16(name, 7)) {
        copy.writeInt16(name, *value, 7);
        fuzzing::require(copy.readInt16(name, 7) == value, "Int16 round trip");
    }
    if (const auto value = bag.readInt32(name, -3)) {
        copy.writeInt32(name, *value, -3);
        fuzzing::require(copy.readInt32(name, -3) == value, "Int32 round trip");
    }
    if (const auto value = bag.readBool(name, true)) {
        copy.writeBool(name, *value, true);
        fuzzing::require(copy.readBool(name, true) == value, "Bool round trip");
    }
    // Widening float to double is exact, so comparing the bits of the widened values compares the
    // floats' own bits.
    if (const auto value = bag.readFloat(name, 1.7)) {
        copy.writeFloat(name, *value, 1.7);
        const auto again = copy.readFloat(name, 1.7);
        fuzzing::require(again && sameBits(double(*again), double(*value)), "Float round trip");
    }
    if (const auto value = bag.readDouble(name, 2.5)) {
        copy.writeDouble(name, *value, 2.5);
        const auto again = copy.readDouble(name, 2.5);
        fuzzing::require(again && sameBits(*again, *value), "Double round trip");
    }
    if (const auto value = bag.readString(name, QStringLiteral("x"))) {
        copy.writeString(name, *value, QStringLiteral("x"));
        fuzzing::require(copy.readString(name, QStringLiteral("x")) == value, "String round trip");
    }
    if (const auto value = bag.readColor(name, base::OleColor(0x8000000F))) {
        copy.writeColor(name, *value, base::OleColor(0x8000000F));
        fuzzing::require(copy.readColor(name, base::OleColor(0x8000000F)) == value,
                         "Color round trip");
    }
    if (const auto value = bag.readFont(name, forms::Font())) {
        copy.writeFont(name, *value, forms::Font());
        fuzzing::require(copy.readFont(name, forms::Font()) == value, "Font round trip");
    }
    // Pictures are compared only by type, width and height.
    if (const auto value = bag.readPicture(name)) {
        copy.writePicture(name, *value);
        const auto again = copy.readPicture(name);
        fuzzing::require(again && again->type() == value->type() &&
                             again->width() == value->width() && again->height() == value->height(),
                         "Picture round trip");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::runtime();
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Input that is not a JSON object returns -1, which tells libFuzzer not to keep it in the
    // corpus.
    if (!document.isObject())
        return -1;
    const PropertyBag bag(document.object());

    int checked = 0;
    // At most 32 names are checked, which bounds the time spent on one input.
    for (const QString &name : bag.names()) {
        if (++checked > 32)
            break;
        checkRoundTrips(bag, name);
    }
    // Every typed read must also cope with a name the bag lacks.
    checkRoundTrips(bag, QStringLiteral("absent name"));

    forms::Form form;
    forms::Label label(&form, QStringLiteral("lbl"));
    forms::TextBox box(&form, QStringLiteral("txt"));
    // The label and the text box are children of the form, so the bag is applied to a parent and
    // to two controls it owns.
    bag.applyTo(&form);
    bag.applyTo(&label);
    bag.applyTo(&box);
    return 0;
}
