// The dialogs through the scenario driver: a person cannot close them, only answer them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/make_program.h"
#include "scenario/driver.h"

namespace {

// The script asks the dialog's frame to close: the driver refuses, and every expect holds.
void expect_close_refused(const std::string& script, const std::string& dialog)
{
    // The script is fed as an in-memory stream, and the driver writes its whole transcript into
    // out.
    std::istringstream in(script);
    std::ostringstream out;
    // Runs the script against a program built by pelorn::make_program; the returned status is
    // compared with kPassed below.
    const auto status = scenario::run_script(in, out, "t", pelorn::make_program, scenario::Options{true});
    // The refusal has to be printed with this exact wording; npos means it never appeared. The
    // transcript is attached so a failure shows every step.
    EXPECT_NE(out.str().find("[refused] " + dialog + " has no close box"), std::string::npos) << out.str();
    EXPECT_EQ(status, scenario::kPassed) << out.str();
}

TEST(ComputeDialog, HasNoCloseBoxAndWaitsForTheAnswer)
{
    // The chip on 11 is selected and imgA 29 clicked, which leaves computes modal. After the
    // refused close it is still modal with Text3 at "0.00". Typing -5 and Enter returns to Pelorns
    // with Text3 at "-5.00".
    expect_close_refused(
        "start\nwait 3000\n"
        "set $Mode = \"Offline\"\nset $frmLevel.Level = \"NORMAL\"\nclearboard\n"
        "place 11 r \"3\"\nplace 20 b \"8\"\nset $RedToMove = True\n"
        "call Chip_Click 11\ncall imgA_Click 29\n"
        "close computes\n"
        "expect modal = computes\nexpect Text3.Text = \"0.00\"\n"
        "type \"-5\"\nkey Enter\n"
        "expect modal = Pelorns\nexpect Text3.Text = \"-5.00\"\n",
        "computes");
}

TEST(SetupDialog, HasNoCloseBoxAndSetsUpTheGameOnOk)
{
    // After the refused close, frmLevel stays modal and loaded, and timer_turn is still off.
    // Command3, a 2100 ms wait and cmdOk then give Clientlevel "PWN" and a running timer.
    expect_close_refused(
        "start\nwait 3000\nmenu Start\n"
        "close frmLevel\n"
        "expect modal = frmLevel\nexpect frmLevel.Loaded = True\nexpect timer_turn.Enabled = False\n"
        "click frmLevel.Command3\nwait 2100\nclick frmLevel.cmdOk\n"
        "expect modal = Pelorns\nexpect $frmLevel.Clientlevel = \"PWN\"\nexpect timer_turn.Enabled = True\n",
        "frmLevel");
}

}  // namespace
