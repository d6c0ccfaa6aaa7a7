// The shared main() of the module tests: a QApplication on the offscreen platform (so test
// discovery and every test run without a display) and recording services, so no message box or
// dialog can ever block a run.
#include "platform/forms/fake_services.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Tests depend on neither the developer's locale nor a stray display scale.
    setenv("QT_SCALE_FACTOR", "1", 1);
    QApplication application(argc, argv);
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
