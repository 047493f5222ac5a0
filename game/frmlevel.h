// The setup dialog: category, mode of play and first mover; its choices outlive the dialog.
#pragma once

#include <cstdint>
#include <string>

#include "forms/form.h"
#include "forms/value.h"

namespace pelorn {

class Program;

class LevelWindow : public forms::Form {
public:
    explicit LevelWindow(Program& program);

    // The seven categories: each writes Level, Clientlevel and the 24 chip numbers.
    void PWN_Click();
    void PCN_Click();
    void PPF_Click();
    void PSF_Click();
    void PI_Click();
    void PSN_Click();
    void EP_Click();

    // Loading, the category and the first-move draw.
    void Form_Load();
    void optLevel_Click(std::int16_t Index);
    void Command3_Click();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    // OK and Cancel.
    void cmdOk_Click();
    void cmdCancel_Click();
    // Help, the board turn and the colour choices that the dialog's panel covers.
    void helpp_Click();
    void helpp_KeyDown(std::int16_t KeyCode, std::int16_t Shift);
    void Command2_Click();
    void red_Click();
    void blue_Click();
    void Command1_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void chkSetTime_Click();
    void Text1_Change();

    std::string Level;          // number kind: "NORMAL", "FRACTION" or "SPECIAL"
    std::string Clientlevel;    // category code
    std::string HostIP;
    std::int16_t LevelIndex = 0;
    forms::Value RandomColour;  // the colour draw: 1 player 1 blue, 2 player 1 red
    std::uint8_t ClientTime = 0;

    Program& prog;

private:
    void register_names();
    void wire_handlers();
    // The colour the first-move button shows, made the first mover; false for any other colour.
    bool apply_first_mover();
};

}  // namespace pelorn
