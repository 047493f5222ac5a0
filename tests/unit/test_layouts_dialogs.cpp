/*
 * Checks the layouts of the four dialog windows listed in kWindows, each built by its own ui
 * factory: captions and sizes, the order of containers, unique names, complete control arrays,
 * every timer, the tab order, and the setup dialog's starting state. Each test builds a fresh
 * Layout by value, through layout_of or the factory itself, and looks controls up with find. A
 * pointer from find is valid only while the Layout it came from is alive, which is why results are
 * first held in a local.
 */
#include "ui/layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using forms::ControlKind;
using forms::ControlSpec;
using forms::Layout;

// This pairs a window's name with the factory that returns its layout by value.
struct Window {
    const char* name;
    Layout (*make)();
};

const Window kWindows[] = {
    {"frmLevel", ui::frmlevel_layout},
    {"computes", ui::computes_layout},
    {"SPLASH", ui::splash_layout},
    {"Pause", ui::pause_layout},
};

// An unknown name records a failure that does not stop the test and returns an empty Layout. The
// caller's lookups then give nullptr, and its loops see no controls.
Layout layout_of(const std::string& window)
{
    for (const auto& w : kWindows)
        if (window == w.name) return w.make();
    ADD_FAILURE() << "no window " << window;
    return {};
}

// The pointer points into lay, so lay must outlive every use of the result.
const ControlSpec* find(const Layout& lay, const std::string& name, int index = -1)
{
    for (const auto& c : lay.controls)
        if (c.name == name && c.index == index) return &c;
    return nullptr;
}

// Unlike the main window's test, a Frame counts as a tab stop here.
bool takes_tab_index(ControlKind k)
{
    return k == ControlKind::TextBox || k == ControlKind::ListBox || k == ControlKind::CommandButton ||
           k == ControlKind::OptionButton || k == ControlKind::CheckBox || k == ControlKind::PictureBox ||
           k == ControlKind::Frame;
}

TEST(DialogLayouts, WindowsAsLaidOut)
{
    const struct {
        const char* window;
        const char* caption;
        int width, height;
        std::uint32_t back;
        const char* picture;
    } cases[] = {
        {"frmLevel", "Level", 5100, 3615, 0xFFFFC0, ""},
        {"computes", "Compute", 3465, 2220, 0xFF0000, ""},
        {"SPLASH", "Form1", 6510, 4290, 0xFFFFFF, "splash"},
        {"Pause", "Form1", 3150, 690, 0x404040, ""},
    };
    for (const auto& c : cases) {
        const Layout lay = layout_of(c.window);
        EXPECT_EQ(lay.caption, c.caption) << c.window;
        EXPECT_EQ(lay.width, c.width) << c.window;
        EXPECT_EQ(lay.height, c.height) << c.window;
        EXPECT_EQ(lay.back_color, c.back) << c.window;
        EXPECT_EQ(lay.picture, c.picture) << c.window;
    }
}

TEST(DialogLayouts, ContainersExistBeforeTheirChildren)
{
    for (const auto& w : kWindows) {
        const Layout lay = w.make();
        std::set<std::string> containers_so_far;
        for (const auto& c : lay.controls) {
            if (!c.container.empty()) {
                // The check runs before the control itself is recorded, so a control that names
                // itself as its container fails.
                EXPECT_TRUE(containers_so_far.count(c.container)) << w.name << ": " << c.name << " in " << c.container;
            }
            // Only container kinds outside arrays are recorded, so an array element's name never
            // qualifies as a container.
            if (forms::is_container(c.kind) && c.index < 0) containers_so_far.insert(c.name);
        }
    }
}

TEST(DialogLayouts, NamesAreUnique)
{
    for (const auto& w : kWindows) {
        const Layout lay = w.make();
        std::set<std::pair<std::string, int>> seen;
        std::map<std::string, bool> is_array;
        for (const auto& c : lay.controls) {
            EXPECT_TRUE(seen.insert({c.name, c.index}).second) << w.name << ": " << c.name << "(" << c.index << ")";
            // A name is either one control or an array, never both.
            auto [it, fresh] = is_array.emplace(c.name, c.index >= 0);
            EXPECT_EQ(it->second, c.index >= 0) << w.name << ": " << c.name;
            (void)fresh;
        }
    }
}

TEST(DialogLayouts, ArraysAreComplete)
{
    const struct {
        const char* window;
        const char* name;
        int count;
        ControlKind kind;
    } cases[] = {
        {"frmLevel", "optLevel", 7, ControlKind::OptionButton},
        {"frmLevel", "Option1", 3, ControlKind::OptionButton},
        {"frmLevel", "Image2", 16, ControlKind::Image},
        {"frmLevel", "Shape1", 2, ControlKind::Shape},
        {"frmLevel", "Label5", 3, ControlKind::Label},
    };
    for (const auto& c : cases) {
        const Layout lay = layout_of(c.window);
        int n = 0;
        for (const auto& s : lay.controls)
            if (s.name == c.name) {
                ++n;
                EXPECT_EQ(s.kind, c.kind) << c.name << "(" << s.index << ")";
            }
        EXPECT_EQ(n, c.count) << c.name;
        // With the count matched and names unique, these lookups prove the indexes are exactly 0
        // to count - 1.
        for (int i = 0; i < c.count; ++i) EXPECT_NE(find(lay, c.name, i), nullptr) << c.name << "(" << i << ")";
    }
    const Layout level = layout_of("frmLevel");
    for (const auto& s : level.controls)
        if (s.name == "Image2") {
            // Every one of the sixteen Image2 tiles must use the same picture.
            EXPECT_EQ(s.picture, "dialog-tile") << s.index;
        }
}

