/*
 * Checks a headless soak run of a board game against rules that must hold after every scripted
 * step, and reports the first rule broken as a Broken whose lines are a script fragment headed by
 * a "# broken:" line. The runtime's log lines go to noticed, which keeps a stack of open modal
 * windows and message boxes and flags for a game's setup, its pause and the winner's announcement.
 * The step runner calls check after each step; it first returns any break found during setup, then
 * compares the stack with the application, then snapshots the main form as a Look and compares it
 * with the previous snapshot in check_look. attach must come first: it binds the application and
 * runtime and resets all state except the counts.
 */
#include "tests/soak/invariants.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string_view>
#include <utility>

#include "forms/application.h"
#include "forms/headless/headless_runtime.h"

namespace soak {

namespace {

using forms::Control;
using forms::Form;

// Indexed in step with Look::frames, so entry k names the control whose left, top and visibility
// land in frames[k].
constexpr const char* kFrames[] = {"selector1", "selector2"};

// Looks the name up in kKeyBoxes; an empty name matches only if kKeyBoxes holds one.
bool is_key_box(std::string_view name) { return std::find(kKeyBoxes.begin(), kKeyBoxes.end(), name) != kKeyBoxes.end(); }

// What may ask something under the pause panel: a game that ends there, and the close box.
bool may_open_under_pause(const std::string& quoted_text)
{
    // Layer names are kept in their quoted form, so each prompt is quoted the same way before
    // comparing, padding spaces included.
    for (const char* text : {"Play another game?", "         Game Over          ", "Are you sure you want to quit?"})
        if (quoted_text == forms::quote_text(text)) return true;
    return false;
}

// Skips leading spaces, then allows one sign and one leading dot before the digit it requires: "
// -.5" and "+3x" pass, while "", "-", "." and "abc" fail.
bool begins_with_number(std::string_view s)
{
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string_view::npos) return false;
    if (s[i] == '-' || s[i] == '+') ++i;
    if (i < s.size() && s[i] == '.') ++i;
    return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
}

// "00:45" and "01:00" as seconds; a text without a clock in it as none.
std::optional<int> clock_seconds(const std::string& text)
{
    const auto colon = text.find(':');
    // A leading colon leaves no minutes to read, so ":30" gives none.
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    try {
        // std::stoi reads only the leading digits of each part, so "01:05" gives 65 and "1:05x"
        // also gives 65; an empty or non-numeric part, as in "5:", throws and gives none.
        return std::stoi(text.substr(0, colon)) * 60 + std::stoi(text.substr(colon + 1));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Quoting goes through forms::quote_text, the form in which message box texts appear in the log
// and in script lines.
std::string quoted(const std::string& text) { return forms::quote_text(text); }

// The quoted text that starts a "[msgbox] " line, escapes and all.
std::string quoted_prefix(std::string_view rest)
{
    // A backslash skips the next character, so an escaped quote never closes the text: for "a\"b"
    // more, the result is "a\"b" with its quotes; text that never closes gives an empty string.
    if (rest.empty() || rest[0] != '"') return {};
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '\\') ++i;
        else if (rest[i] == '"') return std::string(rest.substr(0, i + 1));
    }
    return {};
}

// An index of -1 is passed straight to Form::find, which is how the code asks for a control by
// name alone.
const Control* find(const Form& f, std::string_view name, int index = -1) { return f.find(name, index); }

std::string text_of(const Form& f, std::string_view name)
{
    const Control* c = find(f, name);
    return c ? c->text() : std::string();
}

bool shown(const Form& f, std::string_view name)
{
    const Control* c = find(f, name);
    return c && c->visible();
}

// The script lines that expect the earlier chip on the first square that differs between two
// boards (with `appeared`, on the first square where a chip came).
std::vector<std::string> expect_square(const Look& before, const Look& now, bool appeared = false)
{
    // Boards are indexed by square number 1 to 64; an entry is empty when no visible chip stands
    // there, or "tag:caption" otherwise.
    for (int square = 1; square <= 64; ++square) {
        const auto& was = before.board[static_cast<std::size_t>(square)];
        const auto& is = now.board[static_cast<std::size_t>(square)];
        // With appeared, only squares that were empty before are considered, so the lines point at
        // the first chip that came.
        if (was == is || (appeared && !was.empty())) continue;
        const std::string chip = "Chip(" + std::to_string(square) + ")";
        // A chip where none was gets only a Visible = False expectation.
        if (was.empty()) return {"expect " + chip + ".Visible = False"};
        const auto colon = was.find(':');
        std::vector<std::string> lines{"expect " + chip + ".Visible = True"};
        if (!is.empty()) {
            // The earlier entry is split at its first colon into tag and caption; a chip that
            // merely vanished gets only Visible = True.
            lines.push_back("expect " + chip + ".Tag = " + quoted(was.substr(0, colon)));
            lines.push_back("expect " + chip + ".Caption = " + quoted(was.substr(colon + 1)));
        }
        return lines;
    }
    return {};
}

// What changed on the board, for a person: "Chip(18) b:"7" came" and the like.
std::string board_change(const Look& before, const Look& now)
{
    // Example: a chip with tag b and caption 7 appearing on square 18 gives "18: - -> b:7".
    std::string out;
    int listed = 0;
    for (int square = 1; square <= 64; ++square) {
        const auto& was = before.board[static_cast<std::size_t>(square)];
        const auto& is = now.board[static_cast<std::size_t>(square)];
        if (was == is) continue;
        // At most four changed squares are listed; a fifth change adds ", ..." and stops the scan.
        if (++listed > 4) {
            out += ", ...";
            break;
        }
        if (!out.empty()) out += ", ";
        out += std::to_string(square) + ": " + (was.empty() ? "-" : was) + " -> " + (is.empty() ? "-" : is);
    }
    return out;
}

// The explanation also heads the script lines as a "# broken:" comment, so the fragment carries
// its reason.
Broken broken(std::string what, std::vector<std::string> lines)
{
    lines.insert(lines.begin(), "# broken: " + what);
    return Broken{std::move(what), std::move(lines)};
}

}  // namespace

