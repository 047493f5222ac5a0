// The best-candidate pickers: the first highest score is shown and its step played.
#include <string>

#include "forms/numtext.h"
#include "game/program.h"

namespace pelorn {

void PelornsWindow::getmaxx() { pick_best_candidate(true); }

void PelornsWindow::alphabeta() { pick_best_candidate(false); }

// No error handling: a failing step ends the pick, and the scoring that called it with it.
void PelornsWindow::pick_best_candidate(bool minmax)
{
    using forms::Value;
    element(BestScore, 1) = 0;
    forms::Control& candidates = ctl("List5");
    if (minmax) ctl("Text9").set_text(std::to_string(candidates.list_count()));
    // A run that had nothing to score leaves only an earlier run's slots, which no longer fit
    // the board.
    if (candidates.list_count() == 0) return;

    const auto fallback = [&] {
        const int last = candidates.list_count() - 1;
        if (last > 0) play_candidate_item(last);
    };
    const Value last_candidate = LastCandidate;
    for (CandidateIndex = 0; CandidateIndex <= last_candidate; CandidateIndex = CandidateIndex + 1) {
        const int i = CandidateIndex.to_int32();
        const Value score = element(CandidateScores, i);
        // Every slot counts, older runs' included, each as its text reads back.
        bool qualifies = true;
        for (const Value& slot : CandidateScores)
            if (score < forms::leading_number(slot.to_text())) qualifies = false;
        if (!qualifies) continue;

        element(BestScore, 1) = score;
        prog.msgbox(score.to_text());
        if (!minmax && element(CandidateTo, i) == 34) {
            element(BestScore, 2) = 0;
            ctl("List10").add_item("0");
        }
        if (element(BestScore, 1) == 0) {
            fallback();
            return;
        }
        const int source = element(CandidateFrom, i).to_int16();
        const int target = element(CandidateTo, i).to_int16();
        if (minmax && Chip(source).tag() == "bd") {
            // The crowned chip of the chosen step makes the random move, not the census's chip.
            CpuChipSquare = source;
            btovi();
        } else {
            computer_move(source, target);
        }
        return;
    }
    fallback();
}

}  // namespace pelorn
