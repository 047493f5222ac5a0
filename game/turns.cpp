// Turns: every square click ends by handing the move on.
#include <cstdint>

#include "game/program.h"

namespace pelorn {

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0;
}  // namespace

// Restarts the move clock and marks the side to move; against the computer, when the computer is
// to move, selects its first chip (which searches its captures) and, with no capture pending,
// calls its driver. A failure goes to the caller.
void PelornsWindow::turning()
{
    TurnSeconds = 60;
    ctl("timer_turn").set_enabled(true);
    if (RedToMove != forms::kFalse) {
        if (Mode == "Offline") {
            ctl("tmove").set_enabled(false);
            ctl("Label3").set_back_color(kWhite);
            ctl("Label4").set_back_color(kBlack);
            CursorSquare = 1;
            ctl("Text6").set_focus();
        } else if (Mode == "Computer") {
            ctl("tmove").set_enabled(false);
            ctl("Label3").set_back_color(kWhite);
            ctl("Label4").set_back_color(kBlack);
            RedToMove = forms::kTrue;
            if (ctl("commm").caption() == "red") {
                Chip_Click(RedSquares[1].to_int16());
                if (ctl("Label12").caption().empty()) Command4_Click();
            }
            ctl("Timer3").set_enabled(false);
            ctl("tmove").set_enabled(false);
            ctl("Text6").set_focus();
        } else {
            CursorSquare = 1;
            ctl("Text6").set_focus();
        }
        return;
    }
    if (Mode == "Offline") {
        ctl("tmove").set_enabled(false);
        ctl("Label4").set_back_color(kWhite);
        ctl("Label3").set_back_color(kBlack);
        ctl("Text6").set_focus();
    } else if (Mode == "Computer") {
        ctl("Label4").set_back_color(kWhite);
        ctl("Label3").set_back_color(kBlack);
        RedToMove = forms::kFalse;
        ctl("tmove").set_enabled(false);
        if (ctl("commm").caption() == "blue") {
            Chip_Click(BlueSquares[1].to_int16());
            if (ctl("Label12").caption().empty()) Command9_Click();
        }
        ctl("Text6").set_focus();
    }
    CursorSquare = 1;
    ctl("Text6").set_focus();
    ctl("tmove").set_enabled(false);
}

}  // namespace pelorn
