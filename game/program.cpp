/*
 * Builds the program object: its members create the modules and windows with a reference back to
 * the program, and the constructor then registers procedures, arrays, variables and flags in the
 * runtime's registry under dotted names. Each registered procedure is a lambda that captures this,
 * so the Program must outlive those registry entries. make_program hands the result back as a
 * forms::Application in a unique_ptr.
 */
#include "game/program.h"

#include <functional>

#include "game/make_program.h"
#include "ui/layouts.h"

namespace pelorn {

Program::Program(forms::Runtime& runtime)
    : Application(runtime),
      Pelorns(*this),
      frmLevel(*this),
      computes(*this),
      SPLASH(*this),
      Pause(*this)
{
    auto& r = registry();
    r.procedure("Move.init_diagonal_table", std::function<void()>([this] { Move.init_diagonal_table(); }));
    r.procedure("Move.is_valid_move",
                std::function<bool(std::int16_t, std::int16_t, std::string)>(
                    [this](std::int16_t from, std::int16_t to, std::string kind) {
                        // The registered signature returns bool, so the module's result counts as
                        // true when it is nonzero.
                        return Move.is_valid_move(from, to, kind) != 0;
                    }));
    r.procedure("Move.check_move_target",
                std::function<void(std::int16_t, std::int16_t, std::string)>(
                    [this](std::int16_t from, std::int16_t to, std::string kind) {
                        Move.check_move_target(from, to, kind);
                    }));
    r.array("Move.DiagTable", Move.DiagTable);
    r.variable("Move.DiagFirst", Move.DiagFirst);
    r.variable("Move.DiagLast", Move.DiagLast);
    r.variable("Move.StepLow", Move.StepLow);
    r.variable("Move.StepHigh", Move.StepHigh);
    r.flag("Move.MoveOK", Move.MoveOK);
    r.procedure("SPLASH.Timer1_Timer", std::function<void()>([this] { SPLASH.Timer1_Timer(); }));
    r.variable("Module1.BlueFirst", Module1.BlueFirst);
    r.procedure("Network.start_server", std::function<void()>([this] { Network.start_server(); }));
    r.procedure("Network.start_client", std::function<void()>([this] { Network.start_client(); }));
    r.variable("Network.Port", Network.Port);
    // These two modules add their own names to the same registry.
    Capture.register_names(r);
    Computation.register_names(r);
}

std::unique_ptr<forms::Application> make_program(forms::Runtime& runtime)
{
    return std::make_unique<Program>(runtime);
}

}  // namespace pelorn
