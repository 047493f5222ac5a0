// The game flow through the scenario driver where the transcript shows what a person notices:
// the help viewer and the setup dialog's ways out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/make_program.h"
#include "scenario/driver.h"

namespace {

std::string play(const std::string& script)
{
    std::istringstream in(script);
    std::ostringstream out;
    const auto status = scenario::run_script(in, out, "t", pelorn::make_program);
    EXPECT_EQ(status, scenario::kPassed) << out.str();
    return out.str();
}

const std::string kSetup = "start\nwait 3000\nmenu Start\nexpect modal = frmLevel\n";

// The covered Help button holds the first focus: Enter opens the help at its context, F1 only
// names the file.
TEST(GameFlow, TheSetupDialogsHelpButtonOpensTheHelpFromTheKeyboard)
{
    const std::string help = "[help] /opt/pelorn\\Pelornhelp.hlp context=700\n";
    EXPECT_NE(play(kSetup + "key Enter\nexpect modal = frmLevel\n").find(help), std::string::npos);
    EXPECT_NE(play(kSetup + "key Space\n").find(help), std::string::npos);
    EXPECT_EQ(play(kSetup + "key F1\n").find("[help]"), std::string::npos);
}

}  // namespace
