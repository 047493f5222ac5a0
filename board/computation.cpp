#include "board/computation.h"

#include <functional>
#include <string>
#include <string_view>

#include "forms/convert.h"
#include "forms/errors.h"
#include "forms/numtext.h"
#include "game/program.h"

namespace pelorn {

namespace {

// A fraction chip is always in tenths, so only the numerator is read; a caption without "/"
// makes the cut negative, which fails as an invalid argument.
double fraction_operand(std::string_view caption)
{
    const std::string trimmed = forms::ltrim(caption);
    const std::string numerator = forms::left(trimmed, forms::instr(trimmed, "/") - 1);
    return forms::number_from_text(numerator) / 10;
}

bool is_odd(double operand) { return forms::mod32(forms::to_int32(operand), 2) != 0; }

// A crowned chip on either side of a capture between the two colours doubles it, once.
bool crowned_pair(const std::string& capturing, const std::string& captured)
{
    return (capturing == "bd" && captured == "rd") || (capturing == "rd" && captured == "bd") ||
           (capturing == "b" && captured == "rd") || (capturing == "r" && captured == "bd") ||
           (capturing == "bd" && captured == "r") || (capturing == "rd" && captured == "b");
}

}  // namespace

double ComputationModule::compute_capture(double landing, double captured)
{
    auto& board = prog.Pelorns;
    double value = 0;
    const std::string kind = prog.frmLevel.Level;
    double a = 0;
    double b = 0;
    if (kind == "NORMAL" || kind == "SPECIAL") {
        a = forms::number_from_text(board.Chip(forms::to_int32(landing)).caption());
        b = forms::number_from_text(board.Chip(forms::to_int32(captured)).caption());
        if (kind == "SPECIAL") {
            const bool odd_a = is_odd(a);
            const bool odd_b = is_odd(b);
            // A mixed pair of the special set scores nothing, whatever the square or the crowns.
            if (odd_a != odd_b) return 0;
        }
    } else if (kind == "FRACTION") {
        a = fraction_operand(board.Chip(forms::to_int32(landing)).caption());
        b = fraction_operand(board.Chip(forms::to_int32(captured)).caption());
    } else {
        // No category chosen yet: the squares themselves are the operands.
        a = landing;
        b = captured;
    }

    const std::string& operation = board.imgA(forms::to_int32(landing)).tag();
    if (operation == "add") {
        value = forms::checked(a + b);
    } else if (operation == "sub") {
        value = forms::checked(a - b);
    } else if (operation == "mul") {
        value = forms::checked(a * b);
    } else if (operation == "div") {
        if (b != 0) value = forms::checked_divide(a, b);
    }

    if (kind == "SPECIAL" && is_odd(a) && is_odd(b)) value = forms::checked(value * 4);

    if (crowned_pair(board.Chip(forms::to_int32(landing)).tag(), board.Chip(forms::to_int32(captured)).tag()))
        value = forms::checked(value * 2);
    return value;
}

void ComputationModule::register_names(forms::Registry& r)
{
    r.procedure("Computation.compute_capture",
                std::function<double(double, double)>(
                    [this](double landing, double captured) { return compute_capture(landing, captured); }));
}

}  // namespace pelorn
