// The chip census: how many chips each side has, where they stand and what they are worth.
#include <initializer_list>
#include <string>

#include "forms/errors.h"
#include "forms/numtext.h"
#include "game/program.h"

namespace pelorn {

namespace {

enum class Side { None, Blue, Red };

struct Found {
    Side side = Side::None;
    bool crowned = false;
};

// A visible chip of exactly one of the four kinds, tested blue before red.
Found chip_on(forms::Control& chip)
{
    if (!chip.visible()) return {};
    const std::string& kind = chip.tag();
    if (kind == "b") return {Side::Blue, false};
    if (kind == "bd") return {Side::Blue, true};
    if (kind == "r") return {Side::Red, false};
    if (kind == "rd") return {Side::Red, true};
    return {};
}

// What a chip counts at the end: its number's numerator, doubled for a crowned chip.
double worth_of(forms::Control& chip, const Found& found)
{
    return forms::leading_number(chip.caption()) * (found.crowned ? 2 : 1);
}

}  // namespace

void PelornsWindow::census(bool full)
{
    using forms::resume_next;
    BlueCount = 0;
    RedCount = 0;
    BlueSum = 0;
    RedSum = 0;
    // The full census also rebuilds both sides' lists and blue's candidate steps.
    const std::initializer_list<const char*> lists = {"List3", "List4", "List5", "List6"};
    for (const char* list : lists) {
        resume_next([&] { ctl(list).clear(); });
        if (!full) break;
    }
    for (int square = 1; square <= 63; ++square) {
        Found found;
        resume_next([&] { found = chip_on(Chip(square)); });
        if (found.side == Side::None) continue;
        double worth = 0;
        resume_next([&] { worth = worth_of(Chip(square), found); });
        if (found.side == Side::Blue) {
            resume_next([&] { BlueCount = BlueCount + 1; });
            resume_next([&] { element(BlueSquares, BlueCount.to_int32()) = square; });
            resume_next([&] { BlueSum = BlueSum + worth; });
            if (!full) continue;
            resume_next([&] { ctl("List3").add_item(std::to_string(square)); });
            CpuChipSquare = square;
            resume_next([&] { list_blue_steps(); });
        } else {
            resume_next([&] { RedCount = RedCount + 1; });
            resume_next([&] { element(RedSquares, RedCount.to_int32()) = square; });
            resume_next([&] { RedSum = RedSum + worth; });
        }
    }
    // Red's squares, the last one found first.
    if (full)
        for (int i = RedCount.to_int32(); i >= 1; --i)
            resume_next([&] { ctl("List6").add_item(element(RedSquares, i).to_text()); });
    if (forms::test_or_true([&] { return RedCount == 0 || BlueCount == 0; })) resume_next([&] { comp_score(); });
}

void PelornsWindow::sum_chips()
{
    BlueSum = 0;
    RedSum = 0;
    for (int square = 1; square <= 63; ++square) {
        forms::Control& chip = Chip(square);
        const Found found = chip_on(chip);
        if (found.side == Side::Blue) BlueSum = BlueSum + worth_of(chip, found);
        if (found.side == Side::Red) RedSum = RedSum + worth_of(chip, found);
    }
}

void PelornsWindow::cnt() { census(false); }

void PelornsWindow::Command5_Click() { census(true); }

void PelornsWindow::Command8_Click()
{
    // A second census into counters nobody reads: it changes nothing anyone sees.
    int blue = 0, red = 0;
    for (int square = 1; square <= 63; ++square) {
        const Found found = chip_on(Chip(square));
        if (found.side == Side::Blue) ++blue;
        if (found.side == Side::Red) ++red;
    }
    static_cast<void>(blue);
    static_cast<void>(red);
}

void PelornsWindow::Command6_Click() { ctl("List3").set_focus(); }

}  // namespace pelorn
