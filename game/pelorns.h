// The main window: the board, the panels, the clocks and the game's state variables.
// Its handlers are defined in the folder of the subsystem that owns them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "forms/errors.h"
#include "forms/form.h"
#include "forms/value.h"

namespace pelorn {

class Program;

// An element of a fixed array, subscripted as the old runtime does: out of bounds raises error 9.
template <class T, std::size_t N>
T& element(T (&array)[N], int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= N) forms::raise(forms::kSubscriptOutOfRange);
    return array[i];
}

class PelornsWindow : public forms::Form {
public:
    explicit PelornsWindow(Program& program);

    // Controls, by the names the game uses.
    forms::Control& imgA(int square) { return control("imgA", square); }
    forms::Control& Chip(int square) { return control("Chip", square); }
    forms::Control& Coord(int i) { return control("Coord", i); }
    forms::Control& cpukain(int i) { return control("cpukain", i); }
    forms::Control& ctl(std::string_view name) { return control(name); }

    // Start-up.
    void Form_Load();
    void show_board_squares();
    void chipPos();
    void tr_Timer();
    void tb_Timer();

    // New game, quit and exit.
    void mnuItmNewServer_Click();
    void mnuItmNewOff_Click();
    void show_start_chips();
    void mnuItmQuit_Click();
    void mnuItmExit_Click();
    void Form_QueryUnload(std::int16_t& Cancel, std::int16_t UnloadMode);
    void Timer12_Timer();
    void Timer4_Timer();

    // Turns and the first move; the name label of the side to move is white, the other black.
    void turning();
    void mark_side_to_move(bool red);
    void Timer3_Timer();
    void tmove_Timer();
    void Timer10_Timer();
    void Timer11_Timer();

    // The move clock.
    void timer_turn_Timer();
    void Timer5_Timer();
    void Command16_Click();
    // Starts a clock of the game; a paused game keeps its clocks stopped until continue.
    void start_clock(std::string_view timer);

    // Pause.
    void CommandP_Click();
    void Command7_Click();
    void Form_LostFocus();
    void con_Click();
    // Whether the pause panel covers the board: no move is made and no clock runs until continue.
    bool paused();

    // The chip census.
    void cnt();
    void Command5_Click();
    void Command8_Click();
    void Command6_Click();

    // The lone-chip trap.
    void trap_Click();
    void trap2_Click();
    void trap_blue();
    void trap_red();

    // The game clock and the end of a game.
    void Timer1_Timer();
    void Timer2_Timer();
    void comp_score();
    void comp_score2();
    void WINN_Change();

    // The board turn.
    void Command3_Click();
    void revcol_Timer();

    // The computer player: turn drivers, steps, crowned moves, candidates, captures, triggers.
    void Command4_Click();
    void Command9_Click();
    void list_blue_steps();
    void blue_step();
    void red_step();
    void btovi();
    void rtovi();
    void Command10_Click();
    void Command15_Click();
    void getmaxx();
    void alphabeta();
    void redCOM();
    void blueCOM();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Chip_MouseMove(std::int16_t Index, std::int16_t Button, std::int16_t Shift, double X, double Y);
    void imgA_MouseMove(std::int16_t Index, std::int16_t Button, std::int16_t Shift, double X, double Y);
    void List2_MouseMove(std::int16_t Button, std::int16_t Shift, double X, double Y);
    void Form_MouseMove(std::int16_t Button, std::int16_t Shift, double X, double Y);
    void SEL_CHIP();
    void blue_step_ahead();
    void movmove();
    void TESTTAG();
    void select_other();

    // The pending capture path.
    void Label12_Change();
    void Label11_Change();
    void Command1_Click();
    void Timer8_Timer();
    void Timer9_Timer();

