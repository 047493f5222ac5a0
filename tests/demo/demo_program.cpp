// A small program that shows every kind of control:
// a label whose Change counts, a timer that opens a message box, a modal dialog without a close box, a button with
// an access key, menus with a hidden item, a socket and a help viewer.
#include <memory>

#include "tests/demo/demo_program.h"
#include "forms/convert.h"

namespace pelorn {
namespace {

using forms::ControlKind;
using forms::ControlSpec;
using forms::Event;
using forms::EventArgs;
using forms::Layout;

// Fills only name, kind, caption, position and size; every other ControlSpec field keeps its
// default until the caller sets it through the reference that add returns.
ControlSpec entry(std::string name, ControlKind kind, std::string caption, int left, int top, int width, int height)
{
    ControlSpec s;
    s.name = std::move(name);
    s.kind = kind;
    s.caption = std::move(caption);
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
    return s;
}

Layout demo_layout()
{
    Layout l;
    l.caption = "Controls";
    l.width = 7200;
    l.height = 5400;
    l.back_color = 0x404040;
    auto& c = l.controls;
    // Returns a reference into the vector, which the next emplace_back may reallocate, so each
    // control's extra fields must be set before the following add.
    auto add = [&](ControlSpec s) -> ControlSpec& { return c.emplace_back(std::move(s)); };

    // Menus.
    add(entry("mnuFile", ControlKind::Menu, "&File", 0, 0, 0, 0));
    // Menu items name their parent through container and follow it in the list; mnuHidden starts
    // invisible and mnuSep is marked as a separator.
    add(entry("mnuStart", ControlKind::Menu, "Start", 0, 0, 0, 0)).container = "mnuFile";
    auto& hidden = add(entry("mnuHidden", ControlKind::Menu, "Hidden Item", 0, 0, 0, 0));
    hidden.container = "mnuFile";
    hidden.visible = false;
    auto& sep = add(entry("mnuSep", ControlKind::Menu, "-", 0, 0, 0, 0));
    sep.container = "mnuFile";
    sep.separator = true;
    add(entry("mnuExit", ControlKind::Menu, "E&xit", 0, 0, 0, 0)).container = "mnuFile";

    // Lightweight controls, top of the stacking order first.
    auto& hint = add(entry("lblHint", ControlKind::Label, "above the list", 4200, 600, 1800, 300));
    hint.overlay = true;
    hint.back_color = 0xFFFFFF;
    auto& counter = add(entry("Label1", ControlKind::Label, "0", 240, 240, 1800, 375));
    counter.alignment = forms::Align::Center;
    counter.border_style = 1;
    counter.back_color = 0xFFC0C0;
    counter.font = {"Arial", 12, true};
    // Both chips share the name Chip and differ only by index, forming one control array; the
    // handlers use e.index to tell them apart, and tag b marks the second chip.
    for (int i = 0; i < 2; ++i) {
        auto& chip = add(entry("Chip", ControlKind::Label, std::to_string(i + 1), 240 + 900 * i, 840, 780, 600));
        chip.index = i;
        chip.alignment = forms::Align::Center;
        chip.border_style = 1;
        chip.back_color = i == 0 ? 0xFFu : 0xFF0000u;
        chip.fore_color = 0xFFFFFF;
        chip.tag = i == 0 ? "r" : "b";
        chip.font = {"Arial Black", 14, true};
    }
    // Sits 60 to the left of the first chip, the same offset the Chip Click handler applies, so
    // clicking chip 2 at 1140 moves the shape to 1080.
    auto& frame_shape = add(entry("Shape1", ControlKind::Shape, "", 180, 780, 1860, 720));
    frame_shape.border_color = 0xFFFF;
    frame_shape.border_width = 3;
    auto& img = add(entry("Image1", ControlKind::Image, "", 2160, 240, 960, 960));
    img.picture = "tile-add";
    img.tooltip = "(0,1) Add";

    // Windowed controls.
    auto& list = add(entry("List1", ControlKind::ListBox, "", 4200, 240, 2760, 1500));
    list.items = {"first item", "second item"};
    auto& text = add(entry("Text1", ControlKind::TextBox, "0.00", 240, 1680, 1800, 375));
    // Tab order runs from Text1 at 0 through Picture1 at 8, and the two option buttons inside the
    // frame take 5 and 6.
    text.tab_index = 0;
    text.alignment = forms::Align::Center;
    auto& go = add(entry("Command1", ControlKind::CommandButton, "&Go", 240, 2280, 1200, 420));
    go.tab_index = 1;
    auto& dlg = add(entry("cmdDialog", ControlKind::CommandButton, "&Dialog", 1560, 2280, 1200, 420));
    dlg.tab_index = 2;
    auto& off = add(entry("cmdOff", ControlKind::CommandButton, "&Never", 2880, 2280, 1200, 420));
    off.tab_index = 3;
    // Starts disabled; only the mnuStart click enables it.
    off.enabled = false;
    auto& frame = add(entry("Frame1", ControlKind::Frame, "Options", 240, 2880, 2400, 1200));
    frame.border_style = 1;
    frame.tab_index = 4;
    for (int i = 0; i < 2; ++i) {
        auto& o = add(entry("Option1", ControlKind::OptionButton, i == 0 ? "One" : "Two", 120, 300 + 360 * i, 2000, 300));
        o.index = i;
        o.container = "Frame1";
        o.tab_index = 5 + i;
        // Only the first option starts selected.
        o.value = i == 0 ? 1 : 0;
        if (i == 1) o.back_color = 0x004080;
    }
    auto& check = add(entry("Check1", ControlKind::CheckBox, "Check", 2880, 2880, 1500, 300));
    check.tab_index = 7;
    auto& pic = add(entry("Picture1", ControlKind::PictureBox, "", 4200, 2880, 1500, 600));
    pic.back_color = 0xFF;
    pic.tab_index = 8;
    add(entry("lblInside", ControlKind::Label, "clipped label", 120, 120, 2400, 300)).container = "Picture1";

    // Timer1 starts off and follows Check1's value; Timer2 runs from the start with interval 500
    // and does nothing but count Ticks.
    auto& t1 = add(entry("Timer1", ControlKind::Timer, "", 0, 0, 0, 0));
    t1.interval = 1000;
    t1.enabled = false;
    auto& t2 = add(entry("Timer2", ControlKind::Timer, "", 0, 0, 0, 0));
    t2.interval = 500;
    add(entry("NET", ControlKind::Socket, "", 0, 0, 0, 0));
    add(entry("dlgHelp", ControlKind::HelpViewer, "", 0, 0, 0, 0));
    return l;
}

// A dialog with no close box, so closing it is left to OK, to Enter in sagot, and to its
// five-second timer.
Layout dialog_layout()
{
    Layout l;
    l.caption = "Compute";
    l.width = 3465;
    l.height = 2220;
    l.back_color = 0xFF0000;
    l.control_box = false;
    auto& c = l.controls;
    auto& q = c.emplace_back(entry("Label1", ControlKind::Label, "2 + 2", 240, 240, 2900, 375));
    q.fore_color = 0xFFFFFF;
    q.transparent = true;
    auto& answer = c.emplace_back(entry("sagot", ControlKind::TextBox, "", 240, 720, 2900, 375));
    answer.tab_index = 0;
    auto& ok = c.emplace_back(entry("cmdOk", ControlKind::CommandButton, "&OK", 240, 1320, 1300, 420));
    ok.tab_index = 1;
    auto& t = c.emplace_back(entry("Timer1", ControlKind::Timer, "", 0, 0, 0, 0));
    t.interval = 5000;
    return l;
}

class DemoProgram;

// The public counters are the state that scripts inspect; DemoProgram registers each one by name.
class DemoWindow : public forms::Form {
public:
    DemoWindow(forms::Application& owner, DemoProgram& program);
    int ChangeCount = 0;
    int TextChanges = 0;
    int Clicks = 0;
    int Ticks = 0;
    std::int16_t Confirmed = 0;
    forms::Value LastAnswer;

private:
    DemoProgram& program_;
};

class DialogWindow : public forms::Form {
public:
    explicit DialogWindow(forms::Application& owner) : Form(owner, "Dialog", dialog_layout())
    {
        // OK and Enter both store the answer before unloading; the timer only hides the dialog, so
        // in that case Answer keeps its previous value.
        on("cmdOk", Event::Click, [this](EventArgs&) { Unload_me(); });
        on("sagot", Event::KeyDown, [this](EventArgs& e) {
            if (e.key_code == forms::vk::Return) Unload_me();
        });
        // Closes itself after five seconds: a timer ending a modal loop.
        on("Timer1", Event::Timer, [this](EventArgs&) { hide(); });
    }
    std::string Answer;

private:
    void Unload_me()
    {
        Answer = control("sagot").text();
        unload();
    }
};

// Members are built in declaration order, window before dialog, so DemoWindow's constructor may
// store the DemoProgram but must not touch program_.dialog; its handlers reach the dialog only
// once they run.
class DemoProgram : public forms::Application {
public:
    // *this is passed twice: once as the owning Application, and once so that the window can reach
    // the dialog.
    explicit DemoProgram(forms::Runtime& rt) : Application(rt), window(*this, *this), dialog(*this)
    {
        // Each call binds a script name to a field, array or callable of this program.
        auto& r = registry();
        r.variable("ChangeCount", window.ChangeCount);
        r.variable("TextChanges", window.TextChanges);
        r.variable("Clicks", window.Clicks);
        r.variable("Ticks", window.Ticks);
        r.flag("Confirmed", window.Confirmed);
        r.variable("LastAnswer", window.LastAnswer);
        r.variable("Dialog.Answer", dialog.Answer);
        r.array("Squares", squares, 1);
        // Command1_Click and Demo.Form_Load raise the event on the window as a person's action
        // would, which runs the handlers registered in DemoWindow.
        r.procedure("Command1_Click", std::function<void()>([this] { window.raise("Command1", Event::Click); }));
        r.procedure("add", std::function<double(double, double)>([](double a, double b) { return a + b; }));
        r.procedure("half", std::function<std::int16_t(std::int16_t)>(
                                [](std::int16_t n) { return forms::to_int16(n / 2.0); }));
        r.procedure("fail", std::function<void(int)>([](int n) { forms::raise(n); }));
        r.procedure("Dialog.show", std::function<void()>([this] { dialog.show_modal(); }));
        r.procedure("Demo.Form_Load", std::function<void()>([this] { window.raise("Form", Event::Load); }));
        r.procedure("draw", std::function<int(int)>([this](int n) { return random().draw(n); }));
    }
    // The same window serves as both the startup form and the main form.
    forms::Form& startup_form() override { return window; }
    forms::Form& main_form() override { return window; }

