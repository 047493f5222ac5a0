// A compact way to write window layouts as data: label("Label6", "HISTORY MOVES", ...).fore(...).
// Labels start opaque and borderless, text boxes and frames with a single border.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "forms/layout.h"

namespace ui {

class Spec {
public:
    Spec(forms::ControlKind kind, std::string name, std::string caption, int left, int top, int width, int height)
    {
        s_.kind = kind;
        s_.name = std::move(name);
        s_.caption = std::move(caption);
        s_.left = left;
        s_.top = top;
        s_.width = width;
        s_.height = height;
    }

    Spec& in(std::string container) { s_.container = std::move(container); return *this; }
    Spec& at(int index) { s_.index = index; return *this; }
    Spec& back(std::uint32_t c) { s_.back_color = c; return *this; }
    Spec& fore(std::uint32_t c) { s_.fore_color = c; return *this; }
    Spec& border(std::uint32_t c, int width = 1) { s_.border_color = c; s_.border_width = width; return *this; }
    Spec& font(std::string face, double size, bool bold = false)
    {
        s_.font = {std::move(face), size, bold};
        return *this;
    }
    // The default face at another size.
    Spec& size(double points, bool bold = false) { return font("MS Sans Serif", points, bold); }
    Spec& bold() { s_.font.bold = true; return *this; }
    Spec& transparent() { s_.transparent = true; return *this; }
    Spec& centred() { s_.alignment = forms::Align::Center; return *this; }
    Spec& single_border() { s_.border_style = 1; return *this; }
    Spec& no_border() { s_.border_style = 0; return *this; }
    Spec& autosize() { s_.auto_size = true; return *this; }
    Spec& hidden() { s_.visible = false; return *this; }
    Spec& disabled() { s_.enabled = false; return *this; }
    Spec& locked() { s_.locked = true; return *this; }
    Spec& tab(int index) { s_.tab_index = index; return *this; }
    Spec& no_tab_stop() { s_.tab_stop = false; return *this; }
    Spec& tag(std::string t) { s_.tag = std::move(t); return *this; }
    Spec& tooltip(std::string t) { s_.tooltip = std::move(t); return *this; }
    Spec& picture(std::string p) { s_.picture = std::move(p); return *this; }
    Spec& overlay() { s_.overlay = true; return *this; }
    Spec& max_length(int n) { s_.max_length = n; return *this; }
    Spec& value(int v) { s_.value = v; return *this; }
    Spec& separator() { s_.separator = true; return *this; }
    Spec& interval(int ms) { s_.interval = ms; return *this; }

    const forms::ControlSpec& spec() const { return s_; }
    operator const forms::ControlSpec&() const { return s_; }

private:
    forms::ControlSpec s_;
};

inline Spec label(std::string n, std::string c, int l, int t, int w, int h)
{
    return Spec(forms::ControlKind::Label, std::move(n), std::move(c), l, t, w, h);
}
inline Spec text_box(std::string n, std::string c, int l, int t, int w, int h)
{
    return Spec(forms::ControlKind::TextBox, std::move(n), std::move(c), l, t, w, h).single_border();
}
inline Spec list_box(std::string n, int l, int t, int w, int h)
{
    return Spec(forms::ControlKind::ListBox, std::move(n), "", l, t, w, h);
}
inline Spec button(std::string n, std::string c, int l, int t, int w, int h)
{
    return Spec(forms::ControlKind::CommandButton, std::move(n), std::move(c), l, t, w, h);
}
inline Spec option(std::string n, std::string c, int l, int t, int w, int h)
{
    return Spec(forms::ControlKind::OptionButton, std::move(n), std::move(c), l, t, w, h);
}
inline Spec check_box(std::string n, std::string c, int l, int t, int w, int h)
{
    return Spec(forms::ControlKind::CheckBox, std::move(n), std::move(c), l, t, w, h);
}
inline Spec image(std::string n, int l, int t, int w, int h)
{
    return Spec(forms::ControlKind::Image, std::move(n), "", l, t, w, h);
}
inline Spec shape(std::string n, int l, int t, int w, int h)
{
    return Spec(forms::ControlKind::Shape, std::move(n), "", l, t, w, h);
}
inline Spec frame(std::string n, std::string c, int l, int t, int w, int h)
{
    return Spec(forms::ControlKind::Frame, std::move(n), std::move(c), l, t, w, h).single_border();
}
inline Spec picture_box(std::string n, int l, int t, int w, int h)
{
    return Spec(forms::ControlKind::PictureBox, std::move(n), "", l, t, w, h);
}
// A timer: its interval, and whether it runs when the window is created.
inline Spec timer(std::string n, int interval_ms, bool on)
{
    Spec s(forms::ControlKind::Timer, std::move(n), "", 0, 0, 0, 0);
    if (!on) s.disabled();
    return s.interval(interval_ms);
}
inline Spec menu(std::string n, std::string c, std::string parent = {})
{
    return Spec(forms::ControlKind::Menu, std::move(n), std::move(c), 0, 0, 0, 0).in(std::move(parent));
}
inline Spec socket(std::string n) { return Spec(forms::ControlKind::Socket, std::move(n), "", 0, 0, 0, 0); }
inline Spec help_viewer(std::string n) { return Spec(forms::ControlKind::HelpViewer, std::move(n), "", 0, 0, 0, 0); }

}  // namespace ui
