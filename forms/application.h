// The program: its windows, its modal stack, message boxes, focus and input, and the end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/errors.h"
#include "forms/events.h"
#include "forms/form.h"
#include "forms/random.h"
#include "forms/registry.h"
#include "forms/runtime.h"

namespace forms {

class Application {
public:
    explicit Application(Runtime& runtime);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Runtime& runtime() const { return runtime_; }
    Registry& registry() { return registry_; }
    RandomSource& random() { return random_; }

    // The program's title: the default title of message boxes.
    virtual std::string title() const { return "Pelorn"; }
    // The window opened at launch, and the window that unqualified names refer to.
    virtual Form& startup_form() = 0;
    virtual Form& main_form() = 0;

    // Launch: opens the startup window.
    void launch();

    // Windows (owned by the derived program) register themselves here.
    void add_form(Form& form);
    Form* find_form(std::string_view name) const;
    const std::vector<Form*>& forms() const { return forms_; }

    // Message boxes. An empty title gives the program's title.
    int msgbox(std::string_view text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
               std::string_view title = {});
    int open_message_boxes() const;
    // Counts every message box ever opened, so input can tell one opened under it.
    std::uint64_t message_boxes_opened() const { return boxes_opened_; }

    // The modal windows and message boxes open now, in the order they opened (each runs a nested
    // loop inside the one before it); nullptr stands for a message box. The last one takes input.
    const std::vector<Form*>& modal_layers() const { return layers_; }
    // The modal windows among them, innermost last.
    std::vector<Form*> modal_forms() const;
    // Whether the topmost layer is a message box, which takes the input until it is answered.
    bool box_on_top() const { return !layers_.empty() && !layers_.back(); }
    // The window that takes input now: the topmost modal window, or the last shown one;
    // nullptr while a message box is on top.
    Form* active_form() const;
    // Whether a person can reach this window now.
    bool accepts_input(const Form& form) const;

    // Ends the program at once: no further handler runs.
    [[noreturn]] void end();
    bool ended() const { return ended_; }

    // Every event a runtime delivers goes through here: a run-time error that no handler
    // took shows its message and ends the program.
    void deliver(const std::function<void()>& event);
    int delivery_depth() const { return delivery_depth_; }
    // How many run-time errors no handler took (each ended the program).
    int unhandled_errors() const { return unhandled_errors_; }

    // A person's input, shared by both runtimes. Each returns false when nothing happened.
    void mouse_click(Control& c);               // MouseDown, MouseUp, Click
    void mouse_press(Control& c);               // MouseDown only
    void mouse_release(Control& c);             // MouseUp, then the click (options and checks take it)
    void mouse_move(Control& c);
    void mouse_move(Form& f);
    bool menu_click(Control& item);
    // A key on the focused control of the active window; returns false when no control took it.
    void key(std::int16_t key_code, std::int16_t shift, char ch);
    void type_text(std::string_view text);
    bool focus(Control& c);

    // Whether the menu item can be clicked: it and its parents visible and enabled.
    static bool menu_reachable(const Control& item);

    // Internal to Form.
    void push_modal(Form& f) { layers_.push_back(&f); }
    void pop_modal(Form& f);
    void note_shown(Form& f);

private:
    void after_key(Control& c, std::int16_t key_code, std::int16_t shift, char ch);
    bool access_key(Form& f, char letter);

    Runtime& runtime_;
    Registry registry_;
    RandomSource random_;
    std::vector<Form*> forms_;
    std::vector<Form*> layers_;
    std::vector<Form*> shown_order_;
    std::uint64_t boxes_opened_ = 0;
    bool ended_ = false;
    int delivery_depth_ = 0;
    int unhandled_errors_ = 0;
};

}  // namespace forms
