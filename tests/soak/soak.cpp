// The seeded random-input soak test: plays the game on the headless runtime with input a person
// could give (clicks on what is shown, enabled and not covered in the topmost window, menu items,
// keys, typed text, answers to open boxes, boxes left open for minutes, pauses, waits) and fails
// on a hang, a script the driver refuses, a run-time error that ends the program, or a broken
// invariant of what a player relies on (invariants.h), checked whenever the program waits for
// input; crashes and sanitizer reports fail it by themselves.
//
//     pelorn-soak SEED EVENTS
//
// Every command goes to soak-SEED.scn as it is made: `pelorn-scenario --keep-going soak-SEED.scn`
// replays a failure. A broken invariant ends the file with an `expect` that fails there, or with
// the input that the topmost window refuses.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "forms/application.h"
#include "forms/headless/headless_runtime.h"
#include "game/make_program.h"
#include "scenario/driver.h"
#include "tests/soak/invariants.h"

namespace {

using forms::Control;
using forms::ControlKind;
using forms::Form;

// An input stream whose lines are made one at a time, when the driver asks for the next one.
class LineSource : public std::streambuf {
public:
    explicit LineSource(std::function<std::optional<std::string>()> next) : next_(std::move(next)) {}

protected:
    int_type underflow() override
    {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        const auto line = next_();
        if (!line) return traits_type::eof();
        buffer_ = *line + "\n";
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::function<std::optional<std::string>()> next_;
    std::string buffer_;
};

// The transcript: the last lines for a failure report, and what was reached for the summary.
class Transcript : public std::streambuf {
public:
    explicit Transcript(std::function<void(const std::string&)> on_line) : on_line_(std::move(on_line)) {}

    std::deque<std::string> last;
    std::map<std::string, int> reached;

protected:
    int_type overflow(int_type ch) override
    {
        if (ch == traits_type::eof()) return ch;
        if (ch != '\n') {
            line_ += static_cast<char>(ch);
            return ch;
        }
        if (line_.starts_with("[window]") || line_.starts_with("[msgbox] \"") || line_.starts_with("[refused]") ||
            line_.starts_with("[net]") || line_.starts_with("[help]") || line_.starts_with("[error]"))
            ++reached[without_numbers(line_.substr(0, line_.find(" title=")))];
        on_line_(line_);
        last.push_back(std::move(line_));
        if (last.size() > 80) last.pop_front();
        line_.clear();
        return ch;
    }

private:
    // Texts that differ only in their numbers (a capture's chips, a score) count as one.
    static std::string without_numbers(std::string text)
    {
        for (char& ch : text)
            if (ch >= '0' && ch <= '9') ch = '#';
        return text;
    }

