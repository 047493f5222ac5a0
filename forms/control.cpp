/*
 * Holds the state and rules of one control on a window, created from its layout entry. Setters
 * bump a revision counter on every change; some also raise Change, move focus away from controls
 * that become hidden or disabled, or reschedule a timer through the runtime. Visibility,
 * enablement and focus checks walk the container chain up to the window. They consult the
 * Application to learn whether the window can take input now. get_property and set_property map
 * the code's property names, including indexed "List(n)", onto the typed members, and has_property
 * decides per control kind which names exist.
 */
#include "forms/control.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "forms/application.h"
#include "forms/convert.h"
#include "forms/errors.h"
#include "forms/form.h"
#include "forms/numtext.h"

namespace forms {

namespace {
constexpr int kObjectDoesntSupportProperty = 438;

// A linear scan of the given kinds; the lists are short.
bool kind_is(ControlKind k, std::initializer_list<ControlKind> kinds)
{
    for (auto x : kinds)
        if (k == x) return true;
    return false;
}

// "List(3)" -> ("List", 3); "Caption" -> ("Caption", -1).
std::pair<std::string_view, int> split_index(std::string_view prop)
{
    auto open = prop.find('(');
    // Only a name that ends in ')' counts as indexed: "List(3" is kept whole as the name with
    // index -1.
    if (open == std::string_view::npos || prop.back() != ')') return {prop, -1};
    auto inner = prop.substr(open + 1, prop.size() - open - 2);
    // The inner text goes through the shared number conversion, so "List(-1)" also yields -1 and
    // is then handled as unindexed.
    return {prop.substr(0, open), static_cast<int>(to_int32(number_from_text(inner)))};
}

// A focused control that is disabled or hidden (or its container is) hands the focus to the next
// stop, so that no key reaches it. The window's own state does not count: a hidden window keeps it.
void pass_focus_on(Form& form)
{
    // Checks the window's focused control, whichever control changed. With no focused control the
    // walk does not run and nothing happens.
    Control* f = form.focused();
    bool lost = false;
    for (const Control* c = f; c; c = c->container()) lost = lost || !c->visible() || !c->enabled();
    if (!lost) return;
    // Moves forward to the next stop. If tab leaves the same control focused (no other stop
    // qualifies), the focus is cleared instead.
    form.tab(false);
    if (form.focused() == f) form.set_focused(nullptr);
}
}  // namespace

Control::Control(Form& form, const ControlSpec& entry, int creation_order)
    : form_(form),
      entry_(entry),
      creation_order_(creation_order),
      caption_(entry.caption),
      visible_(entry.visible),
      enabled_(entry.enabled),
      tag_(entry.tag),
      tooltip_(entry.tooltip),
      left_(entry.left),
      top_(entry.top),
      width_(entry.width),
      height_(entry.height),
      back_color_(entry.back_color.value_or(entry.kind == ControlKind::Label && !entry.transparent
                                               ? kButtonFace
                                               : (entry.kind == ControlKind::TextBox || entry.kind == ControlKind::ListBox
                                                      ? 0xFFFFFFu
                                                      : kButtonFace))),
      fore_color_(entry.fore_color.value_or(0)),
      border_color_(entry.border_color.value_or(0)),
      tab_index_(entry.tab_index),
      locked_(entry.locked),
      value_(entry.value),
      items_(entry.items),
      interval_(entry.interval)
{
    // Runs in the body, after every member is initialised, because it reads caption_ and
    // overwrites the layout's width and height.
    fit_to_caption();
}

void Control::fit_to_caption()
{
    if (entry_.kind != ControlKind::Label || !entry_.auto_size) return;
    // The caption is measured without its access marks, so "&Go" is measured as "Go".
    const TextExtent extent = form_.app().runtime().measure_text(entry_.font, strip_access_marks(caption_));
    // A border takes a pixel on each side.
    const int frame = entry_.border_style != 0 ? 2 * 15 : 0;
    // For example, text measuring 600 by 195 with a border gives 630 by 225; without a border the
    // size is the text's alone.
    width_ = extent.width + frame;
    height_ = extent.height + frame;
}

Control::~Control() = default;

// Identity comparison: a control whose window was unloaded and reloaded has been replaced, so the
// old object reports false.
bool Control::attached() const { return form_.find(entry_.name, entry_.index) == this; }

std::string Control::display_name() const
{
    if (!is_array_element()) return entry_.name;
    // Array elements show their index, for example "Cmd(3)".
    return entry_.name + "(" + std::to_string(entry_.index) + ")";
}

void Control::raise_change()
{
    EventArgs args;
    args.index = entry_.index;
    form_.raise(entry_.name, Event::Change, args);
}

void Control::set_caption(std::string_view text)
{
    caption_ = text;
    // The label is resized before Change is raised, so the handler sees the new width and height.
    fit_to_caption();
    touch();
    // Raised for labels even when the caption is unchanged.
    if (entry_.kind == ControlKind::Label) raise_change();
}

void Control::set_text(std::string_view text)
{
    // Truncation happens before the comparison: with max length 3, setting "abcd" over "abc"
    // changes nothing and raises no Change.
    if (entry_.max_length > 0 && text.size() > static_cast<std::size_t>(entry_.max_length))
        text = text.substr(0, entry_.max_length);
    if (caption_ == text) return;
    caption_ = text;
    touch();
    if (entry_.kind == ControlKind::TextBox) raise_change();
}

void Control::set_visible(bool v)
{
    if (visible_ == v) return;
    visible_ = v;
    touch();
    // Only hiding moves the focus; showing a control never gives it focus.
    if (!v) pass_focus_on(form_);
}

void Control::set_enabled(bool v)
{
    if (entry_.kind == ControlKind::Timer) {
        // A timer's enablement does not bump the revision; the runtime learns of it through
        // timer_changed instead.
        if (enabled_ == v) return;     // enabling a running timer does not restart its interval
        enabled_ = v;
        // The next tick is due one interval after enabling, for example at 1250 when now is 1000
        // and the interval is 250.
        if (v) next_due = form_.app().runtime().now_ms() + interval_;
        // A control left over from an unloaded window changes its own state but does not reach the
        // runtime's schedule.
        if (attached()) form_.app().runtime().timer_changed(*this);
        return;
    }
    if (enabled_ == v) return;
    enabled_ = v;
    touch();
    if (!v) pass_focus_on(form_);
}

void Control::set_interval(int ms)
{
    if (ms < 0) raise(kInvalidPropertyValue);
    interval_ = ms;
    // Assigning the interval restarts the countdown even when the value is unchanged or the timer
    // is disabled.
    next_due = form_.app().runtime().now_ms() + interval_;
    if (attached()) form_.app().runtime().timer_changed(*this);
}

void Control::fire_timer()
{
    // The old runtime let a tick re-enter a handler waiting in its own message box; we do not.
    if (timer_busy_ || !enabled_ || interval_ <= 0 || !form_.loaded()) return;
    auto keep = shared_from_this();     // the handler may unload the window
    timer_busy_ = true;
    // Clears the busy flag even when the handler throws, so the timer can fire again later.
    struct Reset {
        Control& c;
        ~Reset() { c.timer_busy_ = false; }
    } reset{*this};
    EventArgs args;
    args.index = entry_.index;
    form_.raise(entry_.name, Event::Timer, args);
}

void Control::set_value(int v)
{
    if (entry_.kind == ControlKind::OptionButton) {
        // Any non-zero value selects the option. Setting 0 clears it without selecting another, so
        // a container can end up with none.
        v = v != 0 ? 1 : 0;
        if (v == 1) {
            // One option per container is selected.
            for (auto& other : form_.controls())
                if (other.get() != this && other->kind() == ControlKind::OptionButton &&
                    other->container() == container_ && other->value_ != 0) {
                    other->value_ = 0;
                    other->touch();
                }
        }
    } else if (entry_.kind == ControlKind::CheckBox) {
        // A check box accepts 0, 1 or 2; other kinds store any value unchecked.
        if (v < 0 || v > 2) raise(kInvalidPropertyValue);
    }
    value_ = v;
    touch();
}

void Control::add_item(std::string_view item)
{
    items_.emplace_back(item);
    touch();
}

void Control::clear()
{
    items_.clear();
    // Emptying the list also drops the selection, so list_index never points past the end.
    list_index_ = -1;
    touch();
}

const std::string& Control::list(int i) const
{
    if (i < 0 || i >= list_count()) raise(kSubscriptOutOfRange);
    return items_[static_cast<std::size_t>(i)];
}

void Control::set_list_index(int i)
{
    // -1 means no selection; the valid range is -1 to list_count() - 1, so an empty list accepts
    // only -1.
    if (i < -1 || i >= list_count()) raise(kInvalidPropertyValue);
    list_index_ = i;
    touch();
}

bool Control::is_focusable_kind() const
{
    return kind_is(entry_.kind, {ControlKind::TextBox, ControlKind::ListBox, ControlKind::CommandButton,
                                ControlKind::OptionButton, ControlKind::CheckBox, ControlKind::PictureBox});
}

bool Control::effectively_visible() const
{
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return form_.visible();
}

bool Control::effectively_enabled() const
{
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return form_.enabled();
}

bool Control::can_take_focus() const
{
    // Covered or clipped controls still take the focus; hidden, disabled or blocked ones do not.
    return is_focusable_kind() && form_.loaded() && effectively_visible() && effectively_enabled() &&
           form_.app().accepts_input(form_);
}

void Control::set_focus()
{
    // Raises rather than ignoring the call, since code that sets focus expects it to move.
    if (!can_take_focus()) raise(kCantMoveFocus);
    form_.set_focused(this);
    touch();
}

char Control::access_key() const
{
    const std::string& c = caption_;
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        if (c[i] != '&') continue;
        // "&&" is a literal ampersand and is skipped whole, so "Save && &Quit" gives 'Q'. A
        // trailing '&' is never read because i + 1 must be in range.
        if (c[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c[i + 1])));
    }
    return 0;
}

