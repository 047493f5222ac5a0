// What a player relies on, checked by the soak test whenever the program waits for input.
//
// - The number of chips on the board never grows, except when a new game begins. A new game
//   begins when a new-game command has laid out the start board and opens the setup dialog
//   (the driver prints "[window] frmLevel shown modal"; nothing else opens that dialog).
// - Both score boxes (Text3 red, Text2 blue) begin with a number: a text padded with ".00"
//   when short ("0.00", ".5.00"), the padding alone not counting as a number.
// - Once the winner is announced (the end-of-game panel Frame3 shown, which happens when WINN
//   is written), the board and both score boxes keep what they showed until a new game.
// - While a pause is on (from the step that shows the pause panel Frame4, or Alt+P again, to a
//   continue: Alt+C, the panel's continue button, the pause window's button; "Stop"/"Resume" is
//   none), no move is made (the board keeps every chip, kind and number), neither clock counts
//   (the game clock's txtTime and tsec keep their texts, the move clock's TurnSeconds and Text7
//   do not go down; a clock put back to the start of a turn is not counting), and no key moves a
//   cursor or selects anything (CursorSquare, the selection and both frames stay), and no message
//   box opens but the end of a game's question, its "Game Over" and the quit question. Yes to
//   "Play another game?" gives the game up and a new game's setup follows: that suspends this;
//   when the panel still shows as the setup dialog closes, it holds again from there until
//   continue.
// - After a continue the main window's focus is in the key box that had it: the last of the six
//   key boxes that took the focus outside a pause, or the chip box Text6 once a new game's setup
//   has closed, whatever box held the focus then.
// - Right after a new game's setup (the setup dialog closes) no chip is selected.
// - The modal window or message box opened last that is still open is the one that takes the
//   input: a box is what `answer` answers; a window is the active one and accepts input.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class Application;
class HeadlessRuntime;
}  // namespace forms

namespace soak {

// A window shown modally or a message box, in the order they opened.
struct Layer {
    bool box = false;
    // The window's name, or the box's text quoted as the driver prints it.
    std::string name;
};

// An invariant that no longer holds: what broke, and script lines that show it when replayed
// (an `expect` that fails there, or an input that is refused).
struct Broken {
    std::string what;
    std::vector<std::string> lines;
};

// What the main window shows, as far as the invariants look.
struct Look {
    // Per square, "KIND:CAPTION" of the chip shown on it; empty when no chip is shown.
    std::array<std::string, 65> board;
    int chips = 0;
    std::string red_score, blue_score;       // Text3, Text2
    std::string move_clock;                  // Text7
    double turn_seconds = 0;                 // TurnSeconds
    std::string minutes, seconds;            // txtTime, tsec
    bool paused = false;                     // Frame4 shown
    bool over = false;                       // Frame3 shown
    // Where input went when this was taken, and what a continue or pause key would reach.
    std::string active;
    std::string focused;
    std::string stop_button;                 // Command16's caption: "Stop" or "Resume"
    std::string main_focus;                  // the main window's focused control, whatever is above
    bool pause_button = false;               // CommandP enabled
    // The keyboard's cursor (CursorSquare), the selection (ChipSelected, SelectedSquare) and the
    // two frames selector1 and selector2.
    std::string cursor;
    bool chip_selected = false;
    std::string selected_square;
    struct Frame {
        int left = 0, top = 0;
        bool shown = false;
        bool operator==(const Frame&) const = default;
    };
    std::array<Frame, 2> frames;
};

class Invariants {
public:
    // A fresh program: nothing of the last one counts.
    void attach(forms::Application& app, forms::HeadlessRuntime& runtime);
    // Every line the driver prints, as it prints it.
    void noticed(const std::string& line);
    // The program waits for input; `step` is the command given last.
    std::optional<Broken> check(const std::string& step);

    // The modal window or box opened last that is still open; nullptr when there is none.
    const Layer* top() const { return layers_.empty() ? nullptr : &layers_.back(); }
    // Boxes and dialogs open beneath the topmost one (the main window does not count).
    int open_beneath_top() const;
    // The pause panel is shown.
    bool paused() const;
    // ChipSelected holds True.
    bool chip_selected() const;

    // What the checks went over, across every program of the run.
    struct Counts {
        std::uint64_t checks = 0;
        std::uint64_t paused_steps = 0;
        // New games whose setup closed under the pause panel, and the steps checked on their
        // boards before continue.
        std::uint64_t setups_under_pause = 0;
        std::uint64_t steps_on_setup_under_pause = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    std::optional<Look> take() const;
    // A variable of the main window as the driver prints it; empty when there is none.
    std::string variable_text(std::string_view name) const;
    std::optional<Broken> check_layers() const;
    std::optional<Broken> check_look(const Look& now, const std::string& step);

    forms::Application* app_ = nullptr;
    forms::HeadlessRuntime* runtime_ = nullptr;
    std::vector<Layer> layers_;
    // At the last check, or when the current game began.
    std::optional<Look> last_;
    // When the winner of the current game was announced.
    std::optional<Look> announced_;
    bool pause_on_ = false;
    // The setup dialog of a new game is open; what its closing left, when that broke something.
    bool setting_up_ = false;
    std::optional<Broken> after_setup_;
    // The setup dialog of a new game closed in the step being checked.
    bool setup_closed_ = false;
    // The freeze now holds on a board that a setup under the panel laid out.
    bool on_setup_under_pause_ = false;
    // A message box that opened while the freeze held, when it is none that may.
    std::string box_under_pause_;
    // The key box that continue must give the keys back to; empty while unknown.
    std::string key_box_;
    Counts counts_;
};

// The six key boxes of keyboard play.
inline const std::vector<std::string> kKeyBoxes = {"Text6", "Text1", "Text4", "Text5", "p1", "p11"};

// A score box's text: a number, padded with ".00" when it was two characters or fewer.
bool score_text_ok(const std::string& text);

}  // namespace soak
