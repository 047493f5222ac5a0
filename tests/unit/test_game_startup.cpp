// The game's windows through the scenario driver: what a person can and cannot reach at start-up.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/make_program.h"
#include "scenario/driver.h"

namespace {

// Hands the run's status back through the reference instead of checking it, so a test can look for
// refusals in the transcript and decide for itself whether the whole script must also pass.
std::string play(const std::string& script, scenario::Status& status)
{
    std::istringstream in(script);
    std::ostringstream out;
    status = scenario::run_script(in, out, "t", pelorn::make_program, scenario::Options{true});
    return out.str();
}

TEST(GameStartup, HiddenMenuItemsCannotBeReached)
{
    // Each hidden item is sent as a quoted menu command after the start-up wait; the transcript
    // must record a refusal for every one of them.
    for (const char* item : {"Human VS Human ...", "mnuItmNewOff", "End Game", "Show Controls", "con"}) {
        scenario::Status status{};
        const auto out = play(std::string("start\nwait 3000\nmenu \"") + item + "\"\n", status);
        EXPECT_NE(out.find("[refused]"), std::string::npos) << item << "\n" << out;
    }
}

TEST(GameStartup, QuitGameIsDisabledBeforeAGame)
{
    scenario::Status status{};
    // The refused Quit Game and the Alt+P key must leave $Mode at Empty, and the script must still
    // pass as a whole.
    const auto out = play("start\nwait 3000\nmenu \"Quit Game\"\nkey Alt+P\nexpect $Mode = Empty\n", status);
    EXPECT_NE(out.find("[refused]"), std::string::npos) << out;
    EXPECT_EQ(status, scenario::kPassed) << out;
}

TEST(GameStartup, TheSplashWindowTakesNoInputBeforeTheMainWindow)
{
    scenario::Status status{};
    // The click comes before the 3000 wait, while the splash window is up, so it must be refused;
    // after the wait, the main window is modal.
    const auto out = play("start\nclick Chip(2)\nwait 3000\nexpect modal = Pelorns\n", status);
    EXPECT_NE(out.find("[refused]"), std::string::npos) << out;
    EXPECT_EQ(status, scenario::kPassed) << out;
}

}  // namespace
