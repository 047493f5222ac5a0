/*
 * Drives the program headlessly from a line-based script. Each non-blank line is split into
 * tokens, and the first token names a command. Commands act on the program as a person would
 * (click, key, type, answer, close), set or read its variables and properties, or arrange chips on
 * the board. A Session owns the runtime and the application, and it hands every nested message
 * loop of the program back to its own step, so open message boxes and modal windows read the same
 * script. Refusals, script mistakes and failed expectations stop the session (refusals only print
 * under --keep-going), and its last line reports PASS or FAIL. run_command_line runs each named
 * script and returns the highest status.
 */
#include "scenario/driver.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <utility>

#include "forms/headless/headless_runtime.h"
#include "scenario/driver_syntax.h"

namespace scenario {
namespace {

using forms::Control;
using forms::ControlKind;
using forms::Form;
using forms::Value;
using Args = std::span<const Token>;

// The board is the main window's chip labels Chip(1..64), one per square; chips stand on the
// dark squares only.
constexpr int kSquares = 64;
// Squares count from 1 at row 0, column 0, and a square is dark when row plus column is odd.
// Square 1 gives 0+0 and is light, square 2 gives 0+1 and is dark, and square 9 gives 1+0 and is
// dark. That makes 4 dark squares in each row of 8, and 32 on the board.
bool is_dark_square(int square) { return ((square - 1) / 8 + (square - 1) % 8) % 2 == 1; }

// A chip's tag as place writes it, with the back colour that goes with it.
struct ChipKind {
    std::string_view tag;
    std::uint32_t back_color;
};
// These are the four kinds place accepts; confirm_chip reads the tag back to tell which side a
// chip belongs to.
constexpr ChipKind kChipKinds[] = {{"r", 0xFF}, {"b", 0xFF0000}, {"rd", 0x80FF}, {"bd", 0xFFC0C0}};
constexpr std::uint32_t kChipNumberColor = 0xFFFFFF;

// A name with its optional index; -1 means the text had no parentheses.
struct Indexed {
    std::string name;
    int index = -1;
};

// "Chip(18)" -> Chip, 18. Variable names may hold a dot ("Move.DiagTable(3)").
Indexed indexed_name(std::string_view text, bool dotted = false)
{
    Indexed out;
    std::string_view name = text;
    // With parentheses, the text must end in ')' and hold a whole number from 0 to 65535. So
    // "Chip(18" and "Chip(-1)" both stop the script, and the name is what stands before '('.
    if (const auto open = text.find('('); open != std::string_view::npos) {
        const auto n = text.back() == ')' ? whole_number(text.substr(open + 1, text.size() - open - 2)) : std::nullopt;
        if (!n || *n < 0 || *n > 65535) script_wrong("bad index in " + std::string(text));
        out.index = static_cast<int>(*n);
        name = text.substr(0, open);
    }
    // Only letters, digits and underscores pass, plus dots when dotted is set; an empty name such
    // as the one in "(3)" fails too.
    const bool good = !name.empty() && std::all_of(name.begin(), name.end(), [dotted](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (dotted && c == '.');
    });
    if (!good) script_wrong("bad name " + std::string(text));
    out.name = name;
    return out;
}

// Splits at every dot and keeps empty parts: "a.b" gives "a" and "b", "a." gives "a" and "", and
// text without a dot gives itself alone.
std::vector<std::string_view> split_dots(std::string_view text)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto dot = text.find('.', start);
        // On the last part dot is npos, which as a length takes the rest of the text.
        parts.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// Searches the window's design linearly, so it works whether or not the window is loaded. Index -1
// matches a control that is not an array, and nullptr means there is no such entry.
const forms::ControlSpec* layout_entry(const Form& form, std::string_view name, int index)
{
    for (const auto& entry : form.layout().controls)
        if (entry.name == name && entry.index == index) return &entry;
    return nullptr;
}

// Values of these properties are shown in colour style by look.
bool is_colour_property(std::string_view p) { return p == "BackColor" || p == "ForeColor" || p == "BorderColor"; }

// Every one-argument command goes through this, so an extra or a missing argument prints that
// command's usage.
const Token& only_token(Args a, const char* usage)
{
    if (a.size() != 1) script_wrong(std::string("usage: ") + usage);
    return a.front();
}

// A quoted token is refused where a name or key is expected.
const std::string& bare_word(Args a, const char* usage)
{
    const Token& t = only_token(a, usage);
    if (t.quoted) script_wrong(std::string("usage: ") + usage);
    return t.text;
}

// A quoted number is refused, so "5" written in quotes is not a number here.
std::int64_t number_argument(const Token& t, const char* usage)
{
    const auto n = t.quoted ? std::nullopt : whole_number(t.text);
    if (!n) script_wrong(std::string("usage: ") + usage);
    return *n;
}

// "NAME = ..." as the start of set and expect.
void require_assignment_form(Args a, const char* usage)
{
    // Checks only the shape NAME = ...; set then insists on exactly one value, while expect takes
    // the rest of the line.
    if (a.size() < 3 || a[0].quoted || a[1].quoted || a[1].text != "=") script_wrong(std::string("usage: ") + usage);
}

// The rest of a line as one text: a single quoted text, or bare words joined by blanks.
Shown rest_of_line(Args a, const char* usage)
{
    // expect x = "a b" gives one quoted text, while expect x = a b gives bare a and b joined by
    // one blank. Mixing quoted and bare tokens stops the script.
    if (a.empty()) script_wrong(std::string("usage: ") + usage);
    if (a.size() == 1 && a[0].quoted) return Shown{a[0].text, true};
    std::string words;
    for (const Token& t : a) {
        if (t.quoted) script_wrong("write either one quoted text or bare words");
        words += (words.empty() ? "" : " ") + t.text;
    }
    return bare(std::move(words));
}

// Printed whenever code run for the script fails: "[error] ", then the error number, then the
// quoted description.
std::string error_line(const forms::RuntimeError& e)
{
    return "[error] " + std::to_string(e.number()) + " " + forms::quote_text(e.description());
}

// A control as the script named it. design points into the window's layout, so name and index are
// readable whether the window is loaded or not.
struct ControlRef {
    Form* form = nullptr;
    const forms::ControlSpec* design = nullptr;     // its entry in the window's layout
    std::string label;                              // as the script wrote it
    const std::string& name() const { return design->name; }
    int index() const { return design->index; }
    // Nothing while the window is not loaded.
    Control* live() const { return form->find(name(), index()); }
};

// A question about a control, answered from its layout while its window is not loaded.
template <class F>
bool about(const ControlRef& ref, F&& question)
{
    // A live control answers for itself. Otherwise a temporary control built from the layout entry
    // answers, so checks such as has_property work before the window loads.
    if (const Control* c = ref.live()) return question(*c);
    return question(Control(*ref.form, *ref.design, -1));
}

// What print, expect and set refer to.
struct Target {
    // Result is the last call's return, and Msgbox and Modal name what is open on top. Only
    // Variable, WindowProperty and ControlProperty can be assigned.
    enum class Kind { Result, Msgbox, Modal, Variable, WindowProperty, ControlProperty };
    Kind kind = Kind::Result;
    const forms::Variable* variable = nullptr;
    int index = -1;
    Form* form = nullptr;
    ControlRef control;
    std::string property;
};

// Reads one script and drives one program at a time through it. start replaces the program while
// the output and the line count carry on.
class Session {
public:
    Session(std::istream& in, std::ostream& out, std::string name, const ProgramFactory& make_program,
            Options options)
        : in_(in), out_(out), name_(std::move(name)), make_program_(make_program), options_(options)
    {
    }

