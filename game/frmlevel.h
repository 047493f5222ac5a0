// The setup dialog: category, mode of play and first mover; its choices outlive the dialog.
#pragma once

#include <cstdint>
#include <string>

#include "forms/form.h"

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

    std::string Level;          // number kind: "NORMAL", "FRACTION" or "SPECIAL"
    std::string Clientlevel;    // category code
    std::string HostIP;
    std::int16_t LevelIndex = 0;

    Program& prog;

private:
    void register_names();
};

}  // namespace pelorn
