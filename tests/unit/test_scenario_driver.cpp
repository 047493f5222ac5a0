// The scenario driver against a small program of its own: a splash window that opens the main
// window modally after three seconds, a board of chip labels, a history list, a modal dialog
// with a closing timer, a timer with a message box, menus and a close confirmation.
#include "scenario/driver.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "game/make_program.h"

#include "test_forms_harness.h"

namespace {

using formstest::C;
using forms::ControlKind;
using forms::Event;
using forms::EventArgs;

// Builds the main window: a text box, buttons in tab order, a disabled button, a disabled frame
// holding an enabled button, a list, a shape, four timers of which only tmrCount starts enabled,
// and a File menu with one hidden item. The refusal cases below rely on each of these, e.g.
// cmdInside is refused because its frame is disabled.
forms::Layout pelorns_layout()
{
    auto l = formstest::layout("Pelorns", {
        C("Text3", ControlKind::TextBox, "0.00").tab(0),
        C("cmdGo", ControlKind::CommandButton, "&Go").tab(1),
        C("cmdOff", ControlKind::CommandButton, "&Never").tab(2).disabled(),
        C("fraOff", ControlKind::Frame, "Off").tab(3).disabled(),
        C("cmdInside", ControlKind::CommandButton, "&Inside").in("fraOff").tab(4),
        C("cmdLevel", ControlKind::CommandButton, "&Level").tab(5),
        C("List2", ControlKind::ListBox).tab(6),
        C("shpMark", ControlKind::Shape),
        C("tmrTick", ControlKind::Timer).every(1000).disabled(),
        C("tmrCount", ControlKind::Timer).every(500),
        C("tmrDialog", ControlKind::Timer).every(1000).disabled(),
        C("tmrNested", ControlKind::Timer).every(700).disabled(),
        C("cmdTwin", ControlKind::CommandButton, "&Twin").tab(7),
        C("mnuFile", ControlKind::Menu, "&File"),
        C("mnuStart", ControlKind::Menu, "Start").in("mnuFile"),
        C("mnuHidden", ControlKind::Menu, "Hidden").in("mnuFile").hidden(),
        C("mnuItmQuit", ControlKind::Menu, "&Quit Game").in("mnuFile"),
    });
    // Adds 65 hidden labels all named Chip, indexes 0 to 64, which scripts reach as the control
    // array Chip(i); Chip(65) therefore names no control.
    for (int square = 0; square <= 64; ++square)
        l.controls.push_back(C("Chip", ControlKind::Label).at(square).hidden().s);
    return l;
}

// A dialog whose frame has no close box: OK and its timer are the only ways out.
forms::Layout level_layout()
{
    auto l = formstest::layout("Level", {C("txtName", ControlKind::TextBox).tab(0),
                                         C("cmdOk", ControlKind::CommandButton, "&OK").tab(1),
                                         C("Timer1", ControlKind::Timer).every(5000)});
    l.control_box = false;
    return l;
}

// Test program for the driver: five forms whose handlers bump public counters, and a registry that
// lets scripts read and write those counters as $Name and call small procedures by name.
class Fixture : public forms::Application {
public:
    // The forms are built in the initializer list, in the same order as their declarations below,
    // before any handler is attached.
    explicit Fixture(forms::Runtime& rt)
        : Application(rt),
          splash(*this, "SPLASH", formstest::layout("Splash", {C("Timer1", ControlKind::Timer).every(3000)})),
          pelorns(*this, "Pelorns", pelorns_layout()),
          level(*this, "frmLevel",
                level_layout()),
          timed(*this, "dlgTimed", formstest::layout("Timed", {C("tmrHide", ControlKind::Timer).every(500)})),
          twin(*this, "dlgTwin",
               formstest::layout("Twin", {C("tmrHide", ControlKind::Timer).every(400),
                                          C("tmrCount", ControlKind::Timer).every(400)}))
    {
        // After the splash's 3000 ms tick it unloads itself and opens Pelorns modally, so every
        // later command of a script runs inside that modal loop.
        splash.on("Timer1", Event::Timer, [this](EventArgs&) {
            splash.unload();
            pelorns.show_modal();
        });
        pelorns.on("cmdGo", Event::Click, [this](EventArgs&) {
            // The counter is bumped before the text is built, so the first click adds "move 1".
            pelorns.control("List2").add_item("move " + std::to_string(++Clicks));
        });
        pelorns.on("cmdLevel", Event::Click, [this](EventArgs&) {
            level.show_modal();
            // Runs once show_modal returns, when frmLevel closes: at 3000 when closed by keys with
            // no time passed, or at 8000 when its 5000 ms timer hides it after a click at 3000.
            ClosedAt = static_cast<int>(runtime().now_ms());
        });
        pelorns.on("tmrTick", Event::Timer, [this](EventArgs&) {
            // The message holds CR LF and spaces at both ends, which the transcript shows escaped
            // and quoted as "Tick\r\n  two  ".
            msgbox("Tick\r\n  two  ", forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
        });
        // Ticks every 500 ms from when Pelorns loads at 3000, so at 9000 the count is (9000 -
        // 3000) / 500 = 12.
        pelorns.on("tmrCount", Event::Timer, [this](EventArgs&) { ++Ticks; });
        // A tick that opens a modal dialog, which its own timer hides half a second later.
        pelorns.on("tmrDialog", Event::Timer, [this](EventArgs&) {
            // Switching itself off first keeps this timer from ticking again inside dlgTimed's
            // loop and opening a second dialog.
            pelorns.control("tmrDialog").set_enabled(false);
            timed.show_modal();
            ClosedAt = static_cast<int>(runtime().now_ms());
        });
        timed.on("tmrHide", Event::Timer, [this](EventArgs&) { timed.hide(); });
        // A box inside a box: each tick opens one, the second inside the first's loop.
        pelorns.on("tmrNested", Event::Timer, [this](EventArgs&) {
            // The depth is taken before the box opens, so a second tick inside the first box's
            // loop gets 2 while the first handler still holds 1.
            const int depth = ++Boxes;
            msgbox("Nested " + std::to_string(depth));
            // Appends once the box is answered, recording that box's depth and the time, e.g.
            // "closed 1 at 4500;"; an Empty Note reads as "" for the first entry.
            Note = Note.to_text() + "closed " + std::to_string(depth) + " at " + std::to_string(runtime().now_ms()) + ";";
        });
        pelorns.on("cmdTwin", Event::Click, [this](EventArgs&) { twin.show_modal(); });
        twin.on("tmrHide", Event::Timer, [this](EventArgs&) { twin.hide(); });
        twin.on("tmrCount", Event::Timer, [this](EventArgs&) { ++TwinTicks; });
        pelorns.on("Chip", Event::MouseDown, [this](EventArgs& e) {
            // A press on a chip whose Tag is "b" opens a box; the tests expect the click that
            // would follow to be lost, so ChipClicks stays 0.
            if (pelorns.control("Chip", e.index).tag() == "b") msgbox("Wrong Chip");
        });
        pelorns.on("Chip", Event::Click, [this](EventArgs&) { ++ChipClicks; });
        pelorns.on("Form", Event::MouseMove, [this](EventArgs&) { ++Moves; });
        pelorns.on("mnuStart", Event::Click, [this](EventArgs&) { pelorns.control("cmdOff").set_enabled(true); });
        pelorns.on("mnuItmQuit", Event::Click, [this](EventArgs&) { pelorns.unload(); });
        // Asks before Pelorns unloads: Yes ends the whole program through end(), and cancel is set
        // after either answer, so this handler itself never lets the form unload.
        pelorns.on("Form", Event::QueryUnload, [this](EventArgs& e) {
            const int answer = msgbox("Are you sure you want to quit?", forms::MsgButtons::YesNo,
                                      forms::MsgIcon::Exclamation, "Confirm Exit");
            Confirmed = forms::flag(answer == forms::kMsgYes);
            if (answer == forms::kMsgYes) end();
            e.cancel = 1;
        });
        level.on("cmdOk", Event::Click, [this](EventArgs&) {
            // Copies the typed name into Level before unloading the dialog; scripts read it as
            // $frmLevel.Level.
            Level = level.control("txtName").text();
            level.unload();
        });
        // Hides rather than unloads: the transcript shows "frmLevel hidden", and the show_modal
        // call waiting in cmdLevel's handler returns.
        level.on("Timer1", Event::Timer, [this](EventArgs&) { level.hide(); });

        // Registers fields under the names scripts use after $, and procedures the call command
        // invokes with parsed arguments; a call prints its return value as "= ..." and leaves it
        // in result.
        auto& r = registry();
        r.variable("Clicks", Clicks);
        r.variable("ChipClicks", ChipClicks);
        r.variable("Ticks", Ticks);
        r.variable("Moves", Moves);
        r.variable("ClosedAt", ClosedAt);
        r.variable("Boxes", Boxes);
        r.variable("TwinTicks", TwinTicks);
        r.procedure("now", std::function<double()>([this] { return static_cast<double>(runtime().now_ms()); }));
        r.variable("Note", Note);
        // Registered as a flag, so this Int16 prints as False or True rather than 0 or -1.
        r.flag("Confirmed", Confirmed);
        r.variable("frmLevel.Level", Level);
        // Lower bound 1: $Squares(2) is Squares[1], which prints 22, and $Squares(4) is the last
        // element.
        r.array("Squares", Squares, 1);
        r.procedure("add", std::function<double(double, double)>([](double a, double b) { return a + b; }));
        r.procedure("greet", std::function<std::string(std::string)>([](std::string s) { return "hello " + s; }));
        r.procedure("is_even", std::function<bool(int)>([](int n) { return n % 2 == 0; }));
        // Raises the given run-time error number; "call fail 13" prints [error] 13 "Type mismatch"
        // and the script goes on.
        r.procedure("fail", std::function<void(int)>([](int n) { forms::raise(n); }));
        // Draws from the application's random source, so a script's seed command fixes the numbers
        // it returns.
        r.procedure("draw", std::function<int(int)>([this](int n) { return random().draw(n); }));
        // Each call opens one box that waits for an answer, so repeated calls nest boxes; the
        // nesting-limit test relies on this.
        r.procedure("ask", std::function<void()>([this] { msgbox("Again?"); }));
    }
    // start shows the startup form first, yet unqualified control names resolve on the main form,
    // as in "Pelorns has no control Nothing" right after start.
    forms::Form& startup_form() override { return splash; }
    forms::Form& main_form() override { return pelorns; }

    forms::Form splash;
    forms::Form pelorns;
    forms::Form level;
    forms::Form timed;
    forms::Form twin;
    int Clicks = 0, ChipClicks = 0, Ticks = 0, Moves = 0, ClosedAt = -1, Boxes = 0, TwinTicks = 0;
    std::int16_t Confirmed = 0;
    std::string Level;
    forms::Value Note;
    std::int16_t Squares[4] = {11, 22, 33, 44};
};

using scenario::ProgramFactory;

// Factory handed to the driver; each start builds a fresh Fixture, so counters begin again, as
// "start again" shows with $Clicks = 0.
std::unique_ptr<forms::Application> make_fixture(forms::Runtime& rt) { return std::make_unique<Fixture>(rt); }

struct Played {
    std::string transcript;
    scenario::Status status;
};

// Runs a script from a string under the file name "t", which is why transcripts end in "PASS t"
// and failures read "t:LINE:".
Played play(const std::string& script, scenario::Options options = {})
{
    std::istringstream in(script);
    std::ostringstream out;
    const auto status = scenario::run_script(in, out, "t", make_fixture, options);
    return {out.str(), status};
}

// The splash window's three seconds: afterwards every command runs inside the main window's
// modal loop.
const std::string kOpened = "start\nwait 3000\n";
// The transcript lines kOpened produces before any command of a case.
const std::string kOpenedLines = "[window] SPLASH shown\n[window] SPLASH unloaded\n[window] Pelorns shown modal\n";

struct Case {
    const char* name;
    std::string script;
    std::string transcript;
};

TEST(ScenarioDriver, PlaysScripts)
{
    const Case cases[] = {
        {"the script's end ends the program wherever it is",
         "start\n"
         "expect SPLASH.Visible = True\n"
         "expect Pelorns.Loaded = False\n"
         "expect Text3.Text = Unloaded\n"
         "wait 3000   # the splash closes\n"
         "expect modal = Pelorns\n"
         "expect Text3.Text = \"0.00\"\n",
         kOpenedLines + "[end]\nPASS t\n"},
        {"values print by kind",
         kOpened +
             "print Text3.Text\nprint cmdOff.Enabled\nprint shpMark.BorderColor\nprint Chip(9).BackColor\n"
             "print $Confirmed\nprint $Squares(2)\nprint $frmLevel.Level\nprint $Note\nprint frmLevel.Caption\n"
             "print frmLevel.Visible\nprint List2.List(0)\nprint result\n",
         kOpenedLines +
             "Text3.Text = 0.00\ncmdOff.Enabled = False\nshpMark.BorderColor = &H0\n"
             "Chip(9).BackColor = &H8000000F\n$Confirmed = False\n$Squares(2) = 22\n$frmLevel.Level = \n"
             "$Note = Empty\nfrmLevel.Caption = Unloaded\nfrmLevel.Visible = False\nList2.List(0) = Error 9\n"
             "result = Empty\n[end]\nPASS t\n"},
        {"calls print what they return and go on after a run-time error",
         kOpened +
             "call add 1.5 -1.75\n"
             "call greet \"a \\\"b\\\" \\\\ c\"  # a comment\n"
             "call is_even 4\n"
             "expect result = True\n"
             "call fail 13\n"
             "expect result = Error 13\n"
             "call Pelorns.add 1 &HFF\n",
         kOpenedLines +
             "= -0.25\n= hello a \"b\" \\ c\n= True\n[error] 13 \"Type mismatch\"\n= 256\n[end]\nPASS t\n"},
        {"set writes as code does",
         kOpened +
             "set Text3.Text = \"1.50\"\nset $Squares(4) = 7\nset Pelorns.Caption = Board\n"
             "set List2.ListIndex = 3\n"
             "expect Text3.Text = \"1.50\"\nexpect $Squares(4) = 7\nexpect Pelorns.Caption = \"Board\"\n",
         kOpenedLines + "[error] 380 \"Invalid property value\"\n[end]\nPASS t\n"},
        {"the board",
         kOpened +
             "place 9 r \"5\"\nplace 18 bd \"-1.5\"\nplace 63 b 7\nempty 18\nprint board\n"
             "expect Chip(9).BackColor = &HFF\nexpect Chip(9).ForeColor = &HFFFFFF\n"
             "expect Chip(18).Visible = False\nexpect Chip(18).Caption = \"-1.5\"\nexpect Chip(18).Tag = \"bd\"\n"
             "clearboard\nexpect Chip(9).Visible = False\n",
         kOpenedLines +
             "row 7: 57:- 59:- 61:- 63:b:\"7\"\nrow 6: 50:- 52:- 54:- 56:-\nrow 5: 41:- 43:- 45:- 47:-\n"
             "row 4: 34:- 36:- 38:- 40:-\nrow 3: 25:- 27:- 29:- 31:-\nrow 2: 18:- 20:- 22:- 24:-\n"
             "row 1: 9:r:\"5\" 11:- 13:- 15:-\nrow 0: 2:- 4:- 6:- 8:-\n[end]\nPASS t\n"},
        {"a modal dialog takes the commands that follow until it closes",
         kOpened +
             "click cmdGo\nfocus cmdGo\nkey Enter\nprint history\n"
             "key Alt+L\nexpect modal = frmLevel\ntype \"Ann\"\nkey Tab\nkey Space\n"
             "expect modal = Pelorns\nexpect $frmLevel.Level = \"Ann\"\nexpect $ClosedAt = 3000\n",
         kOpenedLines +
             "move 1\nmove 2\n[window] frmLevel shown modal\n[window] frmLevel unloaded\n[end]\nPASS t\n"},
        {"a tick that closes a dialog lets its opener run before the later ticks",
         kOpened + "click cmdLevel\nwait 6000\nexpect $ClosedAt = 8000\nexpect $Ticks = 12\nexpect modal = Pelorns\n",
         kOpenedLines + "[window] frmLevel shown modal\n[window] frmLevel hidden\n[end]\nPASS t\n"},
        {"a timer's message box waits for its answer",
         kOpened +
             "set tmrTick.Enabled = True\nwait 1000\nexpect msgbox = \"Tick\\r\\n  two  \"\nprint msgbox\n"
             "answer OK\nexpect msgbox = none\n",
         kOpenedLines +
             "[msgbox] \"Tick\\r\\n  two  \" title=\"Pelorn\" buttons=OK icon=EXCLAMATION\n"
             "msgbox = Tick\\r\\n  two  \n[msgbox] -> OK\n[end]\nPASS t\n"},
        {"menus by name or caption, and the close box",
         kOpened +
             "menu mnuStart\nexpect cmdOff.Enabled = True\nmenu Quit Game\nanswer No\nexpect $Confirmed = False\n"
             "close Pelorns\nanswer Yes\nexpect Pelorns.Loaded = False\nexpect Text3.Text = Unloaded\n",
         kOpenedLines +
             "[msgbox] \"Are you sure you want to quit?\" title=\"Confirm Exit\" buttons=YesNo icon=EXCLAMATION\n"
             "[msgbox] -> No\n"
             "[msgbox] \"Are you sure you want to quit?\" title=\"Confirm Exit\" buttons=YesNo icon=EXCLAMATION\n"
             "[msgbox] -> Yes\n[end]\nPASS t\n"},
        {"the mouse: a press that opens a box swallows the click; moves",
         kOpened +
             "place 9 b \"4\"\nclick Chip(9)\nanswer OK\nexpect $ChipClicks = 0\nplace 11 r \"2\"\npress Chip(11)\n"
             "expect $ChipClicks = 0\nclick Chip(11)\nexpect $ChipClicks = 1\nmove Chip(11)\nmove Pelorns\n"
             "expect $Moves = 1\n",
         kOpenedLines +
             "[msgbox] \"Wrong Chip\" title=\"Pelorn\" buttons=OK icon=NONE\n[msgbox] -> OK\n[end]\nPASS t\n"},
        {"start again discards the running program",
         kOpened + "click cmdGo\nstart\nexpect SPLASH.Visible = True\nexpect $Clicks = 0\nprint history\n",
         kOpenedLines + "[end]\n[window] SPLASH shown\nhistory = Unloaded\n[end]\nPASS t\n"},
        {"a failed expect stops the script, and the program with it",
         kOpened + "expect modal = frmLevel\nprint Text3.Text\n",
         kOpenedLines + "[end]\nFAIL t:3: modal = Pelorns, expected frmLevel\n"},
        {"a text compares quoted",
         kOpened + "expect Text3.Text = 0.00\n",
         kOpenedLines + "[end]\nFAIL t:3: Text3.Text = \"0.00\", expected 0.00\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Played run = play(c.script);
        EXPECT_EQ(run.transcript, c.transcript);
        // A passing transcript ends in "PASS t" and every other case here ends with a failed
        // expect, so the status follows from the transcript's last line.
        EXPECT_EQ(run.status, run.transcript.ends_with("PASS t\n") ? scenario::kPassed : scenario::kExpectFailed);
    }
}

// The rest of a wait goes on inside the loops its ticks open, and what is left when a loop closes
// goes on in the loop beneath.
TEST(ScenarioDriver, TimeGoesOnAcrossNestedLoops)
{
    // Times in these cases: tmrDialog ticks at 4000 as the first wait ends, dlgTimed's 500 ms
    // timer hides it at 4500 inside the second wait, which ends at 6000 with (6000 - 3000) / 500 =
    // 6 counts; in the box case the tick's box opens at 4000 and the wait goes on inside it to
    // 5600; tmrNested's first box opens at 3700, the Tick box at 4000 inside it, and once both are
    // answered at 4500 the tick due at 4400 opens "Nested 2" at once.
    const Case cases[] = {
        {"a dialog opened at a wait's last instant is hidden half a second into the next wait",
         kOpened +
             "set tmrDialog.Enabled = True\nwait 1000\nexpect modal = dlgTimed\nwait 2000\n"
             "expect modal = Pelorns\nexpect $ClosedAt = 4500\ncall now\nexpect result = 6000\nexpect $Ticks = 6\n",
         kOpenedLines + "[window] dlgTimed shown modal\n[window] dlgTimed hidden\n= 6000\n[end]\nPASS t\n"},
        {"a tick due at a wait's end fires although another one at that instant closed the loop",
         kOpened + "click cmdTwin\nwait 400\nexpect $TwinTicks = 1\nexpect modal = Pelorns\n",
         kOpenedLines + "[window] dlgTwin shown modal\n[window] dlgTwin hidden\n[end]\nPASS t\n"},
        {"a box opened by a tick: the rest of the wait passes inside it; the overdue tick comes at once",
         kOpened + "set tmrTick.Enabled = True\nwait 2600\nexpect $Ticks = 5\ncall now\nanswer OK\n",
         kOpenedLines + "[msgbox] \"Tick\\r\\n  two  \" title=\"Pelorn\" buttons=OK icon=EXCLAMATION\n= 5600\n"
                        "[msgbox] -> OK\n"
                        "[msgbox] \"Tick\\r\\n  two  \" title=\"Pelorn\" buttons=OK icon=EXCLAMATION\n[end]\nPASS t\n"},
        {"nested boxes: the second opens inside the first while time goes on; the overdue tick fires at once",
         kOpened +
             "set tmrNested.Enabled = True\nset tmrTick.Enabled = True\nwait 1500\nexpect msgbox = \"Tick\\r\\n  two  \"\n"
             "answer OK\nexpect msgbox = \"Nested 1\"\nanswer OK\nexpect msgbox = \"Nested 2\"\n"
             "expect $Note = \"closed 1 at 4500;\"\n",
         kOpenedLines +
             "[msgbox] \"Nested 1\" title=\"Pelorn\" buttons=OK icon=NONE\n"
             "[msgbox] \"Tick\\r\\n  two  \" title=\"Pelorn\" buttons=OK icon=EXCLAMATION\n[msgbox] -> OK\n"
             "[msgbox] -> OK\n[msgbox] \"Nested 2\" title=\"Pelorn\" buttons=OK icon=NONE\n[end]\nPASS t\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Played run = play(c.script);
        EXPECT_EQ(run.transcript, c.transcript);
    }
}

// A wait is the same as any split of it into shorter waits, whatever opens or closes during it.
TEST(ScenarioDriver, AnySplitOfAWaitGivesTheSameProgram)
{
    // One start-up script and one ending script per program; the wait between them is split at
    // random and must give the same transcript as one whole wait.
    struct Property {
        const char* name;
        ProgramFactory make;
        std::string before, after;
        std::int64_t wait;
    };
    const std::string looks = "print $Ticks\nprint $ClosedAt\nprint $Boxes\nprint $TwinTicks\nprint $Note\n"
                              "print modal\nprint msgbox\ncall now\n";
    const Property properties[] = {
        {"the game's start-up with its splash", pelorn::make_program, "start\n",
         "print $HintBlinkCount\nprint $RedToMove\nprint modal\nprint Pelorns.Visible\nprint SPLASH.Loaded\n", 5000},
        {"the fixture's start-up", make_fixture, "start\n", looks, 4200},
        {"a box a tick opens, while another timer ticks", make_fixture, kOpened + "set tmrTick.Enabled = True\n",
         looks + "answer OK\n" + looks, 3200},
        {"a modal window opened and closed by timers", make_fixture, kOpened + "set tmrDialog.Enabled = True\n",
         looks, 3000},
        {"nested boxes", make_fixture, kOpened + "set tmrNested.Enabled = True\nset tmrTick.Enabled = True\n",
         looks + "answer OK\n" + looks + "answer OK\n" + looks, 2100},
        {"two ticks at a dialog's last instant", make_fixture, kOpened + "click cmdTwin\n", looks, 1200},
    };
    // A fixed seed makes the random splits the same on every run, so a failing split can be
    // replayed.
    std::mt19937_64 random(20261213);
    for (const auto& p : properties) {
        SCOPED_TRACE(p.name);
        // Builds before, then one wait line per part, then after; every run must pass, and its
        // transcript is returned for comparison.
        const auto run = [&p](const std::vector<std::int64_t>& waits) {
            std::string script = p.before;
            for (auto w : waits) script += "wait " + std::to_string(w) + "\n";
            std::istringstream in(script + p.after);
            std::ostringstream out;
            EXPECT_EQ(scenario::run_script(in, out, "t", p.make), scenario::kPassed) << out.str();
            return out.str();
        };
        const std::string whole = run({p.wait});
        // Trials use 2, 3, 4 or 5 parts (2 + trial % 4): cuts at 0, the full wait and parts - 1
        // random points in [0, wait] are sorted, and the gaps between neighbours become the waits.
        // For a wait of 3000 with one cut at 1200 this gives 1200 then 1800; equal cuts give waits
        // of 0.
        for (int trial = 0; trial < 6; ++trial) {
            std::vector<std::int64_t> cuts{0, p.wait};
            const int parts = 2 + trial % 4;
            for (int i = 1; i < parts; ++i)
                cuts.push_back(std::uniform_int_distribution<std::int64_t>(0, p.wait)(random));
            std::sort(cuts.begin(), cuts.end());
            std::vector<std::int64_t> waits;
            for (std::size_t i = 1; i < cuts.size(); ++i) waits.push_back(cuts[i] - cuts[i - 1]);
            // Puts the split into any failure message.
            SCOPED_TRACE(testing::PrintToString(waits));
            EXPECT_EQ(run(waits), whole);
        }
    }
}

TEST(ScenarioDriver, AWrongScriptStopsWithItsReason)
{
    // wait takes 0 to 1000000000000 ms, so -5, the largest int64, a second wait just past the
    // limit and a number too long for 64 bits all stop with the same usage line; whole-number
    // properties take -2147483648 to 2147483647, so -2147483648.6 is refused though it lies within
    // one of the bound.
    const std::pair<std::string, std::string> cases[] = {
        {"frobnicate", "unknown command frobnicate"},
        {"wait 10", "no program is running: start it first"},
        {"start\nclick Nothing", "Pelorns has no control Nothing"},
        {"start\nprint Text3.Colour", "Text3 has no property Colour"},
        {"start\nprint Chip.Caption", "Chip is a control array: give an index"},
        {"start\nprint Chip(65).Caption", "Pelorns has no Chip(65)"},
        {"start\nexpect $Squares = 1", "$Squares is an array: give an index"},
        {"start\nprint $Nothing", "unknown variable $Nothing"},
        {"start\ncall nothing", "unknown procedure nothing"},
        {"start\ncall add 1", "add takes 2 argument(s), not 1"},
        {"start\nset Pelorns.Loaded = True", "Loaded can only be read"},
        {"start\nplace 10 r \"1\"", "10 is not a dark square"},
        {"start\nplace 9 x \"1\"", "a chip is r, b, rd or bd, not x"},
        {"start\nkey Hyper", "unknown key Hyper"},
        {"start\nprint \"open", "a text is not closed"},
        {"start\nanswer Maybe", "usage: answer OK|Yes|No|Cancel"},
        {"start\nmenu Nothing Here", "no menu item Nothing Here"},
        {"start\nwait -5", "usage: wait MS, with MS from 0 to 1000000000000"},
        {"start\nwait 9223372036854775807", "usage: wait MS, with MS from 0 to 1000000000000"},
        {"start\nwait 1\nwait 1000000000001", "usage: wait MS, with MS from 0 to 1000000000000"},
        {"start\nwait 99999999999999999999", "usage: wait MS, with MS from 0 to 1000000000000"},
        // Input a person could not give.
        {"start\nanswer OK", "no message box is open"},
        {"start\nclick Text3", "Pelorns is not shown"},
        {kOpened + "click cmdOff", "cmdOff is not enabled"},
        {kOpened + "click cmdInside", "cmdInside is inside fraOff, which is not enabled"},
        {kOpened + "click shpMark", "shpMark is a shape, which takes no mouse hits"},
        {kOpened + "click Chip(9)", "Chip(9) is not visible"},
        {kOpened + "menu Hidden", "menu item mnuHidden is not visible"},
        {kOpened + "click cmdLevel\nclick cmdGo", "Pelorns is beneath the modal window frmLevel"},
        {kOpened + "click cmdLevel\nclose frmLevel", "frmLevel has no close box"},
        {kOpened + "set tmrTick.Enabled = True\nwait 1000\nkey Enter", "a message box is open"},
        {kOpened + "focus cmdGo\ntype \"x\"", "no text box has the focus in Pelorns"},
        {kOpened + "set Pelorns.Enabled = False\nkey Enter", "Pelorns is not enabled"},
        {kOpened + "set Pelorns.Enabled = False\ntype \"x\"", "Pelorns is not enabled"},
        {kOpened + "set Pelorns.Enabled = False\nkey Alt+G", "Pelorns is not enabled"},
        // A number that no whole-number property holds.
        {"start\nset Chip(18).BackColor = 1e300", "Chip(18).BackColor holds a whole number from -2147483648 to 2147483647, not 1e300"},
        {"start\nset Text3.Left = -2147483648.6", "Text3.Left holds a whole number from -2147483648 to 2147483647, not -2147483648.6"},
        {"start\nset tmrTick.Interval = 3e9", "tmrTick.Interval holds a whole number from -2147483648 to 2147483647, not 3e9"},
    };
    for (const auto& [script, reason] : cases) {
        SCOPED_TRACE(script);
        // A trailing print is added as the line after the case's last line.
        const Played run = play(script + "\nprint Text3.Text\n");
        EXPECT_EQ(run.status, scenario::kScriptWrong);
        // The error's line is the case's last line, its newlines plus one: "start\nclick Nothing"
        // stops at ":2: Pelorns has no control Nothing".
        EXPECT_TRUE(run.transcript.ends_with(":" + std::to_string(std::count(script.begin(), script.end(), '\n') + 1) +
                                             ": " + reason + "\n"))
            << run.transcript;
        EXPECT_EQ(run.transcript.find("Text3.Text ="), std::string::npos) << "nothing runs after the error";
    }
}

// Numbers a whole-number property holds go in as code writes them; the edges of the range are
// numbers like any other.
TEST(ScenarioDriver, WholeNumberPropertiesTakeTheirWholeRange)
{
    // &HFFFFFFFF is -1 as a 32-bit number and still prints back as &HFFFFFFFF; 2147483647 prints
    // as &H7FFFFFFF; 12.5 becomes 12, its even neighbour; Tag takes the value as text, so 1e300
    // reads "1E+300"; the last line, text "1e300", gives run-time error 6 rather than a script
    // error.
    const Played run = play(kOpened +
                            "set Chip(18).BackColor = &HFFFFFFFF\nexpect Chip(18).BackColor = &HFFFFFFFF\n"
                            "set Chip(18).BackColor = 2147483647\nexpect Chip(18).BackColor = &H7FFFFFFF\n"
                            "set Text3.Left = -2147483648\nexpect Text3.Left = -2147483648\n"
                            "set Text3.Top = 12.5\nexpect Text3.Top = 12\n"
                            "set Text3.Tag = 1e300\nexpect Text3.Tag = \"1E+300\"\n"
                            "set Text3.BackColor = \"1e300\"\n");
    // The script still passes: a run-time error is printed and does not stop it.
    EXPECT_EQ(run.status, scenario::kPassed) << run.transcript;
    // Text is converted as code converts it, and fails as it would.
    EXPECT_NE(run.transcript.find("[error] 6 \"Overflow\"\n"), std::string::npos) << run.transcript;
}

// Boxes opened inside boxes without end: the script is stopped long before the stack runs out.
TEST(ScenarioDriver, NestingLoopsWithoutEndIsAWrongScript)
{
    std::string script = kOpened;
    // 10000 nested calls would open far more than the limit; the driver stops the script once more
    // than 300 boxes and modal windows are open, so the transcript stays under 400 lines.
    for (int i = 0; i < 10000; ++i) script += "call ask\n";
    const Played run = play(script);
    EXPECT_EQ(run.status, scenario::kScriptWrong);
    EXPECT_TRUE(run.transcript.ends_with(": more than 300 message boxes and modal windows are open at once\n"))
        << run.transcript.substr(run.transcript.size() - std::min<std::size_t>(run.transcript.size(), 300));
    EXPECT_LT(std::count(run.transcript.begin(), run.transcript.end(), '\n'), 400);

    // Up to the limit the boxes open, and close again one by one.
    script = kOpened;
    // With Pelorns' modal window already open, 299 boxes bring the count to 300, which is allowed;
    // each answer closes one box until none is left.
    for (int i = 0; i < 299; ++i) script += "call ask\n";
    for (int i = 0; i < 299; ++i) script += "answer OK\n";
    script += "expect msgbox = none\n";
    EXPECT_EQ(play(script).status, scenario::kPassed);
}

TEST(ScenarioDriver, KeepGoingPrintsRefusalsAndGoesOn)
{
    // With keep_going a refused command prints "[refused] reason" and the script goes on; a
    // malformed command such as frobnicate still stops it as a wrong script.
    const std::string script = kOpened + "click cmdOff\nanswer OK\nclick cmdGo\nexpect $Clicks = 1\n";
    const Played run = play(script, {.keep_going = true});
    EXPECT_EQ(run.status, scenario::kPassed);
    EXPECT_EQ(run.transcript,
              kOpenedLines + "[refused] cmdOff is not enabled\n[refused] no message box is open\n[end]\nPASS t\n");
    EXPECT_EQ(play("frobnicate\n", {.keep_going = true}).status, scenario::kScriptWrong);
}

TEST(ScenarioDriver, TheSeedFixesTheRandomDraws)
{
    const auto draws = [](const std::string& seeding) {
        // The program starts twice in one script, drawing one number from 1 to 1000000 each time.
        return play(seeding + "start\ncall draw 1000000\nstart\ncall draw 1000000\n").transcript;
    };
    const std::string seeded = draws("seed 7\n");
    EXPECT_EQ(seeded, draws("seed 7\n"));
    // Without a seed line the draws differ from seed 7's.
    EXPECT_NE(seeded, draws(""));
    // Both "= " lines of the seeded transcript are compared: each start draws from the script's
    // seed, so the two numbers match.
    const auto first = seeded.find("= "), second = seeded.find("= ", first + 1);
    EXPECT_EQ(seeded.substr(first, seeded.find('\n', first) - first),
              seeded.substr(second, seeded.find('\n', second) - second))
        << "every start of the file draws from the same seed";
}

TEST(ScenarioDriver, CommandLineRunsEveryFileAndReportsTheWorst)
{
    // The directory is named by process id so concurrent runs of this test do not share files.
    const auto dir = std::filesystem::temp_directory_path() / ("scenario-driver-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    };
    const std::string pass = write("pass.scn", "start\nexpect SPLASH.Visible = True\n");
    const std::string fail = write("fail.scn", "start\nexpect SPLASH.Visible = False\n");
    const std::string missing = (dir / "missing.scn").string();

    // Runs the command line with the given arguments and input stream, joining standard output and
    // standard error.
    const auto run = [](const std::vector<std::string>& args, const std::string& input = "") {
        std::istringstream in(input);
        std::ostringstream out, err;
        const int status = scenario::run_command_line(args, in, out, err, make_fixture);
        return std::pair{status, out.str() + err.str()};
    };
    // The exit status is the worst over all files: one failed expect gives kExpectFailed though
    // the next file passes, and a file that does not exist gives kScriptWrong. "-" reads the
    // script from the input stream and names it "-"; kPassed is 0. No arguments, or an unknown
    // option such as --fast, give kScriptWrong.
    EXPECT_EQ(run({pass, pass}).first, scenario::kPassed);
    const auto [status, output] = run({fail, pass});
    EXPECT_EQ(status, scenario::kExpectFailed);
    EXPECT_NE(output.find("FAIL " + fail + ":2: SPLASH.Visible = True, expected False\n"), std::string::npos);
    EXPECT_NE(output.find("PASS " + pass + "\n"), std::string::npos) << "the next file still runs";
    EXPECT_EQ(run({pass, missing, fail}).first, scenario::kScriptWrong);
    EXPECT_EQ(run({"-"}, "start\nexpect SPLASH.Visible = True\n"),
              (std::pair{0, std::string("[window] SPLASH shown\n[end]\nPASS -\n")}));
    EXPECT_EQ(run({"--keep-going", "-"}, "start\nclick Text3\n").first, scenario::kPassed);
    EXPECT_EQ(run({}).first, scenario::kScriptWrong);
    EXPECT_EQ(run({"--fast", pass}).first, scenario::kScriptWrong);
    std::filesystem::remove_all(dir);
}

}  // namespace
