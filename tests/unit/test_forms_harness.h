// A tiny program on the headless runtime for the platform layer's tests: windows laid out as data,
// and a pump that plays scripted steps inside nested loops (modal windows, message boxes).
#pragma once

#include "tests/unit/error_of.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "forms/application.h"
#include "forms/headless/headless_runtime.h"

namespace formstest {

using forms::Control;
using forms::ControlKind;
using forms::ControlSpec;
using forms::Event;
using forms::EventArgs;
using forms::Layout;

// One control of a layout, written as a chain: C("cmdGo", ControlKind::CommandButton, "&Go").tab(2).
struct C {
    ControlSpec s;
    C(std::string name, ControlKind kind, std::string caption = {})
    {
        s.name = std::move(name);
        s.kind = kind;
        s.caption = std::move(caption);
        s.width = 1200;
        s.height = 375;
    }
    C& tab(int i) { s.tab_index = i; return *this; }
    C& at(int index) { s.index = index; return *this; }
    C& in(std::string container) { s.container = std::move(container); return *this; }
    C& disabled() { s.enabled = false; return *this; }
    C& hidden() { s.visible = false; return *this; }
    C& locked() { s.locked = true; return *this; }
    C& no_tab_stop() { s.tab_stop = false; return *this; }
    C& every(int ms) { s.interval = ms; return *this; }
    C& value(int v) { s.value = v; return *this; }
    C& tag(std::string t) { s.tag = std::move(t); return *this; }
    C& autosize() { s.auto_size = true; return *this; }
};

inline Layout layout(std::string caption, std::initializer_list<C> controls)
{
    Layout l;
    l.caption = std::move(caption);
    l.width = 4800;
    l.height = 3600;
    for (const C& c : controls) l.controls.push_back(c.s);
    return l;
}

// The main window: every kind of stop and non-stop the focus rules care about.
// The image lies on top of cmdGo (first in the stacking order), covering it.
inline Layout main_layout()
{
    return layout("Main", {
        C("imgCover", ControlKind::Image),
        C("lblCount", ControlKind::Label, "0").tab(0),
        C("lblFit", ControlKind::Label, "abc").autosize(),
        C("Chip", ControlKind::Label, "r").at(0).tag("r"),
        C("Chip", ControlKind::Label, "b").at(1).tag("b"),
        C("shpMark", ControlKind::Shape),
        C("Text1", ControlKind::TextBox).tab(1),
        C("cmdGo", ControlKind::CommandButton, "&Go").tab(2),
        C("cmdOff", ControlKind::CommandButton, "&Never").tab(3).disabled(),
        C("cmdHidden", ControlKind::CommandButton, "&Hidden").tab(4).hidden(),
        C("fraOpts", ControlKind::Frame, "Options").tab(5),
        C("optA", ControlKind::OptionButton, "One").at(0).in("fraOpts").tab(6).value(1),
        C("optA", ControlKind::OptionButton, "Two").at(1).in("fraOpts").tab(7),
        C("fraOff", ControlKind::Frame, "Off").tab(8).disabled(),
        C("cmdInside", ControlKind::CommandButton, "&Inside").in("fraOff").tab(9),
        C("txtLocked", ControlKind::TextBox, "abc").tab(10).locked(),
        C("chkNoStop", ControlKind::CheckBox, "No stop").tab(11).no_tab_stop(),
        C("cmdOpen", ControlKind::CommandButton, "&Open").tab(12),
        C("tmrA", ControlKind::Timer).every(300),
        C("tmrB", ControlKind::Timer).every(200),
        C("tmrC", ControlKind::Timer).every(300),
        C("tmrOff", ControlKind::Timer).every(400).disabled(),
        C("tmrZero", ControlKind::Timer).every(0),
    });
}

inline Layout dialog_layout()
{
    return layout("Dialog", {
        C("lblQuestion", ControlKind::Label, "Name?"),
        C("txtAnswer", ControlKind::TextBox).tab(0),
        C("cmdOk", ControlKind::CommandButton, "&OK").tab(1),
        C("tmrClose", ControlKind::Timer).every(1000).disabled(),
    });
}

inline Layout extra_layout()
{
    return layout("Extra", {C("cmdClose", ControlKind::CommandButton, "&Close").tab(0)});
}

// A window class: its member variables outlive unloading.
class Window : public forms::Form {
public:
    Window(forms::Application& app, std::string name, Layout l) : Form(app, std::move(name), std::move(l)) {}
    int loads = 0;
    std::string note;
};

class TestProgram : public forms::Application {
public:
    explicit TestProgram(forms::Runtime& rt)
        : Application(rt), main(*this, "Main", main_layout()), dialog(*this, "Dialog", dialog_layout()),
          extra(*this, "Extra", extra_layout())
    {
        for (Window* w : {&main, &dialog, &extra})
            w->on("Form", Event::Load, [w](EventArgs&) { ++w->loads; });
    }
    forms::Form& startup_form() override { return main; }
    forms::Form& main_form() override { return main; }

    Window main;
    Window dialog;
    Window extra;
};

using Step = std::function<void()>;

struct Harness {
    std::vector<std::string> lines;
    forms::HeadlessRuntime rt{[this](const std::string& line) { lines.push_back(line); }};
    std::deque<Step> steps;
    TestProgram app{rt};
    Window& main = app.main;
    Window& dialog = app.dialog;
    Window& extra = app.extra;

    Harness()
    {
        rt.set_application(&app);
        // A nested loop takes the next scripted step; with none left the program ends.
        rt.set_pump([this] {
            if (steps.empty()) app.end();
            Step s = std::move(steps.front());
            steps.pop_front();
            s();
        });
    }
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Queues steps for the nested loops to come.
    void then(std::initializer_list<Step> more) { steps.insert(steps.end(), more.begin(), more.end()); }
    // A person's input, delivered as a runtime would.
    Step input(std::function<void()> fn)
    {
        return [this, fn = std::move(fn)] { app.deliver(fn); };
    }
    Step answer(int result)
    {
        return [this, result] { rt.answer(result); };
    }
    // Delivers an event at the top level; true when the program ended.
    bool run(const std::function<void()>& fn)
    {
        try {
            app.deliver(fn);
            return false;
        } catch (const forms::EndProgram&) {
            return true;
        }
    }
    void click(Control& c) { app.mouse_click(c); }
    void key(std::int16_t code, std::int16_t shift = 0, char ch = 0) { app.key(code, shift, ch); }

    bool printed(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

using testing_support::error_of;

}  // namespace formstest
