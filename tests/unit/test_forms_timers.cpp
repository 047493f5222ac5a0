// Timers on the virtual clock: order, enabling, coalescing, re-entry and unloading.
#include "test_forms_harness.h"

#include <gtest/gtest.h>

namespace formstest {
namespace {

// Records "name@time" for every tick of the named timers of the main window.
struct TickLog {
    // One "name@ms" entry per tick, in the order the ticks fire.
    std::vector<std::string> ticks;
    TickLog(Harness& h, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            h.main.on(name, Event::Timer, [this, &h, n = std::string(name)](EventArgs&) {
                ticks.push_back(n + "@" + std::to_string(h.rt.now_ms()));
            });
    }
};

using Ticks = std::vector<std::string>;

// tmrZero is switched on with interval 0 and never fires. tmrB fires at 200, is set to interval 0
// at 250, and then stays silent through 10250.
TEST(FormsTimers, IntervalZeroNeverTicks)
{
    Harness h;
    TickLog log(h, {"tmrZero", "tmrB"});
    h.main.load();
    h.main.control("tmrZero").set_enabled(true);
    h.rt.advance(250);
    h.main.control("tmrB").set_interval(0);
    h.rt.advance(10000);
    EXPECT_EQ(log.ticks, Ticks{"tmrB@200"});
}

// tmrB is due at 200, and tmrA and tmrC both at 300. The tie goes to tmrA, so the order follows
// creation rather than the order the handlers were registered (C, B, A).
TEST(FormsTimers, DueTimesInOrderTiesInCreationOrder)
{
    Harness h;
    TickLog log(h, {"tmrC", "tmrB", "tmrA"});
    h.main.load();
    h.rt.advance(600);
    EXPECT_EQ(log.ticks, (Ticks{"tmrB@200", "tmrA@300", "tmrC@300", "tmrB@400", "tmrA@600", "tmrB@600", "tmrC@600"}));
}

TEST(FormsTimers, EnablingAnOffTimerStartsAFreshIntervalARunningOneKeepsItsOwn)
{
    struct Case {
        const char* name;
        const char* timer;
        std::function<void(Control&)> at_250;
        const char* first_tick;
    };
    // Every change happens at 250. Switching on tmrA while it runs keeps its due time of 300.
    // Switching tmrOff on starts a fresh interval, due at 650. Switching off and on, or setting a
    // new interval of 300, restarts tmrA: 250 + 300 = 550.
    const Case cases[] = {
        {"enable a running timer", "tmrA", [](Control& t) { t.set_enabled(true); }, "tmrA@300"},
        {"enable it by property", "tmrA", [](Control& t) { t.set_property("Enabled", true); }, "tmrA@300"},
        {"enable an off timer", "tmrOff", [](Control& t) { t.set_enabled(true); }, "tmrOff@650"},
        {"switch off and on", "tmrA",
         [](Control& t) {
             t.set_enabled(false);
             t.set_enabled(true);
         },
         "tmrA@550"},
        {"a new interval", "tmrA", [](Control& t) { t.set_interval(300); }, "tmrA@550"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        TickLog log(h, {c.timer});
        h.main.load();
        h.rt.advance(250);
        c.at_250(h.main.control(c.timer));
        h.rt.advance(450);
        ASSERT_FALSE(log.ticks.empty());
        EXPECT_EQ(log.ticks.front(), c.first_tick);
    }
}

// tmrA waits in its own message box while the clock runs on: it does not tick again in there, tmrB
// keeps ticking, and once the box is gone the overdue tmrA ticks once, not once per missed interval.
TEST(FormsTimers, ABusyTimerIsSkippedWhileOthersTickAndThenTicksOnce)
{
    Harness h;
    TickLog log(h, {"tmrB"});
    int a_ticks = 0;
    h.main.on("tmrA", Event::Timer, [&](EventArgs&) {
        if (++a_ticks == 1) h.app.msgbox("A");
    });
    h.main.show();
    h.then({[&] { h.rt.advance(1000); },
            [&] {
                ASSERT_NE(h.rt.open_box(), nullptr);
                EXPECT_EQ(h.rt.open_box()->text, "A");
                EXPECT_EQ(h.app.open_message_boxes(), 1);
                EXPECT_EQ(a_ticks, 1);
                EXPECT_EQ(log.ticks.back(), "tmrB@1200");
            },
            h.answer(forms::kMsgOK)});
    // tmrB fired at 200 before the box. Inside the box it fires at 400, 600, 800, 1000 and 1200,
    // while tmrA stays waiting.
    h.rt.advance(300);      // tmrA's box opens at 300 and the clock goes to 1300 inside it
    EXPECT_EQ(h.rt.now_ms(), 1300);
    h.rt.advance(50);
    // Right after the box closes, the overdue tmrA fires just once, not once for each interval
    // missed.
    EXPECT_EQ(a_ticks, 2);
    h.rt.advance(300);
    EXPECT_EQ(a_ticks, 3);
    // The two later ticks at 1400 and 1600 bring tmrB's total to 8.
    EXPECT_EQ(log.ticks.size(), 8u) << "tmrB every 200 ms up to 1600";
}

TEST(FormsTimers, TimersStopWhenTheirWindowUnloadsNotWhenItHides)
{
    struct Case {
        const char* name;
        std::function<void(Harness&)> act;
        int ticks;
    };
    // Unloading at 100 stops tmrB before its first tick, giving 0. Unloading from its own first
    // handler at 200 gives 1. Hiding keeps it ticking at 200, 400, 600, 800 and 1000, giving 5.
    const Case cases[] = {
        {"unload", [](Harness& h) { h.main.unload(); }, 0},
        {"unload from its own handler", [](Harness& h) { h.main.note = "unload"; }, 1},
        {"hide", [](Harness& h) { h.main.hide(); }, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        int ticks = 0;
        h.main.on("tmrB", Event::Timer, [&](EventArgs&) {
            ++ticks;
            if (h.main.note == "unload") h.main.unload();
        });
        h.extra.load();     // keeps the program alive once the main window has gone
        h.main.show();
        h.rt.advance(100);
        c.act(h);
        h.rt.advance(1000);
        EXPECT_EQ(ticks, c.ticks);
    }
}

// Unloading at 100 drops tmrB's pending tick at 200. Reloading at 250 starts a fresh 200 ms
// interval, so the first tick comes at 450.
TEST(FormsTimers, AReloadedWindowsTimerStartsAfresh)
{
    Harness h;
    TickLog log(h, {"tmrB"});
    h.main.load();
    h.rt.advance(100);
    h.main.unload();
    h.rt.advance(150);
    h.main.load();
    h.rt.advance(250);
    EXPECT_EQ(log.ticks, Ticks{"tmrB@450"});
}

// Over 10000 ms, a tick handler that switches off its own timer runs only once.
TEST(FormsTimers, AHandlerThatDisablesItsOwnTimerRunsOnce)
{
    Harness h;
    int ticks = 0;
    h.main.on("tmrB", Event::Timer, [&](EventArgs&) {
        ++ticks;
        h.main.control("tmrB").set_enabled(false);
    });
    h.main.load();
    h.rt.advance(10000);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace formstest
