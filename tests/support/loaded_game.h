// The game on the headless runtime with its main window loaded and shown, as after start-up,
// for tests and benchmarks of one procedure.
#pragma once

#include <string>

#include "forms/headless/headless_runtime.h"
#include "game/program.h"

namespace testing_support {

class LoadedGame {
public:
    LoadedGame() : runtime([](const std::string&) {}), prog(runtime)
    {
        runtime.set_application(&prog);
        // The main window's load steps end in its modal display; leaving that loop at once keeps
        // the window loaded with nothing else run.
        runtime.set_pump([] { throw LeaveModalLoop{}; });
        try {
            prog.Pelorns.show();
        } catch (const LeaveModalLoop&) {
        }
    }

    forms::HeadlessRuntime runtime;
    pelorn::Program prog;

private:
    struct LeaveModalLoop {};
};

}  // namespace testing_support
