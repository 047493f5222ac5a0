// A window: its layout, its controls while loaded, its handlers, its lifecycle.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "forms/control.h"
#include "forms/events.h"
#include "forms/layout.h"

namespace forms {

class Application;

// Every window class has one instance that lives as long as the program; its member variables
// outlive unloading, its controls do not.
class Form {
public:
    Form(Application& app, std::string name, Layout layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return app_; }
    const std::string& name() const { return name_; }
    const Layout& layout() const { return layout_; }

    // Lifecycle.
    bool loaded() const { return loaded_; }
    void load();                    // creates the controls and runs Form_Load; nothing when loaded
    void unload();                  // asks QueryUnload first; nothing when not loaded
    void show();                    // modeless
    void show_modal();              // returns once the window is hidden or unloaded
    void hide();
    void request_close();           // the close box; nothing when the frame has none
    // The program ended: the window goes without any event.
    void discard();
    bool visible() const { return visible_; }
    bool shown_modal() const { return modal_depth_ > 0; }

    const std::string& caption() const { return caption_; }
    void set_caption(std::string_view c);
    bool enabled() const { return enabled_; }
    void set_enabled(bool e);

    // Controls. Touching a control of an unloaded window loads it first.
    Control& control(std::string_view name);
    Control& control(std::string_view name, int index);   // a missing element raises error 9
    // Looking without loading: nullptr when unloaded or missing.
    Control* find(std::string_view name, int index = -1) const;
    bool has_control_name(std::string_view name) const;   // in the layout
    bool is_array(std::string_view name) const;
    const std::vector<std::shared_ptr<Control>>& controls() const { return controls_; }
    // Bumped on every load, so views know to rebuild.
    std::uint64_t generation() const { return generation_; }

    // Handlers: control name and event; the window's own events use the name "Form".
    void on(std::string_view control, Event event, Handler handler);
    bool has_handler(std::string_view control, Event event) const;
    // Runs the handler if there is one; returns whether there was.
    bool raise(std::string_view control, Event event, EventArgs& args);
    bool raise(std::string_view control, Event event);

    // Focus within this window.
    Control* focused() const { return focused_; }
    // A control that takes the focus has its GotFocus raised, inside the statement that moved it.
    void set_focused(Control* c);
    // Controls in tab order that can hold the focus now (a message box or modal window above
    // does not matter: the window keeps its focus for later).
    std::vector<Control*> tab_order() const;
    void focus_first();
    void tab(bool backwards);

private:
    void create_controls();
    void destroy_controls();

    Application& app_;
    std::string name_;
    Layout layout_;
    bool loaded_ = false;
    bool visible_ = false;
    int modal_depth_ = 0;
    std::string caption_;
    bool enabled_ = true;
    std::uint64_t generation_ = 0;
    std::vector<std::shared_ptr<Control>> controls_;
    std::map<std::pair<std::string, int>, Control*> by_name_;
    std::unordered_map<std::string, bool> layout_names_;   // name -> is an array
    std::map<std::pair<std::string, Event>, Handler> handlers_;
    Control* focused_ = nullptr;
};

}  // namespace forms
