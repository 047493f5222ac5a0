/*
 * Builds the main window from its layout and connects it to the program: control events are routed
 * to their handlers, and the handlers and state variables are entered in the program's registry
 * under names. The constructor binds load, timer, change, click and mouse-down events, passing the
 * event's index as the square for the Chip and imgA arrays. It then hands the rest of the wiring
 * to the game-flow, computer and keyboard parts, and registers the names last. on_event and
 * name_procedure let those parts bind argument-free handlers through a member pointer.
 */
#include "game/pelorns.h"

#include <functional>

#include "game/program.h"
#include "ui/layouts.h"

namespace pelorn {

using forms::Event;
using forms::EventArgs;

// prog is kept so that the handlers can reach the registry and the program's other windows, such
// as frmLevel.
PelornsWindow::PelornsWindow(Program& program) : Form(program, "Pelorns", ui::pelorns_layout()), prog(program)
{
    on("Form", Event::Load, [this](EventArgs&) { Form_Load(); });
    on("tr", Event::Timer, [this](EventArgs&) { tr_Timer(); });
    on("tb", Event::Timer, [this](EventArgs&) { tb_Timer(); });
    on("Label12", Event::Change, [this](EventArgs&) { Label12_Change(); });
    on("Label11", Event::Change, [this](EventArgs&) { Label11_Change(); });
    on("Command1", Event::Click, [this](EventArgs&) { Command1_Click(); });
    on("Timer8", Event::Timer, [this](EventArgs&) { Timer8_Timer(); });
    on("Timer9", Event::Timer, [this](EventArgs&) { Timer9_Timer(); });
    // e.index is the element of the Chip control array that fired, and the handlers take it as the
    // board square; it is narrowed to the 16-bit index their signatures use.
    on("Chip", Event::Click, [this](EventArgs& e) { Chip_Click(static_cast<std::int16_t>(e.index)); });
    on("Chip", Event::MouseDown, [this](EventArgs& e) {
        Chip_MouseDown(static_cast<std::int16_t>(e.index), e.button, e.shift, e.x, e.y);
    });
    on("imgA", Event::Click, [this](EventArgs& e) {
        // imgA_Click takes its index by non-const reference, so the narrowed value needs a named
        // local: a cast result cannot bind to that parameter.
        auto index = static_cast<std::int16_t>(e.index);
        imgA_Click(index);
    });
    on("imgA", Event::MouseDown, [this](EventArgs& e) {
        imgA_MouseDown(static_cast<std::int16_t>(e.index), e.button, e.shift, e.x, e.y);
    });
    on("Text2", Event::Change, [this](EventArgs&) { Text2_Change(); });
    on("Text3", Event::Change, [this](EventArgs&) { Text3_Change(); });
    on("blink", Event::Timer, [this](EventArgs&) { blink_Timer(); });
    on("Timer6", Event::Timer, [this](EventArgs&) { Timer6_Timer(); });
    on("Timer7", Event::Timer, [this](EventArgs&) { Timer7_Timer(); });
    // Turns, the computer player and keyboard play bind their own handlers, by the header's
    // account in their subsystems' folders.
    wire_game_flow();
    wire_computer();
    wire_keyboard();
    register_names();
}

// The member pointer is captured by value along with this, so the handler runs on this window
// whenever the event fires; the event's arguments are ignored.
void PelornsWindow::on_event(const char* control, Event event, Action action)
{
    on(control, event, [this, action](EventArgs&) { (this->*action)(); });
}

// The same adaptation for the registry: the name becomes a procedure with no arguments that calls
// the member on this window.
void PelornsWindow::name_procedure(const char* name, Action action)
{
    prog.registry().procedure(name, std::function<void()>([this, action] { (this->*action)(); }));
}

void PelornsWindow::register_names()
{
    auto& r = prog.registry();
    // proc wraps each lambda as std::function<void()>, the signature of argument-free procedures;
    // handlers that take arguments are registered below with their own signatures.
    auto proc = [&r](const char* name, std::function<void()> fn) { r.procedure(name, std::move(fn)); };
    proc("Form_Load", [this] { Form_Load(); });
    proc("show_board_squares", [this] { show_board_squares(); });
    proc("chipPos", [this] { chipPos(); });
    proc("tr_Timer", [this] { tr_Timer(); });
    proc("tb_Timer", [this] { tb_Timer(); });
    proc("Label12_Change", [this] { Label12_Change(); });
    proc("Label11_Change", [this] { Label11_Change(); });
    proc("Command1_Click", [this] { Command1_Click(); });
    proc("Timer8_Timer", [this] { Timer8_Timer(); });
    proc("Timer9_Timer", [this] { Timer9_Timer(); });
    proc("Text2_Change", [this] { Text2_Change(); });
    proc("Text3_Change", [this] { Text3_Change(); });
    proc("blink_Timer", [this] { blink_Timer(); });
    proc("flash_chp_label", [this] { flash_chp_label(); });
    proc("blinker", [this] { blinker(); });
    proc("Timer6_Timer", [this] { Timer6_Timer(); });
    proc("Timer7_Timer", [this] { Timer7_Timer(); });
    // Here the lambda's own parameter is an lvalue, so imgA_Click's reference parameter can bind
    // to it.
    r.procedure("Chip_Click", std::function<void(std::int16_t)>([this](std::int16_t index) { Chip_Click(index); }));
    r.procedure("imgA_Click", std::function<void(std::int16_t)>([this](std::int16_t index) { imgA_Click(index); }));
    using MouseHandler = std::function<void(std::int16_t, std::int16_t, std::int16_t, double, double)>;
    // MouseHandler matches both mouse-down handlers: index, button, shift, x and y.
    r.procedure("Chip_MouseDown", MouseHandler([this](std::int16_t index, std::int16_t button, std::int16_t shift,
                                                      double x, double y) { Chip_MouseDown(index, button, shift, x, y); }));
    r.procedure("imgA_MouseDown", MouseHandler([this](std::int16_t index, std::int16_t button, std::int16_t shift,
                                                      double x, double y) { imgA_MouseDown(index, button, shift, x, y); }));

    // forms::Value fields, strings and plain counters go in as variables, the 16-bit fields
    // holding -1 or 0 as flags, and the fixed arrays as arrays.
    r.variable("GameOver", GameOver);
    r.variable("gme", gme);
    r.flag("kuly", kuly);
    r.variable("SetTimeValue", SetTimeValue);
    r.variable("Mode", Mode);
    r.variable("pm", pm);
    r.variable("ItemIndex", ItemIndex);
    r.variable("SelectedValue", SelectedValue);
    r.variable("SelectedSquare", SelectedSquare);
    r.variable("SquareIndex", SquareIndex);
    r.flag("RedToMove", RedToMove);
    r.flag("CaptureAvailable", CaptureAvailable);
    r.variable("PathIndex", PathIndex);
    r.flag("CapturePending", CapturePending);
    r.flag("PathsTrimmed", PathsTrimmed);
    r.flag("ChipSelected", ChipSelected);
    r.flag("PathsSaved", PathsSaved);
    // These path arrays have 101 elements, so only indices 0 to 100 exist; element() raises error
    // 9 outside that range.
    r.array("PathSaved", PathSaved);
    r.array("JumpSaved", JumpSaved);
    r.array("JumpAtSelect", JumpAtSelect);
    r.variable("WalkedPath", WalkedPath);
    r.flag("FirstCaptureStep", FirstCaptureStep);
    r.flag("ClickOverride", ClickOverride);
    r.variable("BlinkChip", BlinkChip);
    r.variable("BlinkCount", BlinkCount);
    r.variable("ChipIndex", ChipIndex);
    r.variable("BlueCount", BlueCount);
    r.variable("RedCount", RedCount);
    r.array("BlueSquares", BlueSquares);
    r.array("RedSquares", RedSquares);
    r.array("SqTop", SqTop);
    r.array("SqLeft", SqLeft);
    r.array("ChipTop", ChipTop);
    r.array("ChipLeft", ChipLeft);
    r.array("SqTip", SqTip);
    r.variable("CpuCapturing", CpuCapturing);
    r.variable("CpuChipSquare", CpuChipSquare);
    r.array("ForwardSquares", ForwardSquares);
    r.variable("ForwardChoice", ForwardChoice);
    r.variable("CursorSquare", CursorSquare);
    r.variable("CaptureResult", CaptureResult);
    r.variable("TurnSeconds", TurnSeconds);
    r.variable("SavedRedScore", SavedRedScore);
    r.variable("SavedBlueScore", SavedBlueScore);
    r.variable("BlueSum", BlueSum);
    r.variable("RedSum", RedSum);
    r.variable("MarkerFlashCount", MarkerFlashCount);
    r.variable("HintBlinkCount", HintBlinkCount);
    r.variable("LastClickedSquare", LastClickedSquare);
    // CandidateIndex is a reference to RedChipPicked, so this one name also reaches the computer's
    // candidate counter, which has no entry of its own.
    r.variable("RedChipPicked", RedChipPicked);
    r.variable("GameScored", GameScored);
    r.flag("MustCapture", MustCapture);
    r.array("CandidateScores", CandidateScores);
    r.array("CandidateFrom", CandidateFrom);
    r.array("CandidateTo", CandidateTo);
    r.array("BestScore", BestScore);
    r.variable("LastCandidate", LastCandidate);
    r.variable("PickIndex", PickIndex);
    r.variable("BfsTries", BfsTries);
    r.flag("BlueRandomStart", BlueRandomStart);
    r.array("StepMarks", StepMarks);
    r.variable("TravelOrigin", TravelOrigin);
    r.variable("TravelTarget", TravelTarget);
}

}  // namespace pelorn