    DemoWindow window;
    DialogWindow dialog;
    std::int16_t squares[4] = {11, 22, 33, 44};
};

DemoWindow::DemoWindow(forms::Application& owner, DemoProgram& program)
    : Form(owner, "Demo", demo_layout()), program_(program)
{
    // Setting the caption to "again" runs this handler twice: the outer call counts 1 and sets
    // "done", then the nested Change counts 2, finds "done" and stops.
    on("Label1", Event::Change, [this](EventArgs&) {
        ++ChangeCount;
        // A handler that writes its own label runs itself again, nested.
        if (control("Label1").caption() == "again") control("Label1").set_caption("done");
    });
    on("Text1", Event::Change, [this](EventArgs&) { ++TextChanges; });
    // Each click appends "click N" to List1 and shows N on Label1, which in turn fires Label1's
    // Change handler.
    on("Command1", Event::Click, [this](EventArgs&) {
        ++Clicks;
        control("List1").add_item("click " + std::to_string(Clicks));
        control("Label1").set_caption(std::to_string(Clicks));
    });
    on("cmdDialog", Event::Click, [this](EventArgs&) {
        // Reads the dialog's Answer after show_modal and copies it into LastAnswer and onto
        // Label1.
        program_.dialog.show_modal();
        LastAnswer = forms::Value(program_.dialog.Answer);
        control("Label1").set_caption(program_.dialog.Answer);
    });
    on("Chip", Event::MouseDown, [this](EventArgs& e) {
        // Only the chip tagged b, at index 1, opens a message box on mouse down.
        if (control("Chip", e.index).tag() == "b") app().msgbox("Wrong Chip");
    });
    on("Chip", Event::Click, [this](EventArgs& e) {
        control("Shape1").set_left(control("Chip", e.index).left() - 60);
    });
    on("Timer1", Event::Timer, [this](EventArgs&) {
        // The message contains a CR LF and padding spaces.
        app().msgbox("Tick\r\n  two  ", forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
    });
    on("Timer2", Event::Timer, [this](EventArgs&) { ++Ticks; });
    on("Check1", Event::Click, [this](EventArgs&) {
        control("Timer1").set_enabled(control("Check1").value() == 1);
    });
    on("mnuStart", Event::Click, [this](EventArgs&) { control("cmdOff").set_enabled(true); });
    on("mnuExit", Event::Click, [this](EventArgs&) { unload(); });
    // Always cancels the unload, so neither mnuExit nor closing the window unloads it directly;
    // only a Yes answer ends the program, and Confirmed records whether the answer was Yes.
    on("Form", Event::QueryUnload, [this](EventArgs& e) {
        const int answer = app().msgbox("Are you sure you want to quit?", forms::MsgButtons::YesNo,
                                        forms::MsgIcon::Exclamation, "Confirm Exit");
        Confirmed = forms::flag(answer == forms::kMsgYes);
        if (answer == forms::kMsgYes) app().end();
        e.cancel = 1;
    });
    on("Picture1", Event::Click, [this](EventArgs&) {
        auto& help = control("dlgHelp");
        // The help file is looked up in the program's folder, and help_context is set to 700
        // before show_help opens the viewer.
        help.help_file = app().runtime().program_folder() + "/demo.hlp";
        help.help_context = 700;
        help.show_help();
    });
}

}  // namespace

// Matches the ProgramFactory signature; each call builds a fresh program on the given runtime.
std::unique_ptr<forms::Application> make_demo_program(forms::Runtime& runtime)
{
    return std::make_unique<DemoProgram>(runtime);
}

}  // namespace pelorn