bool score_text_ok(const std::string& text)
{
    // Example: "7.00" is checked as "7" and passes, ".00" becomes empty and fails, and "123.00" is
    // longer than five characters, so it is kept whole and passes on its leading digit.
    std::string_view s = text;
    // The padding of a short text; alone it is no number (an empty text padded).
    if (s.size() <= 5 && s.ends_with(".00")) s.remove_suffix(3);
    return begins_with_number(s);
}

void Invariants::attach(forms::Application& app, forms::HeadlessRuntime& runtime)
{
    // The counts add up across attaches, while every other field, the layer stack included, starts
    // fresh for the new application.
    const Counts counts = counts_;
    *this = Invariants{};
    counts_ = counts;
    app_ = &app;
    runtime_ = &runtime;
}

int Invariants::open_beneath_top() const
{
    if (layers_.empty()) return 0;
    // The top layer is left out. Below it, every message box counts, and a window counts unless it
    // has the main form's name.
    return static_cast<int>(std::count_if(layers_.begin(), layers_.end() - 1, [this](const Layer& l) {
        return l.box || l.name != app_->main_form().name();
    }));
}

bool Invariants::paused() const
{
    // Frame4 is the pause panel, so this is true only while a running app shows it on its loaded
    // main form.
    return app_ && !app_->ended() && app_->main_form().loaded() && shown(app_->main_form(), "Frame4");
}

std::string Invariants::variable_text(std::string_view name) const
{
    // Reads the variable at index -1; a variable the registry does not hold reads as an empty
    // text.
    const forms::Variable* v = app_->registry().find_variable(name);
    return v ? v->get(-1).to_text() : std::string();
}

bool Invariants::chip_selected() const
{
    const forms::Variable* v = app_->registry().find_variable("ChipSelected");
    return v && v->get(-1).truthy();
}

