// The computer's random choices: every open square and every forward square has its even
// chance, and a draw the board would refuse is followed by a new draw.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/value.h"
#include "tests/support/loaded_game.h"

namespace {

using Chips = std::vector<std::pair<int, const char*>>;

class ComputerDraws : public ::testing::Test, protected testing_support::LoadedGame {
protected:
    ComputerDraws() { prog.random().seed(7); }

    void set_board(const Chips& chips)
    {
        for (int sq = 1; sq <= 64; ++sq) prog.Pelorns.Chip(sq).set_visible(false);
        for (const auto& [square, kind] : chips) {
            auto& chip = prog.Pelorns.Chip(square);
            chip.set_caption("5");
            chip.set_tag(kind);
            chip.set_visible(true);
        }
    }

    // Where the chip that stood on `from` went, over many moves from the same position.
    template <class Move>
    std::map<int, int> destinations(const Chips& chips, int from, bool red, int runs, Move move)
    {
        std::map<int, int> seen;
        auto& w = prog.Pelorns;
        for (int i = 0; i < runs; ++i) {
            set_board(chips);
            w.RedToMove = red ? forms::kTrue : forms::kFalse;
            w.CpuChipSquare = from;
            move();
            for (int sq = 1; sq <= 64; ++sq)
                if (sq != from && w.Chip(sq).visible() && w.Chip(sq).tag() == w.Chip(from).tag()) ++seen[sq];
        }
        return seen;
    }
};

// A crowned blue chip on 36 with its own chips on 45 and 47 and a red one far off: 27, 18, 9,
// 29, 22, 15, 8 and 43, 50, 57 are open, 45 and the squares behind it are not.
TEST_F(ComputerDraws, ACrownedChipReachesEachOpenSquareAboutEquallyOften)
{
    const Chips chips = {{36, "bd"}, {45, "b"}, {47, "b"}, {2, "r"}};
    const std::vector<int> open = {27, 18, 9, 29, 22, 15, 8, 43, 50, 57};
    constexpr int kRuns = 2000;
    const auto seen = destinations(chips, 36, false, kRuns, [&] { prog.Pelorns.btovi(); });
    int total = 0;
    for (const auto& [square, n] : seen) total += n;
    EXPECT_EQ(total, kRuns) << "one move each time, never none and never two";
    for (int square : open) {
        ASSERT_TRUE(seen.count(square)) << square;
        const int n = seen.at(square);
        EXPECT_GT(n, kRuns / 10 * 6 / 10) << square;
        EXPECT_LT(n, kRuns / 10 * 14 / 10) << square;
    }
    EXPECT_EQ(seen.size(), open.size());
}

TEST_F(ComputerDraws, RedsTwoForwardSquaresAreDrawnAboutHalfTheTimeEach)
{
    constexpr int kRuns = 1000;
    const auto seen = destinations({{2, "r"}, {63, "b"}}, 2, true, kRuns, [&] { prog.Pelorns.red_step(); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_GT(seen.at(9), kRuns * 4 / 10);
    EXPECT_GT(seen.at(11), kRuns * 4 / 10);
}

// Draws of r = 0 name square 1, a light square; then the chip's own square 57; then 50.
TEST_F(ComputerDraws, ADrawTheBoardWouldRefuseIsFollowedByANewOne)
{
    auto& w = prog.Pelorns;
    set_board({{57, "bd"}, {43, "b"}, {2, "r"}});
    prog.random().set_sequence({0.0, 56.0 / 64, 49.0 / 64});
    w.RedToMove = forms::kFalse;
    w.CpuChipSquare = 57;
    w.btovi();
    EXPECT_TRUE(w.Chip(50).visible());
    EXPECT_FALSE(w.Chip(57).visible());
    EXPECT_EQ(w.RedToMove, forms::kTrue);
    prog.random().clear_sequence();
}

// Blue's first pass after "Start" begins at a chip drawn from its count raised by one: twelve
// chips that can all step, the draw 13 finds none and the next pass starts at the first chip;
// the draw 12 moves the twelfth.
TEST_F(ComputerDraws, TheRandomStartDrawsFromTheCountRaisedByOne)
{
    const Chips chips = {{25, "b"}, {27, "b"}, {29, "b"}, {31, "b"}, {41, "b"}, {43, "b"}, {45, "b"},
                         {47, "b"}, {57, "b"}, {59, "b"}, {61, "b"}, {63, "b"}, {2, "r"}};
    auto& w = prog.Pelorns;
    w.ctl("Label20").set_caption("BFS");
    for (const auto& [r, moved, tries] : {std::tuple{0.99, 25, 2}, std::tuple{0.9, 63, 1}}) {
        set_board(chips);
        prog.random().set_sequence({r});
        w.BlueRandomStart = forms::kTrue;
        w.RedToMove = forms::kFalse;
        w.Command9_Click();
        EXPECT_FALSE(w.Chip(moved).visible()) << r;
        EXPECT_EQ(w.BfsTries, forms::Value(tries)) << r;
        EXPECT_EQ(w.BlueRandomStart, forms::kFalse);
        EXPECT_EQ(w.RedToMove, forms::kTrue);
    }
    prog.random().clear_sequence();
}

}  // namespace
