/*
 * Runs a forms program's event and input flow. Every runtime event passes through deliver, which
 * counts its nesting and turns a run-time error that no handler took into a message box and the
 * end of the program. At the outermost level it also ends the program once no window is loaded.
 * Modal windows and message boxes share one stack, layers_, where nullptr marks a box. The top of
 * that stack decides the active window and which window accepts input. Mouse and key input replay
 * the old runtime's event order, and each handler call is followed by a check that the control
 * still belongs to its window.
 */
#include "forms/application.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace forms {

namespace {
// Whether the control is still one of its window's: a handler may have unloaded the window.
bool still_there(const Control& c) { return c.form().find(c.name(), c.index()) == &c; }
}  // namespace

Application::Application(Runtime& runtime) : runtime_(runtime) {}

Application::~Application() = default;

void Application::launch()
{
    // The startup window is shown inside deliver, so an error in its Load or Show handlers is
    // reported and ends the program like any other event.
    deliver([this] { startup_form().show(); });
}

// A window added twice is listed twice, and find_form returns the first one whose name matches.
void Application::add_form(Form& form) { forms_.push_back(&form); }

Form* Application::find_form(std::string_view name) const
{
    for (Form* f : forms_)
        if (f->name() == name) return f;
    return nullptr;
}

int Application::msgbox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title)
{
    // Only an empty title falls back to the program's title, so a title of one space is kept as
    // given.
    MessageBoxRequest req{std::string(text), buttons, icon, title.empty() ? this->title() : std::string(title)};
    // The box's layer is pushed before the runtime's loop starts, so input delivered while the box
    // is open sees box_on_top() and active_form() returns nullptr.
    layers_.push_back(nullptr);
    // boxes_opened_ only grows, so mouse_click can compare it before and after a press.
    ++boxes_opened_;
    // Loops nest, so the box's layer is the topmost when its loop returns.
    struct Close {
        std::vector<Form*>& layers;
        ~Close() { layers.pop_back(); }
    } close{layers_};
    // Close pops the last layer even if message_box throws, including EndProgram.
    return runtime_.message_box(req);
}

int Application::open_message_boxes() const
{
    return static_cast<int>(std::count(layers_.begin(), layers_.end(), nullptr));
}

std::vector<Form*> Application::modal_forms() const
{
    std::vector<Form*> forms;
    std::copy_if(layers_.begin(), layers_.end(), std::back_inserter(forms), [](Form* f) { return f != nullptr; });
    return forms;
}

Form* Application::active_form() const
{
    // With any layer open, its top wins, and that is nullptr when a message box is on top, so no
    // window takes keys then.
    if (!layers_.empty()) return layers_.back();
    // Falls back to the most recently shown window that is still loaded and visible, scanning
    // shown_order_ from its newest end.
    for (auto it = shown_order_.rbegin(); it != shown_order_.rend(); ++it)
        if ((*it)->loaded() && (*it)->visible()) return *it;
    return nullptr;
}

bool Application::accepts_input(const Form& form) const
{
    if (ended_ || !form.loaded() || !form.visible() || !form.enabled()) return false;
    // A message box on top blocks every window, because the top layer is nullptr and never equals
    // the form's address.
    return layers_.empty() || layers_.back() == &form;
}

void Application::pop_modal(Form& f)
{
    // Removes only the latest occurrence: with layers [A, box, A], popping A erases the third
    // entry and leaves the first. A form that is not on the stack leaves it unchanged.
    auto it = std::find(layers_.rbegin(), layers_.rend(), &f);
    // next(it).base() turns the reverse iterator into the forward iterator of the same element.
    if (it != layers_.rend()) layers_.erase(std::next(it).base());
}

void Application::note_shown(Form& f)
{
    // Any earlier entry is removed first, so each window appears once and the last one shown is at
    // the back.
    shown_order_.erase(std::remove(shown_order_.begin(), shown_order_.end(), &f), shown_order_.end());
    shown_order_.push_back(&f);
}

void Application::end()
{
    // The shutdown work runs only the first time; later calls still throw, so no code runs after
    // any call to end().
    if (!ended_) {
        ended_ = true;
        runtime_.program_ending();
        for (Form* f : forms_) f->discard();
    }
    throw EndProgram{};
}

