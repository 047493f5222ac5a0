// Controls: the state the game keeps in its windows, with the old runtime's property semantics.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/layout.h"
#include "forms/value.h"

namespace forms {

class Form;
class SocketBackend;

class Control : public std::enable_shared_from_this<Control> {
public:
    Control(Form& form, const ControlSpec& entry, int creation_order);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    const std::string& name() const { return entry_.name; }
    int index() const { return entry_.index; }
    bool is_array_element() const { return entry_.index >= 0; }
    ControlKind kind() const { return entry_.kind; }
    // The control's entry in its window's layout.
    const ControlSpec& entry() const { return entry_; }
    // "Name" or "Name(3)".
    std::string display_name() const;
    int creation_order() const { return creation_order_; }

    Control* container() const { return container_; }
    void set_container(Control* c) { container_ = c; }

    // Common properties.
    const std::string& caption() const { return caption_; }
    void set_caption(std::string_view text);          // a label's Change fires on every assignment
    const std::string& text() const { return caption_; }
    void set_text(std::string_view text);             // a text box's Change fires when the text differs
    bool visible() const { return visible_; }
    void set_visible(bool v);
    bool enabled() const { return enabled_; }
    void set_enabled(bool v);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string_view v) { tag_ = v; touch(); }
    const std::string& tooltip() const { return tooltip_; }
    void set_tooltip(std::string_view v) { tooltip_ = v; touch(); }
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void set_left(int v) { left_ = v; touch(); }
    void set_top(int v) { top_ = v; touch(); }
    void set_width(int v) { width_ = v; touch(); }
    void set_height(int v) { height_ = v; touch(); }
    std::uint32_t back_color() const { return back_color_; }
    void set_back_color(std::uint32_t c) { back_color_ = c; touch(); }
    std::uint32_t fore_color() const { return fore_color_; }
    void set_fore_color(std::uint32_t c) { fore_color_ = c; touch(); }
    std::uint32_t border_color() const { return border_color_; }
    void set_border_color(std::uint32_t c) { border_color_ = c; touch(); }
    int tab_index() const { return tab_index_; }
    bool locked() const { return locked_; }
    void set_locked(bool v) { locked_ = v; touch(); }

    // Option buttons and check boxes: 1 or 0 (an option's Value reads as a Boolean).
    int value() const { return value_; }
    void set_value(int v);

    // List boxes: items are texts, never sorted.
    void add_item(std::string_view item);
    void clear();
    int list_count() const { return static_cast<int>(items_.size()); }
    const std::string& list(int i) const;             // raises 381-style subscript error when out of range
    const std::vector<std::string>& items() const { return items_; }
    int list_index() const { return list_index_; }
    void set_list_index(int i);

    // Timers.
    int interval() const { return interval_; }
    void set_interval(int ms);
    bool timer_busy() const { return timer_busy_; }
    // Raises the Timer event unless the handler is still running further up the stack.
    void fire_timer();
    // Scheduling data owned by the runtime.
    std::int64_t next_due = 0;

    // The focus: raises a run-time error when the control cannot take it now.
    void set_focus();
    bool can_take_focus() const;
    bool is_focusable_kind() const;
    // Visible and enabled, with every container and the window.
    bool effectively_visible() const;
    bool effectively_enabled() const;

    // The access key marked with "&" in the caption, upper case, or 0.
    char access_key() const;

    // Socket and help viewer.
    SocketBackend& socket();
    std::string help_file;
    int help_context = 0;
    int help_command = 0;
    void show_help();
    int local_port = 0;
    std::string remote_host;
    int remote_port = 0;

    // Bumped on every change, so views know what to redraw.
    std::uint64_t revision() const { return revision_; }

    // Generic access by the property names the code uses ("Caption", "List(3)", ...), for the
    // scenario driver. Unknown properties raise a RuntimeError (438).
    Value get_property(std::string_view prop) const;
    void set_property(std::string_view prop, const Value& v);
    bool has_property(std::string_view prop) const;
    // Whether the property keeps a 32-bit whole number (a position, a colour, an interval, ...).
    bool holds_whole_number(std::string_view prop) const;

private:
    void touch() { ++revision_; }
    // A label laid out "sized to its text" takes the size of its caption.
    void fit_to_caption();
    void raise_change();
    // Still a control of its loaded window: a handler may hold on to one whose window unloaded.
    bool attached() const;

    Form& form_;
    ControlSpec entry_;
    int creation_order_;
    Control* container_ = nullptr;
    std::string caption_;
    bool visible_;
    bool enabled_;
    std::string tag_;
    std::string tooltip_;
    int left_, top_, width_, height_;
    std::uint32_t back_color_;
    std::uint32_t fore_color_;
    std::uint32_t border_color_;
    int tab_index_;
    bool locked_;
    int value_;
    std::vector<std::string> items_;
    int list_index_ = -1;
    int interval_;
    bool timer_busy_ = false;
    std::unique_ptr<SocketBackend> socket_;
    std::uint64_t revision_ = 0;
};

// Strips the access-key marks: "&File" -> "File", "a && b" -> "a & b".
std::string strip_access_marks(std::string_view caption);

}  // namespace forms
