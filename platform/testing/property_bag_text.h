// Property bags as text for golden comparisons in the controls' persistence tests: a changed key,
// type or default shows as a changed line.
#pragma once

#include <QJsonObject>

#include <string>

namespace forms {
class PropertyBag;
}

namespace testing_support {

// The bag as its form file keeps it: one key per line, in the bag's own (sorted) order, with the
// JSON type and value.
std::string bagText(const forms::PropertyBag &bag);

// Each stored key with the JSON type of its value, one a line.
std::string keysAndTypes(const QJsonObject &bag);

} // namespace testing_support