void Application::deliver(const std::function<void()>& event)
{
    // Once the program has ended, later events are dropped without running.
    if (ended_) return;
    {
        // Depth restores the counter even when event() or end() throws, so nested deliveries
        // unwind to zero.
        ++delivery_depth_;
        struct Depth {
            int& d;
            ~Depth() { --d; }
        } depth{delivery_depth_};
        try {
            event();
        } catch (const RuntimeError& e) {
            // Nothing took the error: the old runtime reported it and ended the program.
            ++unhandled_errors_;
            msgbox(e.description());
            // end() throws EndProgram out of the catch, so the final check below is skipped on
            // this path.
            end();
        }
    }
    // As in the old runtime, the program is over once its last window has unloaded.
    if (delivery_depth_ == 0 && std::none_of(forms_.begin(), forms_.end(), [](const Form* f) { return f->loaded(); }))
        end();
}

void Application::mouse_press(Control& c)
{
    // Holding a shared reference keeps the control alive if a handler unloads its window; the
    // control must already be owned by a shared_ptr.
    auto keep = c.shared_from_this();
    // Focus moves before MouseDown, and only for kinds that can hold it and only when it can be
    // taken, so a click on a label or on a blocked window raises no focus error.
    if (c.is_focusable_kind() && c.can_take_focus()) c.set_focus();
    EventArgs args;
    args.index = c.index();
    args.button = 1;
    c.form().raise(c.name(), Event::MouseDown, args);
}

void Application::mouse_click(Control& c)
{
    auto keep = c.shared_from_this();
    // Compares counts, so a box opened and already answered during the press still cancels the
    // rest of the click.
    const auto boxes_before = boxes_opened_;
    mouse_press(c);
    // A message box opened by the press takes the release and the click with it.
    if (boxes_opened_ != boxes_before || !still_there(c)) return;
    mouse_release(c);
}

void Application::mouse_release(Control& c)
{
    auto keep = c.shared_from_this();
    EventArgs args;
    args.index = c.index();
    args.button = 1;
    c.form().raise(c.name(), Event::MouseUp, args);
    if (!still_there(c)) return;
    // An option is set and a check box toggles between 0 and 1 after MouseUp and before Click, so
    // the Click handler sees the new value. A greyed box (2) becomes 1.
    if (c.kind() == ControlKind::OptionButton) c.set_value(1);
    else if (c.kind() == ControlKind::CheckBox) c.set_value(c.value() == 1 ? 0 : 1);
    EventArgs click;
    click.index = c.index();
    c.form().raise(c.name(), Event::Click, click);
}

void Application::mouse_move(Control& c)
{
    auto keep = c.shared_from_this();
    EventArgs args;
    args.index = c.index();
    c.form().raise(c.name(), Event::MouseMove, args);
}

void Application::mouse_move(Form& f) { f.raise("Form", Event::MouseMove); }

bool Application::menu_reachable(const Control& item)
{
    // Walks from the item up through its containers; the window's own state is checked separately
    // in menu_click.
    for (const Control* m = &item; m; m = m->container())
        if (!m->visible() || !m->enabled()) return false;
    return true;
}

bool Application::menu_click(Control& item)
{
    if (!menu_reachable(item) || !accepts_input(item.form())) return false;
    auto keep = item.shared_from_this();
    EventArgs args;
    args.index = item.index();
    item.form().raise(item.name(), Event::Click, args);
    return true;
}

bool Application::focus(Control& c)
{
    if (!c.can_take_focus()) return false;
    c.set_focus();
    return true;
}

bool Application::access_key(Form& f, char letter)
{
    // Controls are scanned in the form's order and the first one that takes the key wins, so two
    // captions marked with the same letter resolve to the earlier control.
    for (const auto& c : f.controls()) {
        if (c->access_key() != letter) continue;
        if (c->kind() == ControlKind::Menu) {
            // Opening a menu needs no handler; a disabled one does not open.
            if (!c->container() && menu_reachable(*c)) return true;
            continue;
        }
        if (c->kind() != ControlKind::CommandButton && c->kind() != ControlKind::OptionButton &&
            c->kind() != ControlKind::CheckBox)
            continue;
        // A covered or clipped button still answers its key; a disabled or hidden one does not.
        if (!c->effectively_visible() || !c->effectively_enabled()) continue;
        // Copies the shared pointer so the control outlives a Click handler that unloads the
        // window.
        auto keep = c;
        c->set_focus();
        if (c->kind() == ControlKind::OptionButton) c->set_value(1);
        else if (c->kind() == ControlKind::CheckBox) c->set_value(c->value() == 1 ? 0 : 1);
        EventArgs click;
        click.index = c->index();
        f.raise(c->name(), Event::Click, click);
        return true;
    }
    return false;
}

