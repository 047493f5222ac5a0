// The seeded random-input soak test: plays the game on the headless runtime with input a person
// could give (clicks on what is shown and enabled in the topmost window, menu items, keys, typed
// text, answers to open boxes, waits) and fails on a hang, a script the driver refuses, or a
// run-time error that ends the program; crashes and sanitizer reports fail it by themselves.
//
//     pelorn-soak SEED EVENTS
//
// Every command goes to soak-SEED.scn as it is made: `pelorn-scenario --keep-going soak-SEED.scn`
// replays a failure.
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

bool reachable(const Control& c)
{
    for (const Control* k = &c; k; k = k->container())
        if (!k->visible() || !k->enabled()) return false;
    return true;
}

// A person at the keyboard and mouse, who only does what the windows let them do.
class Person {
public:
    Person(std::uint64_t seed, int events) : random_(seed), seed_(seed), events_left_(events) {}

    forms::Application* app = nullptr;
    forms::HeadlessRuntime* runtime = nullptr;
    std::atomic<std::uint64_t> made{0};
    std::string failure;

    std::optional<std::string> next()
    {
        if (app && app->unhandled_errors() > 0) failure = "a run-time error ended the program";
        if (!failure.empty() || events_left_-- <= 0) return std::nullopt;
        ++made;
        if (!app) return "start";
        if (app->ended()) {
            ++starts_;
            return "start";
        }
        if (const auto* box = runtime->open_box()) {
            // Most people asked whether to quit say No, so that games get played.
            if (box->text.find("quit") != std::string::npos && uniform(0, 9) > 0) return "answer No";
            return "answer " + pick(buttons_of(box->buttons));
        }
        Form* f = app->active_form();
        if (!f || !f->enabled()) return wait();

        count_history(*f);
        const int roll = uniform(0, 99);
        if (roll < 30) return wait();
        if (roll < 62) {
            // Half the clicks on the main window try a move, so that games get played.
            if (f == &app->main_form() && uniform(0, 1) == 0)
                if (auto c = move_click(*f)) return "click " + *c;
            if (auto c = pick_control(*f, is_pointer_kind)) return (uniform(0, 19) == 0 ? "press " : "click ") + *c;
            return wait();
        }
        // Rare enough that a game runs a while before "Quit Game" ends it.
        if (roll < 64) return menu(*f);
        if (roll < 76) return "key " + pick(kKeys);
        if (roll < 83) {
            const Control* focused = f->focused();
            if (focused && focused->kind() == ControlKind::TextBox) {
                // In a dialog people often type what it shows them.
                if (f != &app->main_form() && uniform(0, 1) == 0)
                    if (auto shown = shown_text(*f)) return "type \"" + *shown + "\"";
                return "type \"" + pick(kTexts) + "\"";
            }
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

    int starts() const { return starts_; }
    // Lines of the move history seen being added, by their first word ("Red", "Blue").
    std::map<std::string, int> history;

private:
    inline static const std::vector<std::string> kKeys = {
        "W", "A", "S", "D", "Space", "Left", "Right", "Up", "Down", "Enter", "F1", "Tab", "Shift+Tab",
        "Escape", "Alt+P", "Alt+C", "Alt+F", "1", "5", "0"};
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

    std::string name_of(const Form& f, const Control& c) const
    {
        return (&f == &app->main_form() ? std::string() : f.name() + ".") + c.display_name();
    }

    template <class Kinds>
    std::optional<std::string> pick_control(const Form& f, Kinds kinds)
    {
        std::vector<const Control*> board, buttons, others;
        const bool dialog = &f != &app->main_form();
        for (const auto& c : f.controls()) {
            if (!kinds(c->kind()) || !reachable(*c)) continue;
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
        return "menu " + pick(items)->name();
    }

    // A chip of the side to move when none was clicked last; else, mostly, a square a step or a
    // jump away from it.
    std::optional<std::string> move_click(const Form& f)
    {
        const forms::Variable* turn = app->registry().find_variable("RedToMove");
        if (!turn) return std::nullopt;
        const bool red = turn->get(-1).truthy();
        if (chosen_ > 0 && uniform(0, 3) > 0) {
            // Mostly a step forward, red up the board and blue down; else any step or jump.
            const int forward = uniform(0, 1) == 0 ? 7 : 9;
            const int square = chosen_ + (uniform(0, 3) > 0 ? (red ? forward : -forward) : pick(kReach));
            chosen_ = 0;
            const Control* c = f.find("imgA", square);
            if (c && reachable(*c)) return name_of(f, *c);
            return std::nullopt;
        }
        std::vector<const Control*> own;
        for (int square = 1; square <= 64; ++square) {
            const Control* c = f.find("Chip", square);
            if (!c || !reachable(*c)) continue;
            const std::string& kind = c->tag();
            if (red ? kind == "r" || kind == "rd" : kind == "b" || kind == "bd") own.push_back(c);
        }
        if (own.empty()) return std::nullopt;
        const Control* c = pick(own);
        chosen_ = c->index();
        return name_of(f, *c);
    }

    // The caption of a label the window shows, when it is a short text a person can type.
    std::optional<std::string> shown_text(const Form& f)
    {
        std::vector<std::string> texts;
        for (const auto& c : f.controls()) {
            if (c->kind() != ControlKind::Label || !reachable(*c)) continue;
            const std::string& t = c->caption();
            if (!t.empty() && t.size() <= 12 && t.find_first_of("\"\\\r\n") == std::string::npos) texts.push_back(t);
        }
        if (texts.empty()) return std::nullopt;
        return pick(texts);
    }

    // The history list of the main window grows by one line per move.
    void count_history(const Form& f)
    {
        const Control* list = f.find("List2");
        if (!list) return;
        const auto& items = list->items();
        if (items.size() < history_seen_) history_seen_ = 0;
        for (std::size_t i = history_seen_; i < items.size(); ++i) ++history[items[i].substr(0, items[i].find(' '))];
        history_seen_ = items.size();
    }

    inline static const std::vector<int> kReach = {7, 9, -7, -9, 14, 18, -14, -18};
    int chosen_ = 0;
    std::size_t history_seen_ = 0;
    std::mt19937_64 random_;
    std::uint64_t seed_;
    int events_left_;
    int starts_ = 0;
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
    replay << "# random input, seed " << seed << "\nseed " << seed << "\n";

    Person person(seed, events);
    LineSource source([&]() -> std::optional<std::string> {
        auto line = person.next();
        if (line) replay << *line << '\n' << std::flush;
        return line;
    });
    std::istream in(&source);
    Transcript transcript;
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
    for (const auto& [side, n] : person.history) std::cout << "  " << n << " x history line \"" << side << " > ...\"\n";
    if (person.failure.empty()) return 0;
    std::cout << "FAILED: " << person.failure << "; replay: pelorn-scenario --keep-going " << replay_name
              << "\nlast lines:\n";
    for (const auto& line : transcript.last) std::cout << "  " << line << "\n";
    return 1;
}
