/*
 * Finds every capture the side to move can make and keeps the longest ones to show. find_captures
 * lists the side's chips, then gives each chip that has a jump a slot of records (from, over, to),
 * found level by level outward from its square; crowned chips also walk whole diagonals and note
 * blocked pairs. build_sequences chains each slot's records into paths, storing each new path and
 * backing up one jump at a time, with SkipJump steering the next try. select_sequences keeps the
 * stores that capture the most, prefers crowned chips, and writes them to JumpList, PathList and
 * the form. bind_board must run before any board read; list_side_chips and count_captures call it.
 */
#include "board/capture.h"

#include <algorithm>
#include <functional>

#include "forms/control.h"
#include "forms/convert.h"
#include "forms/errors.h"
#include "forms/value.h"
#include "game/program.h"

namespace pelorn {

namespace {

// The back colour of Label3 or Label4 that marks the side to move in publish.
constexpr std::uint32_t kWhite = 0xFFFFFF;
// Every directions list ends with 0; the four before it are tried in this order.
constexpr std::int16_t kDirections[5] = {9, -9, 7, -7, 0};
// Restarts per chip in build_sequences; restart r looks at record r, so only the first nine
// records can reset the path to the start square.
constexpr int kRestarts = 9;
// Passes of extend_path; each pass scans the records in order, so a jump listed before the one it
// continues from waits for the next pass.
constexpr int kPasses = 5;
// Once the back-up steps of a search exceed this, no restart builds anything more.
constexpr int kStoreLimit = 83;
// Only the first store numbers of each chip take part in the selection.
constexpr int kSelectedStores = 21;
// Capacity of JumpList and PathList as select_sequences fills them; a 102nd longest sequence
// raises a subscript error.
constexpr int kListSize = 101;

// ",a,b,c": the form of the stored square and captured lists.
std::string comma_list(const std::vector<int>& items)
{
    std::string text;
    // For {4, 22, 40} this gives ",4,22,40"; an empty list gives an empty string.
    for (int v : items) text += "," + std::to_string(v);
    return text;
}

// The count of a stored captured list ",x,y*2".
int stored_count(const std::string& captured)
{
    // For ",13,31*2" the text after the "*" is "2", so the count is 2.
    return forms::Value(captured.substr(captured.find('*') + 1)).to_int16();
}

// A stored list without its leading "," (and without the "*" part), with a "," after each number.
std::string published(const std::string& stored)
{
    // For ",13,31*2" this gives "13,31,"; a squares list has no "*", so find returns npos, npos -
    // 1 keeps the whole rest, and ",4,22,40" gives "4,22,40,".
    return stored.substr(1, stored.find('*') - 1) + ",";
}

// The number before the first "," of a published list.
int first_square(const std::string& list)
{
    // For "4,22,40," this is 4, the square the sequence starts from.
    return forms::Value(list.substr(0, list.find(','))).to_int16();
}

// Exposes a vector to the registry as an indexed variable whose getter and setter share one bounds
// check.
template <class T>
void register_vector(forms::Registry& r, std::string name, std::vector<T>& v)
{
    auto at = [&v](int i) -> T& {
        // Raises the form's subscript error instead of growing the vector, so the name reaches
        // only elements the search already made.
        if (i < 0 || i >= static_cast<int>(v.size())) forms::raise(forms::kSubscriptOutOfRange);
        return v[static_cast<std::size_t>(i)];
    };
    r.add_variable(std::move(name),
                   forms::Variable{[at](int i) { return forms::Value(at(i)); },
                                   [at](int i, const forms::Value& x) { at(i) = forms::argument_as<T>(x); }, true,
                                   false});
}

}  // namespace

// ---- The board as the search sees it ------------------------------------------------------

void CaptureModule::bind_board()
{
    auto& w = prog.Pelorns;
    for (int i = 0; i <= 64; ++i) chip_[i] = &w.Chip(i);
    for (int i = 1; i <= 64; ++i) {
        img_[i] = &w.imgA(i);
        // A square is playable when its picture's tag is not "blank"; on_board_dark and every scan
        // below rely on this.
        dark_[i] = img_[i]->tag() != "blank";
    }
    label10_ = &w.ctl("Label10");
}

// Squares outside 1 to 64 count as off the board; occupied and tag_at make no such check and need
// a square in range.
bool CaptureModule::on_board_dark(int square) const { return square >= 1 && square <= 64 && dark_[square]; }
// A shown chip is what makes a square occupied; a tag alone does not, because tag_pass writes tags
// on empty squares.
bool CaptureModule::occupied(int square) const { return chip_[square]->visible(); }
const std::string& CaptureModule::tag_at(int square) const { return chip_[square]->tag(); }

// Reads the tag whether or not a chip is shown, so callers pair it with occupied.
bool CaptureModule::is_red(int square) const
{
    const std::string& t = tag_at(square);
    return t == "r" || t == "rd";
}

bool CaptureModule::is_blue(int square) const
{
    const std::string& t = tag_at(square);
    return t == "b" || t == "bd";
}

// Answers for the side of the current search, because find_captures sets red_turn_ before any chip
// is searched.
bool CaptureModule::is_side(int square) const { return red_turn_ ? is_red(square) : is_blue(square); }

// ---- Jump records --------------------------------------------------------------------------

void CaptureModule::list_side_chips(std::int16_t& turn)
{
    bind_board();
    // Clears all 101 entries, so a shorter list than the last one leaves no stale squares.
    std::fill(SideChips, SideChips + 101, std::uint8_t{0});
    SideChipCount = 0;
    // Squares 1 and 64 are never listed.
    for (int sq = 2; sq <= 63; ++sq) {
        if (!dark_[sq] || !occupied(sq)) continue;
        const std::string& t = tag_at(sq);
        if ((turn != 0 && (t == "rd" || t == "r")) || (turn == 0 && (t == "bd" || t == "b")))
            SideChips[SideChipCount++] = static_cast<std::uint8_t>(sq);
    }
}

// Returns kTrue when any chip has a jump record, else kFalse; any nonzero turn means red. Every
// table the last search filled is emptied first.
std::int16_t CaptureModule::find_captures(std::int16_t& turn)
{
    found_ = forms::kFalse;
    JumpFrom.clear();
    JumpOver.clear();
    JumpTo.clear();
    ChipLastJump.clear();
    ChipSlot.clear();
    SeqSquares.clear();
    SeqCaptured.clear();
    for (auto& s : SkipJump) s.clear();
    std::fill(std::begin(CrownedJumps), std::end(CrownedJumps), std::string());
    std::fill(std::begin(CrownedPaths), std::end(CrownedPaths), std::string());

    list_side_chips(turn);
    // Set before the chip loop because crowned_walk reads it through is_side.
    red_turn_ = turn != 0;
    // Only the head of the table is cleared; readers stop at BlockedCount.
    std::fill(BlockedTo.begin(), BlockedTo.begin() + 26, std::uint8_t{0});
    BlockedCount = 0;
    // Each search starts from the four fixed directions, whatever the registered array held.
    std::copy(std::begin(kDirections), std::end(kDirections), Directions);

    // A chip without records leaves its slot to the next chip.
    int slot = 0;
    for (int c = 0; c < SideChipCount; ++c) {
        start_square_ = SideChips[c];
        slot_ = slot;
        record_chip_jumps(slot);
        if (records_ > 0) {
            // For a chip with three records this stores 2, the index of its last record, beside
            // its slot.
            ChipLastJump.push_back(static_cast<std::int16_t>(records_ - 1));
            ChipSlot.push_back(static_cast<std::int16_t>(slot));
            ++slot;
        }
    }

    // With no record there is nothing to chain, yet select_sequences still runs to clear the lists
    // and the pending path.
    if (found_ != 0) build_sequences();
    select_sequences();
    return found_;
}

void CaptureModule::record_chip_jumps(int slot)
{
    // Slots grow by one per chip with records, so this adds at most the one new slot.
    if (static_cast<int>(JumpFrom.size()) <= slot) {
        JumpFrom.resize(static_cast<std::size_t>(slot) + 1);
        JumpOver.resize(static_cast<std::size_t>(slot) + 1);
        JumpTo.resize(static_cast<std::size_t>(slot) + 1);
    }
    records_ = 0;
    tagged_ = false;
    const int start = start_square_;
    // Breadth first: the frontier is the start square, then the landings of the level before.
    SearchSquares[0] = static_cast<std::int16_t>(start);
    int first = 0, last = 0;
    for (;;) {
        const int level_start = records_;
        for (int i = first; i <= last; ++i) {
            const int f = SearchSquares[static_cast<std::size_t>(i)];
            for (int k = 0; Directions[k] != 0; ++k) {
                const int d = Directions[k];
                const int nbr = f + d;
                if (!on_board_dark(nbr) || !on_board_dark(nbr + d) || f == 0) continue;
                // Gives every landing square the kind of the chip under search, which the tests
                // below read from the square the jump starts on. The search moves nothing, so a
                // second pass for the same chip would write the same kinds to the same cells.
                if (!tagged_) tag_pass();
                const std::string kind = tag_at(f);
                // A plain chip takes a neighbouring opposite plain-kind check with an empty square
                // behind, or with its own start square behind, which it leaves when it moves.
                if (occupied(nbr) && ((is_red(nbr) && kind == "b") || (is_blue(nbr) && kind == "r")) &&
                    (!occupied(nbr + d) || nbr + d == start))
                    add_record(f, nbr, nbr + d);
                // Crowned kinds also walk the whole diagonal from f.
                if (kind == "bd" || kind == "rd") crowned_walk(f, d);
            }
        }
        // A level that adds no record ends the search for this chip.
        if (records_ == level_start) return;
        bool open = false;
        // The next level runs only if some new landing has a capture by count_open_captures.
        for (int r = level_start; r < records_ && !open; ++r)
            open = count_open_captures(JumpTo[slot][static_cast<std::size_t>(r)]) > 0;
        if (!open) return;
        // SearchSquares mirrors record indices: if level two made records 3 to 5, the next
        // frontier is SearchSquares[3..5].
        if (static_cast<int>(SearchSquares.size()) < records_) SearchSquares.resize(static_cast<std::size_t>(records_));
        for (int r = level_start; r < records_; ++r)
            SearchSquares[static_cast<std::size_t>(r)] = JumpTo[slot][static_cast<std::size_t>(r)];
        first = level_start;
        last = records_ - 1;
    }
}

void CaptureModule::tag_pass()
{
    const std::string kind = tag_at(start_square_);
    for (int sq = 2; sq <= 63; ++sq)
        if (dark_[sq] && !occupied(sq)) chip_[sq]->set_tag(kind);
    tagged_ = true;
}

// Steps up to six squares from f along d, recording every capture of the first opposite chip met,
// or noting blocked pairs on meeting an own chip or two chips in a row.
void CaptureModule::crowned_walk(int f, int d)
{
    const int start = start_square_;
    const std::string kind = tag_at(f);
    int pos = f + d;
    for (int k = 0; k <= 5;) {
        // pos does not move here, so once the walk leaves the board or the next square is not
        // dark, the remaining steps only count down.
        if (pos < 1 || pos > 64 || !on_board_dark(pos + d)) {
            ++k;
            continue;
        }
        // For f 4 and d 9 with an own chip on 13, this notes 4 with each dark square among 22, 31,
        // 40, 49 and 58, then ends the walk.
        if (occupied(pos) && (is_side(pos) || occupied(pos + d))) {
            for (int b = pos + d; b >= 1 && b <= 64; b += d)
                if (dark_[b]) add_blocked_pair(f, b);
            return;
        }
        // An opposite chip is captured when the square behind is empty, or is the start square and
        // the start chip's kind differs from it.
        if (occupied(pos) && (!occupied(pos + d) || (pos + d == start && tag_at(pos) != tag_at(start))) &&
            ((is_red(pos) && kind == "bd") || (is_blue(pos) && kind == "rd"))) {
            // Each dark landing up to six beyond the taken chip is a record; the first occupied
            // one other than the start ends the walk.
            for (int j = 1; j <= 6; ++j) {
                const int cap = pos + j * d;
                if (cap < 1 || cap > 64 || !dark_[cap]) continue;
                if (occupied(cap) && cap != start) return;
                add_record(f, pos, cap);
            }
        }
        pos += d;
        ++k;
    }
}

void CaptureModule::add_record(int f, int over, int to)
{
    // Appends to the slot of the chip under search, set by find_captures before record_chip_jumps.
    auto& from_table = JumpFrom[static_cast<std::size_t>(slot_)];
    auto& over_table = JumpOver[static_cast<std::size_t>(slot_)];
    auto& to_table = JumpTo[static_cast<std::size_t>(slot_)];
    // A triple already in this chip's records is skipped, so a jump reached again from another
    // frontier square adds nothing.
    for (int r = 0; r < records_; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (from_table[i] == f && over_table[i] == over && to_table[i] == to) return;
    }
    from_table.push_back(static_cast<std::uint8_t>(f));
    over_table.push_back(static_cast<std::uint8_t>(over));
    to_table.push_back(static_cast<std::uint8_t>(to));
    found_ = forms::kTrue;
    ++records_;
}

void CaptureModule::add_blocked_pair(int from, int to)
{
    const auto i = static_cast<std::size_t>(BlockedCount);
    // Both tables grow together by one when the count reaches their size.
    if (i >= BlockedTo.size()) {
        BlockedTo.resize(i + 1);
        BlockedFrom.resize(i + 1);
    }
    BlockedFrom[i] = static_cast<std::uint8_t>(from);
    BlockedTo[i] = static_cast<std::uint8_t>(to);
    ++BlockedCount;
}

std::uint8_t CaptureModule::count_captures(std::int16_t square)
{
    // Entry for the driver: checks the square, binds the board, then counts with start_square_ as
    // the last search left it.
    if (square < 1 || square > 64) forms::raise(forms::kSubscriptOutOfRange);
    bind_board();
    return count_open_captures(square);
}

std::uint8_t CaptureModule::count_open_captures(int q)
{
    const int start = start_square_;
    const std::string kind = tag_at(q);
    // On an empty landing the kind is the one tag_pass wrote, so it is the jumping chip's kind.
    const bool crowned = kind == "bd" || kind == "rd";
    int count = 0;
    // At most 4 × (1 + 6 × 6) = 148 per call, so the uint8_t result holds it.
    for (int k = 0; k < 4; ++k) {
        const int d = Directions[k];
        const int pos = q + d;
        if (d != 0 && on_board_dark(pos) && on_board_dark(pos + d)) {
            if (occupied(pos) && ((is_red(pos) && kind == "b") || (is_blue(pos) && kind == "r")) && !occupied(pos + d))
                ++count;
            // Knows no block rule: at worst the search looks one level further and finds nothing.
            if (crowned) {
                int p = q + d;
                for (int m = 0; m < 6; ++m, p += d) {
                    if (!on_board_dark(p) || !on_board_dark(p + d) || !occupied(p)) continue;
                    // A chip may jump the piece before its own start square; then every dark
                    // landing counts, occupied or not.
                    const bool behind_is_start = p + d == start;
                    if (occupied(p + d) && !behind_is_start) continue;
                    if (!((is_red(p) && kind == "bd") || (is_blue(p) && kind == "rd"))) continue;
                    for (int j = 1; j <= 6; ++j) {
                        const int cap = p + j * d;
                        if (on_board_dark(cap) && (behind_is_start || !occupied(cap))) ++count;
                    }
                }
            }
        }
        // Label10 shows q's tooltip; it is rewritten once per direction with the same text.
        label10_->set_caption(img_[q]->tooltip());
    }
    return static_cast<std::uint8_t>(count);
}

// ---- Sequences ---------------------------------------------------------------------------

void CaptureModule::build_sequences()
{
    // path_* hold the current path, backup_* the path just after the last drop, and store_counter_
    // counts drops across all chips of this search.
    path_squares_.clear();
    path_captured_.clear();
    backup_squares_.clear();
    backup_captured_.clear();
    store_counter_ = 0;
    // Parallel per slot: SeqSquares[s][t] and SeqCaptured[s][t] describe the same stored path.
    SeqSquares.assign(JumpFrom.size(), {});
    SeqCaptured.assign(JumpFrom.size(), {});

    for (std::size_t c = 0; c < ChipSlot.size(); ++c) {
        const int slot = ChipSlot[c];
        const int last = ChipLastJump[c];
        const auto& from = JumpFrom[static_cast<std::size_t>(slot)];
        // A slot's first record starts on the chip's square, because the first level searches only
        // from there.
        const int start = from[0];
        SkipJump[0].clear();
        SkipJump[1].clear();
        for (int r = 0; r < kRestarts; ++r) {
            // Records past the last hold 0, which is never a start square.
            const int from_r = r <= last ? from[static_cast<std::size_t>(r)] : 0;
            // Restart r resets the path only when record r starts on the chip's square.
            if (from_r == start) path_squares_.assign(1, start);
            bool repeated = false;
            for (;;) {
                if (!repeated && store_counter_ > kStoreLimit) break;
                extend_path(slot, last);
                repeated = false;
                const std::string squares = comma_list(path_squares_);
                const std::string captured = comma_list(path_captured_);
                const auto& stored_squares = SeqSquares[static_cast<std::size_t>(slot)];
                const auto& stored_captured = SeqCaptured[static_cast<std::size_t>(slot)];
                // A path is repeated when its squares and its captured list, without the "*n"
                // count, both equal a store; it then returns to the backup so the next drop works
                // from there.
                for (std::size_t t = 0; t < stored_squares.size() && !repeated; ++t)
                    repeated = stored_squares[t] == squares &&
                               stored_captured[t].substr(0, stored_captured[t].find('*')) == captured;
                if (repeated) {
                    path_squares_ = backup_squares_;
                    path_captured_ = backup_captured_;
                }
                // Nothing left to drop: this restart ends.
                if (path_captured_.empty()) break;
                back_up_step(slot, repeated);
                // A drop that empties the captured list ends the restart; a repeated path may
                // still continue from its backup.
                if (!repeated && path_captured_.empty()) break;
            }
        }
    }
}

void CaptureModule::extend_path(int slot, int last)
{
    const auto s = static_cast<std::size_t>(slot);
    // Appends every record that starts where the path ends and takes a chip not yet taken.
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int r = 0; r <= last; ++r) {
            const auto i = static_cast<std::size_t>(r);
            const int from = JumpFrom[s][i], over = JumpOver[s][i], to = JumpTo[s][i];
            // After a back-up, records are passed over until the dropped jump itself, which is
            // skipped too; only records after it may extend the path in that pass.
            if (!SkipJump[0].empty() && SkipJump[0] == std::to_string(to) && SkipJump[1] == std::to_string(over) &&
                SkipJump[2] == std::to_string(from)) {
                SkipJump[0].clear();
                SkipJump[1].clear();
                continue;
            }
            if (!SkipJump[0].empty()) continue;
            // With 4 over 13 to 22, 22 over 31 to 40 and 22 over 29 to 36, the path [4] grows to
            // [4, 22, 40]; after 40 is dropped the skip passes the first two records and adds 36,
            // giving [4, 22, 36].
            if (from == path_squares_.back() &&
                std::find(path_captured_.begin(), path_captured_.end(), over) == path_captured_.end()) {
                path_captured_.push_back(over);
                path_squares_.push_back(to);
            }
        }
    }
}