    Status run();

private:
    using Command = void (Session::*)(Args);

    // Reading and carrying out commands.
    std::optional<std::vector<Token>> next_command();
    bool step();
    void execute(const std::vector<Token>& tokens);
    void pump();
    void stop(const Problem& problem);
    void launch();
    void emit(const std::string& line) { out_ << line << '\n'; }

    // The program.
    forms::Application& app();
    forms::Application& app_for_code();
    Form& main_form() { return app().main_form(); }
    Form* window_named(std::string_view name) { return app().find_form(name); }
    std::string local_name(std::string_view name);
    ControlRef control_ref(std::string_view text);
    Target resolve(std::string_view expr);
    Shown look(const Target& t);
    void assign(const Target& t, const Value& v);
    void require_whole_number_fits(const Target& t, const Value& v, const std::string& written);
    template <class F>
    void as_code(F&& statement);
    int board_square(const Token& t);
    void require_board(const Form& main);

    // A person's reach.
    void check_window(const Form& f);
    Control& reachable(const ControlRef& ref);
    Control& pointer_target(Args a, const char* usage);
    Form& active_window();
    void deliver(const std::function<void()>& event) { app_->deliver(event); }

    void cmd_seed(Args a);
    void cmd_start(Args a);
    void cmd_wait(Args a);
    void cmd_click(Args a);
    void cmd_press(Args a);
    void cmd_move(Args a);
    void cmd_menu(Args a);
    void cmd_focus(Args a);
    void cmd_key(Args a);
    void cmd_type(Args a);
    void cmd_answer(Args a);
    void cmd_close(Args a);
    void cmd_call(Args a);
    void cmd_set(Args a);
    void cmd_place(Args a);
    void cmd_empty(Args a);
    void cmd_clearboard(Args a);
    void cmd_print(Args a);
    void cmd_expect(Args a);

    std::istream& in_;
    std::ostream& out_;
    const std::string name_;
    const ProgramFactory& make_program_;
    const Options options_;

