// The board's effects: a blinking chip, a flashing and a travelling label, a colour restore.
// They are complete, and nothing starts them.
#include <cstdint>
#include <string_view>

#include "board/chip_colours.h"
#include "forms/value.h"
#include "game/program.h"

namespace pelorn {

namespace {

constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kStep = 100;

// Which way the target chip lies from the origin chip: one diagonal quadrant, or none when it
// shares a row or a column with it.
struct Heading {
    int dx = 0;
    int dy = 0;
};

Heading heading_between(const forms::Control& origin, const forms::Control& target)
{
    const int dx = target.left() > origin.left() ? 1 : target.left() < origin.left() ? -1 : 0;
    const int dy = target.top() > origin.top() ? 1 : target.top() < origin.top() ? -1 : 0;
    if (dx == 0 || dy == 0) return {};
    return {dx, dy};
}

}  // namespace

void PelornsWindow::blink_Timer()
{
    forms::Control& chip = Chip(BlinkChip.to_int16());
    chip.set_back_color(kBlack);
    BlinkCount = BlinkCount + 1;
    if (BlinkCount >= 3) {
        chip.set_back_color(chip.tag() == "r" ? kChipRed : kChipBlue);
        BlinkCount = 1;
    }
}

void PelornsWindow::flash_chp_label()
{
    forms::Value flashes;
    ctl("chp").set_back_color(kWhite);
    flashes = flashes + 1;
    if (flashes >= 50) {
        ctl("chp").set_back_color(kBlack);
        flashes = 0;
    }
}

void PelornsWindow::blinker()
{
    ctl("blink").set_enabled(false);
    forms::Value square;
    forms::Control& chip = Chip(square.to_int16());
    if (const auto colour = chip_colour(chip.tag())) chip.set_back_color(*colour);
}

void PelornsWindow::Timer6_Timer()
{
    const Heading heading = heading_between(Chip(TravelOrigin.to_int16()), Chip(TravelTarget.to_int16()));
    if (heading.dx == 0) return;
    // The upward right heading hands its arrival to the other timer's switch.
    travel_chp_label(heading.dx, heading.dy, heading.dx > 0 && heading.dy < 0 ? "Timer7" : "Timer6");
}

void PelornsWindow::Timer7_Timer()
{
    const Heading heading = heading_between(Chip(TravelOrigin.to_int16()), Chip(TravelTarget.to_int16()));
    if (heading.dy < 0) travel_chp_label(heading.dx, heading.dy, "Timer7");
}

void PelornsWindow::travel_chp_label(int dx, int dy, std::string_view timer)
{
    forms::Control& label = ctl("chp");
    const forms::Control& target = Chip(TravelTarget.to_int16());
    label.set_left(label.left() + dx * kStep);
    label.set_top(label.top() + dy * kStep);
    const bool left_reached = dx > 0 ? label.left() >= target.left() : label.left() <= target.left();
    const bool top_reached = dy > 0 ? label.top() >= target.top() : label.top() <= target.top();
    if (left_reached || top_reached) {
        ctl(timer).set_enabled(false);
        label.set_visible(false);
    }
}

}  // namespace pelorn