std::optional<Look> Invariants::take() const
{
    // There is no snapshot once the app has ended or before its main form is loaded, and check
    // then skips the look rules entirely.
    if (!app_ || app_->ended()) return std::nullopt;
    const Form& main = app_->main_form();
    if (!main.loaded()) return std::nullopt;
    Look look;
    // A hidden chip leaves its square empty and is not counted, so chips counts only visible
    // chips.
    for (int square = 1; square <= 64; ++square) {
        const Control* chip = find(main, "Chip", square);
        if (!chip || !chip->visible()) continue;
        look.board[static_cast<std::size_t>(square)] = chip->tag() + ":" + chip->caption();
        ++look.chips;
    }
    look.red_score = text_of(main, "Text3");
    look.blue_score = text_of(main, "Text2");
    look.move_clock = text_of(main, "Text7");
    look.minutes = text_of(main, "txtTime");
    look.seconds = text_of(main, "tsec");
    // When TurnSeconds does not exist, turn_seconds keeps the value Look gives it.
    if (const forms::Variable* v = app_->registry().find_variable("TurnSeconds"))
        look.turn_seconds = v->get(-1).to_number();
    // Frame4 and Frame3 are the two panels read as the pause and the end of a game.
    look.paused = shown(main, "Frame4");
    look.over = shown(main, "Frame3");
    if (const Form* f = app_->active_form()) {
        look.active = f->name();
        if (const Control* c = f->focused()) look.focused = c->display_name();
    }
    if (const Control* stop = find(main, "Command16")) look.stop_button = stop->caption();
    if (const Control* c = main.focused()) look.main_focus = c->display_name();
    if (const Control* pause = find(main, "CommandP")) look.pause_button = pause->enabled();
    look.cursor = variable_text("CursorSquare");
    look.chip_selected = chip_selected();
    look.selected_square = variable_text("SelectedSquare");
    for (std::size_t k = 0; k < look.frames.size(); ++k)
        if (const Control* frame = find(main, kFrames[k]))
            look.frames[k] = {frame->left(), frame->top(), frame->visible()};
    return look;
}

void Invariants::noticed(const std::string& line)
{
    if (!app_) return;
    // Once the run ends, nothing is open any more.
    if (line == "[end]") {
        layers_.clear();
        return;
    }
    if (line.starts_with("[msgbox] -> ")) {
        // An answer closes the innermost message box still open, even when a modal window opened
        // above it; an answer with no box open is ignored.
        const auto it = std::find_if(layers_.rbegin(), layers_.rend(), [](const Layer& l) { return l.box; });
        if (it == layers_.rend()) return;
        // Yes gives the finished game up, as Quit Game does, and a new one comes: the freeze waits
        // for its setup.
        if (it->name == "\"Play another game?\"" && line == "[msgbox] -> Yes") pause_on_ = false;
        // The reverse iterator's next base points at the matched box itself.
        layers_.erase(std::next(it).base());
        return;
    }
    if (line.starts_with("[msgbox] \"")) {
        // The 9 characters skipped are "[msgbox] ", so the name kept is the quoted text with its
        // quotes.
        layers_.push_back(Layer{true, quoted_prefix(std::string_view(line).substr(9))});
        // Only the first box of a step that opens under an active pause is kept; check clears it
        // after each step.
        if (pause_on_ && box_under_pause_.empty() && !may_open_under_pause(layers_.back().name))
            box_under_pause_ = layers_.back().name;
        // The winner's announcement asks this; the board and scores are final from here.
        if (layers_.back().name == "\"Play another game?\"" && !announced_)
            if (auto look = take(); look && look->over) announced_ = look;
        return;
    }
    if (!line.starts_with("[window] ")) return;
    const std::string rest = line.substr(9);
    // The name runs to the first space, and the change keeps its leading space, hence the leading
    // space in the compared strings.
    const std::string name = rest.substr(0, rest.find(' '));
    const std::string change = rest.substr(name.size());
    if (change == " shown modal") {
        layers_.push_back(Layer{false, name});
        // Only the new-game commands open the setup dialog, right after laying out the board.
        if (name == "frmLevel") {
            // The board just laid out becomes the baseline, so the next check compares against the
            // new game, not the last one.
            last_ = take();
            announced_.reset();
            pause_on_ = false;
            setting_up_ = true;
        }
    } else if (change == " hidden" || change == " unloaded") {
        // Only window layers of that name go; message boxes stay until they are answered.
        std::erase_if(layers_, [&](const Layer& l) { return !l.box && l.name == name; });
        if (name == "frmLevel" && setting_up_) {
            setting_up_ = false;
            setup_closed_ = true;
            // The first click of the new game must not act for a chip of the last one.
            if (chip_selected() && !after_setup_)
                after_setup_ = broken("a chip (square " + variable_text("SelectedSquare") +
                                          ") is selected right after a new game's setup",
                                      {"expect $ChipSelected = False"});
        }
    }
}

