// A variant scoring of blue's candidates: both values from the chip beyond the target, the larger
// kept, the choice made and played here.
#include <string>

#include "computer/steps.h"
#include "forms/convert.h"
#include "forms/errors.h"
#include "forms/numtext.h"
#include "game/program.h"

namespace pelorn {

void PelornsWindow::select_other()
{
    using forms::resume_next;
    using forms::test_or_true;
    using forms::Value;

    forms::Control& candidates = ctl("List5");
    const int count = candidates.list_count();
    Value scores[16];
    const auto read_item = [&](int i, int& source, int& target) {
        const std::string item = candidates.list(i);
        const std::size_t comma = item.find(',');
        source = square_number(forms::leading_number(item.substr(0, comma)));
        target = comma == std::string::npos ? 0 : square_number(forms::leading_number(item.substr(comma + 1)));
    };

    // Kept from candidate to candidate: a lookup that fails leaves the one before.
    Value operation1, operation2, value1, value2;
    const auto combine = [&](Value& value, const Value& operation, double a, int probe) {
        const auto b = [&] { return forms::leading_number(Chip(probe).caption()); };
        if (operation == "mul") resume_next([&] { value = forms::checked(a * b()); });
        else if (operation == "add") resume_next([&] { value = forms::checked(a + b()); });
        else if (operation == "sub") resume_next([&] { value = forms::checked(a - b()); });
        else if (operation == "div") resume_next([&] { value = forms::checked_divide(a, b()); });
        else value = 0;
    };
    for (CandidateIndex = 0; CandidateIndex <= count - 1; CandidateIndex = CandidateIndex + 1) {
        const int i = CandidateIndex.to_int32();
        if (candidates.list(i).empty()) continue;
        int source = 0, target = 0;
        read_item(i, source, target);
        resume_next([&] { operation1 = imgA(target - 14).tag(); });
        resume_next([&] { operation2 = imgA(target - 18).tag(); });
        double a = 0;
        resume_next([&] { a = forms::leading_number(Chip(source).caption()); });
        combine(value1, operation1, a, target - 14);
        combine(value2, operation2, a, target - 14);
        resume_next([&] { element(scores, i) = value1 > value2 ? value1 : value2; });
        resume_next([&] { ctl("List7").add_item(element(scores, i).to_text()); });
    }

    // Not the least nor the greatest: for each candidate the first of slots 0 to 6 above it.
    Value chosen_score;
    for (int j = 0; j < count; ++j)
        for (int k = 0; k <= 6; ++k)
            if (test_or_true([&] { return element(scores, k) > element(scores, j); })) {
                chosen_score = scores[k];
                break;
            }

    int chosen = -1;
    for (int j = 0; j < count && chosen < 0; ++j)
        if (test_or_true([&] { return element(scores, j) == chosen_score; })) chosen = j;
    if (chosen < 0) return;

    int source = 0, target = 0;
    read_item(chosen, source, target);
    // A plain red chip two rows ahead of the source sends the last candidate instead.
    if (test_or_true([&] { return Chip(source - 14).visible() && Chip(source - 14).tag() == "r" && count >= 2; }))
        read_item(count - 1, source, target);
    computer_move(source, target);
}

}  // namespace pelorn
