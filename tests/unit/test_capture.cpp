// The capture search from inside: its jump records, what it stores, the search's own lines in
// List1, and crowded crowned positions that must never make it give up.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "forms/errors.h"
#include "forms/events.h"
#include "forms/headless/headless_runtime.h"
#include "game/program.h"
#include "tests/support/loaded_game.h"

namespace {

struct Record {
    int from, over, to;
    bool operator==(const Record&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Record& r)
{
    return os << "(" << r.from << "," << r.over << "," << r.to << ")";
}

std::vector<int> numbers(const std::string& list)
{
    std::vector<int> out;
    std::stringstream ss(list);
    std::string item;
    while (std::getline(ss, item, ','))
        if (!item.empty()) out.push_back(std::atoi(item.c_str()));
    return out;
}

class CaptureSearch : public ::testing::Test, protected testing_support::LoadedGame {
protected:
    CaptureSearch()
    {
        for (int sq = 1; sq <= 64; ++sq) prog.Pelorns.Chip(sq).set_visible(false);
    }

    void place(const std::vector<std::pair<int, const char*>>& chips)
    {
        for (const auto& [square, kind] : chips) {
            auto& chip = prog.Pelorns.Chip(square);
            chip.set_caption("1");
            chip.set_tag(kind);
            chip.set_visible(true);
        }
    }

    bool search(bool red)
    {
        std::int16_t turn = red ? forms::kTrue : forms::kFalse;
        return prog.Capture.find_captures(turn) != 0;
    }

    std::vector<Record> records(int slot)
    {
        const auto& c = prog.Capture;
        const auto s = static_cast<std::size_t>(slot);
        std::vector<Record> out;
        for (std::size_t r = 0; r < c.JumpFrom[s].size(); ++r)
            out.push_back({c.JumpFrom[s][r], c.JumpOver[s][r], c.JumpTo[s][r]});
        return out;
    }

    std::vector<std::string> list1() { return prog.Pelorns.ctl("List1").items(); }

