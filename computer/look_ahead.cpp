// The look-ahead step chooser: of a chip's two forward squares, the one whose square two rows
// further on carries the heavier operation.
#include <string>

#include "computer/steps.h"
#include "forms/convert.h"
#include "forms/numtext.h"
#include "game/program.h"

namespace pelorn {

namespace {

int operation_weight(const forms::Value& operation)
{
    if (operation == "mul") return 4;
    if (operation == "add") return 3;
    if (operation == "div") return 2;
    if (operation == "sub") return 1;
    return 0;
}

}  // namespace

void PelornsWindow::SEL_CHIP()
{
    for (ItemIndex = 1; ItemIndex <= 10; ++ItemIndex) {
        CpuChipSquare = element(StepMarks, ItemIndex);
        if (forms::leading_number(CpuChipSquare.to_text()) < 0) {
            blue_step_ahead();
            return;
        }
    }
}

void PelornsWindow::blue_step_ahead()
{
    const int s = square_number(CpuChipSquare.to_number());
    const ForwardPair steps = listed_blue_steps(s);
    if (!steps.any()) return;
    const auto blue_on = [&](int square) { return Chip(square).visible() && Chip(square).tag() == "b"; };
    if (!steps.two()) {
        ForwardSquares[1] = steps.first;
        ForwardChoice = 1;
        // Only a plain blue chip stops the step; the board refuses any other occupied square.
        if (blue_on(steps.first)) return;
        computer_move(s, steps.first);
        return;
    }
    ForwardSquares[1] = steps.first;
    ForwardSquares[2] = steps.second;
    const int k = ItemIndex;
    element(LookSquare1, k) = steps.first - 14;
    element(LookSquare2, k) = steps.second - 14;
    // Square 13 reads its look-ahead at 10 and 8; the chips nearer the crowning row look past the
    // board, where no square has an operation.
    const auto operation_at = [&](int square) {
        if (s == 13) square = -square;
        return square >= 1 ? forms::Value(imgA(square).tag()) : forms::Value("");
    };
    element(LookOp1, k) = operation_at(steps.first - 14);
    element(LookOp2, k) = operation_at(steps.second - 14);
    if (blue_on(steps.first) && blue_on(steps.second)) return;
    movmove();
}

void PelornsWindow::movmove()
{
    const int k = ItemIndex;
    const int w1 = operation_weight(element(LookOp1, k));
    const int w2 = operation_weight(element(LookOp2, k));
    ForwardChoice = w1 > w2 ? 1 : 2;
    const int s = square_number(CpuChipSquare.to_number());
    // A plain red chip two rows straight ahead holds the chip back; past the board stands none.
    const int probe = s - 16;
    if (probe >= 1 && Chip(probe).visible() && Chip(probe).tag() == "r") {
        ForwardChoice = ForwardChoice == 1 ? 2 : 1;
        PickIndex = PickIndex + 1;
        return;
    }
    computer_move(s, square_number(element(ForwardSquares, ForwardChoice.to_int32()).to_number()));
}

void PelornsWindow::TESTTAG()
{
    const auto weight = [](const forms::Value& name) {
        const std::string upper = forms::ucase(name.to_text());
        if (upper == "DIV") return 2;
        if (upper == "MUL") return 4;
        if (upper == "ADD") return 3;
        if (upper == "SUB") return 1;
        return 0;
    };
    OpTotal1 = 0;
    OpTotal1 = OpTotal1 + weight(OpName1) + weight(OpName2);
    OpTotal2 = 0;
    OpTotal2 = static_cast<std::uint8_t>(OpTotal2 + weight(OpName3) + weight(OpName4));
}

}  // namespace pelorn
