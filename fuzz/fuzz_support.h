// What every fuzz target needs around the parser it drives: one application object on the
// offscreen platform, recording services (a message box can never block a run), a started
// imaging engine and a scratch folder, all set up once per process.
#pragma once

#include "platform/forms/fake_services.h"

#include <QString>

namespace fuzzing {

struct Runtime
{
    forms::FakeServices services;
    QString scratchFolder; // exists, empty at the start, removed at exit
};

// Sets everything up on the first call; later calls only clear what the previous input
// recorded (message boxes), so memory does not grow over a long run.
Runtime &runtime();

// Stops the run with a message when a property the code promises does not hold: a find, like
// a crash, which libFuzzer reports with the input that caused it.
void require(bool condition, const char *what);

} // namespace fuzzing