    // Every kept sequence is a chain of jumps of the side's own chip, each over an opponent on
    // the same diagonal, taking no chip twice, all as long as each other.
    void expect_sound_sequences(bool red)
    {
        auto& c = prog.Capture;
        std::size_t length = 0;
        for (int i = 0; i <= c.CaptureCount; ++i) {
            const auto squares = numbers(c.JumpList[i]);
            const auto taken = numbers(c.PathList[i]);
            ASSERT_EQ(squares.size(), taken.size() + 1) << c.JumpList[i];
            if (i == 0) length = taken.size();
            EXPECT_EQ(taken.size(), length);
            EXPECT_EQ(std::set<int>(taken.begin(), taken.end()).size(), taken.size()) << c.PathList[i];
            const std::string& mover = prog.Pelorns.Chip(squares[0]).tag();
            EXPECT_EQ(mover.substr(0, 1), red ? "r" : "b");
            for (std::size_t k = 0; k < taken.size(); ++k) {
                const int a = squares[k], over = taken[k], b = squares[k + 1];
                auto& chip = prog.Pelorns.Chip(over);
                EXPECT_TRUE(chip.visible());
                EXPECT_EQ(chip.tag().substr(0, 1), red ? "b" : "r");
                const int dr1 = (over - 1) / 8 - (a - 1) / 8, dc1 = (over - 1) % 8 - (a - 1) % 8;
                const int dr2 = (b - 1) / 8 - (over - 1) / 8, dc2 = (b - 1) % 8 - (over - 1) % 8;
                EXPECT_TRUE(std::abs(dr1) == std::abs(dc1) && dr1 != 0) << a << " over " << over;
                EXPECT_TRUE(dr2 * dc1 == dc2 * dr1 && dr2 * dr1 > 0) << over << " to " << b;
            }
        }
    }

};

TEST_F(CaptureSearch, RecordsComeLevelByLevelInDirectionOrder)
{
    place({{11, "r"}, {20, "b"}, {38, "b"}});
    EXPECT_TRUE(search(true));
    EXPECT_EQ(records(0), (std::vector<Record>{{11, 20, 29}, {29, 38, 47}, {29, 20, 11}, {47, 38, 29}}));
}

TEST_F(CaptureSearch, CrownedChipRecordsEveryFreeLandingAndItsStartSquare)
{
    place({{2, "rd"}, {20, "b"}});
    EXPECT_TRUE(search(true));
    const std::vector<Record> expected = {
        {2, 20, 29},  {2, 20, 38},  {2, 20, 47},  {2, 20, 56},  {29, 20, 11}, {29, 20, 2},
        {38, 20, 11}, {38, 20, 2},  {47, 20, 11}, {47, 20, 2},  {56, 20, 11}, {56, 20, 2},
        {11, 20, 29}, {11, 20, 38}, {11, 20, 47}, {11, 20, 56},
    };
    EXPECT_EQ(records(0), expected);
}

TEST_F(CaptureSearch, BackingOutOfTheDoubleRefindsItSoTheSingleIsNeverStored)
{
    // The pass after a back-up spends the skip and the next pass takes the same jump again:
    // the path repeats a stored one and backs out past the single capture without storing it.
    place({{11, "r"}, {20, "b"}, {38, "b"}});
    search(true);
    EXPECT_EQ(prog.Capture.SeqSquares[0], (std::vector<std::string>{",11,29,47"}));
    EXPECT_EQ(prog.Capture.SeqCaptured[0], (std::vector<std::string>{",20,38*2"}));
}

TEST_F(CaptureSearch, RingIsStoredBothWaysRound)
{
    place({{29, "rd"}, {20, "b"}, {22, "b"}, {36, "b"}, {38, "b"}, {31, "r"}, {63, "r"}});
    search(true);
    EXPECT_EQ(prog.Capture.SeqSquares[0].size(), 9U);
    EXPECT_EQ(prog.Capture.SeqSquares[1], (std::vector<std::string>{",31,13,27,45,31", ",31,45,27,13,31"}));
    EXPECT_EQ(prog.Capture.SeqCaptured[1], (std::vector<std::string>{",22,20,36,38*4", ",38,36,20,22*4"}));
}

TEST_F(CaptureSearch, ListsTwoLinesPerKeptSequence)
{
    // Without the jump label's own handler the search's lines stay as it wrote them.
    prog.Pelorns.on("Label11", forms::Event::Change, [](forms::EventArgs&) {});
    place({{29, "rd"}, {20, "b"}, {22, "b"}, {36, "b"}, {38, "b"}, {31, "r"}, {63, "r"}});
    search(true);
    EXPECT_EQ(list1(), (std::vector<std::string>{"Jump  31,13,27,45,31,", "Path  22,20,36,38,",
                                                 "Jump  31,45,27,13,31,", "Path  38,36,20,22,"}));
}

TEST_F(CaptureSearch, CrownedFilterRewritesTheListFromItsCopies)
{
    prog.Pelorns.on("Label11", forms::Event::Change, [](forms::EventArgs&) {});
    place({{11, "r"}, {20, "b"}, {40, "rd"}, {47, "b"}});
    search(true);
    EXPECT_EQ(list1(), (std::vector<std::string>{"Jump  40,54,", "Path  47,", "Jump  40,61,", "Path  47,"}));
}

TEST_F(CaptureSearch, NoCaptureClearsThePendingPathThroughItsHandler)
{
    std::vector<std::string> seen;
    prog.Pelorns.on("Label12", forms::Event::Change,
                    [&](forms::EventArgs&) { seen.push_back(prog.Pelorns.ctl("Label12").caption()); });
    prog.Pelorns.ctl("Label4").set_back_color(0xFFFFFF);
    place({{38, "b"}, {29, "r"}});
    EXPECT_TRUE(search(false));
    prog.Pelorns.ctl("Label4").set_back_color(0);
    prog.Pelorns.Chip(29).set_visible(false);
    EXPECT_FALSE(search(false));
    EXPECT_EQ(seen, (std::vector<std::string>{"38 20 ", ""}));
    EXPECT_EQ(prog.Capture.JumpList[0], "38,20,");
    EXPECT_EQ(prog.Pelorns.ctl("Label11").caption(), "38,20,");
}

// Crowded positions with crowned chips, found by searching for the most records and the most
// blocked pairs; the search must finish them and publish sound sequences.
struct Crowded {
    const char* what;
    std::vector<std::pair<int, const char*>> chips;
    bool red;
    int min_blocked;
    int min_records;
};

class CrowdedPositions : public CaptureSearch, public ::testing::WithParamInterface<Crowded> {};

TEST_P(CrowdedPositions, SearchFinishesWithSoundSequences)
{
    const Crowded& p = GetParam();
    place(p.chips);
    bool found = false;
    ASSERT_NO_THROW(found = search(p.red));
    EXPECT_TRUE(found);
    EXPECT_GE(prog.Capture.BlockedCount, p.min_blocked);
    int most = 0;
    for (auto last : prog.Capture.ChipLastJump) most = std::max(most, last + 1);
    EXPECT_GE(most, p.min_records);
    for (int i = 0; i < prog.Capture.BlockedCount; ++i) {
        EXPECT_NE(prog.Capture.BlockedFrom[static_cast<std::size_t>(i)], 0);
        EXPECT_NE(prog.Capture.BlockedTo[static_cast<std::size_t>(i)], 0);
    }
    expect_sound_sequences(p.red);
}

INSTANTIATE_TEST_SUITE_P(
    Capture, CrowdedPositions,
    ::testing::Values(
        // More than the 101 pairs a fixed table held.
        Crowded{"two crowned chips in a corner", {{20, "rd"}, {22, "rd"}, {24, "b"}, {36, "b"}, {38, "b"}}, true, 106,
                22},
        // More pairs than a byte counts.
        Crowded{"twelve crowned chips among five",
                {{2, "rd"}, {4, "rd"}, {6, "rd"}, {13, "b"}, {15, "rd"}, {18, "rd"}, {20, "b"}, {25, "rd"}, {31, "rd"},
                 {34, "b"}, {36, "b"}, {40, "rd"}, {41, "rd"}, {47, "b"}, {52, "b"}, {56, "rd"}, {61, "rd"}},
                true, 256, 1},
        // One crowned chip with long landing runs from many squares: the most records found.
        Crowded{"one crowned chip, many landings", {{8, "rd"}, {11, "b"}, {13, "b"}, {36, "b"}, {47, "b"}, {52, "b"}},
                true, 0, 1},
        Crowded{"the same for blue", {{57, "bd"}, {54, "r"}, {52, "r"}, {29, "r"}, {18, "r"}, {13, "r"}}, false, 0,
                1}));

}  // namespace
