// The keyboard cursor's arithmetic: which key points which way, the step it makes on the board as
// drawn and turned, the 16-bit limit, and the chip frame's colour after a step.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "forms/value.h"
#include "keyboard/cursor.h"

namespace {

using pelorn::keyboard::Direction;

struct StepCase {
    std::int16_t key;
    bool red;
    Direction direction;
    int normal;    // square 1 at the bottom left
    int turned;
};

TEST(KeyboardCursor, KeysStepTheWayTheyPointOnEitherBoard)
{
    // From square 10 on the normal board: right 11, left 9, up 18, down 2; the turned board swaps them.
    const StepCase cases[] = {
        {0x44, true, Direction::Right, 1, -1},   {0x41, true, Direction::Left, -1, 1},
        {0x57, true, Direction::Up, 8, -8},      {0x53, true, Direction::Down, -8, 8},
        {0x27, false, Direction::Right, 1, -1},  {0x25, false, Direction::Left, -1, 1},
        {0x26, false, Direction::Up, 8, -8},     {0x28, false, Direction::Down, -8, 8},
    };
    for (const StepCase& c : cases) {
        const auto& keys = pelorn::keyboard::keys_of(c.red);
        ASSERT_EQ(pelorn::keyboard::direction_of(keys, c.key), c.direction) << c.key;
        EXPECT_EQ(pelorn::keyboard::cursor_step(c.direction, forms::kTrue), c.normal) << c.key;
        EXPECT_EQ(pelorn::keyboard::cursor_step(c.direction, forms::kFalse), c.turned) << c.key;
        // Only exactly True is the normal board.
        EXPECT_EQ(pelorn::keyboard::cursor_step(c.direction, 1), c.turned) << c.key;
        // The other side's keys are no direction of this side's.
        EXPECT_EQ(pelorn::keyboard::direction_of(pelorn::keyboard::keys_of(!c.red), c.key), std::nullopt) << c.key;
    }
}

TEST(KeyboardCursor, ConfirmAndOtherKeysAreNoDirection)
{
    for (bool red : {true, false}) {
        const auto& keys = pelorn::keyboard::keys_of(red);
        for (std::int16_t key : {keys.confirm, std::int16_t{0x70}, std::int16_t{0x09}})
            EXPECT_EQ(pelorn::keyboard::direction_of(keys, key), std::nullopt) << key;
    }
    EXPECT_EQ(pelorn::keyboard::kRedKeys.confirm, 0x20);
    EXPECT_EQ(pelorn::keyboard::kBlueKeys.confirm, 0x0D);
}

TEST(KeyboardCursor, StepsAreNotHeldOnTheBoardButStayInSixteenBits)
{
    EXPECT_EQ(pelorn::keyboard::step_from(8, 1), std::optional<std::int16_t>(9));
    EXPECT_EQ(pelorn::keyboard::step_from(5, -8), std::optional<std::int16_t>(-3));
    EXPECT_EQ(pelorn::keyboard::step_from(64, 8), std::optional<std::int16_t>(72));
    EXPECT_EQ(pelorn::keyboard::step_from(32767, 0), std::optional<std::int16_t>(32767));
    EXPECT_EQ(pelorn::keyboard::step_from(32760, 8), std::nullopt);
    EXPECT_EQ(pelorn::keyboard::step_from(-32768, -1), std::nullopt);
    EXPECT_EQ(pelorn::keyboard::step_from(-32760, -8), std::optional<std::int16_t>(-32768));
}

TEST(KeyboardCursor, ChipFrameColourAfterAStep)
{
    using pelorn::keyboard::chip_frame_colour;
    for (Direction d : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
        EXPECT_EQ(chip_frame_colour(false, d, true), 0xFFFFFFu);
        EXPECT_EQ(chip_frame_colour(false, d, false), 0xFFFFFFu);
        EXPECT_EQ(chip_frame_colour(true, d, false), 0xFFFF00u);
        EXPECT_EQ(chip_frame_colour(true, d, true), d == Direction::Down ? 0xFFFFu : 0xFFFF00u);
    }
}

}  // namespace
