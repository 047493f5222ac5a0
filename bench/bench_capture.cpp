// The cost of one capture search, as a chip click pays it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "forms/headless/headless_runtime.h"
#include "forms/value.h"
#include "game/program.h"
#include "tests/support/loaded_game.h"

namespace {

using Chips = std::vector<std::pair<int, const char*>>;

class Board : testing_support::LoadedGame {
public:
    explicit Board(const Chips& chips)
    {
        for (int sq = 1; sq <= 64; ++sq) prog.Pelorns.Chip(sq).set_visible(false);
        int number = 0;
        for (const auto& [square, kind] : chips) {
            auto& chip = prog.Pelorns.Chip(square);
            chip.set_caption(std::to_string(number++ % 12 + 1));
            chip.set_tag(kind);
            chip.set_visible(true);
        }
        prog.Pelorns.ctl("Label3").set_back_color(0xFFFFFF);
    }

    std::int16_t search()
    {
        std::int16_t turn = forms::kTrue;
        return prog.Capture.find_captures(turn);
    }
};

Chips start_position()
{
    Chips chips;
    for (int sq = 1; sq <= 64; ++sq) {
        const bool dark = ((sq - 1) / 8 + (sq - 1) % 8) % 2 == 1;
        if (dark && sq <= 24) chips.emplace_back(sq, "r");
        if (dark && sq >= 41) chips.emplace_back(sq, "b");
    }
    return chips;
}

// Both sides mixed in the middle, a crowned chip on each side.
const Chips kMiddleGame = {{11, "r"}, {13, "r"}, {18, "r"}, {20, "r"}, {22, "r"},  {27, "r"},
                           {29, "rd"}, {31, "r"}, {34, "b"}, {36, "b"}, {38, "b"}, {40, "b"},
                           {43, "b"}, {45, "b"}, {47, "bd"}, {52, "b"}};

// Twelve crowned red chips among five blue ones: over five hundred blocked pairs.
const Chips kCrownedCrowd = {{2, "rd"},  {4, "rd"},  {6, "rd"},  {13, "b"},  {15, "rd"}, {18, "rd"},
                             {20, "b"},  {25, "rd"}, {31, "rd"}, {34, "b"},  {36, "b"},  {40, "rd"},
                             {41, "rd"}, {47, "b"},  {52, "b"},  {56, "rd"}, {61, "rd"}};

// One crowned chip with the most jump records found: long landing runs from many squares.
const Chips kCrownedRecords = {{8, "rd"}, {11, "b"}, {13, "b"}, {36, "b"}, {47, "b"}, {52, "b"}};

void run(benchmark::State& state, const Chips& chips)
{
    Board board(chips);
    for (auto _ : state) benchmark::DoNotOptimize(board.search());
}

void BM_FindCapturesStart(benchmark::State& state) { run(state, start_position()); }
void BM_FindCapturesMiddleGame(benchmark::State& state) { run(state, kMiddleGame); }
void BM_FindCapturesCrownedCrowd(benchmark::State& state) { run(state, kCrownedCrowd); }
void BM_FindCapturesCrownedRecords(benchmark::State& state) { run(state, kCrownedRecords); }

BENCHMARK(BM_FindCapturesStart);
BENCHMARK(BM_FindCapturesMiddleGame);
BENCHMARK(BM_FindCapturesCrownedCrowd);
BENCHMARK(BM_FindCapturesCrownedRecords);

}  // namespace
