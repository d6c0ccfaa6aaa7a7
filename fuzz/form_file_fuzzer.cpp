// Form files: any bytes load without harm, and a form that loaded saves to design data that
// loads again and saves to the same data (a load and a write give back the same file). The
// program's own user controls are registered, so its form files make good seeds.
#include "fuzz/fuzz_support.h"

#include "controls/cards/card_controls.h"
#include "controls/container/container_controls.h"
#include "controls/lineinput/vx_line_in.h"
#include "controls/picture/vx_pict.h"
#include "platform/forms/form.h"
#include "platform/forms/form_file.h"

#include <QByteArray>
#include <QJsonDocument>

#include <cstdio>

namespace {

void registerProgramControls()
{
    static const bool registered = [] {
        registerContainerControls();
        registerCardControls();
        registerVxLineIn();
        registerVxPict();
        return true;
    }();
    (void)registered;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::runtime();
    registerProgramControls();
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));

    QJsonObject saved;
    {
        forms::Form form;
        if (!forms::loadForm(form, json))
            return 0;
        saved = forms::saveForm(form);
    }
    forms::Form again;
    QString error;
    const bool reloaded = forms::loadForm(again, saved, &error);
    if (!reloaded)
        std::fprintf(stderr, "%s\n", qPrintable(error));
    fuzzing::require(reloaded, "saved design data loads again");
    const QJsonObject savedAgain = forms::saveForm(again);
    if (savedAgain != saved) {
        std::fprintf(stderr, "first save:\n%s\nsecond save:\n%s\n",
                     QJsonDocument(saved).toJson().constData(),
                     QJsonDocument(savedAgain).toJson().constData());
    }
    fuzzing::require(savedAgain == saved, "load and save give back the same design data");
    return 0;
}