    std::function<void(const std::string&)> on_line_;
    std::string line_;
};

bool is_pointer_kind(ControlKind k)
{
    switch (k) {
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::ListBox:
    case ControlKind::TextBox: return true;
    default: return false;
    }
}

// The control's place on its window, in twips.
struct Place {
    int left, top, right, bottom;
};
Place place_of(const Control& c)
{
    Place p{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
    for (const Control* k = c.container(); k; k = k->container()) {
        p.left += k->left();
        p.right += k->left();
        p.top += k->top();
        p.bottom += k->top();
    }
    return p;
}

// Stacking within a container: windowed controls above lightweight ones, overlay labels above
// both, and within a layer the layout's order, first on top.
int layer_of(const Control& c)
{
    if (!forms::is_lightweight(c.kind())) return 1;
    return c.entry().overlay ? 2 : 0;
}

bool above(const Control& a, const Control& b)
{
    return layer_of(a) != layer_of(b) ? layer_of(a) > layer_of(b) : a.creation_order() < b.creation_order();
}

// What a person sees of a window: a control is out of reach when it or a container is hidden or
// disabled, or when a shown control above it covers the middle of it, where a person aims (the
// history list over the work controls, the board's cover and the panels over the chips). Shapes
// take no mouse hits, and a transparent label is taken to let them through.
class Screen {
public:
    explicit Screen(const Form& f)
    {
        for (const auto& c : f.controls()) {
            const ControlKind k = c->kind();
            if (k == ControlKind::Shape || forms::is_invisible_kind(k)) continue;
            if (k == ControlKind::Label && c->entry().transparent) continue;
            if (c->effectively_visible()) covers_.push_back(c.get());
        }
    }

    bool reachable(const Control& c) const
    {
        for (const Control* k = &c; k; k = k->container())
            if (!k->visible() || !k->enabled()) return false;
        return !covered(c);
    }

private:
    bool covered(const Control& c) const
    {
        const Place p = place_of(c);
        const int x = (p.left + p.right) / 2, y = (p.top + p.bottom) / 2;
        for (const Control* n = &c; n; n = n->container())
            for (const Control* k : covers_) {
                if (k == n || k->container() != n->container() || !above(*k, *n)) continue;
                const Place q = place_of(*k);
                if (q.left <= x && x < q.right && q.top <= y && y < q.bottom) return true;
            }
        return false;
    }

    std::vector<const Control*> covers_;
};

// A person at the keyboard and mouse, who only does what the windows let them do.
class Person {
public:
    // The program's random source takes the same seed, in the run and in its replay.
    Person(std::uint64_t seed, int events)
        : random_(seed), seed_(seed), events_left_(events), replay_{"seed " + std::to_string(seed)}
    {
    }

    forms::Application* app = nullptr;
    forms::HeadlessRuntime* runtime = nullptr;
    soak::Invariants invariants;
    std::atomic<std::uint64_t> made{0};
    std::string failure;

    // Moves written to the move history, by the kind of input after which they appeared, and
    // keys that handed the focus from one box to another.
    std::map<std::string, int> moves;
    std::map<std::string, int> handovers;
    // How often the person did what a player who leaves the game alone a while does.
    std::map<std::string, int> habits;

    std::optional<std::string> next()
    {
        count_moves();
        count_handovers();
        auto line = make();
        if (line) {
            last_kind_ = line->substr(0, line->find(' '));
            last_line_ = *line;
        }
        return line;
    }

    int starts() const { return starts_; }

private:
    std::optional<std::string> make()
    {
        if (!replay_.empty()) {
            std::string line = replay_.front();
            replay_.pop_front();
            return line;
        }
        if (app && app->unhandled_errors() > 0) failure = "a run-time error ended the program";
        if (!failure.empty()) return std::nullopt;
        if (app && !app->ended()) {
            if (auto broken = invariants.check(last_line_)) {
                // The replay ends with the lines that show the fault where it was found.
                const std::string event = std::to_string(made.load());
                failure = broken->what + ", after event " + event + " (soak-" + std::to_string(seed_) + ".scn line " +
                          std::to_string(made.load() + 2) + ": " + last_line_ + ")";
                replay_.assign(broken->lines.begin(), broken->lines.end());
                return make();
            }
        }
        if (events_left_-- <= 0) return std::nullopt;
        ++made;
        if (!app) return "start";
        if (app->ended()) {
            ++starts_;
            return "start";
        }
        const soak::Layer* top = invariants.top();
        if (top && top->box) return answer();
        Form* f = app->active_form();
        if (!f || !f->enabled()) return wait();
        const bool main = f == &app->main_form();
        // Some play a game out fast, and decide so as they set it up.
        if (f->name() == "frmLevel" && !setting_up_) fast_ = uniform(0, 1) == 0;
        setting_up_ = f->name() == "frmLevel";
        if (main) {
            if (auto line = next_game_step(*f)) return *line;
        }
        if (fast_ && main && !invariants.paused()) {
            if (auto line = fast_step(*f)) return *line;
        }
        if (fast_ && f->name() == "computes") {
            if (auto line = play(*f)) return *line;
        }
        if (main && invariants.paused() && uniform(0, 3) > 0) return while_paused(*f);
        // A pause now and then, mostly in the middle of a game.
        if (main && uniform(0, 39) == 0) return "key Alt+P";
        // A dialog left open: the compute dialog's sum not worked out, the setup not made.
        if (!main && uniform(0, 24) == 0) return minutes();

        const int roll = uniform(0, 99);
        if (roll < 30) return wait();
        if (roll < 50) {
            // Someone playing the game: a chip of the side to move, then a free square near it;
            // the value of a capture, read off the dialog.
            if (auto line = play(*f)) return *line;
        }
        if (roll < 62) {
            if (auto c = pick_control(*f, is_pointer_kind)) return (uniform(0, 19) == 0 ? "press " : "click ") + *c;
            return wait();
        }
        // Rare enough that a game runs a while before "Quit Game" ends it.
        if (roll < 64) return menu(*f);
        if (roll < 76) return "key " + pick(kKeys);
        if (roll < 83) {
            const Control* focused = f->focused();
            if (focused && focused->kind() == ControlKind::TextBox) return "type \"" + pick(kTexts) + "\"";
            return "key Enter";
        }
        if (roll < 93) {
            if (uniform(0, 3) == 0) return "move " + f->name();
            if (auto c = pick_control(*f, is_pointer_kind)) return "move " + *c;
            return wait();
        }
        if (roll < 99) {
            if (auto c = pick_control(*f, [](ControlKind k) { return k == ControlKind::TextBox || k == ControlKind::CommandButton || k == ControlKind::ListBox; }))
                return "focus " + *c;
            return wait();
        }
        return "close " + f->name();
    }

    // The topmost window is a message box.
    std::string answer()
    {
        const forms::MessageBoxRequest* box = runtime->open_box();
        if (!box) return wait();
        // Under the panel most want the next game; it is set up there.
        if (box->text == "Play another game?" && invariants.paused() && uniform(0, 3) > 0) {
            ++habits["Yes to the end question under the pause panel"];
            return "answer Yes";
        }
        // "Play another game?" over a box or dialog still open from the game: most say Yes.
        if (box->text == "Play another game?" && invariants.open_beneath_top() > 0 && uniform(0, 3) > 0) {
            ++habits["Yes to the end question over another box"];
            return "answer Yes";
        }
        // With a chip still chosen, some look at the finished game first and then start the next
        // one from the menu, where their first click goes to a square.
        if (box->text == "Play another game?" && invariants.chip_selected() && uniform(0, 1) == 0) {
            ++habits["Cancel at the end with a chip selected"];
            next_game_from_menu_ = true;
            return "answer Cancel";
        }
        // Some look away from a box a while, some for minutes; not who plays fast.
        const int roll = fast_ ? uniform(18, 99) : uniform(0, 99);
        if (roll < 10) return wait();
        if (roll < 18) {
            ++habits["box left open for minutes"];
            return minutes();
        }
        // Most people asked whether to quit say No, so that games get played.
        if (box->text.find("quit") != std::string::npos && uniform(0, 9) > 0) return "answer No";
        return "answer " + pick(buttons_of(box->buttons));
    }

    // The pause panel covers the board: the mouse wanders over the board and the history, keys
    // are pressed, time goes by, and at last the game goes on.
    std::string while_paused(const Form& f)
    {
        ++habits["step while paused"];
        // A board set up under the panel lies open around it: the person tries it.
        if (uniform(0, 3) == 0) {
            if (auto c = pick_board(f)) {
                ++habits["press on the board while paused"];
                return (uniform(0, 2) == 0 ? "press " : "click ") + *c;
            }
        }
        const int roll = uniform(0, 99);
        if (roll < 12) return "move List2";
        if (roll < 18) return "move " + f.name();
        if (roll < 28) {
            if (auto c = pick_control(f, is_pointer_kind)) return "move " + *c;
            return "move " + f.name();
        }
        if (roll < 36) {
            // Back into a key box: the keys that follow walk and confirm there.
            const std::string& box = pick(soak::kKeyBoxes);
            const Control* c = f.find(box);
            if (c && c->can_take_focus()) {
                ++habits["key box taken while paused"];
                return "focus " + box;
            }
            return wait();
        }
        if (roll < 58) {
            const Control* focused = f.focused();
            if (focused && focused->kind() == ControlKind::TextBox) ++habits["key in a key box while paused"];
            return "key " + pick(kPlayKeys);
        }
        if (roll < 70) return wait();
        if (roll < 74) return minutes();
        if (roll < 82) {
            if (auto c = pick_control(f, is_pointer_kind)) return (uniform(0, 2) == 0 ? "press " : "click ") + *c;
            return wait();
        }
        if (roll < 91) return "key Alt+C";
        const Control* stop = f.find("Command16");
        if (stop && Screen(f).reachable(*stop)) {
            ++habits["Stop/Resume while paused"];
            return "click Command16";
        }
        return wait();
    }

    // A game played out fast: a chip and its square, the mouse over the board for the computer's
    // captures, short waits; and as the last chip of the side to move falls, before the census
    // ends the game, most pause at once.
    std::optional<std::string> fast_step(const Form& f)
    {
        const Control* pause = f.find("CommandP");
        const Control* census = f.find("Timer2");
        const Control* over = f.find("Frame3");
        const bool in_game = census && census->enabled() && over && !over->visible();
        if (in_game && pause && pause->enabled() && !side_to_move_has_chip(f) && uniform(0, 3) > 0) {
            ++habits["pause as the last chip falls"];
            return "key Alt+P";
        }
        const int roll = uniform(0, 99);
        if (roll < 55) return play(f);
        if (roll < 80) {
            if (auto c = pick_control(f, is_pointer_kind)) return "move " + *c;
            return std::nullopt;
        }
        if (roll < 95) return "wait " + std::to_string(uniform(0, 1500));
        return std::nullopt;
    }

    bool side_to_move_has_chip(const Form& f) const
    {
        const forms::Variable* turn = app->registry().find_variable("RedToMove");
        const bool red = turn && turn->get(-1).truthy();
        for (int square = 1; square <= 64; ++square) {
            const Control* chip = f.find("Chip", square);
            if (chip && chip->visible() && of_side(red, chip->tag())) return true;
        }
        return false;
    }

    // A chip's kind ("r", "rd", "b", "bd") is of red's side or of blue's.
    static bool of_side(bool red, const std::string& kind)
    {
        return red ? kind == "r" || kind == "rd" : kind == "b" || kind == "bd";
    }

    // A chip or square that the mouse reaches.
    std::optional<std::string> pick_board(const Form& f)
    {
        const Screen screen(f);
        std::vector<const Control*> open;
        for (int square = 1; square <= 64; ++square)
            for (const char* name : {"Chip", "imgA"})
                if (const Control* c = f.find(name, square); c && screen.reachable(*c)) open.push_back(c);
        if (open.empty()) return std::nullopt;
        return name_of(f, *pick(open));
    }

    // After Cancel at the end: continue if paused (the File menu is greyed), then File, Start; the
    // setup dialog is played as usual, and back in the game the first click goes to a free square.
    std::optional<std::string> next_game_step(const Form& f)
    {
        if (next_game_from_menu_) {
            if (invariants.paused()) return "key Alt+C";
            next_game_from_menu_ = false;
            const Control* start = f.find("mnuItmNewServer");
            if (!start || !forms::Application::menu_reachable(*start)) return std::nullopt;
            ++habits["new game from the menu after Cancel"];
            square_first_ = true;
            return "menu mnuItmNewServer";
        }
        if (!square_first_) return std::nullopt;
        square_first_ = false;
        const Screen screen(f);
        std::vector<const Control*> free;
        for (int square = 1; square <= 64; ++square) {
            const Control* image = f.find("imgA", square);
            const Control* chip = f.find("Chip", square);
            if (image && chip && image->tag() != "blank" && !chip->visible() && screen.reachable(*image))
                free.push_back(image);
        }
        if (free.empty()) return std::nullopt;
        ++habits["square clicked first in a new game"];
        chosen_ = 0;
        return "click " + name_of(f, *pick(free));
    }

    void count_moves()
    {
        const Control* history = app && !app->ended() ? app->main_form().find("List2") : nullptr;
        const int lines = history ? history->list_count() : 0;
        // Each new line by its side ("Red", "Blue") and the input after which it came.
        for (int i = std::min(history_lines_, lines); i < lines; ++i) {
            const std::string& line = history->list(i);
            ++moves[line.substr(0, line.find(' ')) + " after " + last_kind_];
        }
        history_lines_ = lines;
    }

    void count_handovers()
    {
        const Form* f = app && !app->ended() ? app->active_form() : nullptr;
        const Control* now = f ? f->focused() : nullptr;
        const std::string name =
            now && now->kind() == ControlKind::TextBox ? f->name() + "." + now->display_name() : "";
        // Tab hands the focus on by itself; the other keys only through their handlers.
        const bool handed = last_kind_ == "key" && !last_line_.ends_with("Tab");
        if (handed && !box_.empty() && !name.empty() && name != box_) ++handovers[box_ + " -> " + name];
        box_ = name;
    }

    inline static const std::vector<std::string> kKeys = {
        "W", "A", "S", "D", "Space", "Left", "Right", "Up", "Down", "Enter", "F1", "Tab", "Shift+Tab",
        "Escape", "Alt+P", "Alt+C", "Alt+F", "1", "5", "0"};
    // The keys that play: red's and blue's, and F1 that pauses from a player's box.
    inline static const std::vector<std::string> kPlayKeys = {
        "W", "A", "S", "D", "Space", "Left", "Right", "Up", "Down", "Enter", "F1", "Tab", "Alt+P"};
    inline static const std::vector<std::string> kTexts = {"1", "2", "0", "-3", "1.5", ".5", "12", "abc", " 7", "-0.25", "100"};

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    template <class T>
    const T& pick(const std::vector<T>& from)
    {
        return from[static_cast<std::size_t>(uniform(0, static_cast<int>(from.size()) - 1))];
    }

    static std::vector<std::string> buttons_of(forms::MsgButtons b)
    {
        switch (b) {
        case forms::MsgButtons::OK: return {"OK"};
        case forms::MsgButtons::OKCancel: return {"OK", "Cancel"};
        case forms::MsgButtons::YesNo: return {"Yes", "No"};
        case forms::MsgButtons::YesNoCancel: return {"Yes", "No", "Cancel"};
        }
        return {"OK"};
    }

    std::string wait()
    {
        const int roll = uniform(0, 99);
        if (roll < 60) return "wait " + std::to_string(uniform(0, 400));
        if (roll < 92) return "wait " + std::to_string(uniform(500, 3000));
        return "wait " + std::to_string(uniform(10000, 70000));
    }

    std::string minutes() { return "wait " + std::to_string(uniform(60000, 300000)); }

    std::string name_of(const Form& f, const Control& c) const
    {
        return (&f == &app->main_form() ? std::string() : f.name() + ".") + c.display_name();
    }

    template <class Kinds>
    std::optional<std::string> pick_control(const Form& f, Kinds kinds)
    {
        std::vector<const Control*> board, buttons, others;
        const bool dialog = &f != &app->main_form();
        const Screen screen(f);
        for (const auto& c : f.controls()) {
            if (!kinds(c->kind()) || !screen.reachable(*c)) continue;
            if (c->name() == "Chip" || c->name() == "imgA") board.push_back(c.get());
            else if (dialog && c->kind() == ControlKind::CommandButton) buttons.push_back(c.get());
            else others.push_back(c.get());
        }
        // The board is where most of a game's clicks go, the buttons where a dialog's go.
        if (!buttons.empty() && (others.empty() || uniform(0, 1) == 0)) {
            // People cancel a dialog less often than they go through it.
            const Control* b = pick(buttons);
            if (forms::strip_access_marks(b->caption()) == "Cancel" && uniform(0, 3) > 0) b = pick(buttons);
            return name_of(f, *b);
        }
        auto& from = !board.empty() && (others.empty() || uniform(0, 1) == 0) ? board : others;
        if (from.empty()) return std::nullopt;
        return name_of(f, *pick(from));
    }

    std::optional<std::string> play(const Form& f)
    {
        if (f.name() == "computes") {
            const Control* answer = f.find("sagot");
            const Control* expected = f.find("Label1");
            if (!answer || !expected || f.focused() != answer) return std::nullopt;
            if (!answer->text().empty()) return "key Enter";
            return "type \"" + trimmed(expected->caption()) + "\"";
        }
        if (f.name() == "frmLevel") {
            const Control* ok = f.find("cmdOk");
            return std::string(ok && Screen(f).reachable(*ok) ? "click frmLevel.cmdOk" : "click frmLevel.Command3");
        }
        if (&f != &app->main_form()) return std::nullopt;
        if (auto c = move_click(f)) return "click " + *c;
        return std::nullopt;
    }

    static std::string trimmed(std::string text)
    {
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    std::string menu(const Form& f)
    {
        std::vector<const Control*> items;
        for (const auto& c : f.controls()) {
            if (c->kind() != ControlKind::Menu || !forms::Application::menu_reachable(*c) || c->caption() == "-")
                continue;
            const bool leaf = std::none_of(f.controls().begin(), f.controls().end(),
                                           [&](const auto& o) { return o->container() == c.get(); });
            if (leaf) items.push_back(c.get());
        }
        if (items.empty()) return wait();
        const Control* item = pick(items);
        // Most games are played to their end rather than given up.
        if (item->caption() == "Quit Game" && uniform(0, 9) > 0) return wait();
        return "menu " + item->name();
    }

    // A chip of the side to move when none was clicked last; else, mostly, a square a step or a
    // jump away from it.
    std::optional<std::string> move_click(const Form& f)
    {
        const forms::Variable* turn = app->registry().find_variable("RedToMove");
        if (!turn) return std::nullopt;
        const bool red = turn->get(-1).truthy();
        const Screen screen(f);
        const auto kind_at = [&f](int square) -> std::string {
            const Control* c = f.find("Chip", square);
            return c && c->visible() ? c->tag() : "";
        };
        const auto own = [red](const std::string& kind) { return of_side(red, kind); };
        const auto free_dark = [&](int square) {
            const Control* c = f.find("imgA", square);
            return c && screen.reachable(*c) && c->tag() != "blank" && kind_at(square).empty();
        };
        // The squares a chip on `from` lands on by jumping an adjacent chip of the other side.
        const auto jumps = [&](int from) {
            std::vector<int> out;
            for (int d : {7, 9, -7, -9}) {
                const std::string over = kind_at(from + d);
                if (!over.empty() && !own(over) && free_dark(from + 2 * d)) out.push_back(from + 2 * d);
            }
            return out;
        };
        if (chosen_ > 0 && uniform(0, 3) > 0) {
            // A capture when there is one, as the rules ask; else mostly a step forward.
            std::vector<int> landings = jumps(chosen_);
            const int forward = uniform(0, 1) == 0 ? 7 : 9;
            const int square = !landings.empty() ? pick(landings)
                                                 : chosen_ + (uniform(0, 3) > 0 ? (red ? forward : -forward) : pick(kReach));
            chosen_ = landings.empty() ? 0 : square;    // a capture may go on from where it landed
            const Control* c = f.find("imgA", square);
            if (c && screen.reachable(*c)) return name_of(f, *c);
            return std::nullopt;
        }
        std::vector<int> mine, capturing;
        for (int square = 1; square <= 64; ++square) {
            const Control* c = f.find("Chip", square);
            if (!c || !screen.reachable(*c) || !own(c->tag())) continue;
            mine.push_back(square);
            if (!jumps(square).empty()) capturing.push_back(square);
        }
        if (mine.empty()) return std::nullopt;
        chosen_ = pick(capturing.empty() ? mine : capturing);
        return "Chip(" + std::to_string(chosen_) + ")";
    }

    inline static const std::vector<int> kReach = {7, 9, -7, -9, 14, 18, -14, -18};
    int chosen_ = 0;
    bool next_game_from_menu_ = false;
    bool square_first_ = false;
    bool fast_ = false;
    bool setting_up_ = false;
    std::mt19937_64 random_;
    std::uint64_t seed_;
    int events_left_;
    int starts_ = 0;
    std::string last_kind_;
    std::string last_line_;
    int history_lines_ = 0;
    std::string box_;
    // Lines that are not events: the seed first, and after a broken invariant the lines that
    // show it.
    std::deque<std::string> replay_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: pelorn-soak SEED EVENTS\n";
        return 2;
    }
    const std::uint64_t seed = std::stoull(argv[1]);
    const int events = std::stoi(argv[2]);
    const std::string replay_name = "soak-" + std::to_string(seed) + ".scn";
    std::ofstream replay(replay_name);
    replay << "# random input, seed " << seed << "\n";

    Person person(seed, events);
    LineSource source([&]() -> std::optional<std::string> {
        auto line = person.next();
        if (line) replay << *line << '\n' << std::flush;
        return line;
    });
    std::istream in(&source);
    Transcript transcript([&person](const std::string& line) { person.invariants.noticed(line); });
    std::ostream out(&transcript);

    // A hang is a command that never returns: no new input is asked for in this long.
    constexpr auto kHang = std::chrono::seconds(120);
    std::mutex m;
    std::condition_variable done_cv;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        std::uint64_t seen = person.made.load();
        while (!done_cv.wait_for(lock, kHang, [&] { return done; })) {
            const std::uint64_t now = person.made.load();
            if (now != seen) {
                seen = now;
                continue;
            }
            std::cerr << "soak seed " << seed << ": hang after " << now << " commands; replay: pelorn-scenario "
                      << "--keep-going " << replay_name << "\n";
            std::_Exit(3);
        }
    });

