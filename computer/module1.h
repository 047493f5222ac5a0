// The computer player's module and its public state.
#pragma once

#include <cstdint>

#include "forms/value.h"

namespace pelorn {

class Program;

class ComputerModule {
public:
    explicit ComputerModule(Program& program) : prog(program) {}

    // Blue's fixed first move, chosen by how the game opened; consulted once per run.
    void pick_opening_move();

    // Whether blue moves first, as the setup dialog's first-move button last showed it.
    forms::Value BlueFirst;
    forms::Value OpeningFrom;
    forms::Value OpeningTo;
    std::int16_t OpeningDone = 0;

    Program& prog;
};

}  // namespace pelorn
