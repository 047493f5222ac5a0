// The compute dialog: a person works out the value of a capture before it is scored.
#pragma once

#include <cstdint>

#include "forms/form.h"

namespace pelorn {

class Program;

class ComputesWindow : public forms::Form {
public:
    explicit ComputesWindow(Program& program);

    void Form_Load();
    void Label3_Change();
    void sagot_KeyDown(std::int16_t KeyCode, std::int16_t Shift);
    void Command7_Click();
    void Timer1_Timer();

    Program& prog;

private:
    void register_names();
};

}  // namespace pelorn
