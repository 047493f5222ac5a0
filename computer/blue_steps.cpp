// Blue's free forward steps: the candidate moves the computer weighs for blue.
#include <array>
#include <string>

#include "game/program.h"

namespace pelorn {

namespace {

struct StepRow {
    int source;
    int first;
    int second;     // 0: a chip on the board's edge has a single forward square
};

// Source - 9 first and source - 7 second, except for 29, 54 and 59; the edges have one.
constexpr std::array<StepRow, 28> kBlueSteps = {{
    {9, 2, 0},    {11, 2, 4},   {13, 4, 6},   {15, 6, 8},   {18, 9, 11},  {20, 11, 13}, {22, 13, 15},
    {24, 15, 0},  {25, 18, 0},  {27, 18, 20}, {29, 22, 20}, {31, 22, 24}, {34, 25, 27}, {36, 27, 29},
    {38, 29, 31}, {40, 31, 0},  {41, 34, 0},  {43, 34, 36}, {45, 36, 38}, {47, 38, 40}, {50, 41, 43},
    {52, 43, 45}, {54, 47, 45}, {56, 47, 0},  {57, 50, 0},  {59, 52, 50}, {61, 52, 54}, {63, 54, 56},
}};

}  // namespace

void PelornsWindow::list_blue_steps()
{
    const double held = CpuChipSquare.to_number();
    const StepRow* row = nullptr;
    for (const StepRow& r : kBlueSteps)
        if (r.source == held) row = &r;
    if (!row) return;
    const int s = row->source;
    const auto readable = [&](int target) { return Chip(s).caption() + "-> " + imgA(target).tooltip(); };
    const auto candidate = [&](int target) { return std::to_string(s) + "," + std::to_string(target); };
    const auto free = [&](int target) { return !Chip(target).visible(); };

    ForwardSquares[1] = row->first;
    if (row->second == 0) {
        ForwardChoice = 1;
        if (!free(row->first)) return;
        ctl("List4").add_item(readable(row->first));
        element(StepMarks, s) = s;
        ctl("List5").add_item(candidate(row->first));
        return;
    }
    ForwardSquares[2] = row->second;
    std::array<int, 2> targets{};
    int n = 0;
    for (int t : {row->first, row->second})
        if (free(t)) targets[static_cast<std::size_t>(n++)] = t;
    for (int i = 0; i < n; ++i) ctl("List4").add_item(readable(targets[static_cast<std::size_t>(i)]));
    for (int i = 0; i < n; ++i) ctl("List5").add_item(candidate(targets[static_cast<std::size_t>(i)]));
}

}  // namespace pelorn