SocketBackend& Control::socket()
{
    // Created on first use through the runtime, then reused for the control's lifetime.
    if (!socket_) socket_ = form_.app().runtime().make_socket();
    return *socket_;
}

void Control::show_help() { form_.app().runtime().show_help(help_file, help_context); }

bool Control::has_property(std::string_view prop) const
{
    auto [name, index] = split_index(prop);
    using K = ControlKind;
    const K k = entry_.kind;
    // Only a list box has an indexed property.
    if (index >= 0) return name == "List" && k == K::ListBox;
    if (name == "Visible" || name == "Enabled" || name == "Tag") return true;
    if (name == "Left" || name == "Top" || name == "Width" || name == "Height")
        return !kind_is(k, {K::Timer, K::Menu, K::Socket, K::HelpViewer});
    if (name == "Caption")
        return kind_is(k, {K::Label, K::CommandButton, K::OptionButton, K::CheckBox, K::Frame, K::Menu});
    if (name == "Text") return kind_is(k, {K::TextBox, K::ListBox});
    if (name == "ToolTipText" || name == "BackColor")
        return !kind_is(k, {K::Timer, K::Menu, K::Socket, K::HelpViewer});
    if (name == "ForeColor")
        return kind_is(k, {K::Label, K::TextBox, K::ListBox, K::OptionButton, K::CheckBox, K::Frame, K::PictureBox});
    if (name == "BorderColor") return k == K::Shape;
    if (name == "Locked") return k == K::TextBox;
    if (name == "Interval") return k == K::Timer;
    if (name == "ListCount" || name == "ListIndex") return k == K::ListBox;
    if (name == "Value") return kind_is(k, {K::OptionButton, K::CheckBox});
    if (name == "TabIndex") return is_focusable_kind() || kind_is(k, {K::Frame});
    if (name == "HelpFile" || name == "HelpContext" || name == "HelpCommand") return k == K::HelpViewer;
    if (name == "LocalPort" || name == "RemoteHost" || name == "RemotePort" || name == "LocalIP" ||
        name == "LocalHostName")
        return k == K::Socket;
    return false;
}

