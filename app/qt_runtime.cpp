#include "app/qt_runtime.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "app/qt_socket.h"
#include "app/qt_views.h"

namespace pelorn::qt {
namespace {

QMessageBox::Icon icon_of(forms::MsgIcon icon)
{
    switch (icon) {
    case forms::MsgIcon::None: return QMessageBox::NoIcon;
    case forms::MsgIcon::Critical: return QMessageBox::Critical;
    case forms::MsgIcon::Question: return QMessageBox::Question;
    case forms::MsgIcon::Exclamation: return QMessageBox::Warning;
    case forms::MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The buttons in their order; the first is the default. Esc gives Cancel, No or OK, the first
// of these the box has.
struct BoxButtons {
    std::vector<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton escape;
};

BoxButtons buttons_of(forms::MsgButtons b)
{
    switch (b) {
    case forms::MsgButtons::OK: return {{QMessageBox::Ok}, QMessageBox::Ok};
    case forms::MsgButtons::OKCancel: return {{QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Cancel};
    case forms::MsgButtons::YesNo: return {{QMessageBox::Yes, QMessageBox::No}, QMessageBox::No};
    case forms::MsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, QMessageBox::Cancel};
    }
    return {{QMessageBox::Ok}, QMessageBox::Ok};
}

int result_of(QMessageBox::StandardButton b)
{
    switch (b) {
    case QMessageBox::Yes: return forms::kMsgYes;
    case QMessageBox::No: return forms::kMsgNo;
    case QMessageBox::Cancel: return forms::kMsgCancel;
    default: return forms::kMsgOK;
    }
}

// CR LF (or a lone CR) breaks a line; every blank stays.
QString box_text(const std::string& text)
{
    QString s = latin1(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace

QtRuntime::QtRuntime()
{
    clock_.start();
    // The program ends through its own code (or when its last window unloads), never because
    // Qt saw the last window go.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

QtRuntime::~QtRuntime()
{
    for (auto& [form, window] : windows_) delete window.data();
    for (auto& window : orphans_) delete window.data();
    for (auto& [control, timer] : timers_) delete timer;
}

void QtRuntime::set_application(forms::Application* app)
{
    if (app_ && app != app_) {
        // The old program's controls are going: nothing of ours may point at them.
        for (auto& [control, timer] : timers_) delete timer;
        timers_.clear();
        for (auto& [form, window] : windows_) retire(window);
        windows_.clear();
    }
    app_ = app;
}

void QtRuntime::launch()
{
    if (app_) deliver([this] { app_->launch(); });
}

void QtRuntime::deliver(const std::function<void()>& event)
{
    if (!app_ || app_->ended()) return;
    try {
        app_->deliver(event);
    } catch (const forms::EndProgram&) {
        // The program ended inside the event and its stack has unwound to here.
    } catch (const std::exception& e) {
        qFatal("pelorn: unexpected error: %s", e.what());
    }
    after_event();
}

void QtRuntime::after_event()
{
    if (!app_ || app_->ended()) return;
    quit_finished_levels();
    schedule_sync();
}

void QtRuntime::quit_finished_levels()
{
    for (auto it = levels_.rbegin(); it != levels_.rend(); ++it)
        if (app_->ended() || (*it->finished)()) it->loop->quit();
}

FormWindow* QtRuntime::window_of(const forms::Form& form) const
{
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.data();
}

void QtRuntime::schedule_sync()
{
    if (sync_pending_) return;
    sync_pending_ = true;
    QTimer::singleShot(0, &context_, [this] { sync_views(); });
}

void QtRuntime::sync_views()
{
    sync_pending_ = false;
    if (!app_ || app_->ended()) return;
    for (auto& [form, window] : windows_)
        if (window && form->loaded()) window->sync();
    std::erase_if(orphans_, [](const QPointer<QWidget>& w) { return w.isNull(); });

    // Qt's focus follows the model's focus in the window that takes input.
    forms::Form* active = app_->active_form();
    FormWindow* window = active ? window_of(*active) : nullptr;
    if (!window || !window->isVisible()) return;
    if (activate_pending_) {
        activate_pending_ = false;
        window->activateWindow();
    }
    QWidget* target = window->focus_target();
    if (target && window->focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
}

void QtRuntime::timer_changed(forms::Control& timer)
{
    QTimer*& t = timers_[&timer];
    if (!t) {
        t = new QTimer(&context_);
        t->setTimerType(Qt::PreciseTimer);
        QObject::connect(t, &QTimer::timeout, &context_, [this, control = &timer] { tick(*control); });
    }
    // A change restarts the interval (the model calls only on a real change).
    if (timer.enabled() && timer.interval() > 0) t->start(timer.interval());
    else t->stop();
}

void QtRuntime::tick(forms::Control& timer)
{
    auto keep = timer.shared_from_this();
    timer.next_due = now_ms() + timer.interval();
    deliver([&] { keep->fire_timer(); });
    // Qt holds back a timer's ticks while its handler runs (in a message box, say). Those that
    // came meanwhile fire once, at once, and the interval starts again from there, as on the
    // headless runtime; a handler that restarted its timer moved next_due on itself.
    while (app_ && !app_->ended() && timer.enabled() && timer.interval() > 0 && now_ms() >= timer.next_due) {
        auto it = timers_.find(&timer);
        if (it == timers_.end()) break;
        it->second->start(timer.interval());
        timer.next_due = now_ms() + timer.interval();
        deliver([&] { keep->fire_timer(); });
    }
}

void QtRuntime::timer_removed(forms::Control& timer)
{
    auto it = timers_.find(&timer);
    if (it == timers_.end()) return;
    // Its own tick may be running: it goes once the loop is back.
    it->second->stop();
    it->second->disconnect();
    it->second->deleteLater();
    timers_.erase(it);
}

void QtRuntime::run_modal_loop(const std::function<bool()>& finished)
{
    if (!app_ || app_->ended()) throw forms::EndProgram{};
    sync_views();   // the modal window shows its current state from the start
    if (!finished()) {
        QEventLoop loop;
        levels_.push_back({&loop, &finished});
        struct Pop {
            std::vector<Level>& levels;
            ~Pop() { levels.pop_back(); }
        } pop{levels_};
        loop.exec();
    }
    if (app_->ended()) throw forms::EndProgram{};
    if (!finished()) {
        // Qt was told to quit from outside the program (the session is closing): end it.
        app_->end();
    }
    schedule_sync();
}

QWidget* QtRuntime::anchor_window() const
{
    if (QWidget* active = QApplication::activeWindow(); active && dynamic_cast<FormWindow*>(active)) return active;
    if (!app_) return nullptr;
    const std::vector<forms::Form*> modal = app_->modal_forms();
    for (auto it = modal.rbegin(); it != modal.rend(); ++it)
        if (FormWindow* w = window_of(**it); w && w->isVisible()) return w;
    if (FormWindow* w = window_of(app_->main_form()); w && w->isVisible()) return w;
    return nullptr;
}

void QtRuntime::place_over_program(QWidget& box) const
{
    // Centred over the program's window rather than the screen.
    if (QWidget* over = anchor_window(); over && over->windowHandle()) {
        box.winId();
        box.windowHandle()->setTransientParent(over->windowHandle());
    }
}

int QtRuntime::message_box(const forms::MessageBoxRequest& request)
{
    if (!app_ || app_->ended()) throw forms::EndProgram{};
    sync_views();
    const BoxButtons layout = buttons_of(request.buttons);
    QMessageBox box;
    box.setWindowTitle(latin1(request.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(box_text(request.text));
    box.setIcon(icon_of(request.icon));
    box.setWindowModality(Qt::ApplicationModal);
    for (auto b : layout.buttons) box.addButton(b);
    box.setDefaultButton(layout.buttons.front());
    box.setEscapeButton(box.button(layout.escape));
    place_over_program(box);
    box.exec();
    if (app_->ended()) throw forms::EndProgram{};
    activate_pending_ = true;
    schedule_sync();
    QAbstractButton* clicked = box.clickedButton();
    return result_of(clicked ? box.standardButton(clicked) : layout.escape);
}

void QtRuntime::window_changed(forms::Form& form, forms::WindowChange change)
{
    using forms::WindowChange;
    QPointer<FormWindow>& slot = windows_[&form];
    switch (change) {
    case WindowChange::Shown:
    case WindowChange::ShownModal: {
        const bool fresh = slot.isNull();
        if (fresh) slot = new FormWindow(*this, form);
        FormWindow* w = slot;
        w->sync();
        // Qt's focus is in place before the window shows, or Qt would pick a widget itself.
        w->focus_target()->setFocus(Qt::OtherFocusReason);
        // Modality can only change while the window is hidden, as it is here.
        w->setWindowModality(change == WindowChange::ShownModal ? Qt::ApplicationModal : Qt::NonModal);
        if (fresh) {
            w->adjustSize();
            QWidget* over = anchor_window();
            const QRect area = over && over != w ? over->frameGeometry()
                                                 : (w->screen() ? w->screen()->availableGeometry() : QRect());
            if (area.isValid()) w->move(area.center() - w->rect().center());
        }
        w->show();
        if (!fresh) w->raise();
        w->activateWindow();
        break;
    }
    case WindowChange::Hidden:
        if (slot) slot->hide();
        break;
    case WindowChange::Unloaded:
        retire(slot);
        windows_.erase(&form);
        break;
    }
    activate_pending_ = true;
    if (app_) quit_finished_levels();
    schedule_sync();
}

void QtRuntime::retire(QWidget* window)
{
    if (!window) return;
    // Its own event handler may be running (a click that unloaded the window): delete it later.
    window->hide();
    window->deleteLater();
    orphans_.emplace_back(window);
}

void QtRuntime::program_ending()
{
    for (auto& [form, window] : windows_) retire(window);
    windows_.clear();
    for (auto& [control, timer] : timers_) timer->stop();
    for (auto& level : levels_) level.loop->quit();
    // Leaves every loop, message boxes' included; each nested one throws as it returns.
    QCoreApplication::exit(0);
}

void QtRuntime::show_help(const std::string& file, int /*context*/)
{
    QString path = QString::fromLocal8Bit(file.data(), static_cast<qsizetype>(file.size()));
    // The game names its help file the old way, "\" between folder and file.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Opened by the desktop's viewer for the file type: a plain path, never a command line.
    if (QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
    show_notice(QStringLiteral("Help is not available: %1").arg(path));
}

void QtRuntime::show_notice(const QString& text)
{
    // Not a message box of the program: the program's code goes on at once. The windows beneath
    // are modal, so the notice is too, or they would keep its input from it; opened last, it
    // takes the input until it is answered, during a modal dialog and after it.
    auto* box = new QMessageBox(QMessageBox::Information, latin1(app_ ? app_->title() : "Pelorn"), text,
                                QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    place_over_program(*box);
    // Answered: the window that takes the input has the focus again.
    QObject::connect(box, &QDialog::finished, &context_, [this] {
        activate_pending_ = true;
        schedule_sync();
    });
    box->show();
    orphans_.emplace_back(box);
}

std::unique_ptr<forms::SocketBackend> QtRuntime::make_socket() { return std::make_unique<QtSocket>(context_); }

std::string QtRuntime::program_folder() const { return QCoreApplication::applicationDirPath().toLocal8Bit().toStdString(); }

std::uint32_t QtRuntime::button_face_color() const
{
    const QColor c = QApplication::palette().color(QPalette::Button);
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

forms::TextExtent QtRuntime::measure_text(const forms::FontSpec& font, std::string_view text) const
{
    // As the label view draws it: one line, in the font it is drawn with.
    const QSize size = QFontMetrics(font_of(font)).size(Qt::TextSingleLine, latin1(text));
    return {size.width() * 15, size.height() * 15};
}

}  // namespace pelorn::qt
