// The computer's pending capture: the path in Label12 played jump by jump.
#include <string>
#include <vector>

#include "computer/steps.h"
#include "forms/numtext.h"
#include "game/program.h"

namespace pelorn {

namespace {

// The squares of a path text: the numbers between its blanks, however many digits each has.
std::vector<int> path_squares(const std::string& path)
{
    std::vector<int> squares;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t blank = path.find(' ', start);
        if (blank == std::string::npos) blank = path.size();
        if (blank > start) squares.push_back(square_number(forms::leading_number(path.substr(start, blank - start))));
        start = blank + 1;
    }
    return squares;
}

}  // namespace

void PelornsWindow::play_capture_path()
{
    struct Playing {
        bool& flag;
        bool saved;
        ~Playing() { flag = saved; }
    } playing{playing_path_, playing_path_};
    playing_path_ = true;
    // Read once: the search does not run again while the sequence is under way.
    const std::vector<int> squares = path_squares(ctl("Label12").caption());
    const std::uint64_t serial = game_serial_;
    // Each jump: the chip where it now stands, then its next landing square. A capture notice
    // left open may see its game end or a new one begin: the rest of the path is not played.
    for (std::size_t k = 0; k + 1 < squares.size() && !game_gone(serial); ++k) {
        Chip_Click(static_cast<std::int16_t>(squares[k]));
        auto landing = static_cast<std::int16_t>(squares[k + 1]);
        imgA_Click(landing);
    }
    if (!game_gone(serial)) turning();
}

void PelornsWindow::redCOM() { play_capture_path(); }

void PelornsWindow::blueCOM() { play_capture_path(); }

void PelornsWindow::Command12_Click()
{
    const std::uint64_t serial = game_serial_;
    redCOM();
    if (game_gone(serial)) return;
    ctl("Label12").set_caption("");
    CpuCapturing = false;
}

void PelornsWindow::Command11_Click()
{
    const std::uint64_t serial = game_serial_;
    blueCOM();
    if (game_gone(serial)) return;
    ctl("Label12").set_caption("");
    CpuCapturing = false;
    ctl("selector1").set_visible(true);
    ctl("selector2").set_visible(true);
}

bool PelornsWindow::computer_capture_waiting()
{
    if (Mode != "Computer" || ctl("Label12").caption().empty()) return false;
    const std::string computer = ctl("commm").caption();
    return (computer == "blue" && blue_to_move()) || (computer == "red" && red_to_move());
}

bool PelornsWindow::play_waiting_capture()
{
    if (game_over() || paused() || !computer_capture_waiting()) return false;
    // A path already being played (a timer firing while its capture report is open) goes on
    // where it is; it is not played a second time.
    if (playing_path_) return true;
    if (blue_to_move()) Command11_Click();
    else Command12_Click();
    return true;
}

}  // namespace pelorn
