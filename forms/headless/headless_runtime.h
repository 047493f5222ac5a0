// The runtime of the tests: a virtual clock, timers fired in due order, and nested loops that
// take their input from whoever drives the program (the scenario driver).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/runtime.h"

namespace forms {

class HeadlessRuntime : public Runtime {
public:
    using Printer = std::function<void(const std::string& line)>;
    explicit HeadlessRuntime(Printer print);

    void set_application(Application* app) { app_ = app; }
    // Carries out the next input; it must end the program (Application::end) when there is none.
    void set_pump(std::function<void()> pump) { pump_ = std::move(pump); }

    // The longest wait one call may ask for: far beyond any game, far below the clock's range.
    static constexpr std::int64_t kMaxWait = 1'000'000'000'000;

    // Advances the virtual clock by 0..kMaxWait ms, firing every enabled timer at each of its due
    // times in order. Time goes on inside the nested loops the ticks open. When a tick finishes
    // the loop that asked for the time, the code that opened that loop runs first; the rest of
    // the time then passes in whichever loop runs next, so any split of a wait is the same wait.
    void advance(std::int64_t ms);
    // Whether time asked for is still to pass (or a timer is due by its end) before the next input.
    bool time_pending() const;
    // Lets the next bit of pending time pass: one tick, or the quiet rest of the wait.
    void step_time();

    // The innermost open message box, or nullptr.
    const MessageBoxRequest* open_box() const;
    // Presses a button of the innermost box; false when it has no such button or a modal window
    // lies above it.
    bool answer(int result);

    std::int64_t now_ms() const override { return now_; }
    void timer_changed(Control& timer) override;
    void timer_removed(Control& timer) override;
    void run_modal_loop(const std::function<bool()>& finished) override;
    int message_box(const MessageBoxRequest& request) override;
    void window_changed(Form& form, WindowChange change) override;
    void program_ending() override;
    void show_help(const std::string& file, int context) override;
    std::unique_ptr<SocketBackend> make_socket() override;
    std::string program_folder() const override { return "/opt/pelorn"; }

private:
    Control* next_due_timer(std::int64_t until) const;
    // A nested loop: carries out input until `finished` holds.
    void pump_until(const std::function<bool()>& finished);

    Printer print_;
    Application* app_ = nullptr;
    std::function<void()> pump_;
    // The finish test of every running nested loop, innermost last.
    std::vector<const std::function<bool()>*> loops_;
    std::int64_t now_ = 0;
    // The end of the time asked for so far: no input is taken before it.
    std::int64_t wait_until_ = 0;
    std::vector<Control*> timers_;
    struct OpenBox {
        MessageBoxRequest request;
        int result = 0;
    };
    std::vector<std::unique_ptr<OpenBox>> boxes_;
};

// Quotes a text for a transcript line: "..." with \" \\ \r \n escaped.
std::string quote_text(const std::string& text);

}  // namespace forms