std::optional<Broken> Invariants::check_layers() const
{
    // Every box layer must match a box the application counts as open; a mismatch means the stack
    // no longer mirrors the app, so nothing after it is checked.
    const auto boxes = std::count_if(layers_.begin(), layers_.end(), [](const Layer& l) { return l.box; });
    if (boxes != app_->open_message_boxes())
        return broken("the soak test lost count of the open message boxes (" + std::to_string(boxes) + " seen, " +
                          std::to_string(app_->open_message_boxes()) + " open)",
                      {});
    const Layer* top = this->top();
    if (!top) return std::nullopt;
    // A top message box must be the one the runtime's open_box reports, since scripted answers go
    // to that box.
    if (top->box) {
        const forms::MessageBoxRequest* box = runtime_->open_box();
        if (box && quoted(box->text) == top->name) return std::nullopt;
        return broken("the message box " + top->name + " is the topmost, but `answer` goes to " +
                          (box ? quoted(box->text) : std::string("none")),
                      {"expect msgbox = " + top->name});
    }
    const Form* f = app_->find_form(top->name);
    const Form* active = app_->active_form();
    // A top window is fine only when it exists, is the active form and accepts input.
    if (f && active == f && app_->accepts_input(*f)) return std::nullopt;
    const forms::MessageBoxRequest* box = runtime_->open_box();
    // The reason given prefers another active form, then a box beneath holding input, then a
    // window that takes none.
    const std::string why = active && active != f ? active->name() + " takes the input"
                            : box ? "the message box " + quoted(box->text) + " beneath it holds the input"
                                  : "it takes no input";
    return broken("the modal window " + top->name + " is the topmost, but " + why, {"move " + top->name});
}

std::optional<Broken> Invariants::check(const std::string& step)
{
    if (!app_ || app_->ended()) return std::nullopt;
    ++counts_.checks;
    // The pending setup break is returned and cleared; last_, setup_closed_ and the pause box stay
    // as they were until the next check.
    if (after_setup_) return std::exchange(after_setup_, std::nullopt);
    if (auto b = check_layers()) return b;
    const std::optional<Look> now = take();
    if (!now) return std::nullopt;
    auto b = check_look(*now, step);
    // last_ is replaced only after check_look has compared against it, so each rule sees the
    // step's before and after.
    last_ = now;
    // Both flags cover one step only: a setup closing or a box opening counts only for the step in
    // which it was noticed.
    setup_closed_ = false;
    box_under_pause_.clear();
    return b;
}

