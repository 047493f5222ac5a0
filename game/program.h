// The program: its five windows and its modules, created afresh for every run.
#pragma once

#include "board/capture.h"
#include "board/computation.h"
#include "board/computes.h"
#include "board/move.h"
#include "computer/module1.h"
#include "forms/application.h"
#include "game/frmlevel.h"
#include "game/network.h"
#include "game/pelorns.h"

namespace pelorn {

class SplashWindow : public forms::Form {
public:
    explicit SplashWindow(Program& program);
    void Timer1_Timer();

private:
    Program& prog_;
};

class PauseWindow : public forms::Form {
public:
    explicit PauseWindow(Program& program);
    void Command1_Click();

private:
    Program& prog_;
};

class Program : public forms::Application {
public:
    explicit Program(forms::Runtime& runtime);

    forms::Form& startup_form() override { return SPLASH; }
    forms::Form& main_form() override { return Pelorns; }

    // The program's own help-file setting; empty, as the setup dialog opens its file by path.
    std::string HelpFile;

    MoveModule Move;
    CaptureModule Capture{*this};
    ComputationModule Computation{*this};
    ComputerModule Module1{*this};
    NetworkModule Network{*this};
    PelornsWindow Pelorns;
    LevelWindow frmLevel;
    ComputesWindow computes;
    SplashWindow SPLASH;
    PauseWindow Pause;
};

}  // namespace pelorn