    // Chip selection and the square click: the two entry points of play.
    void Chip_Click(std::int16_t Index);
    void Chip_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t Shift, double X, double Y);
    void imgA_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t Shift, double X, double Y);
    void imgA_Click(std::int16_t& Index);

    // The score boxes.
    void Text2_Change();
    void Text3_Change();

    // Keyboard play: the main key boxes of the side to move, the blink of the chip frame, and
    // each side's own key boxes of the two-person game.
    void Text6_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void Text1_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void sell_Timer();
    void p1_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void p11_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void Text4_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void Text5_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);

    // Board effects: complete, and started by nothing.
    void blink_Timer();
    void flash_chp_label();
    void blinker();
    void Timer6_Timer();
    void Timer7_Timer();

    // State variables. Integer flags hold -1 for True and 0 for False; values start empty.
    forms::Value GameOver;
    forms::Value gme;
    std::int16_t kuly = 0;
    std::uint8_t SetTimeValue = 0;
    forms::Value Mode;
    std::string pm;
    std::int16_t ItemIndex = 0;
    forms::Value SelectedValue;
    std::int16_t SelectedSquare = 0;
    std::int16_t SquareIndex = 0;
    std::int16_t RedToMove = 0;
    std::int16_t CaptureAvailable = 0;
    forms::Value PathIndex;
    std::int16_t CapturePending = 0;
    std::int16_t PathsTrimmed = 0;
    std::int16_t ChipSelected = 0;
    std::int16_t PathsSaved = 0;
    std::string PathSaved[101];
    std::string JumpSaved[101];
    std::string JumpAtSelect[101];
    std::string WalkedPath;
    std::int16_t FirstCaptureStep = 0;
    std::int16_t ClickOverride = 0;
    forms::Value BlinkChip;
    forms::Value BlinkCount;
    forms::Value ChipIndex;
    forms::Value BlueCount;
    forms::Value RedCount;
    forms::Value BlueSquares[14];
    forms::Value RedSquares[14];
    forms::Value SqTop[66];
    forms::Value SqLeft[66];
    forms::Value ChipTop[66];
    forms::Value ChipLeft[66];
    forms::Value SqTip[66];
    forms::Value CpuCapturing;
    forms::Value CpuChipSquare;
    forms::Value ForwardSquares[3];
    forms::Value ForwardChoice;
    std::int16_t CursorSquare = 0;
    forms::Value CaptureResult;
    forms::Value TurnSeconds;
    forms::Value SavedRedScore;
    forms::Value SavedBlueScore;
    forms::Value BlueSum;
    forms::Value RedSum;
    forms::Value MarkerFlashCount;
    forms::Value HintBlinkCount;
    forms::Value LastClickedSquare;
    forms::Value RedChipPicked;
    forms::Value GameScored;
    std::int16_t MustCapture = 0;
    forms::Value CandidateScores[11];
    forms::Value CandidateFrom[11];
    forms::Value CandidateTo[11];
    forms::Value BestScore[3];
    forms::Value LastCandidate;
    forms::Value PickIndex;
    forms::Value BfsTries;
    std::int16_t BlueRandomStart = 0;
    forms::Value StepMarks[65];
    // The computer's candidate loops count in the slot where the red keys keep their pick flag.
    forms::Value& CandidateIndex = RedChipPicked;
    // The look-ahead step chooser's records, by slot.
    forms::Value LookSquare1[11];
    forms::Value LookSquare2[11];
    forms::Value LookOp1[11];
    forms::Value LookOp2[11];
    // Operation names that nothing sets and the two totals of their weights that nothing reads.
    forms::Value OpName1;
    forms::Value OpName2;
    forms::Value OpName3;
    forms::Value OpName4;
    double OpTotal1 = 0;
    std::uint8_t OpTotal2 = 0;
    // The travelling label's origin and target squares.
    forms::Value TravelOrigin;
    forms::Value TravelTarget;

    Program& prog;

