// The focus, the tab order, access keys and keys on the focused control.
#include "test_forms_harness.h"

#include <gtest/gtest.h>

#include <cctype>

namespace formstest {
namespace {

using forms::kAltMask;
using forms::kShiftMask;
namespace vk = forms::vk;

// Gives "(none)" when nothing has the focus, instead of dereferencing null.
std::string name_of(const Control* c) { return c ? c->display_name() : "(none)"; }

TEST(FormsFocus, ShowingAWindowFocusesTheFirstStopThatCanTakeIt)
{
    struct Case {
        std::vector<const char*> disable;   // in Load
        std::vector<const char*> hide;
        const char* first;
    };
    // lblCount has tab index 0, but labels take no focus, so Text1 comes first. In the last case
    // every earlier stop is disabled, hidden or not a tab stop, so the focus reaches cmdOpen.
    const Case cases[] = {
        {{}, {}, "Text1"},
        {{"Text1"}, {}, "cmdGo"},
        {{"cmdGo"}, {"Text1"}, "optA(0)"},
        {{"fraOpts", "txtLocked"}, {"Text1", "cmdGo"}, "cmdOpen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Harness h;
        // Load runs inside show(), before the first focus is chosen, so changes made here count.
        h.main.on("Form", Event::Load, [&](EventArgs&) {
            for (const char* n : c.disable) h.main.control(n).set_enabled(false);
            for (const char* n : c.hide) h.main.control(n).set_visible(false);
        });
        h.main.show();
        EXPECT_EQ(name_of(h.main.focused()), c.first);
    }
}

TEST(FormsFocus, TabVisitsReachableStopsInTabIndexOrder)
{
    Harness h;
    h.main.show();
    // Six presses from the current focus: with five reachable stops, the sixth lands back where
    // the walk started.
    auto walk = [&](std::int16_t shift) {
        std::vector<std::string> visited;
        for (int i = 0; i < 6; ++i) {
            h.key(vk::Tab, shift);
            visited.push_back(name_of(h.main.focused()));
        }
        return visited;
    };
    // Labels, the image, the shape, frames, the disabled, the hidden, what sits in the disabled frame,
    // the unselected option and the check box that is no tab stop are all passed over.
    using Names = std::vector<std::string>;
    EXPECT_EQ(walk(0), (Names{"cmdGo", "optA(0)", "txtLocked", "cmdOpen", "Text1", "cmdGo"}));
    EXPECT_EQ(walk(kShiftMask), (Names{"Text1", "cmdOpen", "txtLocked", "optA(0)", "cmdGo", "Text1"}));

    // Clicking optA(1) selects it and focuses it, so the group's stop becomes optA(1). Enabling
    // fraOff adds cmdInside after it.
    h.click(h.main.control("optA", 1));
    h.main.control("fraOff").set_enabled(true);
    EXPECT_EQ(walk(0), (Names{"cmdInside", "txtLocked", "cmdOpen", "Text1", "cmdGo", "optA(1)"}));

    // A control that is no tab stop takes the focus by the mouse; Tab goes on from its place.
    h.click(h.main.control("chkNoStop"));
    ASSERT_EQ(name_of(h.main.focused()), "chkNoStop");
    // chkNoStop sits at tab index 11, so Tab goes on to cmdOpen (12) and Shift+Tab back to
    // txtLocked (10).
    h.key(vk::Tab);
    EXPECT_EQ(name_of(h.main.focused()), "cmdOpen");
    h.click(h.main.control("chkNoStop"));
    h.key(vk::Tab, kShiftMask);
    EXPECT_EQ(name_of(h.main.focused()), "txtLocked");
}

// GotFocus comes with every arrival of the focus, whatever moved it, and never for a control
// that already has it; the access key's focus comes before its click.
TEST(FormsFocus, GotFocusComesWithEveryArrivalOfTheFocus)
{
    Harness h;
    std::vector<std::string> events;
    for (const char* n : {"Text1", "cmdGo", "cmdOpen", "optA", "txtLocked"}) {
        // Each entry records who is focused inside GotFocus. "X had X" shows the focus has already
        // moved when the handler runs.
        h.main.on(n, Event::GotFocus, [&events, &h, n](EventArgs& e) {
            events.push_back(std::string(n) + (e.index >= 0 ? "(" + std::to_string(e.index) + ")" : "") +
                             " had " + name_of(h.main.focused()));
        });
        h.main.on(n, Event::Click, [&events, n](EventArgs&) { events.push_back(std::string("click ") + n); });
    }
    h.main.show();
    // Text1 already holds the focus from show(), so this call adds no event.
    h.main.control("Text1").set_focus();
    h.key(vk::Tab);
    h.key(vk::Tab);
    h.click(h.main.control("cmdGo"));
    h.click(h.main.control("cmdGo"));
    h.key('O', kAltMask, 'o');
    h.main.control("cmdOpen").set_enabled(false);
    using Names = std::vector<std::string>;
    // The second click on cmdGo and the focus already there give only a click. Disabling cmdOpen
    // wraps the focus to Text1.
    EXPECT_EQ(events, (Names{"Text1 had Text1", "cmdGo had cmdGo", "optA(0) had optA(0)", "cmdGo had cmdGo",
                             "click cmdGo", "click cmdGo", "cmdOpen had cmdOpen", "click cmdOpen",
                             "Text1 had Text1"}));
}

// The focused control going away hands the focus to the next stop, so keys never reach it.
TEST(FormsFocus, TheFocusPassesOnWhenTheFocusedControlIsDisabledOrHidden)
{
    struct Case {
        const char* name;
        const char* focus;
        int index;
        std::function<void(Harness&)> act;
        const char* next;
    };
    const Case cases[] = {
        {"a button disabling itself when pressed", "cmdGo", -1,
         [](Harness& h) {
             // The button disables itself while its own Space press is still being handled.
             h.main.on("cmdGo", Event::Click, [&](EventArgs&) { h.main.control("cmdGo").set_enabled(false); });
             h.key(vk::Space, 0, ' ');
         },
         "optA(0)"},
        {"hidden", "cmdGo", -1, [](Harness& h) { h.main.control("cmdGo").set_visible(false); }, "optA(0)"},
        {"its frame disabled", "optA", 0, [](Harness& h) { h.main.control("fraOpts").set_enabled(false); },
         "txtLocked"},
        {"the last stop", "cmdOpen", -1, [](Harness& h) { h.main.control("cmdOpen").set_enabled(false); }, "Text1"},
        {"disabled by a timer while a box is open", "cmdGo", -1,
         [](Harness& h) {
             h.main.on("tmrOff", Event::Timer, [&](EventArgs&) {
                 // The timer turns itself off so it fires only once.
                 h.main.control("tmrOff").set_enabled(false);
                 h.main.control("cmdGo").set_enabled(false);
             });
             h.main.control("tmrOff").set_enabled(true);
             // The box's nested loop runs these in order: 400 ms fires tmrOff, then OK closes the
             // box.
             h.then({[&] { h.rt.advance(400); }, h.answer(forms::kMsgOK)});
             h.app.msgbox("wait");
         },
         "optA(0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        int reached = 0;
        h.main.show();
        h.main.control(c.focus, c.index).set_focus();
        c.act(h);
        EXPECT_EQ(name_of(h.main.focused()), c.next);
        // Handlers are attached after act, so they count only the Space press below. Zero means
        // the gone control received nothing.
        h.main.on(c.focus, Event::KeyDown, [&](EventArgs&) { ++reached; });
        h.main.on(c.focus, Event::Click, [&](EventArgs&) { ++reached; });
        h.key(vk::Space, 0, ' ');
        EXPECT_EQ(reached, 0);
    }
}

TEST(FormsFocus, AHiddenWindowKeepsItsFocusForWhenItIsShownAgain)
{
    struct Case {
        const char* disabled_meanwhile;
        bool shown_under_a_box;
        const char* focus_on_show;
    };
    // The window remembers cmdOpen while hidden. If cmdOpen is disabled meanwhile, showing moves
    // on from it and wraps to Text1. Showing from inside a message box still restores cmdOpen.
    const Case cases[] = {{"cmdGo", false, "cmdOpen"}, {"cmdOpen", false, "Text1"}, {"", true, "cmdOpen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.disabled_meanwhile) + (c.shown_under_a_box ? " under a box" : ""));
        Harness h;
        h.main.show();
        h.main.control("cmdOpen").set_focus();
        h.main.hide();
        // An empty name means nothing is disabled.
        if (*c.disabled_meanwhile) h.main.control(c.disabled_meanwhile).set_enabled(false);
        if (c.shown_under_a_box) {
            h.then({[&] { h.main.show(); }, h.answer(forms::kMsgOK)});
            h.app.msgbox("wait");
        } else {
            h.main.show();
        }
        EXPECT_EQ(name_of(h.main.focused()), c.focus_on_show);
    }
}

TEST(FormsFocus, AWindowShownWhileABoxIsOpenGetsItsFirstFocus)
{
    Harness h;
    // Showing the window from inside the box's loop still gives it its first stop. Typing after
    // the box closes lands in Text1.
    h.then({[&] { h.main.show(); }, h.answer(forms::kMsgOK)});
    h.app.msgbox("wait");
    EXPECT_EQ(name_of(h.main.focused()), "Text1");
    h.app.type_text("ok");
    EXPECT_EQ(h.main.control("Text1").text(), "ok");
}

TEST(FormsFocus, SetFocusRaises5WhenTheControlCannotTakeIt)
{
    struct Case {
        const char* name;
        std::function<Control&(Harness&)> target;
        int error;
    };
    // A locked text box can still take the focus. The dialog was never shown, so its box raises 5.
    const Case cases[] = {
        {"a shown, enabled button", [](Harness& h) -> Control& { return h.main.control("cmdGo"); }, 0},
        {"a locked text box", [](Harness& h) -> Control& { return h.main.control("txtLocked"); }, 0},
        {"a hidden button", [](Harness& h) -> Control& { return h.main.control("cmdHidden"); }, 5},
        {"a disabled button", [](Harness& h) -> Control& { return h.main.control("cmdOff"); }, 5},
        {"inside a disabled frame", [](Harness& h) -> Control& { return h.main.control("cmdInside"); }, 5},
        {"in a hidden window", [](Harness& h) -> Control& { return h.dialog.control("txtAnswer"); }, 5},
    };
    // A window under a modal one: FormsLifecycle.ModalWindowsNest.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.main.show();
        Control& target = c.target(h);
        Control* before = h.main.focused();
        EXPECT_EQ(error_of([&] { target.set_focus(); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(h.main.focused(), &target);
        } else {
            // A failed set_focus leaves the focus where it was.
            EXPECT_EQ(h.main.focused(), before);
        }
    }
}

TEST(FormsFocus, AnAccessKeyClicksItsButtonAndFocusesIt)
{
    struct Case {
        char letter;
        std::int16_t shift;
        const char* clicked;    // nullptr: nothing clicked, the key goes to the text box
        const char* focused;
    };
    // 'g' works even though imgCover lies over cmdGo, and Shift does not matter once Alt is held.
    // The keys of unreachable buttons do nothing and leave Text1 focused.
    const Case cases[] = {
        {'g', kAltMask, "cmdGo", "cmdGo"},          // covered by the image
        {'G', kAltMask | kShiftMask, "cmdGo", "cmdGo"},
        {'o', kAltMask, "cmdOpen", "cmdOpen"},
        {'n', kAltMask, nullptr, "Text1"},          // disabled
        {'h', kAltMask, nullptr, "Text1"},          // hidden
        {'i', kAltMask, nullptr, "Text1"},          // in a disabled frame
        {'g', 0, nullptr, "Text1"},                 // no Alt: typed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("key ") + c.letter + " shift " + std::to_string(c.shift));
        Harness h;
        std::vector<std::string> clicks;
        for (const char* n : {"cmdGo", "cmdOpen", "cmdOff", "cmdHidden", "cmdInside"})
            h.main.on(n, Event::Click, [&clicks, n](EventArgs&) { clicks.push_back(n); });
        h.main.show();
        ASSERT_EQ(name_of(h.main.focused()), "Text1");
        // The key code is the upper-case letter, while the character keeps the case typed.
        const auto code = static_cast<std::int16_t>(std::toupper(static_cast<unsigned char>(c.letter)));
        // run returns false, meaning the program did not end.
        EXPECT_FALSE(h.run([&] { h.key(code, c.shift, c.letter); }));
        EXPECT_EQ(clicks, c.clicked ? std::vector<std::string>{c.clicked} : std::vector<std::string>{});
        EXPECT_EQ(name_of(h.main.focused()), c.focused);
        // Only the key without Alt types into Text1.
        EXPECT_EQ(h.main.control("Text1").text(), c.shift == 0 ? std::string(1, c.letter) : "");
    }
}

TEST(FormsKeys, SpaceOrEnterOnAFocusedButtonClicksIt)
{
    struct Case {
        std::int16_t code;
        char ch;
        int clicks;
    };
    // Space and Enter add a click between KeyDown and KeyUp; a letter or Escape gives only down
    // and up.
    const Case cases[] = {{vk::Space, ' ', 1}, {vk::Return, '\r', 1}, {'A', 'a', 0}, {vk::Escape, 27, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.code));
        Harness h;
        std::vector<std::string> events;
        h.main.on("cmdGo", Event::KeyDown, [&](EventArgs& e) { events.push_back("down " + std::to_string(e.key_code)); });
        h.main.on("cmdGo", Event::Click, [&](EventArgs&) { events.push_back("click"); });
        h.main.on("cmdGo", Event::KeyUp, [&](EventArgs&) { events.push_back("up"); });
        h.main.show();
        h.main.control("cmdGo").set_focus();
        h.key(c.code, 0, c.ch);
        std::vector<std::string> expected{"down " + std::to_string(c.code)};
        if (c.clicks) expected.push_back("click");
        expected.push_back("up");
        EXPECT_EQ(events, expected);
    }
}

TEST(FormsKeys, TypingEditsAnUnlockedTextBoxOnly)
{
    struct Case {
        const char* box;
        std::vector<std::pair<std::int16_t, char>> keys;
        const char* text;
        int changes;
        int key_downs;
    };
    // 'B' is typed as given. Backspace deletes and counts as a Change, while Left changes nothing
    // but still fires KeyDown. The locked box keeps "abc" and fires no Change, yet gets all three
    // KeyDowns.
    const Case cases[] = {
        {"Text1", {{'A', 'a'}, {'B', 'B'}, {vk::Space, ' '}, {'1', '1'}}, "aB 1", 4, 4},
        {"Text1", {{'A', 'a'}, {'B', 'b'}, {vk::Back, '\b'}, {vk::Left, 0}}, "a", 3, 4},
        {"txtLocked", {{'Q', 'q'}, {vk::Back, '\b'}, {vk::Space, ' '}}, "abc", 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " -> " + c.text);
        Harness h;
        int changes = 0;
        int key_downs = 0;
        h.main.on(c.box, Event::Change, [&](EventArgs&) { ++changes; });
        h.main.on(c.box, Event::KeyDown, [&](EventArgs&) { ++key_downs; });
        h.main.show();
        h.main.control(c.box).set_focus();
        for (auto [code, ch] : c.keys) h.key(code, 0, ch);
        EXPECT_EQ(h.main.control(c.box).text(), c.text);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(key_downs, c.key_downs);
    }
}

TEST(FormsKeys, TypeTextTypesEachCharacterIntoTheFocusedBox)
{
    Harness h;
    std::string pressed;
    // type_text raises KeyPress once per character on Text1, which holds the focus from show().
    h.main.on("Text1", Event::KeyPress, [&](EventArgs& e) { pressed += static_cast<char>(e.key_ascii); });
    h.main.show();
    h.app.type_text("Hi 2");
    EXPECT_EQ(pressed, "Hi 2");
    EXPECT_EQ(h.main.control("Text1").text(), "Hi 2");
}

}  // namespace
}  // namespace formstest

namespace formstest {
namespace {

// A window that is not enabled takes no keyboard input: no key events, no typing, no access key.
TEST(FormsFocus, ADisabledWindowTakesNoKeys)
{
    Harness h;
    std::vector<std::string> events;
    for (Event e : {Event::KeyDown, Event::KeyPress, Event::KeyUp})
        h.main.on("Text1", e, [&events, e](EventArgs&) { events.push_back(forms::event_name(e)); });
    int clicks = 0;
    h.main.on("cmdGo", Event::Click, [&](EventArgs&) { ++clicks; });
    h.main.show();
    // While the window is disabled, the keys, the typing, the access key and Tab all do nothing,
    // and the focus stays on Text1.
    h.main.set_enabled(false);
    h.run([&] {
        h.key('A', 0, 'a');
        h.app.type_text("bc");
        h.key('G', forms::kAltMask, 'g');
        h.key(forms::vk::Tab);
    });
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(h.main.control("Text1").text(), "");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(h.main.focused()->name(), "Text1");

    h.main.set_enabled(true);
    // Once the window is enabled again, typing reaches Text1.
    h.run([&] { h.app.type_text("d"); });
    EXPECT_EQ(h.main.control("Text1").text(), "d");
}

}  // namespace
}  // namespace formstest
