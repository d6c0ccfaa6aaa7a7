// Fuzz targets: the shared set-up.
#include "fuzz/fuzz_support.h"

#include "platform/gfx/startup.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// Leaks inside system libraries that the program cannot free (the same list the test runs use);
// built in, so a target needs no environment to run.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n"
           "leak:QFontDatabase\n"
           "leak:libQt6Gui.so\n";
}

namespace fuzzing {

namespace {

struct Setup
{
    Setup()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_SCALE_FACTOR", "1", 1);
        // The application lives as long as the process; libFuzzer ends runs with exit().
        static int argc = 1;
        static char name[] = "vx_fuzzer";
        static char *argv[] = {name, nullptr};
        application = new QApplication(argc, argv);
        require(scratch.isValid(), "no scratch folder");
        state.scratchFolder = scratch.path();
        state.services.setProgramFolder(scratch.path());
        forms::installServices(&state.services);
        uint32_t token = 0;
        require(gfx::startup(gfx::engineVersion, &token) == gfx::Status::Ok, "engine start");
    }

    QApplication *application = nullptr;
    QTemporaryDir scratch;
    Runtime state;
};

} // namespace

Runtime &runtime()
{
    static Setup setup;
    setup.state.services.messageBoxes.clear();
    return setup.state;
}

void require(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "==== property violated: %s\n", what);
    std::abort();
}

} // namespace fuzzing
