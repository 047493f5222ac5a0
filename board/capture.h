// The compulsory-capture search: every jump sequence of the side to move, the longest kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/registry.h"

namespace forms {
class Control;
}

namespace pelorn {

class Program;

class CaptureModule {
public:
    explicit CaptureModule(Program& program) : prog(program) {}

    // True (-1) when the side has at least one jump; publishes the kept sequences.
    std::int16_t find_captures(std::int16_t& turn);
    void list_side_chips(std::int16_t& turn);
    // How many captures are open from a landing square to the chip under search.
    std::uint8_t count_captures(std::int16_t square);

    void register_names(forms::Registry& r);

    // Module state: lives from start-up to exit.
    std::int16_t Directions[5] = {};
    std::uint8_t SideChips[201] = {};
    std::uint8_t SideChipCount = 0;
    // Indexed by record number; grows with the records, so a chip never runs out of room.
    std::vector<std::int16_t> SearchSquares = std::vector<std::int16_t>(201);
    // The blocked pairs grow as needed: crowded crowned positions make hundreds of them, and a
    // full table would drop a compulsory capture.
    std::vector<std::uint8_t> BlockedTo = std::vector<std::uint8_t>(101);
    std::vector<std::uint8_t> BlockedFrom = std::vector<std::uint8_t>(101);
    std::int32_t BlockedCount = 0;
    std::string JumpList[101];
    std::string PathList[101];
    std::uint8_t CaptureCount = 0;

    // Data of the last search, fresh at the start of each one.
    // Jump records by chip slot and record number: from JumpFrom over JumpOver onto JumpTo.
    std::vector<std::vector<std::uint8_t>> JumpFrom;
    std::vector<std::vector<std::uint8_t>> JumpOver;
    std::vector<std::vector<std::uint8_t>> JumpTo;
    // Per capturing chip, in square order: its last record number and its slot.
    std::vector<std::int16_t> ChipLastJump;
    std::vector<std::int16_t> ChipSlot;
    // Stored sequences by slot and store number: ",S,a,b" and ",x,y*2".
    std::vector<std::vector<std::string>> SeqSquares;
    std::vector<std::vector<std::string>> SeqCaptured;
    // The jump last backed out of: to, over, from; "" is cleared and matches nothing.
    std::string SkipJump[3];
    std::string CrownedJumps[101];
    std::string CrownedPaths[101];

    Program& prog;

private:
    // The board as the search sees it: the controls, looked up once per search.
    void bind_board();
    bool on_board_dark(int square) const;
    bool occupied(int square) const;
    const std::string& tag_at(int square) const;
    bool is_red(int square) const;
    bool is_blue(int square) const;
    bool is_side(int square) const;

    void record_chip_jumps(int slot);
    void tag_pass();
    void crowned_walk(int f, int d);
    void add_record(int f, int over, int to);
    void add_blocked_pair(int from, int to);
    std::uint8_t count_open_captures(int q);

    void build_sequences();
    void extend_path(int slot, int last);
    void back_up_step(int slot, bool repeated);
    void select_sequences();
    void publish(int i);

    forms::Control* chip_[65] = {};
    forms::Control* img_[65] = {};
    forms::Control* label10_ = nullptr;
    bool dark_[65] = {};
    bool red_turn_ = false;
    // The start square of the chip under search, its slot and its number of records.
    int start_square_ = 0;
    int slot_ = 0;
    int records_ = 0;
    bool tagged_ = false;
    std::int16_t found_ = 0;

    // The working path of the sequence building, and its back-up point.
    std::vector<int> path_squares_;
    std::vector<int> path_captured_;
    std::vector<int> backup_squares_;
    std::vector<int> backup_captured_;
    int store_counter_ = 0;
};

}  // namespace pelorn
