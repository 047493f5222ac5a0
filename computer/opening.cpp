// The opening move: blue's fixed reply to how the game opened, played by the button "CPU movess".
#include <array>

#include "computer/module1.h"
#include "game/program.h"

namespace pelorn {

namespace {

struct Opening {
    int red_square;
    int from;
    int to;
};

// Tested in this order: the first square holding a plain red chip decides.
constexpr std::array<Opening, 4> kReplies = {{{27, 43, 34}, {29, 45, 36}, {31, 47, 40}, {25, 47, 40}}};

}  // namespace

void ComputerModule::pick_opening_move()
{
    if (OpeningDone == forms::kTrue) return;
    if (BlueFirst == forms::Value(true)) {
        OpeningFrom = 41;
        OpeningTo = 34;
    } else {
        for (const Opening& reply : kReplies) {
            forms::Control& chip = prog.Pelorns.Chip(reply.red_square);
            if (!chip.visible() || chip.tag() != "r") continue;
            OpeningFrom = reply.from;
            OpeningTo = reply.to;
            break;
        }
    }
    OpeningDone = forms::kTrue;
}

void PelornsWindow::Command13_Click()
{
    auto& module = prog.Module1;
    module.pick_opening_move();
    // No opening was ever chosen in this run: there is no square to click.
    if (module.OpeningFrom.is_empty() || module.OpeningTo.is_empty()) return;
    computer_move(module.OpeningFrom.to_int16(), module.OpeningTo.to_int16());
}

}  // namespace pelorn
