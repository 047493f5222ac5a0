// Candidate scoring: each listed blue step weighed by the red chips two rows beyond its target.
#include <string>

#include "computer/steps.h"
#include "forms/convert.h"
#include "forms/errors.h"
#include "forms/numtext.h"
#include "game/program.h"

namespace pelorn {

namespace {

using forms::Value;

// The number a value's text reads back as: what a listed or stored score is compared by.
double read_back(const Value& v) { return forms::leading_number(v.to_text()); }

}  // namespace

void PelornsWindow::Command10_Click() { score_candidates(true); }

void PelornsWindow::Command15_Click() { score_candidates(false); }

void PelornsWindow::score_candidates(bool minmax)
{
    using forms::resume_next;
    using forms::test_or_true;

    // A lone blue chip plays its listed steps, the last first, instead of weighing them.
    const bool lone = test_or_true([&] { return minmax ? BlueCount <= 1 : BlueCount == 1; });
    if (lone) {
        replay_candidates_from_end();
        return;
    }

    forms::Control& scores = ctl("List9");
    resume_next([&] { scores.clear(); });
    // Kept from candidate to candidate: a probe that sets nothing inherits the one before.
    Value second_operation, first_operation, second_value, first_value;
    const auto combine = [&](Value& value, double mover, int probe, const Value& operation) {
        const auto red_number = [&] { return forms::leading_number(Chip(probe).caption()); };
        if (operation == "mul") resume_next([&] { value = forms::checked(red_number() * mover); });
        else if (operation == "add") resume_next([&] { value = forms::checked(red_number() + mover); });
        else if (operation == "sub") resume_next([&] { value = forms::checked(mover - red_number()); });
        else if (operation == "div") resume_next([&] { value = forms::checked_divide(mover, red_number()); });
        else value = 0;
    };

    const int count = ctl("List5").list_count();
    for (CandidateIndex = 0; CandidateIndex <= count - 1; CandidateIndex = CandidateIndex + 1) {
        const int i = CandidateIndex.to_int32();
        int source = 0, target = 0;
        double mover = 0;
        resume_next([&] {
            const std::string item = ctl("List5").list(i);
            const std::size_t comma = item.find(',');
            source = square_number(forms::leading_number(item.substr(0, comma)));
            target = comma == std::string::npos ? 0 : square_number(forms::leading_number(item.substr(comma + 1)));
        });
        resume_next([&] { mover = forms::leading_number(Chip(source).caption()); });
        resume_next([&] { second_operation = imgA(target - 14).tag(); });
        resume_next([&] { first_operation = imgA(target - 18).tag(); });
        if (test_or_true([&] { return Chip(target - 14).tag() == "r"; }))
            combine(second_value, mover, target - 14, second_operation);
        if (test_or_true([&] { return Chip(target - 18).tag() == "r"; }))
            combine(first_value, mover, target - 18, first_operation);

        // The smaller of two values above 0, the one above 0, or the larger of two at or below 0.
        const Value a = minmax && (first_value == 54 || first_value == 10) ? Value(0) : first_value;
        const Value& b = second_value;
        if (a < b) {
            resume_next([&] { element(CandidateScores, i) = a; });
            if (a <= 0) resume_next([&] { element(CandidateScores, i) = b; });
        } else {
            resume_next([&] { element(CandidateScores, i) = b; });
            if (b <= 0) resume_next([&] { element(CandidateScores, i) = a; });
        }
        if (!minmax) resume_next([&] { ctl("List10").clear(); });

        resume_next([&] {
            const std::string text = forms::general_text(forms::round2(element(CandidateScores, i).to_number()));
            const int listed = scores.list_count();
            const bool add = listed == 0 ||
                             (minmax ? scores.list(listed - 1) != text
                                     : forms::leading_number(text) > forms::leading_number(scores.list(listed - 1)));
            if (add) scores.add_item(text);
        });

        LastCandidate = i;
        resume_next([&] { element(CandidateFrom, i) = source; });
        resume_next([&] { element(CandidateTo, i) = target; });
        // Alphabeta stops at the first score below the one before it.
        if (!minmax && i > 0 &&
            test_or_true([&] {
                return read_back(element(CandidateScores, i - 1)) > read_back(element(CandidateScores, i));
            })) {
            resume_next([&] { alphabeta(); });
            return;
        }
    }
    resume_next([&] { minmax ? getmaxx() : alphabeta(); });
}

}  // namespace pelorn
