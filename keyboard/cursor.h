// The keyboard cursor: each side's keys, the steps they make on the board, the frames' colours.
#pragma once

#include <cstdint>
#include <optional>

#include "forms/events.h"

namespace pelorn::keyboard {

enum class Direction { Right, Left, Up, Down };

// One side's keys: four directions and the key that confirms.
struct KeySet {
    std::int16_t right, left, up, down, confirm;
};
inline constexpr KeySet kRedKeys{0x44 /* D */, 0x41 /* A */, 0x57 /* W */, 0x53 /* S */, forms::vk::Space};
inline constexpr KeySet kBlueKeys{forms::vk::Right, forms::vk::Left, forms::vk::Up, forms::vk::Down,
                                  forms::vk::Return};
inline const KeySet& keys_of(bool red) { return red ? kRedKeys : kBlueKeys; }

std::optional<Direction> direction_of(const KeySet& keys, std::int16_t key_code);

// The cursor's step: the way the key points on screen while square 1 is drawn at the bottom
// left (orientation exactly True), reversed for every other orientation value. Sideways steps
// run on past the board's edge into the next row.
int cursor_step(Direction direction, std::int16_t orientation);

// The cursor after a step, or nothing when the step would leave the 16-bit range.
std::optional<std::int16_t> step_from(std::int16_t cursor, int step);

// A square of the board has an image (1..64); a board cell (0..64) can be read, cell 0 never shown.
constexpr bool is_square(int value) { return value >= 1 && value <= 64; }
constexpr bool is_cell(int value) { return value >= 0 && value <= 64; }

// Frame colours, blue-green-red.
inline constexpr std::uint32_t kBlack = 0x0, kGreen = 0xFF00, kYellow = 0xFFFF, kCyan = 0xFFFF00,
                               kWhite = 0xFFFFFF;

// The chip frame after a chip box's step: white for blue; cyan for red, but yellow where red's
// down key lands on a chip.
std::uint32_t chip_frame_colour(bool red, Direction direction, bool chip_shown);
// The chip frame when a chip box's key fails: the colour of a step onto an empty square.
constexpr std::uint32_t chip_frame_error_colour(bool red) { return red ? kCyan : kWhite; }
// The destination frame when a square is confirmed, and when a destination box's key fails.
constexpr std::uint32_t destination_frame_colour(bool red) { return red ? kYellow : kGreen; }

}  // namespace pelorn::keyboard
