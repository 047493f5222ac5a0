// The compute dialog through the scenario driver: a person cannot close it, only answer it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/make_program.h"
#include "scenario/driver.h"

namespace {

TEST(ComputeDialog, HasNoCloseBoxAndWaitsForTheAnswer)
{
    std::istringstream in(
        "start\nwait 3000\n"
        "set $Mode = \"Offline\"\nset $frmLevel.Level = \"NORMAL\"\nclearboard\n"
        "place 11 r \"3\"\nplace 20 b \"8\"\nset $RedToMove = True\n"
        "call Chip_Click 11\ncall imgA_Click 29\n"
        "close computes\n"
        "expect modal = computes\nexpect Text3.Text = \"0.00\"\n"
        "type \"-5\"\nkey Enter\n"
        "expect modal = Pelorns\nexpect Text3.Text = \"-5.00\"\n");
    std::ostringstream out;
    const auto status = scenario::run_script(in, out, "t", pelorn::make_program, scenario::Options{true});
    EXPECT_NE(out.str().find("[refused] computes has no close box"), std::string::npos) << out.str();
    EXPECT_EQ(status, scenario::kPassed) << out.str();
}

}  // namespace
