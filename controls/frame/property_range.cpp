// controls/frame: the design-time range rule of the control family.
#include "controls/frame/property_range.h"

#include "platform/forms/message_box_codes.h"
#include "platform/forms/services.h"

QString PropertyRangeText(const QString &property, int32_t lower, int32_t upper)
{
    // The arguments fill %1, %2 and %3 in order. For example, ("Style", 0, 20) names Style and the
    // range 0 to 20.
    return QStringLiteral("Die '%1' Eigenschaft muß zwischen %2 und %3 liegen !")
        .arg(property)
        .arg(lower)
        .arg(upper);
}

void ShowPropertyRangeMessage(const QString &className, bool userMode, const QString &property,
                              int32_t lower, int32_t upper)
{
    // In user mode only the message is skipped; the caller's template still writes the
    // replacement.
    if (userMode)
        return;
    forms::MsgBox(PropertyRangeText(property, lower, upper),
                  forms::MsgBoxStyle::Critical | forms::MsgBoxStyle::OkOnly, className);
}