bool Control::holds_whole_number(std::string_view prop) const
{
    static constexpr std::string_view kWhole[] = {"Left",      "Top",       "Width",    "Height",      "BackColor",
                                                  "ForeColor", "BorderColor", "Interval", "ListIndex",   "TabIndex",
                                                  "HelpContext", "HelpCommand", "LocalPort", "RemotePort"};
    if (!has_property(prop)) return false;
    // A check box's Value is a whole number; an option's reads as a Boolean.
    if (prop == "Value") return entry_.kind != ControlKind::OptionButton;     // an option is on or off
    // Matches the whole property string, so an indexed name such as "List(2)" is never a whole
    // number.
    return std::find(std::begin(kWhole), std::end(kWhole), prop) != std::end(kWhole);
}

Value Control::get_property(std::string_view prop) const
{
    // Unknown or unsupported names raise 438 before any parsing, and an index out of range raises
    // through list().
    if (!has_property(prop)) raise(kObjectDoesntSupportProperty);
    auto [name, index] = split_index(prop);
    if (index >= 0) return Value(list(index));
    if (name == "Caption" || name == "Text") return Value(caption_);
    if (name == "Visible") return Value(visible_);
    if (name == "Enabled") return Value(enabled_);
    if (name == "Tag") return Value(tag_);
    if (name == "ToolTipText") return Value(tooltip_);
    if (name == "Left") return Value(left_);
    if (name == "Top") return Value(top_);
    if (name == "Width") return Value(width_);
    if (name == "Height") return Value(height_);
    if (name == "BackColor") return Value(static_cast<std::int32_t>(back_color_));
    if (name == "ForeColor") return Value(static_cast<std::int32_t>(fore_color_));
    if (name == "BorderColor") return Value(static_cast<std::int32_t>(border_color_));
    if (name == "Locked") return Value(locked_);
    if (name == "Interval") return Value(interval_);
    if (name == "ListCount") return Value(list_count());
    if (name == "ListIndex") return Value(list_index_);
    if (name == "Value") {
        if (entry_.kind == ControlKind::OptionButton) return Value(value_ != 0);
        return Value(static_cast<std::int16_t>(value_));
    }
    if (name == "TabIndex") return Value(tab_index_);
    if (name == "HelpFile") return Value(help_file);
    if (name == "HelpContext") return Value(help_context);
    if (name == "HelpCommand") return Value(help_command);
    if (name == "LocalPort") return Value(local_port);
    if (name == "RemoteHost") return Value(remote_host);
    if (name == "RemotePort") return Value(remote_port);
    // socket() may create the backend on first use, which a const method cannot do without
    // casting.
    auto& self = const_cast<Control&>(*this);
    if (name == "LocalIP") return Value(self.socket().local_ip());
    return Value(self.socket().local_host_name());
}