private:
    void register_names();
    // A handler that takes none of its event's arguments, and a procedure the scripts call by name.
    using Action = void (PelornsWindow::*)();
    void on_event(const char* control, forms::Event event, Action action);
    void name_procedure(const char* name, Action action);
    void wire_game_flow();
    void wire_computer();
    void wire_keyboard();
    // A census of the board; the full one also lists both sides' chips and blue's steps.
    void census(bool full);
    // What each side's chips on the board are worth now, into RedSum and BlueSum.
    void sum_chips();
    // Whether a game is being played: a mode of play is set and the game has not ended.
    bool game_running() const;
    // Forgets a capture that was under way when a game is started or given up.
    void clear_pending_capture();
    void reset_board_cells();
    void prepare_new_board();
    void disarm_close();
    // `kuly` from where the board stands: square 2 near the bottom means unturned.
    void read_orientation();
    // The move clock ran out; false when the side must capture first and the tick ends.
    bool move_clock_time_out();
    // The ways a game ends; they differ in a few steps of the one sequence.
    enum class GameEnd { GameClock, CompScore, CompScore2, RedWithoutChip, BlueWithoutChip };
    void end_of_game(GameEnd entry);
    // Set when the end of a game begins (or the game is given up) and cleared when the next one
    // is prepared: a game ends once, in any mode, and nothing of it moves from then on.
    bool game_ended_ = false;
    // Counts the games prepared, so that a handler left waiting in a box can tell its game went.
    std::uint64_t game_serial_ = 0;
    // Whether the game that was under way when `serial` was read has ended or been replaced.
    bool game_gone(std::uint64_t serial) const { return game_ended_ || game_serial_ != serial; }
    bool holds_chip_of(int square, bool red);
    // Ends the game when the side's chip on the square has no free forward square.
    bool lone_chip_trapped(int square, bool red);

    bool red_to_move() const { return RedToMove == forms::kTrue; }
    bool blue_to_move() const { return RedToMove == forms::kFalse; }
    // Whether a chip of this kind belongs to the side to move.
    bool moves_now(std::string_view kind) const;
    bool game_over() const;

    // The square click's parts.
    void move_selected_chip(std::int16_t target, bool empty_source);
    void make_plain_move(std::int16_t Index);
    void capture_step(std::int16_t Index);
    void score_capture(std::int16_t landing, int captured);
    void add_capture_to_score(std::string_view box, std::int16_t landing, int captured);
    void write_history_line(std::int16_t target);
    void square_click_closing(std::int16_t Index);

    // One step of the travelling label along a diagonal heading (dx, dy each 1 or -1).
    void travel_chp_label(int dx, int dy, std::string_view timer);

    void pad_score(std::string_view box);

    // Keyboard play's shared steps. Off the board they raise an error instead of reaching a
    // cell, a square image or the board's entry points.
    void step_cursor(int step);
    void place_frame(std::string_view frame, int square);
    forms::Control& cursor_cell();
    // The chip frame lands on the cursor's square: its colour, and the click of a chip shown there.
    void land_chip_cursor(bool red, bool down_key);
    // The chip under the cursor is confirmed for the side, or "Wrong Chip" is shown.
    void confirm_chip(bool red, std::string_view blue_destination_box);
    // The destination under the cursor is played; the frames are parked when the turn passed.
    void confirm_destination(bool red, std::string_view own_chip_box, std::string_view other_chip_box,
                             bool go_on_after_failure);
    void player_chip_box(bool red, std::int16_t key_code);
    void player_destination_box(bool red, std::int16_t key_code);
    // The key box that last took the focus outside a pause: continue gives it back.
    std::string key_box_ = "Text6";

    // The computer player's working parts.
    // One move attempt of the computer: the chip, then the square, as a person clicks them.
    void computer_move(int from, int to);
    // Whether the computer leaves the board alone now: the game is over or ending, or this call
    // came from the turn change of the computer's own refused attempt.
    bool computer_stands_still() const;
    int loop_depth() const;
    // Whether the board takes a move of the chip on the square to the target when no capture is
    // due; whether the chip has any such move.
    bool is_open_target(int square, int target);
    bool has_open_target(int square);
    // A crowned chip's moves to randomly drawn squares, until the turn has passed.
    void crowned_random_move(bool red);
    // A whole number from 1 to n, each equally likely, the random source mixed with the clock first.
    int computer_draw(int n);
    bool blue_guards_pass();
    void blue_bfs_passes();
    void replay_candidates_from_end();
    void blue_scored_move(bool minmax);
    void play_red_move();
    // The candidate scoring of "minmax move" (minmax) and "alphabeta".
    void score_candidates(bool minmax);
    void pick_best_candidate(bool minmax);
    void play_candidate_item(int item);
    // Whether the computer's capture path waits for the mouse, its side being to move.
    bool computer_capture_waiting();
    // Plays the computer's capture that waits for the mouse; false when none waits or is under way.
    bool play_waiting_capture();
    void play_capture_path();
    int attempt_depth_ = -1;
    bool playing_path_ = false;
    std::uint64_t computer_attempts_ = 0;
};

}  // namespace pelorn
