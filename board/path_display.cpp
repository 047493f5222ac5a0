// The pending capture path: markers on the board, the jump line, the hint's colours.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/convert.h"
#include "forms/errors.h"
#include "forms/numtext.h"
#include "game/program.h"

namespace pelorn {

namespace {

constexpr std::uint32_t kGreen = 0xFF00;
constexpr std::uint32_t kCyan = 0xFFFF00;
constexpr std::uint32_t kLightCyan = 0xFFFF80;
constexpr std::uint32_t kRed = 0xFF;

// How many markers a path caption of this length gets: one per jump for one to four jumps of
// squares written with two digits, as the caption's writers produce them.
int markers_for_length(std::size_t n)
{
    if (n >= 5 && n <= 6) return 1;
    if (n >= 7 && n <= 9) return 2;
    if (n >= 10 && n <= 12) return 3;
    if (n >= 13 && n <= 15) return 4;
    return 0;
}

// The caption cut at every blank, as the old runtime's Split does: empty pieces included.
std::vector<std::string> split_blanks(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = text.find(' ', start);
        parts.emplace_back(text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (blank == std::string_view::npos) return parts;
        start = blank + 1;
    }
}

// A square number written in a caption, converted as an index would be: a text that is no
// number raises a run-time error.
int square_from_text(const std::string& text)
{
    return forms::to_int16(forms::number_from_text(text));
}

// The square at a place of the split caption; a place past the end is a subscript error.
int square_at(const std::vector<std::string>& squares, int place)
{
    if (place < 0 || static_cast<std::size_t>(place) >= squares.size()) forms::raise(forms::kSubscriptOutOfRange);
    return square_from_text(squares[static_cast<std::size_t>(place)]);
}

}  // namespace

void PelornsWindow::Label12_Change()
{
    using forms::resume_next;
    using forms::test_or_true;

    const std::string path = ctl("Label12").caption();
    const std::size_t n = path.size();

    if (test_or_true([&] { return Mode == "Offline"; })) MustCapture = forms::flag(n > 0);

    if (test_or_true([&] { return Mode == "Computer"; })) {
        resume_next([&] { ctl("Timer8").set_enabled(true); });
        const std::string colour = ctl("commm").caption();
        if (colour == "blue" || colour == "red") {
            const std::vector<std::string> squares = split_blanks(path);
            const int count = markers_for_length(n);
            for (int k = 0; k < count; ++k) {
                // Shown before it is moved: a place that names no square leaves it where it was.
                resume_next([&] { cpukain(k).set_visible(true); });
                resume_next([&] { cpukain(k).set_left(imgA(square_at(squares, k)).left()); });
                resume_next([&] { cpukain(k).set_top(imgA(square_at(squares, k)).top()); });
            }
        }
    }
}

void PelornsWindow::Label11_Change()
{
    forms::resume_next([&] { Command1_Click(); });
}

void PelornsWindow::Command1_Click()
{
    using forms::resume_next;

    // The last square of the sequence: the number in front of the final ",".
    const std::string jumps = ctl("Label11").caption();
    std::optional<std::string> last;
    if (const std::size_t final_comma = jumps.rfind(','); final_comma != std::string::npos) {
        const std::size_t before = final_comma == 0 ? std::string::npos : jumps.rfind(',', final_comma - 1);
        const std::size_t from = before == std::string::npos ? 0 : before + 1;
        last = jumps.substr(from, final_comma - from);
    }

    resume_next([&] { ctl("List1").clear(); });
    if (!last) return;
    // A last entry that names no square fails before the line is added.
    resume_next([&] {
        const std::string tip = imgA(square_from_text(*last)).tooltip();
        ctl("List1").add_item("Jump " + ctl("Label7").caption() + " " + ctl("Label10").caption() + " " + tip);
    });
}

void PelornsWindow::Timer8_Timer()
{
    for (int k = 0; k <= 3; ++k) cpukain(k).set_border_color(kGreen);
    MarkerFlashCount = MarkerFlashCount + 1;
    if (MarkerFlashCount >= 10) {
        for (int k = 0; k <= 3; ++k) cpukain(k).set_border_color(kCyan);
        MarkerFlashCount = 0;
    }
}

void PelornsWindow::Timer9_Timer()
{
    ctl("Label16").set_fore_color(kLightCyan);
    HintBlinkCount = HintBlinkCount + 1;
    if (HintBlinkCount >= 5) {
        ctl("Label16").set_fore_color(kRed);
        HintBlinkCount = 0;
    }
}

}  // namespace pelorn
