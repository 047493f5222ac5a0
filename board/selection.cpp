// Chip selection: the first half of every move, for the mouse, the keyboard and the computer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "forms/convert.h"
#include "forms/errors.h"
#include "forms/numtext.h"
#include "forms/value.h"
#include "game/program.h"

namespace pelorn {

namespace {

// A two-character field of the pending path, read as the number it holds ("7 " reads 7).
std::optional<double> path_field(std::string_view path, long position)
{
    try {
        return forms::number_from_text(forms::mid(path, position, 2));
    } catch (const forms::RuntimeError&) {
        return std::nullopt;
    }
}

// The text before the first "," of a sequence entry.
std::string first_element(const std::string& entry) { return entry.substr(0, entry.find(',')); }

// A sequence entry without its first element; an entry of one element becomes empty.
std::string without_first_element(const std::string& entry)
{
    const std::size_t comma = entry.find(',');
    return comma == std::string::npos ? entry : entry.substr(comma + 1);
}

}  // namespace

bool PelornsWindow::moves_now(std::string_view kind) const
{
    return ((kind == "r" || kind == "rd") && red_to_move()) || ((kind == "b" || kind == "bd") && blue_to_move());
}

bool PelornsWindow::game_over() const
{
    if (game_ended_) return true;
    // Only True counts: a value never assigned, or anything else, lets play go on.
    try {
        return forms::equals(GameOver, forms::Value(true));
    } catch (const forms::RuntimeError&) {
        return false;
    }
}

void PelornsWindow::Chip_Click(std::int16_t Index)
{
    using forms::kFalse;
    using forms::kTrue;
    using forms::resume_next;
    using forms::test_or_true;

    auto& capture = prog.Capture;
    const auto computer_idle = [&] { return test_or_true([&] { return CpuCapturing == forms::Value(false); }); };
    const auto hide_path_markers = [&] {
        for (int k = 0; k <= 3; ++k) cpukain(k).set_visible(false);
        ctl("Timer8").set_enabled(false);
    };

    // Under the pause panel the board is out of reach of the keys, the mouse and the computer.
    if (paused()) return;

    BlinkChip = Index;
    ctl("Label16").set_visible(false);
    BlinkCount = 1;

    if (test_or_true([&] { return Mode == "Offline"; })) {
        ctl("Label12").set_caption("");
        ctl("selector1").set_visible(true);
        resume_next([&] { ctl("selector1").set_left(imgA(Index).left()); });
        resume_next([&] { ctl("selector1").set_top(imgA(Index).top()); });
    }

    LastClickedSquare = Index;

    if (test_or_true([&] { return Mode == "Offline"; })) {
        resume_next([&] { cnt(); });
        if (MustCapture == kFalse) {
            if (test_or_true([&] { return BlueCount == 1 && blue_to_move(); })) resume_next([&] { trap_Click(); });
            if (test_or_true([&] { return RedCount == 1 && red_to_move(); })) resume_next([&] { trap2_Click(); });
        }
    }
    if (test_or_true([&] { return Mode == "Computer"; })) {
        resume_next([&] { cnt(); });
        if (test_or_true([&] { return BlueCount == 1 && blue_to_move(); }) && computer_idle())
            resume_next([&] { trap_Click(); });
        if (test_or_true([&] { return RedCount == 1 && red_to_move(); }) && computer_idle())
            resume_next([&] { trap2_Click(); });
    }
    if (test_or_true([&] { return Mode == "Computer"; }) && computer_idle()) {
        hide_path_markers();
        ctl("selector2").set_visible(false);
    }
    if (computer_idle()) {
        const bool computer_blue = ctl("commm").caption() == "blue";
        if ((computer_blue && red_to_move()) || (!computer_blue && blue_to_move())) hide_path_markers();
    }

    // A finished game selects nothing.
    if (game_over() && ClickOverride != kTrue) return;

    // The search runs once per sequence: while one is under way its lists are only cut down.
    if (CapturePending == kFalse) {
        CaptureAvailable = kFalse;
        resume_next([&] { CaptureAvailable = capture.find_captures(RedToMove); });
        for (SquareIndex = 0; SquareIndex <= capture.CaptureCount; ++SquareIndex) {
            resume_next([&] { element(PathSaved, SquareIndex) = element(capture.PathList, SquareIndex); });
            resume_next([&] { element(JumpSaved, SquareIndex) = element(capture.JumpList, SquareIndex); });
        }
        CapturePending = CaptureAvailable == kTrue ? kTrue : kFalse;
        PathsSaved = CapturePending;
    }

    if (CaptureAvailable == kTrue) {
        // The hint: the path's start square and its next squares stand in fixed two-character fields.
        const std::string path = ctl("Label12").caption();
        const std::optional<double> start = path.empty() ? std::nullopt : path_field(path, 1);
        if (start) {
            const std::optional<double> first = path_field(path, 4);
            const std::optional<double> second =
                path.size() >= 9 && path.size() <= 12 ? path_field(path, 7) : std::nullopt;
            const bool on_path = (first && *first == Index) || (second && *second == Index);
            const std::string computer = ctl("commm").caption();
            const bool person_to_move = (computer == "blue" && red_to_move()) || (computer == "red" && blue_to_move());
            const bool wrong_chip = Index != *start && Index != *start - 2 &&
                                    (test_or_true([&] { return Mode == "Offline"; }) ||
                                     (test_or_true([&] { return Mode == "Computer"; }) && person_to_move));
            if (!on_path && (Index == *start + 2 || wrong_chip)) ctl("Label16").set_visible(true);
        }

        // Until the first step every click starts again from the search's full lists.
        if (PathsSaved == kTrue) {
            for (SquareIndex = 0; SquareIndex <= capture.CaptureCount; ++SquareIndex) {
                resume_next([&] { element(capture.PathList, SquareIndex) = element(PathSaved, SquareIndex); });
                resume_next([&] { element(capture.JumpList, SquareIndex) = element(JumpSaved, SquareIndex); });
            }
            PathsTrimmed = kFalse;
        }

        // Only a chip that starts a kept sequence is chosen, and every sequence loses its start.
        if (PathsTrimmed == kFalse) {
            for (PathIndex = 0; PathIndex <= capture.CaptureCount; PathIndex = PathIndex + 1) {
                std::string entry;
                if (!resume_next([&] { entry = element(capture.JumpList, PathIndex.to_int16()); })) continue;
                if (entry.empty()) continue;
                const std::string start_square = first_element(entry);
                FirstCaptureStep = kTrue;
                if (!test_or_true([&] { return forms::Value(start_square) == forms::Value(Index); })) continue;
                resume_next([&] {
                    forms::Control& chip = Chip(Index);
                    // As in the plain selection: an empty cell keeps the kind of the chip that left.
                    if (!chip.visible() || !moves_now(chip.tag())) return;
                    SelectedValue = chip.caption();
                    SelectedSquare = Index;
                    ChipSelected = kTrue;
                    WalkedPath = start_square + ",";
                });
                for (int k = 0; k <= capture.CaptureCount; ++k) {
                    resume_next([&] { element(JumpAtSelect, k) = element(capture.JumpList, k); });
                    resume_next([&] {
                        std::string& jumps = element(capture.JumpList, k);
                        jumps = without_first_element(jumps);
                    });
                }
                PathsTrimmed = kTrue;
                break;
            }
        }
    }

    if (CaptureAvailable == kFalse) {
        resume_next([&] {
            forms::Control& chip = Chip(Index);
            // Only a chip on the board: an empty cell keeps the kind and number of a chip that left.
            if (!chip.visible() || !moves_now(chip.tag())) return;
            SelectedValue = chip.caption();
            SelectedSquare = Index;
            ChipSelected = kTrue;
        });
    }
}

void PelornsWindow::Chip_MouseDown(std::int16_t Index, std::int16_t, std::int16_t, double, double)
{
    // A board laid out under the pause panel lies open around it, and still takes no press.
    if (paused()) return;
    const std::string kind = Chip(Index).tag();
    if (((kind == "b" || kind == "bd") && red_to_move()) || ((kind == "r" || kind == "rd") && blue_to_move())) {
        prog.msgbox("Wrong Chip");
        return;
    }
    ctl("selector1").set_visible(true);
    ctl("selector1").set_left(imgA(Index).left());
    ctl("selector1").set_top(imgA(Index).top());
}

void PelornsWindow::imgA_MouseDown(std::int16_t, std::int16_t, std::int16_t, double, double)
{
    if (paused()) return;
    ctl("selector1").set_visible(false);
}

}  // namespace pelorn