void Application::key(std::int16_t key_code, std::int16_t shift, char ch)
{
    Form* f = active_form();
    // A window that is not enabled takes no keys, as it takes no clicks.
    if (!f || !f->enabled()) return;
    // Tab with Ctrl or Alt is not treated as navigation; it falls through to the focused control
    // like any other key.
    if (key_code == vk::Tab && (shift & (kCtrlMask | kAltMask)) == 0) {
        f->tab((shift & kShiftMask) != 0);
        return;
    }
    // For example, Alt with 'g' looks for access key 'G'. If no control takes it, the key goes on
    // to the focused control.
    if ((shift & kAltMask) && std::isalnum(static_cast<unsigned char>(ch)) &&
        access_key(*f, static_cast<char>(std::toupper(static_cast<unsigned char>(ch)))))
        return;
    Control* focused = f->focused();
    if (!focused) return;
    auto keep = focused->shared_from_this();
    Control& c = *focused;
    EventArgs down;
    down.index = c.index();
    down.key_code = key_code;
    down.shift = shift;
    c.form().raise(c.name(), Event::KeyDown, down);
    if (!still_there(c)) return;
    // KeyPress fires only for a character typed without Ctrl or Alt.
    if (ch != 0 && (shift & (kCtrlMask | kAltMask)) == 0) {
        EventArgs press;
        press.index = c.index();
        press.key_ascii = static_cast<std::int16_t>(static_cast<unsigned char>(ch));
        c.form().raise(c.name(), Event::KeyPress, press);
        if (!still_there(c)) return;
        // key_ascii is read back after the event, and a zero there skips the control's default
        // handling.
        if (press.key_ascii != 0) after_key(c, key_code, shift, static_cast<char>(press.key_ascii));
    } else {
        // With no character, buttons can still react to Space or Return by key code, while a text
        // box receives ch 0 and changes nothing.
        after_key(c, key_code, shift, 0);
    }
    if (!still_there(c)) return;
    EventArgs up;
    up.index = c.index();
    up.key_code = key_code;
    up.shift = shift;
    c.form().raise(c.name(), Event::KeyUp, up);
}

void Application::after_key(Control& c, std::int16_t key_code, std::int16_t, char ch)
{
    // The control's usual handling of a key that its handlers did not consume.
    switch (c.kind()) {
    case ControlKind::TextBox:
        // Printable characters are appended and Backspace drops the last byte. A locked box
        // ignores both. set_text then applies any maximum length.
        if (ch >= 0x20 && ch != 0x7F && !c.locked()) c.set_text(c.text() + ch);
        else if (ch == '\b' && !c.locked() && !c.text().empty())
            c.set_text(std::string_view(c.text()).substr(0, c.text().size() - 1));
        break;
    case ControlKind::CommandButton:
        if (key_code == vk::Space || key_code == vk::Return) {
            EventArgs click;
            click.index = c.index();
            c.form().raise(c.name(), Event::Click, click);
        }
        break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        if (key_code == vk::Space) {
            // Space sets an option to 1 and toggles a check box between 0 and 1 before Click is
            // raised.
            c.set_value(c.kind() == ControlKind::CheckBox ? (c.value() == 1 ? 0 : 1) : 1);
            EventArgs click;
            click.index = c.index();
            c.form().raise(c.name(), Event::Click, click);
        }
        break;
    default:
        break;
    }
}

std::int16_t key_code_of(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    // Letters and digits use their upper-case character as the key code, so 'a' gives 65 ('A').
    if (std::isalnum(c)) return static_cast<std::int16_t>(std::toupper(c));
    switch (ch) {
    case ' ': return vk::Space;
    case ',': return 0xBC;
    case '-': return 0xBD;
    case '.': return 0xBE;
    case '/': return 0xBF;
    default: return 0xDE;   // some other punctuation key; never one of the named keys
    }
}

void Application::type_text(std::string_view text)
{
    for (char ch : text) {
        // Each character is a full key sequence on the current active window. Only upper-case
        // letters carry the Shift mask.
        key(key_code_of(ch), std::isupper(static_cast<unsigned char>(ch)) ? kShiftMask : 0, ch);
    }
}

}  // namespace forms