void Control::set_property(std::string_view prop, const Value& v)
{
    if (!has_property(prop)) raise(kObjectDoesntSupportProperty);
    auto [name, index] = split_index(prop);
    // A colour is a 32-bit number like the other whole-number properties: &HFFFFFFFF is -1.
    auto colour = [&] { return static_cast<std::uint32_t>(v.to_int32()); };
    // These names exist on their controls but cannot be assigned.
    if (index >= 0 || name == "ListCount" || name == "LocalIP" || name == "LocalHostName")
        raise(kObjectDoesntSupportProperty);    // read-only
    else if (name == "Caption") set_caption(v.to_text());
    else if (name == "Text") set_text(v.to_text());
    else if (name == "Visible") set_visible(v.truthy());
    else if (name == "Enabled") set_enabled(v.truthy());
    else if (name == "Tag") set_tag(v.to_text());
    else if (name == "ToolTipText") set_tooltip(v.to_text());
    else if (name == "Left") set_left(v.to_int32());
    else if (name == "Top") set_top(v.to_int32());
    else if (name == "Width") set_width(v.to_int32());
    else if (name == "Height") set_height(v.to_int32());
    else if (name == "BackColor") set_back_color(colour());
    else if (name == "ForeColor") set_fore_color(colour());
    else if (name == "BorderColor") set_border_color(colour());
    else if (name == "Locked") set_locked(v.truthy());
    else if (name == "Interval") set_interval(v.to_int32());
    else if (name == "ListIndex") set_list_index(v.to_int32());
    else if (name == "Value") set_value(entry_.kind == ControlKind::OptionButton ? (v.truthy() ? 1 : 0) : v.to_int32());
    else if (name == "TabIndex") tab_index_ = v.to_int32();
    else if (name == "HelpFile") help_file = v.to_text();
    else if (name == "HelpContext") help_context = v.to_int32();
    else if (name == "HelpCommand") help_command = v.to_int32();
    else if (name == "LocalPort") local_port = v.to_int32();
    else if (name == "RemoteHost") remote_host = v.to_text();
    else if (name == "RemotePort") remote_port = v.to_int32();
    // Runs after every successful assignment, including the fields that have no setter of their
    // own; those with setters have already bumped the revision once.
    touch();
}

std::string strip_access_marks(std::string_view caption)
{
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // "&&" becomes one '&', and a single '&' is dropped, including a trailing one.
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

}  // namespace forms