    const auto factory = [&person](forms::Runtime& rt) {
        auto program = pelorn::make_program(rt);
        person.app = program.get();
        person.runtime = dynamic_cast<forms::HeadlessRuntime*>(&rt);
        person.invariants.attach(*person.app, *person.runtime);
        return program;
    };
    const auto status = scenario::run_script(in, out, replay_name, factory, {.keep_going = true});
    {
        std::lock_guard lock(m);
        done = true;
    }
    done_cv.notify_all();
    watchdog.join();

    if (person.failure.empty() && status != scenario::kPassed) person.failure = "the driver refused the script";
    std::cout << "soak seed " << seed << ": " << person.made.load() << " commands, " << person.starts() + 1
              << " program(s)\n";
    for (const auto& [what, n] : transcript.reached) std::cout << "  " << n << " x " << what << "\n";
    for (const auto& [kind, n] : person.moves) std::cout << "  " << n << " x move by " << kind << "\n";
    for (const auto& [boxes, n] : person.handovers) std::cout << "  " << n << " x key from " << boxes << "\n";
    for (const auto& [habit, n] : person.habits) std::cout << "  " << n << " x " << habit << "\n";
    const soak::Invariants::Counts& counts = person.invariants.counts();
    std::cout << "  " << counts.checks << " x invariants checked, " << counts.paused_steps << " of them across a pause\n";
    std::cout << "  " << counts.setups_under_pause << " x new game set up under the pause panel, "
              << counts.steps_on_setup_under_pause << " steps checked on its board before continue\n";
    if (person.failure.empty()) return 0;
    std::cout << "FAILED: " << person.failure << "; replay: pelorn-scenario --keep-going " << replay_name
              << "\nlast lines:\n";
    for (const auto& line : transcript.last) std::cout << "  " << line << "\n";
    return 1;
}
