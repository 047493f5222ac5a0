/*
 * Checks the main window's layout from ui::pelorns_layout: containers come before their children,
 * no name and index pair repeats, the control arrays are complete, the timers are set as listed,
 * and the board's squares, chips and path markers sit where the game needs them. One layout is
 * built and shared through main_window, and find looks controls up in it by name and array index.
 * The board helpers number squares 1 to 64, eight to a row, starting from square 1.
 */
#include "ui/layouts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using forms::ControlKind;
using forms::ControlSpec;

// The static local is built on the first call and reused by every test, so the pointers that find
// returns stay valid for the whole run.
const forms::Layout& main_window()
{
    static const forms::Layout lay = ui::pelorns_layout();
    return lay;
}

// An index of -1 means a control that is not in an array. The scan returns the first match, or
// nullptr when no control has that name and index.
const ControlSpec* find(const std::string& name, int index = -1)
{
    for (const auto& c : main_window().controls)
        if (c.name == name && c.index == index) return &c;
    return nullptr;
}

// Rows and columns count from zero, and a square is dark when their sum is odd. For example,
// square 1 is row 0, column 0, so it is light; square 2 is row 0, column 1, so it is dark; square
// 9 is row 1, column 0, so it is dark.
bool is_dark(int square)
{
    const int row = (square - 1) / 8, column = (square - 1) % 8;
    return (row + column) % 2 == 1;
}

// These are the kinds held to the tab order test. Frame is not among them here.
bool focusable(ControlKind k)
{
    return k == ControlKind::TextBox || k == ControlKind::ListBox || k == ControlKind::CommandButton ||
           k == ControlKind::OptionButton || k == ControlKind::CheckBox || k == ControlKind::PictureBox;
}

TEST(PelornsLayout, ContainersExistBeforeTheirChildren)
{
    std::map<std::string, ControlKind> seen;
    for (const auto& c : main_window().controls) {
        if (!c.container.empty()) {
            auto it = seen.find(c.container);
            ASSERT_NE(it, seen.end()) << c.name << " comes before its container " << c.container;
            // A menu item must sit under a menu. Any other child needs a container kind, except a
            // timer, which may sit under any control.
            if (c.kind == ControlKind::Menu)
                EXPECT_EQ(it->second, ControlKind::Menu) << c.name;
            else
                EXPECT_TRUE(forms::is_container(it->second) || c.kind == ControlKind::Timer) << c.name;
        }
        // Only controls outside arrays are recorded, and only after their own check, so neither an
        // array element nor the control itself can serve as a container.
        if (c.index < 0) seen.emplace(c.name, c.kind);
    }
}

TEST(PelornsLayout, NoControlTwice)
{
    std::set<std::pair<std::string, int>> keys;
    // The second value of insert is false when the name and index pair is already there.
    for (const auto& c : main_window().controls)
        EXPECT_TRUE(keys.insert({c.name, c.index}).second) << c.name << "(" << c.index << ")";
}

TEST(PelornsLayout, ControlArraysAreComplete)
{
    const struct {
        const char* name;
        // The ranges are inclusive. Chip starts at 0 while imgA starts at 1, so Chip(0) has no
        // square of its own.
        int first, last;
    } arrays[] = {{"imgA", 1, 64}, {"Chip", 0, 64}, {"Coord", 1, 16}, {"cpukain", 0, 3}};
    for (const auto& a : arrays) {
        std::set<int> indexes;
        for (const auto& c : main_window().controls)
            if (c.name == a.name) indexes.insert(c.index);
        std::set<int> expected;
        for (int i = a.first; i <= a.last; ++i) expected.insert(i);
        EXPECT_EQ(indexes, expected) << a.name;
    }
}

TEST(PelornsLayout, TimersAsCreated)
{
    const struct {
        const char* name;
        int interval;
        bool on;
    } timers[] = {
        {"tr", 500, true},        {"tb", 500, true},       {"Timer9", 100, true},   {"Timer3", 10, false},
        {"timer_turn", 1000, false}, {"Timer1", 1000, false}, {"Timer2", 1000, false}, {"Timer5", 1000, false},
        {"Timer8", 100, false},   {"Timer12", 500, false}, {"revcol", 10, false},   {"sell", 500, false},
        {"blink", 0, false},      {"tmove", 10, false},    {"Timer4", 500, false},  {"Timer6", 1, false},
        {"Timer7", 500, false},   {"Timer10", 1000, false}, {"Timer11", 10, false},
    };
    int count = 0;
    for (const auto& c : main_window().controls) count += c.kind == ControlKind::Timer;
    // The total must equal the table's nineteen rows, so no timer exists that the table leaves
    // out.
    EXPECT_EQ(count, 19);
    for (const auto& t : timers) {
        const ControlSpec* c = find(t.name);
        ASSERT_NE(c, nullptr) << t.name;
        EXPECT_EQ(c->kind, ControlKind::Timer) << t.name;
        EXPECT_EQ(c->interval, t.interval) << t.name;
        EXPECT_EQ(c->enabled, t.on) << t.name;
    }
}