TEST(DialogLayouts, Timers)
{
    const struct {
        const char* window;
        const char* name;
        int interval;
        bool on;
        const char* container;
    } cases[] = {
        {"frmLevel", "Timer1", 200, false, "Frame1"},  {"frmLevel", "Timer2", 200, false, ""},
        {"frmLevel", "Timer3", 3000, false, "Frame1"}, {"frmLevel", "Timer4", 100, false, "Frame2"},
        {"frmLevel", "Timer5", 100, false, "Frame2"},  {"frmLevel", "Timer6", 2000, false, "Frame2"},
        {"computes", "Timer1", 1, false, ""},          {"SPLASH", "Timer1", 3000, true, ""},
    };
    for (const auto& c : cases) {
        const Layout lay = layout_of(c.window);
        const ControlSpec* t = find(lay, c.name);
        ASSERT_NE(t, nullptr) << c.window << "." << c.name;
        EXPECT_EQ(t->kind, ControlKind::Timer) << c.window << "." << c.name;
        EXPECT_EQ(t->interval, c.interval) << c.window << "." << c.name;
        EXPECT_EQ(t->enabled, c.on) << c.window << "." << c.name;
        // An empty container means the timer sits directly on the window.
        EXPECT_EQ(t->container, c.container) << c.window << "." << c.name;
    }
    // No other timers than those.
    std::size_t timers = 0;
    for (const auto& w : kWindows)
        for (const auto& s : w.make().controls) timers += s.kind == ControlKind::Timer;
    // Timers are counted across all four windows, and the total must equal the eight rows of the
    // table, so no timer goes untested. Names repeat across windows, such as Timer1, because each
    // table row names its window.
    EXPECT_EQ(timers, std::size(cases));
}

// The controls that take a tab index, in tab order.
std::vector<std::pair<std::string, int>> tab_order(const Layout& lay)
{
    std::vector<const ControlSpec*> stops;
    for (const auto& c : lay.controls)
        if (takes_tab_index(c.kind)) stops.push_back(&c);
    // stable_sort keeps layout order among equal tab indexes, so a tie still gives a fixed order.
    // The next test separately rejects ties.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const ControlSpec* a, const ControlSpec* b) { return a->tab_index < b->tab_index; });
    std::vector<std::pair<std::string, int>> out;
    for (const auto* c : stops) out.emplace_back(c->name, c->index);
    return out;
}

TEST(DialogLayouts, TabIndexesAreDistinctAndSet)
{
    for (const auto& w : kWindows) {
        std::set<int> seen;
        for (const auto& c : w.make().controls) {
            if (!takes_tab_index(c.kind)) continue;
            // A negative tab index fails the check.
            EXPECT_GE(c.tab_index, 0) << w.name << ": " << c.name;
            EXPECT_TRUE(seen.insert(c.tab_index).second) << w.name << ": " << c.name << " " << c.tab_index;
        }
    }
}

TEST(DialogLayouts, TabOrderStarts)
{
    using Stop = std::pair<std::string, int>;
    const std::vector<Stop> level_start = {
        {"helpp", -1},  {"Frame1", -1}, {"optLevel", 0}, {"optLevel", 2},
        {"optLevel", 4}, {"cmdOk", -1},  {"cmdCancel", -1}, {"Picture1", -1},
    };
    const auto level = tab_order(layout_of("frmLevel"));
    ASSERT_GE(level.size(), level_start.size());
    // Only the first eight stops of frmLevel are compared. Array elements carry their index, and
    // single controls carry -1. The computes list is compared whole.
    EXPECT_EQ(std::vector<Stop>(level.begin(), level.begin() + static_cast<long>(level_start.size())), level_start);
    EXPECT_EQ(tab_order(layout_of("computes")), (std::vector<Stop>{{"sagot", -1}, {"Command7", -1}}));
}

TEST(DialogLayouts, SetupDialogStartsWithWholeNumbersAndBfs)
{
    const Layout lay = layout_of("frmLevel");
    const struct {
        const char* name;
        int index;
        int value;
        bool enabled;
        bool visible;
        const char* container;
    } cases[] = {
        {"optLevel", 0, 1, true, true, "Frame1"},   {"optLevel", 2, 0, false, true, "Frame1"},
        {"optLevel", 4, 0, false, true, "Frame1"},  {"optLevel", 1, 0, true, false, "Picture1"},
        {"optLevel", 3, 0, true, false, "Picture1"}, {"optLevel", 5, 0, true, false, "Picture1"},
        {"optLevel", 6, 0, true, false, "Picture1"}, {"Option1", 0, 1, true, true, "Frame3"},
        {"Option1", 1, 0, false, true, "Frame3"},   {"Option1", 2, 0, false, true, "Frame3"},
    };
    for (const auto& c : cases) {
        const ControlSpec* s = find(lay, c.name, c.index);
        ASSERT_NE(s, nullptr) << c.name << "(" << c.index << ")";
        EXPECT_EQ(s->value, c.value) << c.name << "(" << c.index << ")";
        EXPECT_EQ(s->enabled, c.enabled) << c.name << "(" << c.index << ")";
        EXPECT_EQ(s->visible, c.visible) << c.name << "(" << c.index << ")";
        EXPECT_EQ(s->container, c.container) << c.name << "(" << c.index << ")";
    }
    ASSERT_NE(find(lay, "cmdOk"), nullptr);
    // OK starts disabled, and both text boxes take at most ten characters.
    EXPECT_FALSE(find(lay, "cmdOk")->enabled);
    for (const char* name : {"Text1", "Text2"}) {
        ASSERT_NE(find(lay, name), nullptr) << name;
        EXPECT_EQ(find(lay, name)->max_length, 10) << name;
    }
}

}  // namespace
