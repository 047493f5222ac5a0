// The setup dialog: the category, the mode of play and the first mover; OK starts the game.
#include <string>

#include "forms/convert.h"
#include "forms/errors.h"
#include "forms/numtext.h"
#include "game/program.h"

namespace pelorn {

namespace {

// Compared exactly with Command3's back colour. Any other colour, such as the grey before the
// first flash, means no first mover is chosen.
constexpr std::uint32_t kRed = 0xFF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr int kShowContext = 1;

// Rebuilt at every use from the runtime's program folder, a backslash and the file name.
std::string help_file_of(const Program& prog) { return prog.runtime().program_folder() + "\\Pelornhelp.hlp"; }

}  // namespace

// Binds control names and events to the handlers below. optLevel passes its array index narrowed
// to int16, and helpp's KeyDown passes the key code and the shift state.
void LevelWindow::wire_handlers()
{
    using forms::Event;
    using forms::EventArgs;
    on("Form", Event::Load, [this](EventArgs&) { Form_Load(); });
    on("optLevel", Event::Click, [this](EventArgs& e) { optLevel_Click(static_cast<std::int16_t>(e.index)); });
    on("Command3", Event::Click, [this](EventArgs&) { Command3_Click(); });
    on("Timer4", Event::Timer, [this](EventArgs&) { Timer4_Timer(); });
    on("Timer5", Event::Timer, [this](EventArgs&) { Timer5_Timer(); });
    on("Timer6", Event::Timer, [this](EventArgs&) { Timer6_Timer(); });
    on("cmdOk", Event::Click, [this](EventArgs&) { cmdOk_Click(); });
    on("cmdCancel", Event::Click, [this](EventArgs&) { cmdCancel_Click(); });
    on("helpp", Event::Click, [this](EventArgs&) { helpp_Click(); });
    on("helpp", Event::KeyDown, [this](EventArgs& e) { helpp_KeyDown(e.key_code, e.shift); });
    on("Command2", Event::Click, [this](EventArgs&) { Command2_Click(); });
    on("red", Event::Click, [this](EventArgs&) { red_Click(); });
    on("blue", Event::Click, [this](EventArgs&) { blue_Click(); });
    on("Command1", Event::Click, [this](EventArgs&) { Command1_Click(); });
    on("Timer1", Event::Timer, [this](EventArgs&) { Timer1_Timer(); });
    on("Timer2", Event::Timer, [this](EventArgs&) { Timer2_Timer(); });
    on("Timer3", Event::Timer, [this](EventArgs&) { Timer3_Timer(); });
    on("chkSetTime", Event::Click, [this](EventArgs&) { chkSetTime_Click(); });
    on("Text1", Event::Change, [this](EventArgs&) { Text1_Change(); });
}

void LevelWindow::Form_Load()
{
    // RandomColour starts at 1, so Timer3 takes its first branch unless Command1 draws again.
    RandomColour = 1;
    control("dlgHelp").help_file = help_file_of(prog);
    prog.Pelorns.ctl("Label3").set_caption(control("Text1").text());
    prog.Pelorns.ctl("Label4").set_caption(control("Text2").text());
    // The category options stay unusable until optLevel_Click picks a level.
    control("Frame2").set_enabled(false);
}

void LevelWindow::optLevel_Click(std::int16_t Index)
{
    // cmdOk_Click's switch reads this value later.
    LevelIndex = Index;
    control("Frame2").set_enabled(true);
}

bool LevelWindow::apply_first_mover()
{
    PelornsWindow& main = prog.Pelorns;
    // For example, a back colour of 0xFF counts as red: Label19 becomes "True", which the main
    // window's Timer3 reads to let red move first.
    const std::uint32_t shown = control("Command3").back_color();
    if (shown != kBlue && shown != kRed) return false;
    const bool red = shown == kRed;
    main.ctl("Label19").set_caption(red ? "True" : "False");
    main.mark_side_to_move(red);
    control("Label8").set_caption(red ? "First to move RED.." : "First to move BLUE..");
    return true;
}

void LevelWindow::Command3_Click()
{
    // Timer4 and Timer5 flash the button, and Timer6 stops the flashing and fixes the colour.
    control("Timer4").set_enabled(true);
    control("Timer6").set_enabled(true);
    // The colour showing now; at the first press of a showing the button is still grey.
    if (apply_first_mover()) prog.Module1.BlueFirst = control("Command3").back_color() == kBlue;
}

// Timer4 and Timer5 hand off to each other, each disabling itself and enabling the other, so the
// button turns red, then blue, on alternate ticks.
void LevelWindow::Timer4_Timer()
{
    control("Command3").set_back_color(kRed);
    control("Timer4").set_enabled(false);
    control("Timer5").set_enabled(true);
}

void LevelWindow::Timer5_Timer()
{
    control("Command3").set_back_color(kBlue);
    control("Timer4").set_enabled(true);
    control("Timer5").set_enabled(false);
    // The first blue flash makes OK usable.
    control("cmdOk").set_enabled(true);
}

void LevelWindow::Timer6_Timer()
{
    // Stopping both flashers freezes whatever colour is showing, and that colour becomes the first
    // mover.
    control("Timer4").set_enabled(false);
    control("Timer5").set_enabled(false);
    apply_first_mover();
    control("cmdOk").set_enabled(true);
}

void LevelWindow::cmdOk_Click()
{
    PelornsWindow& main = prog.Pelorns;
    // The first checked Option1 among indices 0 to 2 names the algorithm. If none is checked,
    // Label20 keeps its caption.
    if (control("Option1", 0).value() != 0) main.ctl("Label20").set_caption("BFS");
    else if (control("Option1", 1).value() != 0) main.ctl("Label20").set_caption("MINMAX");
    else if (control("Option1", 2).value() != 0) main.ctl("Label20").set_caption("ALPHABETA");

    main.ctl("mnuItmNew").set_enabled(false);
    main.ctl("mnuItmQuit").set_enabled(true);
    main.ctl("mnuItmEndGame").set_enabled(true);
    main.ctl("mnuItmExit").set_enabled(false);

    main.ctl("Timer3").set_enabled(true);
    main.start_clock("Timer1");
    main.start_clock("timer_turn");

    // Levels 0 to 6 each run one category handler, and only 0, 2 and 4 also set the main caption.
    // Case 0 sets the caption before its handler, while cases 2 and 4 set it after. Any other
    // index selects nothing.
    switch (LevelIndex) {
    case 0:
        main.set_caption("(Whole Numbers)");
        PWN_Click();
        break;
    case 1: PCN_Click(); break;
    case 2:
        PPF_Click();
        main.set_caption("(Fractions)");
        break;
    case 3: PSF_Click(); break;
    case 4:
        PI_Click();
        main.set_caption("(Integer)");
        break;
    case 5: PSN_Click(); break;
    case 6: EP_Click(); break;
    default: break;
    }

    // The host address is read only for Client mode, where start_client uses it. An empty address
    // makes start_client fall back to localhost.
    if (main.Mode == "Client") HostIP = control("txtIP").text();
    if (main.Mode != "Offline") ClientTime = static_cast<std::uint8_t>(control("chkSetTime").value());
    main.ctl("Timer2").set_enabled(true);
    // This dialog unloads before the game opens. start_server and start_client both set GameOver
    // back to true.
    unload();
    main.GameOver = false;
    if (main.Mode == "Server") prog.Network.start_server();
    if (main.Mode == "Client") prog.Network.start_client();
}

void LevelWindow::cmdCancel_Click()
{
    PelornsWindow& main = prog.Pelorns;
    // Only squares 2 to 63 are visited, and a square whose imgA tag is "blank" keeps its chip.
    for (int square = 2; square <= 63; ++square) {
        if (main.imgA(square).tag() == "blank") continue;
        forms::Control& chip = main.Chip(square);
        chip.set_caption("");
        chip.set_tag("");
        chip.set_visible(false);
    }
    main.ctl("Label4").set_back_color(forms::kButtonFace);
    main.ctl("Label3").set_back_color(forms::kButtonFace);
    main.ctl("txtSend").set_locked(true);
    main.ctl("cmdSend").set_enabled(false);
    main.ctl("Image5").set_visible(true);
    unload();
    // No game was set up: the board takes no clicks and no clock may start.
    main.GameOver = true;
}

void LevelWindow::helpp_Click()
{
    forms::Control& help = control("dlgHelp");
    help.help_file = help_file_of(prog);
    // The help context comes from the text "700" converted by number_from_text, and the file path
    // is set again before every display.
    help.help_context = static_cast<int>(forms::number_from_text("700"));
    help.help_command = kShowContext;
    help.show_help();
}

void LevelWindow::helpp_KeyDown(std::int16_t KeyCode, std::int16_t /*Shift*/)
{
    // F1 only resets the help file; nothing is shown.
    if (KeyCode == forms::vk::F1) control("dlgHelp").help_file = help_file_of(prog);
}

void LevelWindow::Command2_Click() { prog.Pelorns.ctl("revcol").set_enabled(true); }

void LevelWindow::red_Click()
{
    PelornsWindow& main = prog.Pelorns;
    // The player on this dialog takes red and the computer takes blue, so commm names the
    // computer's colour.
    control("p1").set_back_color(control("red").back_color());
    control("p2").set_back_color(control("blue").back_color());
    main.ctl("player1").set_caption("Player1 red");
    main.ctl("player2").set_caption("Computer blue");
    main.ctl("commm").set_caption("blue");
    main.ctl("revcol").set_enabled(true);
}

void LevelWindow::blue_Click()
{
    PelornsWindow& main = prog.Pelorns;
    control("p1").set_back_color(control("blue").back_color());
    control("p2").set_back_color(control("red").back_color());
    main.ctl("player1").set_caption("Player 1 blue");
    main.ctl("player2").set_caption("Computer red");
    // This toggles rather than sets: a caption of "red" becomes "blue", and anything else becomes
    // "red".
    main.ctl("commm").set_caption(main.ctl("commm").caption() == "red" ? "blue" : "red");
    main.ctl("revcol").set_enabled(true);
}

void LevelWindow::Command1_Click()
{
    control("Text1").set_locked(true);
    control("Text2").set_locked(true);
    // With a uniform draw u in [0,1), floor(2u+1) is 1 or 2. For example, u = 0.7 gives floor(2.4)
    // = 2.
    RandomColour = forms::int_floor(2 * prog.random().next_uniform() + 1);
    // Timer1 and Timer2 flash p1 and p2 until Timer3 settles the colours.
    control("Timer1").set_enabled(true);
    control("Timer3").set_enabled(true);
}

void LevelWindow::Timer1_Timer()
{
    control("p2").set_back_color(kRed);
    control("p1").set_back_color(kBlue);
    prog.Pelorns.ctl("revcol").set_enabled(true);
    control("Timer1").set_enabled(false);
    control("Timer2").set_enabled(true);
}

void LevelWindow::Timer2_Timer()
{
    control("p1").set_back_color(kRed);
    control("p2").set_back_color(kBlue);
    control("Timer1").set_enabled(true);
    control("Timer2").set_enabled(false);
}

void LevelWindow::Timer3_Timer()
{
    PelornsWindow& main = prog.Pelorns;
    const std::string name1 = control("Text1").text(), name2 = control("Text2").text();
    // With RandomColour 1, Text1's name goes on Label4 and the computer side is red. With 2, the
    // names and colours swap. Any other value leaves the colours and labels as they are.
    if (RandomColour == 1) {
        control("p2").set_back_color(kRed);
        control("p1").set_back_color(kBlue);
        main.ctl("chp").set_back_color(kRed);
        main.ctl("commm").set_caption("red");
        main.ctl("Label4").set_caption(name1);
        main.ctl("Label3").set_caption(name2);
    } else if (RandomColour == 2) {
        control("p1").set_back_color(kRed);
        control("p2").set_back_color(kBlue);
        main.ctl("chp").set_back_color(kBlue);
        main.ctl("commm").set_caption("blue");
        main.ctl("Label4").set_caption(name2);
        main.ctl("Label3").set_caption(name1);
    }
    main.ctl("player1").set_caption(name1);
    main.ctl("player2").set_caption(name2);
    control("Timer1").set_enabled(false);
    control("Timer2").set_enabled(false);
    control("Timer3").set_enabled(false);
}

void LevelWindow::chkSetTime_Click()
{
    // The checkbox value is narrowed to uint8 and copied into the main window's setting.
    prog.Pelorns.SetTimeValue = static_cast<std::uint8_t>(control("chkSetTime").value());
}

void LevelWindow::Text1_Change() {}

}  // namespace pelorn
