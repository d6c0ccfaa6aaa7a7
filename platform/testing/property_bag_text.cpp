/*
 * Renders property bags as text for golden comparisons: bagText serialises a bag through its
 * indented JSON form, and keysAndTypes lists each key of a JSON object with a coarse type name.
 */
#include "platform/testing/property_bag_text.h"

#include "platform/forms/property_bag.h"

#include <QJsonDocument>

namespace testing_support {

std::string bagText(const forms::PropertyBag &bag)
{
    return QJsonDocument(bag.toJson()).toJson(QJsonDocument::Indented).toStdString();
}

std::string keysAndTypes(const QJsonObject &bag)
{
    std::string text;
    for (auto entry = bag.begin(); entry != bag.end(); ++entry) {
        // Integers and reals both show as number; arrays and null fall to other.
        const char *type = entry->isBool()     ? "bool"
                           : entry->isDouble() ? "number"
                           : entry->isString() ? "string"
                           : entry->isObject() ? "object"
                                               : "other";
        text += entry.key().toStdString() + ' ' + type + '\n';
    }
    return text;
}

} // namespace testing_support
