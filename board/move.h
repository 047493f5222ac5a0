// The plain-move rules: one step forward for a plain chip, any distance along a diagonal for a
// crowned one.
#pragma once

#include <cstdint>
#include <string>

namespace pelorn {

class MoveModule {
public:
    static constexpr int kTableSize = 280;

    void init_diagonal_table();
    // True when the plain move is legal; the caller has checked that the target is free.
    std::int16_t is_valid_move(std::int16_t from, std::int16_t to, const std::string& kind);
    void check_move_target(std::int16_t from, std::int16_t to, const std::string& kind);

    std::uint8_t DiagTable[kTableSize] = {};
    std::int16_t DiagFirst = 0;
    std::int16_t DiagLast = 0;
    std::uint8_t StepLow = 0;
    std::uint8_t StepHigh = 0;
    std::int16_t MoveOK = 0;
};

}  // namespace pelorn
