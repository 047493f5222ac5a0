/*
 * Runs the forms layer with no screen: windows, message boxes, help, network calls and the
 * program's end each become a printed line. Time moves only toward a target set by advance, firing
 * due timers in order through the application's deliver. pump_until nests waiting loops and stacks
 * their finish tests in loops_. Message boxes stack too, and answer supplies the choice for the
 * innermost one.
 */
#include "forms/headless/headless_runtime.h"

#include <algorithm>
#include <stdexcept>

#include "forms/control.h"
#include "forms/errors.h"
#include "forms/form.h"

namespace forms {

namespace {

class RecordingSocket : public SocketBackend {
public:
    explicit RecordingSocket(HeadlessRuntime::Printer& print) : print_(print) {}
    void listen(int port) override
    {
        print_("[net] listen " + std::to_string(port));
        listening_ = true;
    }
    void connect(const std::string& host, int port) override
    {
        print_("[net] connect " + host + " " + std::to_string(port));
        connected_ = true;     // the recorder's peer always answers
    }
    void send(const std::string& bytes) override
    {
        // Sending needs a connection; listening alone is not enough.
        if (!connected_) raise(kSocketWrongState);
        print_("[net] send " + quote_text(bytes));
    }
    void close() override
    {
        if (!connected_ && !listening_) return;    // closing a socket that is not open does nothing
        connected_ = listening_ = false;
        print_("[net] close");
    }
    std::string local_ip() const override { return "127.0.0.1"; }
    std::string local_host_name() const override { return "localhost"; }

private:
    // A reference to the runtime's printer, so the socket must not outlive the runtime that made
    // it.
    HeadlessRuntime::Printer& print_;
    bool listening_ = false;
    bool connected_ = false;
};

bool has_button(MsgButtons buttons, int result)
{
    switch (buttons) {
    // A result counts only when the box shows that button, so kMsgYes for an OK box is rejected.
    case MsgButtons::OK: return result == kMsgOK;
    case MsgButtons::OKCancel: return result == kMsgOK || result == kMsgCancel;
    case MsgButtons::YesNo: return result == kMsgYes || result == kMsgNo;
    case MsgButtons::YesNoCancel: return result == kMsgYes || result == kMsgNo || result == kMsgCancel;
    }
    return false;
}

}  // namespace

std::string quote_text(const std::string& text)
{
    std::string out = "\"";
    // Only the double quote, backslash, carriage return and line feed are escaped; every other
    // byte is copied as it is.
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

HeadlessRuntime::HeadlessRuntime(Printer print) : print_(std::move(print)) {}

void HeadlessRuntime::timer_changed(Control& timer)
{
    // Registering the same timer twice keeps one entry.
    if (std::find(timers_.begin(), timers_.end(), &timer) == timers_.end()) timers_.push_back(&timer);
}

void HeadlessRuntime::timer_removed(Control& timer)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

Control* HeadlessRuntime::next_due_timer(std::int64_t until) const
{
    Control* best = nullptr;
    for (Control* t : timers_) {
        // Skips disabled timers, timers without a positive interval, timers whose handler is still
        // running, and timers due after until.
        if (!t->enabled() || t->interval() <= 0 || t->timer_busy() || t->next_due > until) continue;
        // The earliest due timer wins, with ties going to the one created first: of two timers due
        // at 1000 with creation orders 3 and 7, the one with 3 fires first.
        if (!best || t->next_due < best->next_due ||
            (t->next_due == best->next_due && t->creation_order() < best->creation_order()))
            best = t;
    }
    return best;
}

void HeadlessRuntime::advance(std::int64_t ms)
{
    if (ms < 0 || ms > kMaxWait) throw std::invalid_argument("a wait is 0 to 10^12 ms");
    // The target grows from the later of now and the previous target, so unfinished waiting still
    // counts: with target 500 and now 200, advance(100) gives 600.
    wait_until_ = std::max(wait_until_, now_) + ms;
    // The innermost loop's finish test stops the advance as soon as it holds, leaving the
    // remaining time for that loop to pass.
    const std::function<bool()>* asking = loops_.empty() ? nullptr : loops_.back();
    while (!(asking && (*asking)()) && time_pending()) step_time();
}

bool HeadlessRuntime::time_pending() const { return now_ < wait_until_ || next_due_timer(wait_until_); }

void HeadlessRuntime::step_time()
{
    Control* t = next_due_timer(wait_until_);
    if (!t) {
        // No timer is due before the target, so time jumps straight to it.
        now_ = std::max(now_, wait_until_);
        return;
    }
    // An overdue timer (its handler ran long) fires once, now: ticks do not pile up.
    now_ = std::max(now_, t->next_due);
    // Example: interval 100, due at 1000, reached at 1250: it fires at 1250 and is next due at
    // 1350.
    t->next_due = now_ + t->interval();
    // The handler may unload the window; the shared pointer keeps the control alive until delivery
    // returns.
    auto keep = t->shared_from_this();
    app_->deliver([&] { keep->fire_timer(); });
}

void HeadlessRuntime::pump_until(const std::function<bool()>& finished)
{
    loops_.push_back(&finished);
    struct Pop {
        std::vector<const std::function<bool()>*>& loops;
        // Pops the finish test however the loop ends, so loops_ matches the nesting of the active
        // loops.
        ~Pop() { loops.pop_back(); }
    } pop{loops_};
    // Time that was asked for passes here first, as it would in a real nested loop.
    while (!finished()) {
        if (time_pending()) step_time();
        else pump_();
    }
}

void HeadlessRuntime::run_modal_loop(const std::function<bool()>& finished) { pump_until(finished); }

const MessageBoxRequest* HeadlessRuntime::open_box() const
{
    return boxes_.empty() ? nullptr : &boxes_.back()->request;
}

bool HeadlessRuntime::answer(int result)
{
    // A modal window opened above the box takes the input until it closes.
    if (boxes_.empty() || (app_ && !app_->box_on_top()) || !has_button(boxes_.back()->request.buttons, result))
        return false;
    boxes_.back()->result = result;
    return true;
}

int HeadlessRuntime::message_box(const MessageBoxRequest& request)
{
    print_("[msgbox] " + quote_text(request.text) + " title=" + quote_text(request.title) +
           " buttons=" + buttons_name(request.buttons) + " icon=" + icon_name(request.icon));
    // Each box lives on the heap, so box stays valid when a nested box grows boxes_.
    boxes_.push_back(std::make_unique<OpenBox>(OpenBox{request, 0}));
    OpenBox* box = boxes_.back().get();
    struct Pop {
        std::vector<std::unique_ptr<OpenBox>>& boxes;
        ~Pop() { boxes.pop_back(); }
    } pop{boxes_};
    // The loop ends once answer sets a non-zero result.
    pump_until([box] { return box->result != 0; });
    print_(std::string("[msgbox] -> ") + result_name(box->result));
    return box->result;
}

void HeadlessRuntime::window_changed(Form& form, WindowChange change)
{
    switch (change) {
    case WindowChange::Shown: print_("[window] " + form.name() + " shown"); break;
    case WindowChange::ShownModal: print_("[window] " + form.name() + " shown modal"); break;
    case WindowChange::Hidden: print_("[window] " + form.name() + " hidden"); break;
    case WindowChange::Unloaded: print_("[window] " + form.name() + " unloaded"); break;
    }
}

void HeadlessRuntime::program_ending() { print_("[end]"); }

void HeadlessRuntime::show_help(const std::string& file, int context)
{
    print_("[help] " + file + " context=" + std::to_string(context));
}

std::unique_ptr<SocketBackend> HeadlessRuntime::make_socket() { return std::make_unique<RecordingSocket>(print_); }

}  // namespace forms
