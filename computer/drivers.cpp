// The computer's turn drivers: which chip of the computer's colour moves, by the search mode.
#include <string>

#include "computer/steps.h"
#include "forms/numtext.h"
#include "game/program.h"

namespace pelorn {

namespace {

// Draws of red's chips; only a chip with a move is clicked.
constexpr int kMaxRedDraws = 1000;
// A red step is refused only when its drawn square is taken, at most every other time: this many
// refusals in a row mean that something else holds red.
constexpr int kMaxRedRefusals = 40;

bool names_search_mode(const std::string& mode)
{
    return mode == "BFS" || mode == "MINMAX" || mode == "ALPHABETA";
}

}  // namespace

void PelornsWindow::Command4_Click()
{
    if (computer_stands_still()) return;
    // Alphabeta scores blue's steps only; red then plays as under minmax.
    if (!names_search_mode(ctl("Label20").caption())) return;
    prog.computes.unload();
    cnt();
    if (BlueCount == 0 || RedCount == 0) {
        comp_score2();
        return;
    }
    if (RedCount == 1) {
        PickIndex = 1;
        CpuChipSquare = element(RedSquares, 1);
        trap_red();
    }
    if (GameScored.truthy()) return;
    if (ctl("commm").caption() != "red" || !red_to_move()) return;
    play_red_move();
}

void PelornsWindow::play_red_move()
{
    const int count = RedCount.to_int32();
    bool any_move = false;
    for (int i = 1; i <= count && !any_move; ++i)
        any_move = has_open_target(square_number(element(RedSquares, i).to_number()));
    // Without any move the turn is left to the move clock.
    if (!any_move) return;
    const std::uint64_t attempts_before = computer_attempts_;
    for (int draws = 0; draws < kMaxRedDraws && red_to_move() && !computer_stands_still() &&
                        computer_attempts_ - attempts_before < kMaxRedRefusals;
         ++draws) {
        PickIndex = computer_draw(count);
        CpuChipSquare = element(RedSquares, PickIndex.to_int32());
        const int square = square_number(CpuChipSquare.to_number());
        if (!has_open_target(square)) continue;
        const std::string kind = Chip(square).tag();
        if (kind == "rd") {
            rtovi();
            return;
        }
        if (kind == "r") red_step();
    }
}

void PelornsWindow::Command9_Click()
{
    if (computer_stands_still()) return;
    ctl("List4").clear();
    ctl("List5").clear();
    Command5_Click();
    const std::string mode = ctl("Label20").caption();
    if (mode == "BFS") {
        cnt();
        BfsTries = 0;
        ctl("List9").set_visible(false);
        ctl("List10").set_visible(false);
        if (blue_guards_pass()) blue_bfs_passes();
    } else if (mode == "MINMAX" || mode == "ALPHABETA") {
        cnt();
        ctl("List9").set_visible(true);
        ctl("List10").set_visible(mode == "ALPHABETA");
        if (blue_guards_pass()) blue_scored_move(mode == "MINMAX");
    }
}

bool PelornsWindow::blue_guards_pass()
{
    if (BlueCount == 0 || RedCount == 0) {
        comp_score2();
        return false;
    }
    if (BlueCount == 1) {
        PickIndex = 1;
        CpuChipSquare = element(BlueSquares, 1);
        trap_blue();
    }
    if (GameScored.truthy()) return false;
    if (ctl("commm").caption() != "blue" || !blue_to_move()) return false;
    prog.computes.unload();
    return true;
}

void PelornsWindow::blue_bfs_passes()
{
    for (;;) {
        // The end of a pass is fixed when it starts; the random start may raise the count.
        const int end = BlueCount.to_int32();
        bool full_pass = true;
        for (PickIndex = 1; PickIndex <= end; PickIndex = PickIndex + 1) {
            if (BlueRandomStart == forms::kTrue) {
                BlueCount = BlueCount + 1;
                PickIndex = computer_draw(BlueCount.to_int32());
                BlueRandomStart = forms::kFalse;
                full_pass = false;
            }
            BfsTries = BfsTries + 1;
            CpuChipSquare = element(BlueSquares, PickIndex.to_int32());
            const int square = square_number(CpuChipSquare.to_number());
            const std::string kind = Chip(square).tag();
            if (kind == "bd" && has_open_target(square)) {
                btovi();
                return;
            }
            if (kind == "b") blue_step();
            if (!blue_to_move() || computer_stands_still()) return;
        }
        // Every chip has been tried on this board: another pass would meet the same refusals.
        // The candidate list is offered once more, and then the move clock decides.
        if (full_pass) {
            replay_candidates_from_end();
            BfsTries = 0;
            return;
        }
    }
}

void PelornsWindow::replay_candidates_from_end()
{
    // Once a pair has moved, the turn has passed and the later pairs could move nothing.
    const std::int16_t turn = RedToMove;
    for (int item = ctl("List5").list_count() - 1; item >= 0; --item) {
        play_candidate_item(item);
        if (RedToMove != turn || computer_stands_still()) return;
    }
}

void PelornsWindow::play_candidate_item(int item)
{
    const std::string candidate = ctl("List5").list(item);
    const std::size_t comma = candidate.find(',');
    const std::string source = candidate.substr(0, comma);
    const std::string target = comma == std::string::npos ? std::string() : candidate.substr(comma + 1);
    computer_move(square_number(forms::leading_number(source)), square_number(forms::leading_number(target)));
}

void PelornsWindow::blue_scored_move(bool minmax)
{
    // The chip the census left here: blue's highest, or the lone chip.
    const int square = square_number(CpuChipSquare.to_number());
    const std::string kind = Chip(square).tag();
    if (kind == "bd" && has_open_target(square)) btovi();
    else if (kind == "b" || kind == "bd") minmax ? Command10_Click() : Command15_Click();
}

}  // namespace pelorn