std::optional<Broken> Invariants::check_look(const Look& now, const std::string& step)
{
    // No step may add chips; the expected lines point at the first square where one came.
    if (last_ && now.chips > last_->chips)
        return broken("the chip count grew from " + std::to_string(last_->chips) + " to " + std::to_string(now.chips) +
                          " (" + board_change(*last_, now) + ")",
                      expect_square(*last_, now, true));

    for (const auto& [box, text] : {std::pair{"Text3", now.red_score}, std::pair{"Text2", now.blue_score}})
        if (!score_text_ok(text))
            return broken(std::string("the score box ") + box + " shows " + quoted(text) + ", no number",
                          {std::string("expect ") + box + ".Text = \"a number\""});

    // A game seen ending is frozen from then on, even when the prompt that announces the winner
    // was not noticed; frmLevel opening clears the freeze.
    if (!announced_ && now.over) announced_ = now;
    if (announced_) {
        const Look& then = *announced_;
        if (then.board != now.board)
            return broken("the board changed after the winner was announced (" + board_change(then, now) + ")",
                          expect_square(then, now));
        if (then.red_score != now.red_score)
            return broken("Text3 changed from " + quoted(then.red_score) + " to " + quoted(now.red_score) +
                              " after the winner was announced",
                          {"expect Text3.Text = " + quoted(then.red_score)});
        if (then.blue_score != now.blue_score)
            return broken("Text2 changed from " + quoted(then.blue_score) + " to " + quoted(now.blue_score) +
                              " after the winner was announced",
                          {"expect Text2.Text = " + quoted(then.blue_score)});
    }

    // Whether the step clicked a button of the main window, by the mouse, its access key or a
    // key on the button that has the focus.
    const auto pressed = [&](std::string_view button, std::string_view access_key) {
        // The step counts only if the main form was active before it; a key on the focused button
        // needs Enter or Space.
        if (!last_ || last_->active != app_->main_form().name()) return false;
        if (step == "click " + std::string(button)) return true;
        if (!access_key.empty() && step == "key " + std::string(access_key)) return true;
        return last_->focused == button && (step == "key Enter" || step == "key Space");
    };
    // Only continue ends a pause: "Stop"/"Resume" under the panel is no way out of it.
    const bool continued = pressed("Command7", "Alt+C") || step.starts_with("click Pause.");
    // pause_on_ is still the value from earlier steps here, so the step in which the panel comes
    // up is not checked; it only sets pause_on_ further down.
    if (pause_on_ && now.paused && !continued && last_) {
        ++counts_.paused_steps;
        if (on_setup_under_pause_) ++counts_.steps_on_setup_under_pause;
        const Look& then = *last_;
        if (!box_under_pause_.empty())
            return broken("the message box " + box_under_pause_ + " opened while paused", {"expect msgbox = none"});
        if (then.board != now.board)
            return broken("a move was made while paused (" + board_change(then, now) + ")", expect_square(then, now));
        if (then.minutes != now.minutes || then.seconds != now.seconds)
            return broken("the game clock counted while paused (" + then.minutes + ":" + then.seconds + " -> " +
                              now.minutes + ":" + now.seconds + ")",
                          {"expect txtTime.Text = " + quoted(then.minutes),
                           "expect tsec.Text = " + quoted(then.seconds)});
        // Only a drop counts: TurnSeconds may stay the same or rise while paused.
        if (now.turn_seconds < then.turn_seconds) {
            const std::string was = forms::Value(then.turn_seconds).to_text();
            return broken("the move clock counted while paused (TurnSeconds " + was + " -> " +
                              forms::Value(now.turn_seconds).to_text() + ")",
                          {"expect $TurnSeconds = " + was});
        }
        // The Text7 clock is compared only when both texts read as minutes and seconds.
        const auto shown_was = clock_seconds(then.move_clock), shown_now = clock_seconds(now.move_clock);
        if (shown_was && shown_now && *shown_now < *shown_was)
            return broken("the move clock counted while paused (Text7 " + quoted(then.move_clock) + " -> " +
                              quoted(now.move_clock) + ")",
                          {"expect Text7.Text = " + quoted(then.move_clock)});
        if (then.cursor != now.cursor)
            return broken("a key moved the cursor while paused (CursorSquare " + then.cursor + " -> " + now.cursor + ")",
                          {"expect $CursorSquare = " + then.cursor});
        if (then.chip_selected != now.chip_selected || then.selected_square != now.selected_square)
            return broken("the selection changed while paused (SelectedSquare " + then.selected_square + " -> " +
                              now.selected_square + ")",
                          {std::string("expect $ChipSelected = ") + (then.chip_selected ? "True" : "False"),
                           "expect $SelectedSquare = " + then.selected_square});
        // Each frame must keep its left, top and visibility; the lines restore the first one that
        // differs.
        for (std::size_t k = 0; k < now.frames.size(); ++k) {
            const Look::Frame& was = then.frames[k];
            if (was == now.frames[k]) continue;
            const std::string frame = kFrames[k];
            return broken("the frame " + frame + " moved or showed while paused",
                          {"expect " + frame + ".Left = " + std::to_string(was.left),
                           "expect " + frame + ".Top = " + std::to_string(was.top),
                           "expect " + frame + ".Visible = " + (was.shown ? "True" : "False")});
        }
    }
    // Continue hands the keys back to their box, when it can still take them.
    if (continued && last_ && last_->paused && !now.paused && !key_box_.empty() && now.main_focus != key_box_) {
        const Control* box = find(app_->main_form(), key_box_);
        if (box && box->can_take_focus())
            return broken("after continue the focus is in " + (now.main_focus.empty() ? "nothing" : now.main_focus) +
                              ", not in the key box " + key_box_,
                          {});
    }
    // A new game's keys begin in its chip box, under the panel too, even when a box left open
    // kept the focus where it was; later, a key box that takes the focus outside a pause has them.
    if (setup_closed_) key_box_ = "Text6";
    else if (!now.paused && is_key_box(now.main_focus) && (!last_ || last_->main_focus != now.main_focus))
        key_box_ = now.main_focus;

    // Example: the panel shows, so the first step arms the pause; a later step that presses
    // continue and hides it clears it. Under a pause disarmed by frmLevel or a Yes to a new game,
    // the pause stays off until the setup closes.
    if (!now.paused || continued) pause_on_ = false;
    else if (!last_ || !last_->paused) pause_on_ = true;     // the panel came up in this step
    else if (last_->pause_button && pressed("CommandP", "Alt+P")) pause_on_ = true;
    else if (setup_closed_ && !pause_on_) {
        pause_on_ = true;
        ++counts_.setups_under_pause;
    }
    // Stays true for the rest of a pause once a setup closed under it, and ends with the pause.
    on_setup_under_pause_ = pause_on_ && (on_setup_under_pause_ || setup_closed_);
    return std::nullopt;
}

}  // namespace soak
