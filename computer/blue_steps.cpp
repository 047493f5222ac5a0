// Blue's free forward steps: the candidate moves the computer weighs for blue.
#include <string>
#include <vector>

#include "computer/steps.h"
#include "game/program.h"

namespace pelorn {

void PelornsWindow::list_blue_steps()
{
    const int s = square_number(CpuChipSquare.to_number());
    const ForwardPair steps = listed_blue_steps(s);
    if (!steps.any()) return;
    const auto readable = [&](int target) { return Chip(s).caption() + "-> " + imgA(target).tooltip(); };
    const auto candidate = [&](int target) { return std::to_string(s) + "," + std::to_string(target); };
    const auto free = [&](int target) { return !Chip(target).visible(); };

    ForwardSquares[1] = steps.first;
    if (!steps.two()) {
        ForwardChoice = 1;
        if (!free(steps.first)) return;
        ctl("List4").add_item(readable(steps.first));
        // The one-target sources whose step is free are marked, each with its own square.
        element(StepMarks, s) = s;
        ctl("List5").add_item(candidate(steps.first));
        return;
    }
    ForwardSquares[2] = steps.second;
    std::vector<int> targets;
    for (int t : {steps.first, steps.second})
        if (free(t)) targets.push_back(t);
    for (int t : targets) ctl("List4").add_item(readable(t));
    for (int t : targets) ctl("List5").add_item(candidate(t));
}

}  // namespace pelorn
