/*
 * Drives one window's life. load builds Control objects from the layout and raises Load; unload
 * raises QueryUnload and then Unload, and either handler can cancel it. show, show_modal and hide
 * switch visibility and report each change to the runtime. Most entry points call load first, so
 * touching an unloaded window brings it back. Handlers survive unloading, while controls, the name
 * index and the focus do not, and generation_ changes on each load.
 */
#include "forms/form.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "forms/application.h"
#include "forms/errors.h"

namespace forms {

namespace {
const std::string kFormName = "Form";
// Shared by every window and only ever incremented, so each control created, across reloads too,
// gets a distinct and later order number.
int next_creation_order = 0;

// Whether the control can hold its window's focus, whatever holds the person's input just now
// (a message box, a modal window): the window keeps its focus for when the input comes back.
bool can_hold_focus(const Control& c)
{
    return c.is_focusable_kind() && c.effectively_visible() && c.effectively_enabled();
}
}  // namespace

Form::Form(Application& app, std::string name, Layout layout)
    : app_(app), name_(std::move(name)), layout_(std::move(layout)), caption_(layout_.caption)
{
    // Built once from the layout so has_control_name and is_array work without loading; a name is
    // marked true when its entry carries an element index.
    for (const auto& entry : layout_.controls) layout_names_[entry.name] = entry.index >= 0;
    app_.add_form(*this);
}

Form::~Form() = default;

void Form::create_controls()
{
    controls_.clear();
    by_name_.clear();
    for (const auto& entry : layout_.controls) {
        // Held by shared_ptr so code that must survive an unload can keep a control alive through
        // shared_from_this.
        auto c = std::make_shared<Control>(*this, entry, next_creation_order++);
        by_name_[{entry.name, entry.index}] = c.get();
        controls_.push_back(std::move(c));
    }
    // A second pass, because a container may come after its children in the layout; only a
    // non-array control (index -1) can contain others, and a missing one is a layout mistake, not
    // a run-time error.
    for (auto& c : controls_) {
        const auto& container = c->entry().container;
        if (container.empty()) continue;
        auto it = by_name_.find(std::pair<std::string, int>{container, -1});
        if (it == by_name_.end()) throw std::logic_error("layout of " + name_ + ": no container " + container);
        c->set_container(it->second);
    }
}

void Form::destroy_controls()
{
    // Timers leave the runtime's list before their controls are released, so the runtime keeps no
    // pointer to a freed control.
    for (auto& c : controls_)
        if (c->kind() == ControlKind::Timer) app_.runtime().timer_removed(*c);
    // A handler of one of these controls may still be running; it keeps its control alive.
    controls_.clear();
    by_name_.clear();
    focused_ = nullptr;
}

void Form::load()
{
    if (loaded_) return;
    caption_ = layout_.caption;
    enabled_ = true;
    create_controls();
    // loaded_ is set before the timers start and before Load runs, so a Load handler that touches
    // controls does not start a second load.
    loaded_ = true;
    ++generation_;
    for (auto& c : controls_)
        if (c->kind() == ControlKind::Timer) {
            c->next_due = app_.runtime().now_ms() + c->interval();
            app_.runtime().timer_changed(*c);
        }
    raise(kFormName, Event::Load);
}

void Form::unload()
{
    if (!loaded_) return;
    EventArgs args;
    raise(kFormName, Event::QueryUnload, args);
    // A non-zero cancel from either handler keeps the window; the loaded_ test returns when a
    // handler already unloaded the window itself, so the teardown does not run twice.
    if (args.cancel != 0 || !loaded_) return;
    raise(kFormName, Event::Unload, args);
    if (args.cancel != 0 || !loaded_) return;
    visible_ = false;
    loaded_ = false;
    destroy_controls();
    app_.runtime().window_changed(*this, WindowChange::Unloaded);
}

void Form::request_close()
{
    if (layout_.control_box) unload();
}

void Form::discard()
{
    // Unlike unload, no event runs and the runtime is not told.
    if (!loaded_) return;
    visible_ = false;
    loaded_ = false;
    destroy_controls();
}

void Form::show()
{
    load();
    if (visible_) return;
    visible_ = true;
    app_.note_shown(*this);
    // A control that can still hold the focus keeps it across hide and show; otherwise the first
    // tab stop takes it and its GotFocus runs.
    if (!focused_ || !can_hold_focus(*focused_)) focus_first();
    app_.runtime().window_changed(*this, WindowChange::Shown);
}

void Form::show_modal()
{
    if (visible_) forms::raise(kAlreadyDisplayed);
    load();
    // Checked again after load because a Load handler may itself have shown the window.
    if (visible_) forms::raise(kAlreadyDisplayed);
    visible_ = true;
    ++modal_depth_;
    app_.push_modal(*this);
    app_.note_shown(*this);
    if (!focused_ || !can_hold_focus(*focused_)) focus_first();
    app_.runtime().window_changed(*this, WindowChange::ShownModal);
    struct Pop {
        Form& f;
        ~Pop()
        {
            --f.modal_depth_;
            f.app_.pop_modal(f);
        }
    } pop{*this};
    const std::uint64_t gen = generation_;
    // The loop also ends when the window was unloaded and loaded again meanwhile, because that
    // changes generation_.
    app_.runtime().run_modal_loop([this, gen] { return !visible_ || !loaded_ || generation_ != gen; });
}

void Form::hide()
{
    load();
    if (!visible_) return;
    visible_ = false;
    app_.runtime().window_changed(*this, WindowChange::Hidden);
}

void Form::set_caption(std::string_view c)
{
    load();
    caption_ = c;
}

void Form::set_enabled(bool e)
{
    load();
    enabled_ = e;
}

Control& Form::control(std::string_view name)
{
    load();
    auto it = by_name_.find(std::pair<std::string, int>{std::string(name), -1});
    if (it == by_name_.end()) {
        if (layout_names_.count(std::string(name))) forms::raise(kSubscriptOutOfRange);   // an array without index
        // A name absent from the layout is a mistake in the program, thrown as logic_error rather
        // than a run-time error.
        throw std::logic_error(name_ + " has no control " + std::string(name));
    }
    return *it->second;
}

Control& Form::control(std::string_view name, int index)
{
    load();
    auto it = by_name_.find(std::pair<std::string, int>{std::string(name), index});
    if (it == by_name_.end()) {
        if (!layout_names_.count(std::string(name)))
            throw std::logic_error(name_ + " has no control " + std::string(name));
        // A known name with a missing element, or an element index on a non-array name, raises
        // error 9: Cmd(3) when only Cmd(0) to Cmd(2) exist.
        forms::raise(kSubscriptOutOfRange);
    }
    return *it->second;
}

Control* Form::find(std::string_view name, int index) const
{
    auto it = by_name_.find(std::pair<std::string, int>{std::string(name), index});
    return it == by_name_.end() ? nullptr : it->second;
}

bool Form::has_control_name(std::string_view name) const { return layout_names_.count(std::string(name)) > 0; }

bool Form::is_array(std::string_view name) const
{
    auto it = layout_names_.find(std::string(name));
    return it != layout_names_.end() && it->second;
}

void Form::on(std::string_view control, Event event, Handler handler)
{
    // A second handler for the same control and event replaces the first.
    handlers_[{std::string(control), event}] = std::move(handler);
}

bool Form::has_handler(std::string_view control, Event event) const
{
    return handlers_.find(std::pair<std::string, Event>{std::string(control), event}) != handlers_.end();
}

bool Form::raise(std::string_view control, Event event, EventArgs& args)
{
    auto it = handlers_.find(std::pair<std::string, Event>{std::string(control), event});
    if (it == handlers_.end()) return false;
    // Because h is a local copy, a handler that calls on() for its own control and event keeps
    // running to its end.
    Handler h = it->second;    // a copy: the handler table outlives nothing it should not
    h(args);
    return true;
}

bool Form::raise(std::string_view control, Event event)
{
    EventArgs args;
    return raise(control, event, args);
}

std::vector<Control*> Form::tab_order() const
{
    std::vector<Control*> order;
    for (const auto& c : controls_) {
        if (!c->entry().tab_stop || !can_hold_focus(*c)) continue;
        // In an option group only the selected option is a stop.
        if (c->kind() == ControlKind::OptionButton && c->value() == 0) {
            // Options are grouped by container; when none in the group is selected, every option
            // stays a stop. With three options in a frame and the second selected, only the second
            // is a stop.
            bool any_selected = false;
            for (const auto& o : controls_)
                if (o->kind() == ControlKind::OptionButton && o->container() == c->container() && o->value() != 0)
                    any_selected = true;
            if (any_selected) continue;
        }
        order.push_back(c.get());
    }
    // Controls the layout gave no tab index come after the numbered ones, in layout order.
    auto key = [](const Control* c) { return c->tab_index() < 0 ? INT_MAX : c->tab_index(); };
    std::stable_sort(order.begin(), order.end(), [&](const Control* a, const Control* b) { return key(a) < key(b); });
    return order;
}

void Form::set_focused(Control* c)
{
    // Neither re-setting the current control nor clearing the focus raises anything, and no
    // LostFocus is raised here.
    if (c == focused_) return;
    focused_ = c;
    if (!c) return;
    // Keeps the control alive through its GotFocus handler even if that handler unloads the
    // window.
    auto keep = c->shared_from_this();
    EventArgs args;
    args.index = c->index();
    raise(c->name(), Event::GotFocus, args);
}

void Form::focus_first()
{
    auto order = tab_order();
    set_focused(order.empty() ? nullptr : order.front());
}

void Form::tab(bool backwards)
{
    auto order = tab_order();
    if (order.empty()) return;
    const std::size_t n = order.size();
    auto it = std::find(order.begin(), order.end(), focused_);
    std::size_t pos = 0;
    if (it != order.end()) {
        pos = static_cast<std::size_t>(it - order.begin());
        // Wraps around: with four stops, going backwards from position 0 gives (0 + 3) % 4 = 3,
        // the last stop.
        pos = backwards ? (pos + n - 1) % n : (pos + 1) % n;
    } else if (focused_) {
        // The focus is on no stop (not a tab stop, or just disabled or hidden): go on from its place.
        auto after = std::upper_bound(order.begin(), order.end(), focused_->tab_index(),
                                      [](int t, const Control* c) { return t < c->tab_index(); });
        // With stops at tab indexes 1, 3 and 5 and the focus on a control with tab index 4, after
        // points at 5: forwards takes 5, backwards steps back to 3.
        pos = static_cast<std::size_t>(after - order.begin());
        pos = backwards ? (pos + n - 1) % n : pos % n;
    } else {
        // With no focus at all, forwards starts at the first stop and backwards at the last.
        pos = backwards ? n - 1 : 0;
    }
    set_focused(order[pos]);
}

}  // namespace forms
