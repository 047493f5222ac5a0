// Message boxes, and what becomes of run-time errors.
#include "test_forms_harness.h"

#include <gtest/gtest.h>

namespace formstest {
namespace {

using forms::MsgButtons;
using forms::MsgIcon;
using forms::Value;

// A box given no title uses the program's title, with OK buttons and no icon. The trace line
// escapes quotes and line breaks and keeps the spaces as they are.
TEST(FormsMessageBox, TheDefaultTitleIsTheProgramsTitle)
{
    Harness h;
    // The two queued answers press OK in the first box and No in the second.
    h.then({h.answer(forms::kMsgOK), h.answer(forms::kMsgNo)});
    EXPECT_EQ(h.app.msgbox("Hello \"you\"\r\n  two  "), forms::kMsgOK);
    EXPECT_EQ(h.app.msgbox("Sure?", MsgButtons::YesNo, MsgIcon::Question, "Confirm Exit"), forms::kMsgNo);
    EXPECT_EQ(h.lines, (std::vector<std::string>{
                           R"([msgbox] "Hello \"you\"\r\n  two  " title="Pelorn" buttons=OK icon=NONE)",
                           "[msgbox] -> OK",
                           R"([msgbox] "Sure?" title="Confirm Exit" buttons=YesNo icon=QUESTION)",
                           "[msgbox] -> No",
                       }));
}

TEST(FormsMessageBox, ReturnsTheCodeOfTheButtonPressed)
{
    struct Case {
        MsgButtons buttons;
        std::vector<int> presses;   // refused ones first, the last one is taken
        int result;
    };
    // The expected result is the code of the one button the box accepted: OK gives 1, Cancel 2,
    // Yes 6 and No 7.
    const Case cases[] = {
        {MsgButtons::OK, {forms::kMsgYes, forms::kMsgCancel, forms::kMsgOK}, 1},
        {MsgButtons::OKCancel, {forms::kMsgNo, forms::kMsgCancel}, 2},
        {MsgButtons::YesNo, {forms::kMsgOK, forms::kMsgYes}, 6},
        {MsgButtons::YesNo, {forms::kMsgCancel, forms::kMsgNo}, 7},
        {MsgButtons::YesNoCancel, {forms::kMsgOK, forms::kMsgCancel}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(forms::buttons_name(c.buttons)) + " -> " + std::to_string(c.result));
        Harness h;
        std::vector<bool> taken;
        // Each press is its own step, and rt.answer reports whether the box took it. A button the
        // box lacks is refused, and the box stays open for the next press.
        for (int p : c.presses) h.then({[&h, &taken, p] { taken.push_back(h.rt.answer(p)); }});
        EXPECT_EQ(h.app.msgbox("?", c.buttons), c.result);
        std::vector<bool> expected(c.presses.size(), false);
        // Every press is refused except the last one.
        expected.back() = true;
        EXPECT_EQ(taken, expected);
    }
}

// The box opened in Chip 1's MouseDown (its tag is "b") swallows that press's MouseUp and Click.
// The later click on Chip 0 delivers all three events.
TEST(FormsMessageBox, ABoxOpenedByMouseDownSwallowsTheClick)
{
    Harness h;
    std::vector<std::string> events;
    h.main.on("Chip", Event::MouseDown, [&](EventArgs& e) {
        events.push_back("down " + std::to_string(e.index));
        if (h.main.control("Chip", e.index).tag() == "b") h.app.msgbox("Wrong Chip");
    });
    h.main.on("Chip", Event::MouseUp, [&](EventArgs& e) { events.push_back("up " + std::to_string(e.index)); });
    h.main.on("Chip", Event::Click, [&](EventArgs& e) { events.push_back("click " + std::to_string(e.index)); });
    h.main.show();
    h.then({h.answer(forms::kMsgOK)});
    EXPECT_FALSE(h.run([&] { h.click(h.main.control("Chip", 1)); }));
    EXPECT_FALSE(h.run([&] { h.click(h.main.control("Chip", 0)); }));
    EXPECT_EQ(events, (std::vector<std::string>{"down 1", "down 0", "up 0", "click 0"}));
}

// While a message box is open, no window is active and none takes input. A key goes nowhere, and
// moving the focus raises kCantMoveFocus.
TEST(FormsMessageBox, InputIsRefusedWhileABoxIsOpen)
{
    Harness h;
    h.main.show();
    h.dialog.show();
    h.then({[&] {
                EXPECT_EQ(h.app.active_form(), nullptr);
                for (const forms::Form* f : {&h.main, &h.dialog, &h.extra}) EXPECT_FALSE(h.app.accepts_input(*f));
                h.key('X', 0, 'x');    // goes nowhere
                EXPECT_EQ(error_of([&] { h.dialog.control("txtAnswer").set_focus(); }), forms::kCantMoveFocus);
            },
            h.answer(forms::kMsgOK)});
    h.app.msgbox("busy");
    EXPECT_EQ(h.app.active_form(), &h.dialog);
    EXPECT_TRUE(h.app.accepts_input(h.dialog));
    EXPECT_TRUE(h.app.accepts_input(h.main)) << "modeless windows all take input";
    // The text box is still empty, so the 'x' typed under the box was dropped.
    EXPECT_EQ(h.dialog.control("txtAnswer").text(), "");
}

// tmrOff is switched on in the click and fires within the 400 ms that the first step advances. Its
// box therefore opens inside the outer box's loop, and the two boxes close inner first.
TEST(FormsMessageBox, ATimersBoxOpensInsideAnotherBoxesLoop)
{
    Harness h;
    std::vector<std::string> returned;
    h.main.on("cmdGo", Event::Click, [&](EventArgs&) {
        h.main.control("tmrOff").set_enabled(true);
        returned.push_back("outer " + std::to_string(h.app.msgbox("outer", MsgButtons::OKCancel)));
    });
    h.main.on("tmrOff", Event::Timer, [&](EventArgs&) {
        // The timer is switched off first so it cannot fire again while its own box waits.
        h.main.control("tmrOff").set_enabled(false);
        returned.push_back("inner " + std::to_string(h.app.msgbox("inner", MsgButtons::YesNo)));
    });
    h.main.show();
    h.then({[&] { h.rt.advance(400); },
            [&] {
                EXPECT_EQ(h.app.open_message_boxes(), 2);
                EXPECT_EQ(h.rt.open_box()->text, "inner");
                EXPECT_FALSE(h.rt.answer(forms::kMsgCancel)) << "the inner box has no Cancel";
            },
            h.answer(forms::kMsgYes),
            [&] {
                EXPECT_EQ(h.app.open_message_boxes(), 1);
                EXPECT_EQ(h.rt.open_box()->text, "outer");
            },
            h.answer(forms::kMsgCancel)});
    EXPECT_FALSE(h.run([&] { h.click(h.main.control("cmdGo")); }));
    // Yes in the inner YesNo box returns 6, and Cancel in the outer box returns 2.
    EXPECT_EQ(returned, (std::vector<std::string>{"inner 6", "outer 2"}));
    EXPECT_EQ(h.rt.open_box(), nullptr);
    EXPECT_EQ(h.app.open_message_boxes(), 0);
}

TEST(FormsMessageBox, AModalWindowOpenedAboveABoxTakesTheInputUntilItCloses)
{
    Harness h;
    std::vector<std::string> order;
    h.main.on("cmdGo", Event::Click, [&](EventArgs&) {
        h.main.control("tmrOff").set_enabled(true);
        order.push_back("box " + std::to_string(h.app.msgbox("beneath")));
    });
    h.main.on("tmrOff", Event::Timer, [&](EventArgs&) {
        h.main.control("tmrOff").set_enabled(false);
        h.dialog.show_modal();
        order.push_back("dialog returned");
    });
    h.dialog.on("cmdOk", Event::Click, [&](EventArgs&) { h.dialog.unload(); });
    h.main.show();
    h.then({[&] { h.rt.advance(400); },
            [&] {
                // The box is the lower layer, shown as null, and the modal dialog is the upper
                // layer, so the dialog takes the input.
                EXPECT_EQ(h.app.modal_layers(), (std::vector<forms::Form*>{nullptr, &h.dialog}));
                EXPECT_FALSE(h.app.box_on_top());
                EXPECT_EQ(h.app.active_form(), &h.dialog);
                EXPECT_TRUE(h.app.accepts_input(h.dialog));
                EXPECT_FALSE(h.app.accepts_input(h.main));
                EXPECT_EQ(h.rt.open_box()->text, "beneath");
                EXPECT_FALSE(h.rt.answer(forms::kMsgOK)) << "the box beneath waits for the window above";
            },
            h.input([&] { h.app.type_text("ok"); }),
            [&] { EXPECT_EQ(h.dialog.control("txtAnswer").text(), "ok"); },
            h.input([&] { h.key(forms::vk::Tab); }),
            h.input([&] { h.key(forms::vk::Return, 0, '\r'); }),
            [&] {
                EXPECT_EQ(h.dialog.loaded(), false);
                EXPECT_TRUE(h.app.box_on_top());
                EXPECT_EQ(h.app.active_form(), nullptr);
            },
            h.answer(forms::kMsgOK)});
    EXPECT_FALSE(h.run([&] { h.click(h.main.control("cmdGo")); }));
    // The timer's handler ran inside the box's loop, so the dialog returns before the box is
    // answered and returns 1.
    EXPECT_EQ(order, (std::vector<std::string>{"dialog returned", "box 1"}));
    EXPECT_TRUE(h.app.modal_layers().empty());
}

// resume_next returns false when the statement raised an error and true otherwise. The failing
// statement's target keeps its value: Text1 stays "kept" and tmrA's interval stays 300.
TEST(FormsErrors, ResumeNextSkipsAFailingStatementAndLeavesItsTargetAlone)
{
    Harness h;
    Control& text = h.main.control("Text1");
    text.set_text("kept");
    struct Case {
        const char* name;
        std::function<void()> statement;
    };
    const Case cases[] = {
        {"type mismatch", [&] { text.set_text(std::to_string(Value("abc").to_int32())); }},
        {"missing element", [&] { text.set_text(h.main.control("Chip", 7).caption()); }},
        {"bad property value", [&] { h.main.control("tmrA").set_interval(-1); }},
        {"focus on a hidden window", [&] { h.dialog.control("txtAnswer").set_focus(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int next = 0;
        EXPECT_FALSE(forms::resume_next(c.statement));
        EXPECT_TRUE(forms::resume_next([&] { ++next; }));
        EXPECT_EQ(next, 1);
        EXPECT_EQ(text.text(), "kept");
        EXPECT_EQ(h.main.control("tmrA").interval(), 300);
    }
}

// test_or_true counts an error in the test as true. "x" cannot be read as a number, so it passes;
// "2" passes; "0" fails.
TEST(FormsErrors, TestOrTrueCountsAFailingTestAsPassed)
{
    EXPECT_TRUE(forms::test_or_true([] { return Value("x").to_number() > 1; }));
    EXPECT_TRUE(forms::test_or_true([] { return Value("2").to_number() > 1; }));
    EXPECT_FALSE(forms::test_or_true([] { return Value("0").to_number() > 1; }));
}

TEST(FormsErrors, OnErrorGotoRunsTheBranchInsteadOfTheRest)
{
    std::vector<std::string> trail;
    auto body = [&](const char* text) {
        trail.push_back("start");
        const double n = Value(text).to_number();
        trail.push_back("parsed " + forms::Value(n).to_text());
    };
    auto branch = [&](const forms::RuntimeError& e) { trail.push_back("error " + std::to_string(e.number())); };
    forms::on_error_goto([&] { body("4"); }, branch);
    // "four" cannot be read as a number. The branch gets error 13, and "parsed" is never logged.
    forms::on_error_goto([&] { body("four"); }, branch);
    EXPECT_EQ(trail, (std::vector<std::string>{"start", "parsed 4", "start", "error 13"}));
}

// An error no handler takes: its message in a box, then the program ends wherever it was.
TEST(FormsErrors, AnUncaughtErrorIsReportedAndEndsTheProgram)
{
    struct Case {
        const char* name;
        std::function<void(Harness&)> deliver;
    };
    const Case cases[] = {
        {"in a click", [](Harness& h) { h.click(h.main.control("cmdGo")); }},
        {"in a timer inside a modal window",
         [](Harness& h) {
             // Inside the dialog's loop, before the error's box is answered.
             h.steps.push_front([&] { h.rt.advance(400); });
             h.click(h.main.control("cmdOpen"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        std::vector<std::string> trail;
        // The same failing handler serves both the click and the timer, so both cases produce the
        // same trail.
        auto fail = [&](EventArgs&) {
            trail.push_back("before");
            Value("abc").to_number();
            trail.push_back("after");
        };
        h.main.on("cmdGo", Event::Click, fail);
        h.main.on("tmrOff", Event::Timer, fail);
        h.main.on("cmdOpen", Event::Click, [&](EventArgs&) {
            h.main.control("tmrOff").set_enabled(true);
            h.dialog.show_modal();
            trail.push_back("dialog returned");
        });
        h.main.show();
        // The one step answers the error box. It first checks the box's message and the program's
        // title, and that the program has not ended before the answer.
        h.then({[&] {
            ASSERT_NE(h.rt.open_box(), nullptr);
            EXPECT_EQ(h.rt.open_box()->text, "Type mismatch");
            EXPECT_EQ(h.rt.open_box()->title, "Pelorn");
            EXPECT_FALSE(h.app.ended());
            h.rt.answer(forms::kMsgOK);
        }});
        EXPECT_TRUE(h.run([&] { c.deliver(h); }));
        // Missing "after" shows the error cut the handler short. In the modal case, missing
        // "dialog returned" shows show_modal never returned into cmdOpen's handler.
        EXPECT_EQ(trail, std::vector<std::string>{"before"});
        EXPECT_TRUE(h.app.ended());
        EXPECT_TRUE(h.steps.empty());
        ASSERT_GE(h.lines.size(), 3u);
        // The trace ends with the error box, its OK answer and "[end]", in that order.
        EXPECT_EQ(h.lines[h.lines.size() - 3], R"([msgbox] "Type mismatch" title="Pelorn" buttons=OK icon=NONE)");
        EXPECT_EQ(h.lines[h.lines.size() - 2], "[msgbox] -> OK");
        EXPECT_EQ(h.lines.back(), "[end]");
        for (const forms::Form* f : {&h.main, &h.dialog}) EXPECT_FALSE(f->loaded());
        // Nothing more is delivered once the program has ended.
        EXPECT_FALSE(h.run([&] { trail.push_back("delivered"); }));
        EXPECT_EQ(trail.size(), 1u);
    }
}

}  // namespace
}  // namespace formstest
