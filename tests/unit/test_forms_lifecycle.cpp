// Loading, unloading, showing and hiding windows; modal windows and their nesting.
#include "test_forms_harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace formstest {
namespace {

// The first control access loads the window. Later accesses, or an explicit load() on a window
// already loaded, do not run Load again.
TEST(FormsLifecycle, TouchingAControlLoadsTheWindowOnceAfterLoad)
{
    Harness h;
    std::vector<std::string> seen;
    // The handler counts its runs in main.loads. The final count of 1 therefore covers the two
    // control accesses and the explicit load together.
    h.main.on("Form", Event::Load, [&](EventArgs&) {
        ++h.main.loads;
        // Controls exist during Load, and what Load writes is there when the first access returns.
        h.main.control("Text1").set_text("from Load");
    });
    // The window must start unloaded, or the next access would not be the one that loads it.
    ASSERT_FALSE(h.main.loaded());
    // This read is what loads the window. Getting "from Load" back shows that Load has finished
    // before control() returns.
    EXPECT_EQ(h.main.control("Text1").text(), "from Load");
    EXPECT_TRUE(h.main.loaded());
    EXPECT_FALSE(h.main.visible());
    h.main.control("cmdGo");
    h.main.load();
    EXPECT_EQ(h.main.loads, 1);
    // h.lines collects the printed trace, so an empty trace means neither way of loading printed
    // anything.
    EXPECT_TRUE(h.lines.empty()) << "loading shows nothing";
}

// Plain members of the window object (note, loads) survive an unload. Captions and control
// properties go back to the layout's values because the controls are built again.
TEST(FormsLifecycle, UnloadKeepsMembersAndAReloadRecreatesControlsAsLaidOut)
{
    Harness h;
    h.main.show();
    h.main.note = "kept";
    h.main.set_caption("Renamed");
    h.main.control("cmdGo").set_caption("Changed");
    h.main.control("Text1").set_text("typed");
    // The shared owner keeps the old button's memory alive. The new button then cannot reuse that
    // address, and the address comparison after the reload stays meaningful.
    auto old = h.main.control("cmdGo").shared_from_this();
    const auto generation = h.main.generation();

    h.main.unload();
    EXPECT_FALSE(h.main.loaded());
    EXPECT_FALSE(h.main.visible());
    // find() reports a missing control as null rather than loading the window the way control()
    // does.
    EXPECT_EQ(h.main.find("cmdGo"), nullptr);
    EXPECT_TRUE(h.main.controls().empty());
    EXPECT_TRUE(h.printed("[window] Main unloaded"));

    // This access loads the window a second time, so loads becomes 2. "&Go" is the laid-out
    // caption, not the "Changed" set before the unload.
    EXPECT_EQ(h.main.control("cmdGo").caption(), "&Go");
    EXPECT_NE(&h.main.control("cmdGo"), old.get());
    EXPECT_EQ(h.main.control("Text1").text(), "");
    EXPECT_EQ(h.main.caption(), "Main");
    EXPECT_EQ(h.main.note, "kept");
    EXPECT_EQ(h.main.loads, 2);
    EXPECT_GT(h.main.generation(), generation);
    EXPECT_FALSE(h.main.visible()) << "a reload does not show the window";
}

// unload() on a window never loaded must not load it just to ask QueryUnload: no Load, no
// QueryUnload and no trace line.
TEST(FormsLifecycle, UnloadingAnUnloadedWindowDoesNothing)
{
    Harness h;
    int queries = 0;
    h.main.on("Form", Event::QueryUnload, [&](EventArgs&) { ++queries; });
    h.main.unload();
    EXPECT_FALSE(h.main.loaded());
    EXPECT_EQ(h.main.loads, 0);
    EXPECT_EQ(queries, 0);
    EXPECT_TRUE(h.lines.empty());
}

// Each case sets cancel in one of the two events that a user close raises. Any non-zero value,
// including -1, keeps the window loaded, visible and unchanged; only 0 lets it close.
TEST(FormsLifecycle, NonZeroCancelKeepsTheWindow)
{
    struct Case {
        Event event;
        std::int16_t cancel;
        bool kept;
    };
    const Case cases[] = {
        {Event::QueryUnload, 1, true},
        {Event::QueryUnload, -1, true},
        {Event::QueryUnload, 0, false},
        {Event::Unload, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(forms::event_name(c.event)) + " cancel " + std::to_string(c.cancel));
        // A fresh harness per case keeps one case's handler and closed window out of the next
        // case.
        Harness h;
        h.main.show();
        h.main.control("Text1").set_text("state");
        h.main.on("Form", c.event, [&](EventArgs& e) { e.cancel = c.cancel; });
        h.main.request_close();
        EXPECT_EQ(h.main.loaded(), c.kept);
        EXPECT_EQ(h.main.visible(), c.kept);
        if (c.kept) {
            // The text is still "state", so the window was not unloaded and reloaded; a reload
            // would have emptied Text1.
            EXPECT_EQ(h.main.control("Text1").text(), "state");
        }
    }
}

// With control_box off, request_close() is ignored and the window stays loaded and shown, while
// unload() from code still removes it.
TEST(FormsLifecycle, AWindowWithoutACloseBoxClosesOnlyFromCode)
{
    Harness h;
    Layout l = dialog_layout();
    l.control_box = false;
    Window boxless(h.app, "Boxless", l);
    boxless.show();
    boxless.request_close();
    EXPECT_TRUE(boxless.loaded());
    EXPECT_TRUE(boxless.visible());
    boxless.unload();
    EXPECT_FALSE(boxless.loaded());
}

// Each way into a handler that unloads its own window, goes on using the control it holds, and ends.
TEST(FormsLifecycle, AHandlerThatUnloadsItsOwnWindowRunsOnToItsEnd)
{
    struct Case {
        const char* name;
        const char* control;
        Event event;
        std::function<void(Harness&)> deliver;
    };
    // Each case reaches the handler through a different input path. Click and mouse up both come
    // from click(). "enter on a button" presses Return on a focused button and expects a Click.
    // The timer case advances the clock until tmrA fires.
    const Case cases[] = {
        {"click", "cmdGo", Event::Click, [](Harness& h) { h.click(h.main.control("cmdGo")); }},
        {"mouse up", "cmdGo", Event::MouseUp, [](Harness& h) { h.click(h.main.control("cmdGo")); }},
        {"key down", "Text1", Event::KeyDown, [](Harness& h) { h.key('A', 0, 'a'); }},
        {"enter on a button", "cmdGo", Event::Click,
         [](Harness& h) {
             h.main.control("cmdGo").set_focus();
             h.key(forms::vk::Return, 0, '\r');
         }},
        {"timer", "tmrA", Event::Timer, [](Harness& h) { h.rt.advance(1000); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        int runs = 0;
        int clicks = 0;
        // The handler unloads its window and then keeps writing through the Control& it took
        // beforehand. Setting note last shows that the handler ran to its end and that those
        // writes did not load the window again.
        h.main.on(c.control, c.event, [&](EventArgs&) {
            ++runs;
            Control& self = h.main.control(c.control);
            h.main.unload();
            // Game code may go on writing the control it holds after unloading its window.
            self.set_interval(100);
            self.set_enabled(false);
            self.set_caption("after");
            h.main.note = "finished";
        });
        // For events other than Click, the same input would normally go on to click cmdGo. clicks
        // must stay 0 because the controls it would reach are gone.
        if (c.event != Event::Click) h.main.on("cmdGo", Event::Click, [&](EventArgs&) { ++clicks; });
        h.extra.load();     // keeps the program alive once the main window has gone
        h.main.show();
        // h.run returns whether the program ended. Since extra stays loaded, it must return false
        // here.
        EXPECT_FALSE(h.run([&] { c.deliver(h); }));
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(h.main.note, "finished");
        EXPECT_FALSE(h.main.loaded()) << "nothing after the handler touched the window again";
        EXPECT_EQ(clicks, 0);
        h.rt.advance(5000);   // no timer of the gone window is left behind
        // runs stays 1 after 5000 ms more, so in the timer case tmrA was dropped with its window
        // rather than paused.
        EXPECT_EQ(runs, 1);
    }
}

// A handler that unloads its window and shows it again in the middle of a key or a click: the rest
// of that input went with the old controls and reaches nothing in the new window.
TEST(FormsLifecycle, AWindowReloadedByAHandlerGetsNoRestOfTheInput)
{
    struct Case {
        const char* control;
        Event event;
        std::function<void(Harness&)> deliver;
    };
    const Case cases[] = {
        {"Text1", Event::KeyDown, [](Harness& h) { h.key('A', 0, 'a'); }},
        {"cmdGo", Event::MouseDown, [](Harness& h) { h.click(h.main.control("cmdGo")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        Harness h;
        std::vector<std::string> later;
        // The handler unloads and reshows the window during the first event of the input. The
        // later events of that same key (KeyPress, KeyUp, Change) or click (MouseUp, Click) are
        // registered on the new window's controls and must not fire.
        h.main.on(c.control, c.event, [&](EventArgs&) {
            h.main.unload();
            h.main.show();
        });
        for (Event e : {Event::KeyPress, Event::KeyUp, Event::Change, Event::MouseUp, Event::Click})
            h.main.on(c.control, e, [&later, e](EventArgs&) { later.push_back(forms::event_name(e)); });
        h.main.show();
        EXPECT_FALSE(h.run([&] { c.deliver(h); }));
        // Two loads: the show before the input and the show inside the handler.
        EXPECT_EQ(h.main.loads, 2);
        EXPECT_EQ(later, std::vector<std::string>{});
        // Text1 is empty, so the 'a' of that key never reached the new text box.
        EXPECT_EQ(h.main.control("Text1").text(), "");
    }
}

// show_modal() on a window that is already displayed raises kAlreadyDisplayed. Each case reaches
// that state by a different route.
TEST(FormsLifecycle, ShowModalOfAShownWindowRaises400)
{
    struct Case {
        const char* name;
        std::function<int(Harness&)> attempt;
    };
    const Case cases[] = {
        {"shown modeless",
         [](Harness& h) {
             h.dialog.show();
             // error_of returns the number of the error the callable raised, or 0 if none; the
             // last case relies on that 0.
             return error_of([&] { h.dialog.show_modal(); });
         }},
        {"shown modal, from its own handler",
         [](Harness& h) {
             int number = 0;
             // The handler runs inside the dialog's own modal loop, so the dialog is displayed
             // when it asks again. The hide() afterwards ends that loop so the outer show_modal
             // can return.
             h.dialog.on("cmdOk", Event::Click, [&](EventArgs&) {
                 number = error_of([&] { h.dialog.show_modal(); });
                 h.dialog.hide();
             });
             // then() queues steps that the next modal loop runs in order. Here the one step
             // clicks OK inside the dialog's loop.
             h.then({h.input([&] { h.click(h.dialog.control("cmdOk")); })});
             h.dialog.show_modal();
             return number;
         }},
        {"Load shows the window itself",
         [](Harness& h) {
             // Load runs inside show_modal(). Showing the window from Load makes it visible
             // already, so the modal show that follows fails.
             h.dialog.on("Form", Event::Load, [&](EventArgs&) { h.dialog.show(); });
             return error_of([&] { h.dialog.show_modal(); });
         }},
        {"Load re-run while its modal window is shown",
         [](Harness& h) {
             // The main window's Load asks its question in the dialog; the dialog runs that Load again.
             std::vector<int> numbers;
             h.main.on("Form", Event::Load, [&](EventArgs&) {
                 numbers.push_back(error_of([&] { h.dialog.show_modal(); }));
             });
             // main.show runs Load, which opens the dialog modally. The first step raises main's
             // Load again, and its show_modal finds the dialog displayed and records 400. The
             // second step hides the dialog, so the outer call records 0. front() is therefore the
             // nested run's error.
             h.then({h.input([&] { h.main.raise("Form", Event::Load); }), [&] { h.dialog.hide(); }});
             h.main.show();
             EXPECT_EQ(numbers.size(), 2u);
             EXPECT_EQ(numbers.back(), 0) << "the first run's dialog was shown and closed";
             return numbers.front();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        EXPECT_EQ(c.attempt(h), forms::kAlreadyDisplayed);
        // No step may be left over, and no window may stay on the modal stack after the failed
        // call.
        EXPECT_TRUE(h.steps.empty());
        EXPECT_TRUE(h.app.modal_forms().empty());
    }
}

TEST(FormsLifecycle, ShowModalReturnsOnceHiddenOrUnloadedAndTheFocusGoesBack)
{
    struct Case {
        const char* name;
        std::function<void(Harness&)> close;
        bool stays_loaded;
    };
    const Case cases[] = {
        {"hide", [](Harness& h) { h.dialog.hide(); }, true},
        {"unload", [](Harness& h) { h.dialog.unload(); }, false},
        {"its own timer hides it", [](Harness& h) {
             h.dialog.on("tmrClose", Event::Timer, [&](EventArgs&) { h.dialog.hide(); });
             h.dialog.control("tmrClose").set_enabled(true);
             h.rt.advance(1000);
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        bool returned = false;
        h.main.on("cmdOpen", Event::Click, [&](EventArgs&) {
            h.dialog.show_modal();
            returned = true;
        });
        h.main.show();
        // The first step looks at the state while the dialog's loop is running: the dialog is
        // active, main refuses input, focus is on txtAnswer and show_modal has not yet returned.
        h.then({[&] {
                    EXPECT_EQ(h.app.active_form(), &h.dialog);
                    EXPECT_FALSE(h.app.accepts_input(h.main));
                    EXPECT_EQ(h.dialog.focused(), &h.dialog.control("txtAnswer"));
                    EXPECT_FALSE(returned);
                },
                h.input([&] { c.close(h); })});
        // Back from the first stop to the last one, and press it from the keyboard.
        h.key(forms::vk::Tab, forms::kShiftMask);
        ASSERT_EQ(h.main.focused(), &h.main.control("cmdOpen"));
        // Space on the focused button clicks it, which opens the dialog. The dialog's loop then
        // runs the two queued steps.
        EXPECT_FALSE(h.run([&] { h.key(forms::vk::Space, 0, ' '); }));
        EXPECT_TRUE(returned);
        EXPECT_TRUE(h.steps.empty());
        EXPECT_EQ(h.dialog.loaded(), c.stays_loaded);
        EXPECT_FALSE(h.dialog.visible());
        EXPECT_TRUE(h.app.modal_forms().empty());
        EXPECT_EQ(h.app.active_form(), &h.main);
        // Focus goes back to cmdOpen, the control that held it when the dialog opened.
        EXPECT_EQ(h.main.focused(), &h.main.control("cmdOpen"));
    }
}

// hide() on an unloaded window loads it, running Load once, but leaves it hidden and prints
// nothing.
TEST(FormsLifecycle, HidingAnUnloadedWindowLoadsItHidden)
{
    Harness h;
    h.dialog.hide();
    EXPECT_TRUE(h.dialog.loaded());
    EXPECT_FALSE(h.dialog.visible());
    EXPECT_EQ(h.dialog.loads, 1);
    EXPECT_TRUE(h.lines.empty());
}

TEST(FormsLifecycle, ModalWindowsNest)
{
    Harness h;
    std::vector<std::string> order;
    h.main.on("cmdOpen", Event::Click, [&](EventArgs&) {
        h.dialog.show_modal();
        order.push_back("dialog returned");
    });
    h.dialog.on("cmdOk", Event::Click, [&](EventArgs&) {
        h.extra.show_modal();
        order.push_back("extra returned");
        h.dialog.hide();
    });
    h.extra.on("cmdClose", Event::Click, [&](EventArgs&) { h.extra.unload(); });
    h.main.show();
    // Alt+O is the dialog's "&OK" here, not the main window's "&Open" beneath it.
    h.then({h.input([&] { h.key('O', forms::kAltMask, 'o'); }),
            [&] {
                // modal_forms() lists the open modal windows bottom first: the dialog, then extra
                // above it.
                const std::vector<forms::Form*> stack{&h.dialog, &h.extra};
                EXPECT_EQ(h.app.modal_forms(), stack);
                EXPECT_EQ(h.app.active_form(), &h.extra);
                EXPECT_FALSE(h.app.accepts_input(h.dialog));
                // A control in a window under a modal one cannot take the focus, and trying raises
                // kCantMoveFocus.
                EXPECT_EQ(error_of([&] { h.dialog.control("cmdOk").set_focus(); }), forms::kCantMoveFocus);
            },
            h.input([&] { h.click(h.extra.control("cmdClose")); })});
    EXPECT_FALSE(h.run([&] { h.click(h.main.control("cmdOpen")); }));
    // extra's show_modal returns inside the dialog's handler. Only after that does the dialog hide
    // and its own show_modal return, so the order is inner first.
    EXPECT_EQ(order, (std::vector<std::string>{"extra returned", "dialog returned"}));
    EXPECT_TRUE(h.app.modal_forms().empty());
    EXPECT_EQ(h.app.active_form(), &h.main);
    EXPECT_TRUE(h.printed("[window] Extra shown modal"));
}

}  // namespace
}  // namespace formstest

namespace formstest {
namespace {

// The program ends once its last window has unloaded and the event that unloaded it is over;
// a window that is loaded, shown or not, keeps it going.
TEST(FormsLifecycle, TheLastWindowUnloadedEndsTheProgram)
{
    struct Case {
        const char* name;
        std::function<void(Harness&)> act;
        bool ends;
    };
    const Case cases[] = {
        {"the only window unloads", [](Harness& h) { h.main.unload(); }, true},
        {"a hidden window stays loaded", [](Harness& h) { h.extra.load(); h.main.unload(); }, false},
        {"the handler loads it again before it returns", [](Harness& h) { h.main.unload(); h.main.load(); }, false},
        {"the last of two", [](Harness& h) { h.extra.show(); h.extra.unload(); h.main.unload(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.main.on("cmdGo", Event::Click, [&](EventArgs&) { c.act(h); });
        h.main.show();
        // The program ends only when no window is loaded once the click's event is over. Unloading
        // and reloading within the handler, or leaving a hidden window loaded, keeps it going.
        // h.run, app.ended() and the "[end]" line must all agree.
        EXPECT_EQ(h.run([&] { h.click(h.main.control("cmdGo")); }), c.ends);
        EXPECT_EQ(h.app.ended(), c.ends);
        EXPECT_EQ(h.printed("[end]"), c.ends);
    }
}

}  // namespace
}  // namespace formstest
