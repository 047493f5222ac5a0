// The runtime of the program people play: real windows, real time, real sockets.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "forms/application.h"
#include "forms/runtime.h"

class QEventLoop;
class QTimer;

namespace pelorn::qt {

class FormWindow;

// Needs a QApplication. The program it hosts must be destroyed (or detached) before it.
class QtRuntime : public forms::Runtime {
public:
    QtRuntime();
    ~QtRuntime() override;
    QtRuntime(const QtRuntime&) = delete;
    QtRuntime& operator=(const QtRuntime&) = delete;

    // The program this runtime hosts; nullptr detaches it.
    void set_application(forms::Application* app);
    forms::Application* application() const { return app_; }

    // Opens the program's first window.
    void launch();

    // Every call from Qt into the game goes through here. Run-time errors are the
    // Application's business; the end of the program stops here, so that no exception ever
    // crosses Qt's event loop.
    void deliver(const std::function<void()>& event);

    // The window of a shown (or hidden but not unloaded) form, or nullptr.
    FormWindow* window_of(const forms::Form& form) const;

    // Brings every window in step with its form, now or once the loop is idle.
    void sync_views();
    void schedule_sync();

    std::int64_t now_ms() const override { return clock_.elapsed(); }
    void timer_changed(forms::Control& timer) override;
    void timer_removed(forms::Control& timer) override;
    void run_modal_loop(const std::function<bool()>& finished) override;
    int message_box(const forms::MessageBoxRequest& request) override;
    void window_changed(forms::Form& form, forms::WindowChange change) override;
    void program_ending() override;
    void show_help(const std::string& file, int context) override;
    std::unique_ptr<forms::SocketBackend> make_socket() override;
    std::string program_folder() const override;
    std::uint32_t button_face_color() const override;
    forms::TextExtent measure_text(const forms::FontSpec& font, std::string_view text) const override;

private:
    struct Level {
        QEventLoop* loop;
        const std::function<bool()>* finished;
    };

    void tick(forms::Control& timer);
    void after_event();
    void quit_finished_levels();
    void retire(QWidget* window);
    QWidget* anchor_window() const;
    // A box of ours goes above the program's window that is in front.
    void place_over_program(QWidget& box) const;
    void show_notice(const QString& text);

    QObject context_;       // owns the timers and sockets; its death cancels pending calls
    QElapsedTimer clock_;
    forms::Application* app_ = nullptr;
    std::map<const forms::Control*, QTimer*> timers_;
    std::vector<Level> levels_;
    std::map<const forms::Form*, QPointer<FormWindow>> windows_;
    // Windows that delete themselves later (retired ones, notices); what is left goes with us.
    std::vector<QPointer<QWidget>> orphans_;
    bool sync_pending_ = false;
    bool activate_pending_ = false;
};

}  // namespace pelorn::qt
