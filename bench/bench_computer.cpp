// The cost of a full computer reply: the person's click on the target square, the turn change,
// the computer's capture search and census, its choice and its move. Each is also given as a
// multiple of one capture search on the position the reply starts from ("x_search").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "forms/value.h"
#include "game/program.h"
#include "tests/support/loaded_game.h"

namespace {

// Square, kind, number.
using Chips = std::vector<std::tuple<int, const char*, const char*>>;

struct Position {
    Chips chips;
    // The person's plain red move that the computer answers.
    int from;
    int to;
};

class ReplyBoard : testing_support::LoadedGame {
public:
    explicit ReplyBoard(const Position& position) : position_(position)
    {
        auto& w = prog.Pelorns;
        prog.frmLevel.Level = "NORMAL";
        w.Mode = "Computer";
        w.GameOver = false;
        w.ctl("Label20").set_caption("BFS");
    }

    void set_up()
    {
        auto& w = prog.Pelorns;
        for (int sq = 1; sq <= 64; ++sq) w.Chip(sq).set_visible(false);
        for (const auto& [square, kind, number] : position_.chips) {
            auto& chip = w.Chip(square);
            chip.set_caption(number);
            chip.set_tag(kind);
            chip.set_visible(true);
        }
        w.ctl("List2").clear();
        w.ctl("Label12").set_caption("");
        w.CapturePending = forms::kFalse;
        w.CaptureAvailable = forms::kFalse;
        w.ChipSelected = forms::kFalse;
        w.RedToMove = forms::kTrue;
        w.ctl("Label3").set_back_color(0xFFFFFF);
        w.ctl("Label4").set_back_color(0);
    }

    // The person's two clicks; the computer's whole reply runs inside the second.
    void click_to_reply()
    {
        auto& w = prog.Pelorns;
        w.Chip_Click(static_cast<std::int16_t>(position_.from));
        auto target = static_cast<std::int16_t>(position_.to);
        w.imgA_Click(target);
    }

    bool replied() { return prog.Pelorns.RedToMove == forms::kTrue && prog.Pelorns.ctl("List2").list_count() == 2; }

    // One search for blue on the board as the person's move leaves it.
    std::int16_t search_after_move()
    {
        auto& w = prog.Pelorns;
        w.Chip(position_.from).set_visible(false);
        w.Chip(position_.to).set_caption(w.Chip(position_.from).caption());
        w.Chip(position_.to).set_tag(w.Chip(position_.from).tag());
        w.Chip(position_.to).set_visible(true);
        std::int16_t turn = forms::kFalse;
        return prog.Capture.find_captures(turn);
    }

private:
    Position position_;
};

double seconds_per_search(ReplyBoard& board)
{
    board.set_up();
    constexpr int kSearches = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSearches; ++i) benchmark::DoNotOptimize(board.search_after_move());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kSearches;
}

void run(benchmark::State& state, const Position& position)
{
    ReplyBoard board(position);
    const double search = seconds_per_search(board);
    double total = 0;
    for (auto _ : state) {
        board.set_up();
        const auto start = std::chrono::steady_clock::now();
        board.click_to_reply();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        total += elapsed;
        if (!board.replied()) state.SkipWithError("the computer did not reply");
    }
    state.counters["x_search"] = total / static_cast<double>(state.iterations()) / search;
    state.counters["search_us"] = search * 1e6;
}

// The whole numbers' start; red opens 22 to 29, blue answers 41 to 34.
const Position kStart = {{{2, "r", "11"}, {4, "r", "8"},   {6, "r", "5"},   {8, "r", "2"},  {9, "r", "0"},
                          {11, "r", "3"}, {13, "r", "10"}, {15, "r", "7"},  {18, "r", "9"}, {20, "r", "6"},
                          {22, "r", "1"}, {24, "r", "4"},  {41, "b", "4"},  {43, "b", "1"}, {45, "b", "6"},
                          {47, "b", "9"}, {50, "b", "7"},  {52, "b", "10"}, {54, "b", "3"}, {56, "b", "0"},
                          {57, "b", "2"}, {59, "b", "5"},  {61, "b", "8"},  {63, "b", "11"}},
                         22, 29};

// Twenty-four chips, the two sides touching in the middle; blue answers 38 to 31.
const Position kCrowdedMiddle = {{{2, "r", "11"}, {4, "r", "8"},   {6, "r", "5"},   {8, "r", "2"},  {9, "r", "0"},
                                  {11, "r", "3"}, {13, "r", "10"}, {15, "r", "7"},  {18, "r", "9"}, {20, "r", "6"},
                                  {22, "r", "1"}, {27, "r", "4"},  {38, "b", "4"},  {43, "b", "1"}, {45, "b", "6"},
                                  {47, "b", "9"}, {50, "b", "7"},  {52, "b", "10"}, {54, "b", "3"}, {56, "b", "0"},
                                  {57, "b", "2"}, {59, "b", "5"},  {61, "b", "8"},  {63, "b", "11"}},
                                 22, 29};

// Few chips, crowned on both sides: blue's crowned 3 on 36 makes a random move.
const Position kCrownedEnd = {
    {{4, "rd", "8"}, {9, "r", "0"}, {24, "r", "4"}, {13, "r", "10"}, {36, "bd", "3"}, {61, "bd", "8"}, {50, "b", "7"}},
    13, 20};

// The worst found: blue's first chip is crowned with a single open square (50), so the draws
// among 64 squares take 64 tries on average.
const Position kCrownedOneSquare = {
    {{57, "bd", "2"}, {59, "b", "5"}, {61, "b", "8"}, {63, "b", "11"}, {43, "r", "1"}, {36, "r", "6"}, {9, "r", "0"}},
    9, 18};

void BM_ReplyStart(benchmark::State& state) { run(state, kStart); }
void BM_ReplyCrowdedMiddleGame(benchmark::State& state) { run(state, kCrowdedMiddle); }
void BM_ReplyCrownedEndGame(benchmark::State& state) { run(state, kCrownedEnd); }
void BM_ReplyCrownedOneOpenSquare(benchmark::State& state) { run(state, kCrownedOneSquare); }

BENCHMARK(BM_ReplyStart)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyCrowdedMiddleGame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyCrownedEndGame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyCrownedOneOpenSquare)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
