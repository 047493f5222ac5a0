// Change events of labels and text boxes, and control arrays.
#include "test_forms_harness.h"

#include <gtest/gtest.h>

namespace formstest {
namespace {

// Change fires inside each caption assignment, even for a repeated caption like the second "a". A
// number assigned through set_property shows up as its text, "7".
TEST(FormsChange, ALabelChangesOnEveryCaptionAssignmentInsideIt)
{
    Harness h;
    Control& label = h.main.control("lblCount");
    bool assigning = false;
    std::vector<std::string> seen;
    h.main.on("lblCount", Event::Change, [&](EventArgs&) {
        EXPECT_TRUE(assigning) << "Change runs before the assignment returns";
        seen.push_back(label.caption());
    });
    for (const char* text : {"a", "a", "b", "0"}) {
        assigning = true;
        label.set_caption(text);
        assigning = false;
    }
    assigning = true;
    label.set_property("Caption", forms::Value(7));
    assigning = false;
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a", "b", "0", "7"}));
}

// A label laid out "sized to its text" grows and shrinks with its caption before its Change runs;
// the headless runtime measures every character as 11/20 of the font size, in whole pixels.
TEST(FormsChange, ASelfSizingLabelTakesTheSizeOfItsCaption)
{
    Harness h;
    Control& fit = h.main.control("lblFit");
    // 198 twips come to 13 whole pixels, and 13 pixels at 15 twips each give 195.
    const int line = 195;   // 8.25 pt * 20 * 1.2 = 198 twips, 13 whole pixels
    EXPECT_EQ(std::pair(fit.width(), fit.height()), std::pair(270, line)) << "\"abc\" as laid out";
    std::vector<int> widths_seen;
    h.main.on("lblFit", Event::Change, [&](EventArgs&) { widths_seen.push_back(fit.width()); });
    for (const char* text : {"abcdef", "", "&Go"}) fit.set_caption(text);
    // Each character costs 90 twips here: "abc" is 270 and "abcdef" 540. In "&Go" only G and o
    // count, giving 180.
    EXPECT_EQ(widths_seen, (std::vector<int>{540, 0, 180})) << "the access mark takes no room";
    EXPECT_EQ(fit.height(), line);

    // lblCount is not sized to its text, so its width ignores the longer caption.
    Control& fixed = h.main.control("lblCount");
    const int width = fixed.width();
    fixed.set_caption("a much longer caption than before");
    EXPECT_EQ(fixed.width(), width);
}

// A caption set inside the handler reruns the handler before the outer call returns. That nests
// "done@2" and "end@2" between "again@1" and "end@1".
TEST(FormsChange, ALabelHandlerWritingItsOwnLabelNests)
{
    Harness h;
    Control& label = h.main.control("lblCount");
    int depth = 0;
    std::vector<std::string> seen;
    h.main.on("lblCount", Event::Change, [&](EventArgs&) {
        ++depth;
        seen.push_back(label.caption() + "@" + std::to_string(depth));
        if (label.caption() == "again") label.set_caption("done");
        seen.push_back("end@" + std::to_string(depth));
        --depth;
    });
    label.set_caption("again");
    EXPECT_EQ(seen, (std::vector<std::string>{"again@1", "done@2", "end@2", "end@1"}));
    EXPECT_EQ(label.caption(), "done");
}

TEST(FormsChange, ATextBoxChangesOnlyWhenItsTextDiffers)
{
    Harness h;
    Control& text = h.main.control("Text1");
    int changes = 0;
    h.main.on("Text1", Event::Change, [&](EventArgs&) { ++changes; });
    struct Case {
        forms::Value assigned;
        bool changes;
    };
    // "" into an empty box fires nothing. Value(5) after "x" fires once. "5" after that is the
    // same text, so nothing fires.
    const Case cases[] = {
        {"", false}, {"x", true}, {"x", false}, {forms::Value(5), true}, {"5", false}, {"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("assigning \"" + c.assigned.to_text() + "\" after \"" + text.text() + "\"");
        const int before = changes;
        text.set_property("Text", c.assigned);
        EXPECT_EQ(changes - before, c.changes ? 1 : 0);
        // The stored text always equals the text form of whatever was assigned.
        EXPECT_EQ(text.text(), c.assigned.to_text());
    }
}

TEST(FormsControlArray, AMissingElementRaises9)
{
    struct Case {
        const char* name;
        int index;
        int error;
    };
    // Chip has only elements 0 and 1, so index 2 is out of range.
    const Case cases[] = {
        {"Chip", 0, 0},
        {"Chip", 1, 0},
        {"Chip", 2, forms::kSubscriptOutOfRange},
        {"Chip", -1, forms::kSubscriptOutOfRange},   // the array's name alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ")");
        Harness h;
        EXPECT_EQ(error_of([&] { h.main.control(c.name, c.index).set_caption("x"); }), c.error);
        // A failed lookup leaves the window loaded.
        EXPECT_TRUE(h.main.loaded());
        if (c.error == 0) {
            EXPECT_EQ(h.main.control(c.name, c.index).caption(), "x");
        }
    }
}

}  // namespace
}  // namespace formstest
