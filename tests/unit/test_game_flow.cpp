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

namespace {

// The modes that no command selects: the setup dialog's OK makes this machine a listener or a
// caller on the game's port, and a capture step sends its notice.
TEST(GameFlow, TheServerAndClientModesOpenTheLinkAndCapturesSendTheirNotice)
{
    const std::string server = play(kSetup + "set $Mode = \"Server\"\nclick frmLevel.Command3\nwait 200\n"
                                             "click frmLevel.cmdOk\nexpect $GameOver = True\n"
                                             "expect Label8.Caption = \"Server  : 127.0.0.1\"\n");
    EXPECT_NE(server.find("[net] listen 600\n"), std::string::npos) << server;

    const std::string client =
        play(kSetup + "set $Mode = \"Client\"\nclick frmLevel.Command3\nwait 200\nclick frmLevel.cmdOk\n"
                      "expect $GameOver = True\n"
                      // The board is marked over from the start; a capture made by code still sends.
                      "set $GameOver = False\nclearboard\nplace 20 r \"6\"\nplace 27 b \"4\"\nplace 2 r \"1\"\n"
                      "place 63 b \"1\"\nset $RedToMove = True\ncall Chip_Click 20\n"
                      "call imgA_Click 34\ntype \"10\"\nkey Enter\nexpect List2.List(0) = \"localhost > ChipMove[20,34]\"\n"
                      // The sequence's end locks the board in these modes; Quit Game closes the link.
                      "expect $GameOver = True\nmenu Quit Game\nanswer OK\n");
    const auto connect = client.find("[net] connect localhost 600\n");
    const auto send = client.find("[net] send \"ChipMove[20,34]\"\n");
    EXPECT_NE(connect, std::string::npos) << client;
    EXPECT_NE(send, std::string::npos) << client;
    EXPECT_LT(connect, send);
    EXPECT_NE(client.find("[net] close\n", send), std::string::npos) << client;

    // The reachable modes never open it.
    EXPECT_EQ(play(kSetup + "click frmLevel.Command3\nwait 200\nclick frmLevel.cmdOk\nmenu Quit Game\nanswer OK\n")
                  .find("[net]"),
              std::string::npos);
}

}  // namespace
