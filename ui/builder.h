// A compact way to write window layouts as data: label("Label6", "HISTORY MOVES", ...).fore(...).
// Labels start opaque and borderless, text boxes and frames with a single border.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "forms/layout.h"

namespace ui {

// Wraps a single forms::ControlSpec. Every setter writes one or two of its fields and returns
// *this, so a control is written as one chained expression. Fields that no setter touches keep the
// values ControlSpec starts with.
class Entry {
public:
    // Stores the kind, the name, the caption and the geometry as given, with no checks. Faceless
    // components such as timers, menus and sockets pass zeros for the geometry.
    Entry(forms::ControlKind kind, std::string name, std::string caption, int left, int top, int width, int height)
    {
        s_.kind = kind;
        s_.name = std::move(name);
        s_.caption = std::move(caption);
        s_.left = left;
        s_.top = top;
        s_.width = width;
        s_.height = height;
    }

    // Names the parent control; menu() passes its parent menu's name here as well.
    Entry& in(std::string container) { s_.container = std::move(container); return *this; }
    // Index within a control array whose members share one name, such as the 64 "imgA" squares at
    // indexes 1 to 64.
    Entry& at(int index) { s_.index = index; return *this; }
    Entry& back(std::uint32_t c) { s_.back_color = c; return *this; }
    Entry& fore(std::uint32_t c) { s_.fore_color = c; return *this; }
    // Sets the colour and the outline width together; the path markers in pelorns_layout pass a
    // width of 5.
    Entry& border(std::uint32_t c, int width = 1) { s_.border_color = c; s_.border_width = width; return *this; }
    // Replaces the whole font record, including the bold flag, so a bold() called earlier is lost;
    // call bold() after font() or size().
    Entry& font(std::string face, double size, bool bold = false)
    {
        s_.font = {std::move(face), size, bold};
        return *this;
    }
    // The default face at another size.
    Entry& size(double points, bool bold = false) { return font("MS Sans Serif", points, bold); }
    // Changes only the bold flag of the font already set; a later font() or size() overwrites it.
    Entry& bold() { s_.font.bold = true; return *this; }
    Entry& transparent() { s_.transparent = true; return *this; }
    Entry& centred() { s_.alignment = forms::Align::Center; return *this; }
    // text_box() and frame() call this when they create the entry, so a later no_border() turns it
    // off again.
    Entry& single_border() { s_.border_style = 1; return *this; }
    Entry& no_border() { s_.border_style = 0; return *this; }
    Entry& autosize() { s_.auto_size = true; return *this; }
    Entry& hidden() { s_.visible = false; return *this; }
    // On a timer this means it does not run from creation; timer() relies on it.
    Entry& disabled() { s_.enabled = false; return *this; }
    Entry& locked() { s_.locked = true; return *this; }
    // A fixed tab position. number_tab_order in pelorns_layout keeps any index set here and
    // numbers the remaining focusable controls around it.
    Entry& tab(int index) { s_.tab_index = index; return *this; }
    Entry& no_tab_stop() { s_.tab_stop = false; return *this; }
    Entry& tag(std::string t) { s_.tag = std::move(t); return *this; }
    Entry& tooltip(std::string t) { s_.tooltip = std::move(t); return *this; }
    Entry& picture(std::string p) { s_.picture = std::move(p); return *this; }
    Entry& overlay() { s_.overlay = true; return *this; }
    Entry& max_length(int n) { s_.max_length = n; return *this; }
    // Initial state; the layouts pass 1 to make an option button or check box start selected.
    Entry& value(int v) { s_.value = v; return *this; }
    Entry& separator() { s_.separator = true; return *this; }
    // Timer interval in milliseconds.
    Entry& interval(int ms) { s_.interval = ms; return *this; }

    const forms::ControlSpec& entry() const { return s_; }
    // Lets an Entry stand wherever a const ControlSpec& is expected, such as the add lambda and
    // the braced control lists. The reference points into this Entry, so it is valid only while
    // the Entry exists.
    operator const forms::ControlSpec&() const { return s_; }

private:
    forms::ControlSpec s_;
};

// Each factory fixes the control kind. Kinds that have no caption get an empty one.
inline Entry label(std::string n, std::string c, int l, int t, int w, int h)
{
    return Entry(forms::ControlKind::Label, std::move(n), std::move(c), l, t, w, h);
}
inline Entry text_box(std::string n, std::string c, int l, int t, int w, int h)
{
    return Entry(forms::ControlKind::TextBox, std::move(n), std::move(c), l, t, w, h).single_border();
}
inline Entry list_box(std::string n, int l, int t, int w, int h)
{
    return Entry(forms::ControlKind::ListBox, std::move(n), "", l, t, w, h);
}
inline Entry button(std::string n, std::string c, int l, int t, int w, int h)
{
    return Entry(forms::ControlKind::CommandButton, std::move(n), std::move(c), l, t, w, h);
}
inline Entry option(std::string n, std::string c, int l, int t, int w, int h)
{
    return Entry(forms::ControlKind::OptionButton, std::move(n), std::move(c), l, t, w, h);
}
inline Entry check_box(std::string n, std::string c, int l, int t, int w, int h)
{
    return Entry(forms::ControlKind::CheckBox, std::move(n), std::move(c), l, t, w, h);
}
inline Entry image(std::string n, int l, int t, int w, int h)
{
    return Entry(forms::ControlKind::Image, std::move(n), "", l, t, w, h);
}
inline Entry shape(std::string n, int l, int t, int w, int h)
{
    return Entry(forms::ControlKind::Shape, std::move(n), "", l, t, w, h);
}
inline Entry frame(std::string n, std::string c, int l, int t, int w, int h)
{
    return Entry(forms::ControlKind::Frame, std::move(n), std::move(c), l, t, w, h).single_border();
}
inline Entry picture_box(std::string n, int l, int t, int w, int h)
{
    return Entry(forms::ControlKind::PictureBox, std::move(n), "", l, t, w, h);
}
// A timer: its interval, and whether it runs when the window is created.
inline Entry timer(std::string n, int interval_ms, bool on)
{
    // A timer has no geometry. It is disabled before the interval is set, and the order of those
    // two calls does not matter.
    Entry s(forms::ControlKind::Timer, std::move(n), "", 0, 0, 0, 0);
    if (!on) s.disabled();
    return s.interval(interval_ms);
}
inline Entry menu(std::string n, std::string c, std::string parent = {})
{
    // The parent menu's name goes into the container field. Top-level menus leave the parent at
    // its default.
    return Entry(forms::ControlKind::Menu, std::move(n), std::move(c), 0, 0, 0, 0).in(std::move(parent));
}
// Sockets and help viewers carry only a kind and a name.
inline Entry socket(std::string n) { return Entry(forms::ControlKind::Socket, std::move(n), "", 0, 0, 0, 0); }
inline Entry help_viewer(std::string n) { return Entry(forms::ControlKind::HelpViewer, std::move(n), "", 0, 0, 0, 0); }

}  // namespace ui
