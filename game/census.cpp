// The chip census: how many chips each side has, where they stand, what they are worth.
#include <string>

#include "forms/errors.h"
#include "forms/numtext.h"
#include "game/program.h"

namespace pelorn {

void PelornsWindow::cnt() { take_census({"List3"}); }

// The full census also rebuilds the lists of chip squares and the computer's candidate steps;
// until the computer lists its steps, it leaves them empty.
void PelornsWindow::Command5_Click() { take_census({"List3", "List4", "List5", "List6"}); }

void PelornsWindow::take_census(std::initializer_list<std::string_view> emptied_lists)
{
    using forms::resume_next;
    BlueCount = 0;
    RedCount = 0;
    BlueSum = 0;
    RedSum = 0;
    for (std::string_view list : emptied_lists) resume_next([&] { ctl(list).clear(); });

    for (ChipIndex = 1; ChipIndex <= 63; ChipIndex = ChipIndex + 1) {
        const forms::Control& chip = Chip(ChipIndex.to_int16());
        if (!chip.visible()) continue;
        const std::string kind = chip.tag();
        const bool blue = kind == "b" || kind == "bd";
        if (!blue && kind != "r" && kind != "rd") continue;
        // A chip is worth the number its caption starts with ("12/10" is worth 12); a crowned
        // chip counts twice.
        const double worth = forms::leading_number(chip.caption()) * (kind == "bd" || kind == "rd" ? 2 : 1);
        forms::Value& count = blue ? BlueCount : RedCount;
        count = count + 1;
        resume_next([&] { element(blue ? BlueSquares : RedSquares, count.to_int16()) = ChipIndex; });
        resume_next([&] {
            forms::Value& sum = blue ? BlueSum : RedSum;
            sum = sum + worth;
        });
    }

    if (RedCount == 0 || BlueCount == 0) resume_next([&] { comp_score(); });
}

}  // namespace pelorn