void CaptureModule::back_up_step(int slot, bool repeated)
{
    const auto s = static_cast<std::size_t>(slot);
    if (!repeated) {
        SeqSquares[s].push_back(comma_list(path_squares_));
        // Stores e.g. ",4,22,40" with ",13,31*2"; the count after "*" is what select_sequences
        // ranks by.
        SeqCaptured[s].push_back(comma_list(path_captured_) + "*" + std::to_string(path_captured_.size()));
    }
    const int dropped_to = path_squares_.back();
    const int dropped_over = path_captured_.back();
    path_squares_.pop_back();
    path_captured_.pop_back();
    // The backup is the path after the drop; a repeated path returns to it.
    backup_squares_ = path_squares_;
    backup_captured_ = path_captured_;
    SkipJump[0] = std::to_string(dropped_to);
    SkipJump[1] = std::to_string(dropped_over);
    // The square the dropped jump started from; publish also reads it.
    SkipJump[2] = std::to_string(path_squares_.back());
    ++store_counter_;
}

// ---- Selection -----------------------------------------------------------------------------

void CaptureModule::select_sequences()
{
    auto& w = prog.Pelorns;
    // Only entries 0 to 6 are cleared; every entry up to CaptureCount is written below before it
    // is read.
    for (int i = 0; i <= 6; ++i) PathList[i].clear();
    w.ctl("List1").clear();

    const bool stored = std::any_of(SeqSquares.begin(), SeqSquares.end(), [](const auto& s) { return !s.empty(); });
    if (!stored) {
        // No capture: the pending path of an earlier search must not outlive it.
        w.ctl("Label12").set_caption("");
        return;
    }

    auto selected = [this](std::size_t slot) {
        return std::min(SeqCaptured[slot].size(), static_cast<std::size_t>(kSelectedStores));
    };
    // For stores ",13,31*2" and ",13*1" the longest count is 2 and only the first is listed.
    int longest = 0;
    for (std::int16_t slot : ChipSlot) {
        const auto s = static_cast<std::size_t>(slot);
        for (std::size_t t = 0; t < selected(s); ++t) longest = std::max(longest, stored_count(SeqCaptured[s][t]));
    }

    int i = 0;
    for (std::int16_t slot : ChipSlot) {
        const auto s = static_cast<std::size_t>(slot);
        for (std::size_t t = 0; t < selected(s); ++t) {
            if (stored_count(SeqCaptured[s][t]) != longest) continue;
            if (i >= kListSize) forms::raise(forms::kSubscriptOutOfRange);
            PathList[i] = published(SeqCaptured[s][t]);
            JumpList[i] = published(SeqSquares[s][t]);
            publish(i);
            ++i;
        }
    }
    // The index of the last entry, not the number: three listed sequences give 2.
    CaptureCount = static_cast<std::uint8_t>(i - 1);

    // When a crowned chip can make a longest sequence, only crowned chips' sequences stay.
    int copies = 0;
    for (int x = 0; x <= CaptureCount; ++x) {
        // The chip on each entry's first square tells crowned from plain.
        const std::string& kind = w.Chip(first_square(JumpList[x])).tag();
        if (kind != "rd" && kind != "bd") continue;
        CrownedJumps[copies] = JumpList[x];
        CrownedPaths[copies] = PathList[x];
        ++copies;
        // List1 is cleared for each crowned entry; the loop below publishes the crowned ones
        // again.
        w.ctl("List1").clear();
    }
    // With no crowned entry this does nothing and the full list stays; otherwise the list shrinks
    // to the crowned entries and CaptureCount to their count less one.
    for (int y = 0; y < copies; ++y) {
        JumpList[y] = CrownedJumps[y];
        PathList[y] = CrownedPaths[y];
        publish(y);
        CaptureCount = static_cast<std::uint8_t>(y);
    }
}