    // Counts every line read, blank ones included, so each failure message points to the right
    // script line.
    int line_no_ = 0;
    // Applied at each launch, so a seed command affects the next start, not the running program.
    std::uint64_t seed_ = 1;
    std::unique_ptr<forms::HeadlessRuntime> runtime_;
    std::unique_ptr<forms::Application> app_;
    // Set by start while a program runs; run launches the new program once the old one's ending
    // has unwound back to it.
    bool pending_start_ = false;
    // Filled by call: result_ takes a returned value, and result_error_ the number of the error
    // the call raised. A nonzero error is what print result shows.
    Value result_;
    int result_error_ = 0;
    // Set by stop; the top-level loop and every nested loop end once it is true.
    bool stopped_ = false;
    // The nested loops now waiting for input. A game opens a few at once; a script that opens them
    // without end is stopped well before the stack would run out.
    static constexpr int kMaxNestedLoops = 300;
    // Raised and lowered by pump; it counts how deep the program's waits for input go.
    int nested_loops_ = 0;
    Status status_ = kPassed;
    std::string failure_;
};

Status Session::run()
{
    // There are two try levels. EndProgram inside the loop only ends the current program, so a
    // restart or further commands may follow. Any other exception leaves the loop and counts as a
    // failed expectation.
    try {
        while (!stopped_) {
            try {
                // exchange clears the flag before launching, so a program that ends at once is not
                // launched again.
                if (std::exchange(pending_start_, false)) launch();
                else if (!step()) break;
            } catch (const forms::EndProgram&) {
                // The program ended: by itself, or because the script stopped or restarted it.
            }
        }
    } catch (const std::exception& e) {
        stop(Problem{Problem::Kind::ExpectFailed, std::string("the program failed: ") + e.what()});
    }
    // A program still running when the script ends is ended here, and its EndProgram is swallowed
    // so the verdict still gets printed.
    if (app_ && !app_->ended()) {
        try {
            app_->end();
        } catch (const forms::EndProgram&) {
        }
    }
    // The last line of every session: "FAIL name:line: reason" after a stop, otherwise "PASS
    // name".
    emit(stopped_ ? "FAIL " + failure_ : "PASS " + name_);
    out_.flush();
    return status_;
}

std::optional<std::vector<Token>> Session::next_command()
{
    // Whoever drives us reads what the last command printed before sending the next one.
    out_.flush();
    std::string line;
    // Lines that split into no tokens are skipped but still counted; nullopt means the input has
    // run out.
    while (std::getline(in_, line)) {
        ++line_no_;
        auto tokens = split_line(line);
        if (!tokens.empty()) return tokens;
    }
    return std::nullopt;
}

// Carries out one command; false at the end of the script.
bool Session::step()
{
    try {
        // Time asked for passes before the next input, in whichever loop runs now.
        if (runtime_ && !app_->ended() && runtime_->time_pending()) {
            // Each call passes one step of pending time. Returning true brings step back here
            // before a new command is read, so all pending time passes first.
            runtime_->step_time();
            return true;
        }
        const auto tokens = next_command();
        if (!tokens) return false;
        execute(*tokens);
    } catch (const Problem& problem) {
        // A refused command only prints "[refused] reason" under --keep-going; otherwise it stops
        // the session like a script mistake.
        if (problem.kind == Problem::Kind::Refused && options_.keep_going) emit("[refused] " + problem.reason);
        else stop(problem);
    }
    return true;
}

void Session::stop(const Problem& problem)
{
    stopped_ = true;
    // A refusal that stops the session therefore counts as kScriptWrong, not as a failed
    // expectation.
    status_ = problem.kind == Problem::Kind::ExpectFailed ? kExpectFailed : kScriptWrong;
    failure_ = name_ + ":" + std::to_string(line_no_) + ": " + problem.reason;
}

// Every nested loop of the program takes its input from here, exactly as the top level does.
void Session::pump()
{
    // Past the limit, the session stops and the program is ended instead of the nesting going
    // deeper.
    if (nested_loops_ >= kMaxNestedLoops) {
        stop(Problem{Problem::Kind::ScriptWrong, "more than " + std::to_string(kMaxNestedLoops) +
                                                     " message boxes and modal windows are open at once"});
        app_->end();
    }
    ++nested_loops_;
    // Leave lowers the depth on every exit from pump, including an exception out of step or end.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{nested_loops_};
    // A nested loop that reaches the end of the script, or finds the session stopped, ends the
    // program instead of waiting for input that will not come.
    if (!step() || stopped_) app_->end();
}

void Session::execute(const std::vector<Token>& tokens)
{
    // A command word matches only a bare first token, and the command gets the tokens after it.
    static constexpr std::pair<std::string_view, Command> kCommands[] = {
        {"seed", &Session::cmd_seed},     {"start", &Session::cmd_start},   {"wait", &Session::cmd_wait},
        {"click", &Session::cmd_click},   {"press", &Session::cmd_press},   {"move", &Session::cmd_move},
        {"menu", &Session::cmd_menu},     {"focus", &Session::cmd_focus},   {"key", &Session::cmd_key},
        {"type", &Session::cmd_type},     {"answer", &Session::cmd_answer}, {"close", &Session::cmd_close},
        {"call", &Session::cmd_call},     {"set", &Session::cmd_set},       {"place", &Session::cmd_place},
        {"empty", &Session::cmd_empty},   {"clearboard", &Session::cmd_clearboard},
        {"print", &Session::cmd_print},   {"expect", &Session::cmd_expect},
    };
    const Token& head = tokens.front();
    for (const auto& [word, command] : kCommands)
        if (!head.quoted && head.text == word) return (this->*command)(Args(tokens).subspan(1));
    script_wrong("unknown command " + head.text);
}

void Session::launch()
{
    // The old application goes first, before a new runtime replaces the one it was built on.
    app_.reset();
    // Lines the runtime prints go straight into the script's output.
    runtime_ = std::make_unique<forms::HeadlessRuntime>([this](const std::string& line) { emit(line); });
    app_ = make_program_(*runtime_);
    runtime_->set_application(app_.get());
    // Every nested loop the program opens now calls pump, which reads the next command from the
    // script.
    runtime_->set_pump([this] { pump(); });
    // Seeding before launch makes the program's random draws repeat for equal seeds.
    app_->random().seed(seed_);
    app_->launch();
}

forms::Application& Session::app()
{
    if (!app_) script_wrong("no program is running: start it first");
    return *app_;
}

forms::Application& Session::app_for_code()
{
    // Unlike app, this also refuses a program that has ended, for commands that run its code.
    if (app().ended()) script_wrong("the program has ended");
    return *app_;
}

// "Pelorns.Chip_Click" names what "Chip_Click" does.
std::string Session::local_name(std::string_view name)
{
    // With a main window named Pelorns, "Pelorns.Chip_Click" becomes "Chip_Click"; any other name
    // stays as written.
    const std::string prefix = main_form().name() + ".";
    return std::string(name.starts_with(prefix) ? name.substr(prefix.size()) : name);
}

ControlRef Session::control_ref(std::string_view text)
{
    // "Chip(5)" names a control of the main window and "Form2.Text1" one of Form2; three or more
    // parts stop the script.
    const auto parts = split_dots(text);
    Form* form = &main_form();
    if (parts.size() == 2) {
        form = window_named(parts[0]);
        if (!form) script_wrong("no window " + std::string(parts[0]));
    } else if (parts.size() != 1) {
        script_wrong("bad control name " + std::string(text));
    }
    const Indexed id = indexed_name(parts.back());
    const auto* entry = layout_entry(*form, id.name, id.index);
    // When the exact entry is missing, these checks pick the most telling message. They cover, in
    // order: an unknown name, an index on a plain control, a missing index on an array, and an
    // index the array lacks.
    if (!entry) {
        if (!form->has_control_name(id.name)) script_wrong(form->name() + " has no control " + id.name);
        if (!form->is_array(id.name)) script_wrong(id.name + " is not a control array");
        if (id.index < 0) script_wrong(id.name + " is a control array: give an index");
        script_wrong(form->name() + " has no " + std::string(parts.back()));
    }
    return ControlRef{form, entry, std::string(text)};
}

Target Session::resolve(std::string_view expr)
{
    Target t;
    if (expr == "result") return t;
    if (expr == "msgbox" || expr == "modal") {
        t.kind = expr == "msgbox" ? Target::Kind::Msgbox : Target::Kind::Modal;
        return t;
    }
    // "$Score" or "$Move.DiagTable(3)": the name is tried as written, then with the main window's
    // prefix removed. An index must be given exactly when the variable is an array.
    if (expr.starts_with('$')) {
        const Indexed v = indexed_name(expr.substr(1), true);
        const auto& registry = app().registry();
        t.kind = Target::Kind::Variable;
        t.variable = registry.find_variable(v.name);
        if (!t.variable) t.variable = registry.find_variable(local_name(v.name));
        if (!t.variable) script_wrong("unknown variable $" + v.name);
        if (t.variable->is_array != (v.index >= 0))
            script_wrong("$" + v.name + (t.variable->is_array ? " is an array: give an index" : " is not an array"));
        t.index = v.index;
        return t;
    }
    const auto parts = split_dots(expr);
    // A two-part name whose first part is a window is a window property; otherwise "Text1.Text"
    // falls through to the control case.
    if (parts.size() == 2) {
        if (Form* window = window_named(parts[0])) {
            t.kind = Target::Kind::WindowProperty;
            t.form = window;
            t.property = parts[1];
            if (t.property != "Caption" && t.property != "Loaded" && t.property != "Visible" && t.property != "Enabled")
                script_wrong("a window has Caption, Loaded, Visible and Enabled, not " + t.property);
            return t;
        }
    }
    // Two parts mean Control.Property on the main window and three mean Window.Control.Property;
    // everything before the last dot names the control.
    if (parts.size() < 2 || parts.size() > 3)
        script_wrong("expected Control.Property, Window.Property or $Variable, not " + std::string(expr));
    t.kind = Target::Kind::ControlProperty;
    t.control = control_ref(expr.substr(0, expr.rfind('.')));
    t.property = parts.back();
    // Only checks the property's spelling as a name; the result is dropped.
    indexed_name(t.property);
    // Checked on the layout too, so a misspelt name fails whether or not the window is loaded.
    if (!about(t.control, [&](const Control& c) { return c.has_property(t.property); }))
        script_wrong(t.control.label + " has no property " + t.property);
    return t;
}

Shown Session::look(const Target& t)
{
    using Kind = Target::Kind;
    switch (t.kind) {
    case Kind::Result: return result_error_ ? shown_error(result_error_) : shown(result_);
    case Kind::Msgbox: {
        app();      // a program must have been started
        // runtime_ exists once app() has returned.
        const auto* box = runtime_->open_box();
        return box ? Shown{box->text, true} : bare("none");
    }
    case Kind::Modal: {
        const auto& modal = app().modal_forms();
        return bare(modal.empty() ? "none" : modal.back()->name());
    }
    case Kind::Variable: {
        Shown s;
        forms::on_error_goto(
            [&] { s = shown(t.variable->get(t.index), t.variable->is_flag ? Style::Flag : Style::Plain); },
            [&](const forms::RuntimeError& e) { s = shown_error(e.number()); });
        return s;
    }
    case Kind::WindowProperty: {
        const Form& f = *t.form;
        // Loaded and Visible answer even for an unloaded window, while Caption and Enabled show
        // Unloaded then.
        if (t.property == "Loaded") return shown(Value(f.loaded()));
        if (t.property == "Visible") return shown(Value(f.loaded() && f.visible()));
        if (!f.loaded()) return bare("Unloaded");
        return t.property == "Caption" ? shown(Value(f.caption())) : shown(Value(f.enabled()));
    }
    case Kind::ControlProperty: {
        const Control* c = t.control.live();
        if (!c) return bare("Unloaded");
        Shown s;
        // A property read that raises a runtime error prints as that error instead of stopping the
        // script.
        forms::on_error_goto(
            [&] {
                s = shown(c->get_property(t.property), is_colour_property(t.property) ? Style::Colour : Style::Plain);
            },
            [&](const forms::RuntimeError& e) { s = shown_error(e.number()); });
        return s;
    }
    }
    return {};
}

// The driver stands for code that skips a statement that failed: the error is printed and the
// script goes on.
template <class F>
void Session::as_code(F&& statement)
{
    forms::on_error_goto(std::forward<F>(statement), [&](const forms::RuntimeError& e) { emit(error_line(e)); });
}

void Session::assign(const Target& t, const Value& v)
{
    // Assigning runs the program's code, so the program must be running.
    app_for_code();
    switch (t.kind) {
    case Target::Kind::Variable: return as_code([&] { t.variable->set(t.index, v); });
    case Target::Kind::WindowProperty:
        if (t.property == "Loaded") script_wrong("Loaded can only be read");
        return as_code([&] {
            Form& f = *t.form;
            // Visible is the remaining property here: a true value shows the window and a false
            // one hides it.
            if (t.property == "Caption") f.set_caption(v.to_text());
            else if (t.property == "Enabled") f.set_enabled(v.truthy());
            else if (v.truthy()) f.show();
            else f.hide();
        });
    case Target::Kind::ControlProperty:
        return as_code([&] {
            t.control.form->control(t.control.name(), t.control.index()).set_property(t.property, v);
        });
    // result, msgbox and modal can only be read.
    default: script_wrong("only properties and variables can be set");
    }
}

// A number that a whole-number property cannot hold is a mistake of the script, not something to
// store cut down. A text goes on to the conversion, which fails as it would for code.
void Session::require_whole_number_fits(const Target& t, const Value& v, const std::string& written)
{
    using K = Value::Kind;
    if (t.kind != Target::Kind::ControlProperty) return;
    // Only numeric literals aimed at a control property are checked. For example, set Text1.Left =
    // 3000000000 stops the script when Left holds a whole number, because the value does not
    // convert to 32 bits.
    if (v.kind() != K::Integer && v.kind() != K::Long && v.kind() != K::Double) return;
    const bool whole = about(t.control, [&](const Control& c) { return c.holds_whole_number(t.property); });
    if (whole && !forms::resume_next([&] { v.to_int32(); }))
        script_wrong(t.control.label + "." + t.property + " holds a whole number from -2147483648 to 2147483647, not " +
                     written);
}

int Session::board_square(const Token& t)
{
    // "place 2 ..." passes, while "place 1" or "place 65" stops the script, and so does a main
    // window without the chip labels.
    const auto square = t.quoted ? std::nullopt : whole_number(t.text);
    if (!square || *square < 1 || *square > kSquares || !is_dark_square(static_cast<int>(*square)))
        script_wrong(t.text + " is not a dark square");
    require_board(main_form());
    return static_cast<int>(*square);
}

void Session::require_board(const Form& main)
{
    // Checked on the layout, so a missing Chip label on a dark square is a script mistake even
    // before the window loads.
    for (int square = 1; square <= kSquares; ++square)
        if (is_dark_square(square) && !layout_entry(main, "Chip", square))
            script_wrong(main.name() + " has no chip label Chip(" + std::to_string(square) + ")");
}

void Session::check_window(const Form& f)
{
    // The refusals come in this order, so the message names the first obstacle a person would
    // meet.
    if (app().ended()) refuse("the program has ended");
    if (!f.loaded() || !f.visible()) refuse(f.name() + " is not shown");
    // The modal window or message box opened last takes the input, whatever lies beneath it.
    if (app_->box_on_top()) refuse("a message box is open");
    const auto& layers = app_->modal_layers();
    if (!layers.empty() && layers.back() != &f) refuse(f.name() + " is beneath the modal window " + layers.back()->name());
    if (!f.enabled()) refuse(f.name() + " is not enabled");
}

Control& Session::reachable(const ControlRef& ref)
{
    check_window(*ref.form);
    Control& c = *ref.live();
    // Walks from the control out through its containers. The first hidden or disabled one refuses,
    // and the message names the container when it is not the control itself.
    for (const Control* k = &c; k; k = k->container()) {
        if (k->visible() && k->enabled()) continue;
        const std::string state = k->visible() ? "not enabled" : "not visible";
        if (k == &c) refuse(ref.label + " is " + state);
        refuse(ref.label + " is inside " + k->display_name() + ", which is " + state);
    }
    return c;
}

Control& Session::pointer_target(Args a, const char* usage)
{
    const ControlRef ref = control_ref(bare_word(a, usage));
    const ControlKind kind = ref.design->kind;
    // Menus, shapes and kinds that are never drawn are refused before reach is checked.
    if (kind == ControlKind::Menu) refuse(ref.label + " is a menu item: use menu");
    if (kind == ControlKind::Shape) refuse(ref.label + " is a shape, which takes no mouse hits");
    if (forms::is_invisible_kind(kind)) refuse(ref.label + " is never on screen");
    return reachable(ref);
}

Form& Session::active_window()
{
    // Keys and typing go to whichever window is active, so only that window is checked.
    if (app().ended()) refuse("the program has ended");
    if (app_->box_on_top()) refuse("a message box is open");
    Form* f = app_->active_form();
    if (!f) refuse("no window is shown");
    if (!f->enabled()) refuse(f->name() + " is not enabled");
    return *f;
}

void Session::cmd_seed(Args a)
{
    // Takes effect at the next start.
    seed_ = static_cast<std::uint64_t>(number_argument(only_token(a, "seed N"), "seed N"));
}

void Session::cmd_start(Args a)
{
    if (!a.empty()) script_wrong("usage: start");
    if (app_ && !app_->ended()) {
        // The running program goes first, wherever it is; the new one starts from the top.
        pending_start_ = true;
        app_->end();
    }
    launch();
}

void Session::cmd_wait(Args a)
{
    const Token& t = only_token(a, "wait MS");
    const auto ms = t.quoted ? std::nullopt : whole_number(t.text);
    // A negative, quoted or too long wait stops the script.
    if (!ms || *ms < 0 || *ms > forms::HeadlessRuntime::kMaxWait)
        script_wrong("usage: wait MS, with MS from 0 to 1000000000000");
    app();
    runtime_->advance(*ms);
}

void Session::cmd_click(Args a)
{
    Control& c = pointer_target(a, "click CONTROL");
    // deliver hands the click to the application as one event; c refers to a control of a loaded
    // window.
    deliver([&] { app_->mouse_click(c); });
}

void Session::cmd_press(Args a)
{
    Control& c = pointer_target(a, "press CONTROL");
    deliver([&] { app_->mouse_press(c); });
}

void Session::cmd_move(Args a)
{
    const std::string& what = bare_word(a, "move CONTROL|WINDOW");
    // A window name wins over a control of the same name.
    if (Form* f = window_named(what)) {
        check_window(*f);
        return deliver([&] { app_->mouse_move(*f); });
    }
    Control& c = pointer_target(a, "move CONTROL|WINDOW");
    deliver([&] { app_->mouse_move(c); });
}

void Session::cmd_menu(Args a)
{
    const std::string item = rest_of_line(a, "menu ITEM").text;
    const auto matches = [&item](std::string_view name, std::string_view caption) {
        return name == item || forms::strip_access_marks(caption) == item;
    };
    // The active window's menus first, as a person would look.
    std::vector<Form*> windows{app().active_form()};
    // The active window appears again in the list of all windows; a match in it is taken on the
    // first visit.
    windows.insert(windows.end(), app_->forms().begin(), app_->forms().end());
    Form* not_shown = nullptr;
    for (Form* f : windows) {
        if (!f) continue;
        // An unloaded window's menu is known only from its layout. The first such match turns a
        // final "no menu item" into "is not shown".
        if (!f->loaded()) {
            for (const auto& entry : f->layout().controls)
                if (entry.kind == ControlKind::Menu && matches(entry.name, entry.caption) && !not_shown) not_shown = f;
            continue;
        }
        for (const auto& c : f->controls()) {
            if (c->kind() != ControlKind::Menu || !matches(c->name(), c->caption())) continue;
            check_window(*f);
            // Every menu level above the item must also be visible and enabled.
            for (const Control* m = c.get(); m; m = m->container())
                if (!m->visible() || !m->enabled())
                    refuse("menu item " + m->name() + (m->visible() ? " is not enabled" : " is not visible"));
            // The copy holds its own share of the item for the delivered click.
            auto keep = c;
            return deliver([&] { app_->menu_click(*keep); });
        }
    }
    if (not_shown) refuse(not_shown->name() + " is not shown");
    script_wrong("no menu item " + item);
}

void Session::cmd_focus(Args a)
{
    const ControlRef ref = control_ref(bare_word(a, "focus CONTROL"));
    Control& c = reachable(ref);
    if (!c.is_focusable_kind()) refuse(ref.label + " cannot take the focus");
    deliver([&] { app_->focus(c); });
}

void Session::cmd_key(Args a)
{
    const std::string& name = bare_word(a, "key KEY");
    // key_stroke turns the name into a key code, a shift state and a character.
    const auto k = key_stroke(name);
    if (!k) script_wrong("unknown key " + name);
    active_window();
    deliver([&] { app_->key(k->code, k->shift, k->ch); });
}

void Session::cmd_type(Args a)
{
    const std::string& text = only_token(a, "type \"TEXT\"").text;
    Form& f = active_window();
    const Control* c = f.focused();
    if (!c || c->kind() != ControlKind::TextBox) refuse("no text box has the focus in " + f.name());
    deliver([&] { app_->type_text(text); });
}

void Session::cmd_answer(Args a)
{
    const std::string& button = bare_word(a, "answer OK|Yes|No|Cancel");
    int result = 0;
    // The word is compared with each result's name, and result stays 0 for any other word.
    for (int r : {forms::kMsgOK, forms::kMsgYes, forms::kMsgNo, forms::kMsgCancel})
        if (button == forms::result_name(r)) result = r;
    if (!result) script_wrong("usage: answer OK|Yes|No|Cancel");
    app();
    if (!runtime_->open_box()) refuse("no message box is open");
    // A modal window opened after the box takes the input, so the answer is refused.
    if (!app_->box_on_top()) refuse("the modal window " + app_->active_form()->name() + " is above the message box");
    if (!runtime_->answer(result)) refuse("the message box has no " + button + " button");
}

void Session::cmd_close(Args a)
{
    const std::string& name = bare_word(a, "close WINDOW");
    Form* f = window_named(name);
    if (!f) script_wrong("no window " + name);
    check_window(*f);
    if (!f->layout().control_box) refuse(f->name() + " has no close box");
    deliver([&] { f->request_close(); });
}

void Session::cmd_call(Args a)
{
    if (a.empty() || a[0].quoted) script_wrong("usage: call PROC [ARG...]");
    const std::string& name = a[0].text;
    const auto& registry = app_for_code().registry();
    const auto* proc = registry.find_procedure(name);
    if (!proc) proc = registry.find_procedure(local_name(name));
    if (!proc) script_wrong("unknown procedure " + name);
    // The arguments are counted before the call, so a wrong count stops the script instead of
    // raising an error inside the procedure.
    if (proc->arity != a.size() - 1)
        script_wrong(name + " takes " + std::to_string(proc->arity) + " argument(s), not " +
                     std::to_string(a.size() - 1));
    std::vector<Value> args;
    for (const Token& t : a.subspan(1)) args.push_back(literal(t));
    // Cleared first, so print result after a procedure that returns nothing shows the empty value,
    // and after a failure shows its error.
    result_ = {};
    result_error_ = 0;
    forms::on_error_goto(
        [&] {
            const auto returned = proc->fn(args);
            if (!returned) return;
            result_ = *returned;
            emit("= " + one_line(shown(result_)));
        },
        [&](const forms::RuntimeError& e) {
            result_error_ = e.number();
            emit(error_line(e));
        });
}

void Session::cmd_set(Args a)
{
    const char* usage = "set TARGET = VALUE";
    require_assignment_form(a, usage);
    if (a.size() != 3) script_wrong(std::string("usage: ") + usage);
    const Target target = resolve(a[0].text);
    const Value value = literal(a[2]);
    // Checked before assigning, so an oversized number stops the script instead of being stored.
    require_whole_number_fits(target, value, a[2].text);
    assign(target, value);
}

void Session::cmd_place(Args a)
{
    // For place 2 rd "5", Chip(2) gets caption 5, tag rd, that kind's back colour and the number
    // colour, and is made visible.
    if (a.size() != 3 || a[1].quoted) script_wrong("usage: place SQUARE KIND \"CAPTION\"");
    const int square = board_square(a[0]);
    const auto kind = std::find_if(std::begin(kChipKinds), std::end(kChipKinds),
                                   [&](const ChipKind& k) { return k.tag == a[1].text; });
    if (kind == std::end(kChipKinds)) script_wrong("a chip is r, b, rd or bd, not " + a[1].text);
    Form& main = main_form();
    app_for_code();
    as_code([&] {
        Control& chip = main.control("Chip", square);
        chip.set_caption(a[2].text);
        chip.set_tag(kind->tag);
        chip.set_back_color(kind->back_color);
        chip.set_fore_color(kChipNumberColor);
        chip.set_visible(true);
    });
}

void Session::cmd_empty(Args a)
{
    const int square = board_square(only_token(a, "empty SQUARE"));
    Form& main = main_form();
    app_for_code();
    as_code([&] { main.control("Chip", square).set_visible(false); });
}

void Session::cmd_clearboard(Args a)
{
    if (!a.empty()) script_wrong("usage: clearboard");
    Form& main = main_form();
    require_board(main);
    app_for_code();
    as_code([&] {
        // Only dark squares are hidden; chip labels on light squares are left as they are.
        for (int square = 1; square <= kSquares; ++square)
            if (is_dark_square(square)) main.control("Chip", square).set_visible(false);
    });
}

void Session::cmd_print(Args a)
{
    const std::string& what = bare_word(a, "print EXPR|board|history");
    if (what == "board") {
        const Form& main = main_form();
        require_board(main);
        if (!main.loaded()) return emit("board = Unloaded");
        // Rows print from 7 down to 0, so square 1's row comes last. Row 7 lists 57, 59, 61 and
        // 63, and row 0 lists 2, 4, 6 and 8.
        for (int row = 7; row >= 0; --row) {
            std::string line = "row " + std::to_string(row) + ":";
            for (int square = 8 * row + 1; square <= 8 * row + 8; ++square) {
                if (!is_dark_square(square)) continue;
                const Control& chip = *main.find("Chip", square);
                line += " " + std::to_string(square) + ":";
                // A hidden chip prints as "-", a shown one as its tag, a colon and its quoted
                // caption.
                line += chip.visible() ? chip.tag() + ":" + forms::quote_text(chip.caption()) : "-";
            }
            emit(line);
        }
        return;
    }
    if (what == "history") {
        const Form& main = main_form();
        if (!layout_entry(main, "List2", -1)) script_wrong(main.name() + " has no history list List2");
        const Control* list = main.find("List2");
        if (!list) return emit("history = Unloaded");
        // Each history item prints on its own line as a quoted text.
        for (const std::string& item : list->items()) emit(one_line(Shown{item, true}));
        return;
    }
    emit(what + " = " + one_line(look(resolve(what))));
}

void Session::cmd_expect(Args a)
{
    const char* usage = "expect EXPR = VALUE";
    require_assignment_form(a, usage);
    // Everything after "=" is the expected text, compared with what print would show for the same
    // expression.
    const Shown expected = rest_of_line(a.subspan(2), usage);
    const Shown actual = look(resolve(a[0].text));
    // A mismatch is thrown as a failed expectation, which step turns into a stop with
    // kExpectFailed.
    if (actual != expected)
        throw Problem{Problem::Kind::ExpectFailed,
                      a[0].text + " = " + described(actual) + ", expected " + described(expected)};
}

}  // namespace

Status run_script(std::istream& in, std::ostream& out, const std::string& name, const ProgramFactory& make_program,
                  Options options)
{
    return Session(in, out, name, make_program, options).run();
}

int run_command_line(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                     const ProgramFactory& make_program)
{
    Options options;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--keep-going") {
            options.keep_going = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            err << "unknown option " << arg << '\n';
            return kScriptWrong;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        err << "usage: pelorn-scenario [--keep-going] FILE...   (- reads the script from standard input)\n";
        return kScriptWrong;
    }
    int worst = kPassed;
    for (const std::string& file : files) {
        Status status = kScriptWrong;
        if (file == "-") {
            status = run_script(in, out, file, make_program, options);
        } else if (std::ifstream script(file); script) {
            status = run_script(script, out, file, make_program, options);
        } else {
            // An unreadable file counts as a script mistake and prints its own FAIL line; the
            // other files still run.
            out << "FAIL " << file << ":0: cannot read the file\n";
        }
        // The exit status is the highest status among all the scripts.
        worst = std::max<int>(worst, status);
    }
    out.flush();
    return worst;
}

}  // namespace scenario