TEST(PelornsLayout, PathMarkersAreWideOutlines)
{
    // The colours are indexed by the marker's array index, 0 to 3.
    const std::uint32_t borders[] = {0xFFFFFF, 0xFFFFFF, 0xFFFF00, 0xFFFFFF};
    for (int i = 0; i <= 3; ++i) {
        const ControlSpec* marker = find("cpukain", i);
        ASSERT_NE(marker, nullptr) << i;
        EXPECT_EQ(marker->kind, ControlKind::Shape) << i;
        EXPECT_EQ(marker->border_width, 5) << i;
        EXPECT_EQ(marker->border_color, borders[i]) << i;
        EXPECT_EQ(marker->width, 1005) << i;
        EXPECT_EQ(marker->height, 945) << i;
        EXPECT_FALSE(marker->visible) << i;
    }
}

TEST(PelornsLayout, OperationsAreSymmetricUnderAHalfTurn)
{
    int dark = 0;
    for (int k = 1; k <= 64; ++k) {
        const ControlSpec* sq = find("imgA", k);
        ASSERT_NE(sq, nullptr);
        if (!is_dark(k)) {
            EXPECT_EQ(sq->tag, "blank") << k;
            EXPECT_EQ(sq->tooltip, "") << k;
            continue;
        }
        ++dark;
        // The square a half turn lands on is 65 - k. For example, square 2 pairs with 63 and
        // square 57 pairs with 8. Both squares of a pair must carry the same tag, and the picture
        // name is built from that tag.
        EXPECT_EQ(sq->tag, find("imgA", 65 - k)->tag) << k;
        EXPECT_EQ(sq->picture, "tile-" + sq->tag) << k;
    }
    EXPECT_EQ(dark, 32);
    // The tooltip gives the row and column counted from zero, followed by the operation's name.
    EXPECT_EQ(find("imgA", 2)->tooltip, "(0,1) Add");
    EXPECT_EQ(find("imgA", 57)->tooltip, "(7,0) Multiply");
}

TEST(PelornsLayout, ChipsOfDarkSquaresLieOnTheirSquares)
{
    for (int k = 1; k <= 64; ++k) {
        if (!is_dark(k)) continue;
        const ControlSpec* chip = find("Chip", k);
        const ControlSpec* sq = find("imgA", k);
        // A dark square's chip has no container and its rectangle lies wholly inside the square's
        // rectangle.
        EXPECT_EQ(chip->container, "") << k;
        EXPECT_GE(chip->left, sq->left) << k;
        EXPECT_GE(chip->top, sq->top) << k;
        EXPECT_LE(chip->left + chip->width, sq->left + sq->width) << k;
        EXPECT_LE(chip->top + chip->height, sq->top + sq->height) << k;
    }
}

TEST(PelornsLayout, ParkedChipsAreInsidePicture3)
{
    const ControlSpec* box = find("Picture3");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->visible);
    for (int k = 0; k <= 64; ++k) {
        // Chip(0) and the chips of light squares are parked in the hidden Picture3. Their
        // coordinates are relative to the box, so they must fit between 0 and its width and
        // height.
        if (k > 0 && is_dark(k)) continue;
        const ControlSpec* chip = find("Chip", k);
        EXPECT_EQ(chip->container, "Picture3") << k;
        EXPECT_GE(chip->left, 0) << k;
        EXPECT_GE(chip->top, 0) << k;
        EXPECT_LE(chip->left + chip->width, box->width) << k;
        EXPECT_LE(chip->top + chip->height, box->height) << k;
    }
}

TEST(PelornsLayout, Text6IsFirstInTabOrder)
{
    const ControlSpec* first = find("Text6");
    ASSERT_NE(first, nullptr);
    std::set<int> used;
    for (const auto& c : main_window().controls) {
        if (!focusable(c.kind)) continue;
        // Every focusable control needs its own tab index.
        EXPECT_TRUE(used.insert(c.tab_index).second) << c.name << " shares tab index " << c.tab_index;
        // Addresses are compared because find returns a pointer into the same shared vector.
        if (&c != first) {
            EXPECT_GT(c.tab_index, first->tab_index) << c.name;
        }
    }
}

}  // namespace
