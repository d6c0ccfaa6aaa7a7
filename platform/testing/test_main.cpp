// The shared main() of the module tests: a QApplication on the offscreen platform (so every
// test runs without a display), the fonts of scripts/deps only, and recording services, so no
// message box or dialog can ever block a run.
#include "platform/forms/fake_services.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A run that asks for a locale (LC_ALL) must get it: a test meant to run under a locale with a
// decimal comma would otherwise pass unnoticed in the C locale.
bool requestedLocaleIsActive()
{
    const char *requested = std::getenv("LC_ALL");
    if (!requested || !*requested)
        return true;
    const char *numeric = std::setlocale(LC_NUMERIC, nullptr);
    return numeric && std::strcmp(numeric, requested) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Tests depend on neither the developer's fonts nor a stray display scale.
    setenv("FONTCONFIG_FILE", VX_TEST_FONTS_CONF, 1);
    setenv("QT_SCALE_FACTOR", "1", 1);
    // Sets the process's locale from the environment (C unless the run asks for another).
    QApplication application(argc, argv);
    if (!requestedLocaleIsActive()) {
        std::fprintf(stderr,
                     "LC_ALL asks for %s, which is not installed (scripts/deps generates "
                     "de_DE.UTF-8).\n",
                     std::getenv("LC_ALL"));
        return 1;
    }
    // An empty program folder of the run's own: nothing a test finds there (an INI file, the
    // optional pixel library) can come from outside.
    QTemporaryDir programFolder;
    forms::FakeServices services;
    services.setProgramFolder(programFolder.path());
    forms::installServices(&services);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    forms::installServices(nullptr);
    return result;
}