void CaptureModule::publish(int i)
{
    auto& w = prog.Pelorns;
    // Label7 shows the tooltip of the square the last dropped jump started from, not of entry i.
    w.ctl("Label7").set_caption(w.imgA(forms::Value(SkipJump[2]).to_int16()).tooltip());
    auto& list = w.ctl("List1");
    // Each entry adds two List1 lines; Label11 and Label12 keep only the last entry published.
    list.add_item("Jump  " + JumpList[i]);
    list.add_item("Path  " + PathList[i]);
    w.ctl("Label11").set_caption(JumpList[i]);
    // Only the side marked to move shows its path.
    if (w.ctl("Label4").back_color() == kWhite) w.ctl("Label12").set_caption(forms::replace_all(JumpList[i], ",", " "));
    // For "4,22,40," the caption reads "4 22 40 ".
    if (w.ctl("Label3").back_color() == kWhite) w.ctl("Label12").set_caption(forms::replace_all(JumpList[i], ",", " "));
}

// ---- Names for the driver ------------------------------------------------------------------

void CaptureModule::register_names(forms::Registry& r)
{
    r.procedure("Capture.find_captures", std::function<bool(std::int16_t)>([this](std::int16_t turn) {
                    // The driver gets a bool: any nonzero found_ counts as found.
                    return find_captures(turn) != 0;
                }));
    r.procedure("Capture.list_side_chips",
                std::function<void(std::int16_t)>([this](std::int16_t turn) { list_side_chips(turn); }));
    r.procedure("Capture.count_captures",
                std::function<int(std::int16_t)>([this](std::int16_t square) { return count_captures(square); }));
    // Each name is bound to this module's member, so the driver sees the tables as the last search
    // left them.
    r.array("Capture.Directions", Directions);
    r.array("Capture.SideChips", SideChips);
    r.variable("Capture.SideChipCount", SideChipCount);
    // Vectors go through register_vector, so indexing past their current size raises a subscript
    // error.
    register_vector(r, "Capture.SearchSquares", SearchSquares);
    register_vector(r, "Capture.BlockedTo", BlockedTo);
    register_vector(r, "Capture.BlockedFrom", BlockedFrom);
    r.variable("Capture.BlockedCount", BlockedCount);
    r.array("Capture.JumpList", JumpList);
    r.array("Capture.PathList", PathList);
    r.variable("Capture.CaptureCount", CaptureCount);
    register_vector(r, "Capture.ChipLastJump", ChipLastJump);
    register_vector(r, "Capture.ChipSlot", ChipSlot);
    r.array("Capture.SkipJump", SkipJump);
    r.array("Capture.CrownedJumps", CrownedJumps);
    r.array("Capture.CrownedPaths", CrownedPaths);
}

}  // namespace pelorn
