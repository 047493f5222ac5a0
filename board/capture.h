// The compulsory-capture search: every jump sequence of the side to move, the longest kept.
#pragma once

#include <cstdint>
#include <string>

#include "forms/registry.h"

namespace pelorn {

class Program;

class CaptureModule {
public:
    explicit CaptureModule(Program& program) : prog(program) {}

    // True (-1) when the side has at least one jump; publishes the kept sequences.
    std::int16_t find_captures(std::int16_t& turn);
    void list_side_chips(std::int16_t& turn);
    std::uint8_t count_captures(std::int16_t square);

    void register_names(forms::Registry& r);

    // Module state (lives from start-up to exit) is declared here with the search.

    Program& prog;
};

}  // namespace pelorn
