// The windows a person sees: one top-level widget per shown form, one widget per control, kept
// in step with the controls. The views only show and forward input; all behaviour is the model's.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "forms/form.h"

class QAction;
class QKeyEvent;
class QMenuBar;

namespace pelorn::qt {

class QtRuntime;

// The game's texts are single-byte characters, as in the old runtime.
QString latin1(std::string_view text);

// Twips to logical pixels (15 to a pixel; Qt scales logical pixels on high-DPI screens).
int pixels(int twips);

// &HBBGGRR, or one of the system colours (&H800000xx) from the application's palette.
QColor color_of(std::uint32_t colour);

// The layout's font with close substitutes for fonts this system does not have.
QFont font_of(const forms::FontSpec& wanted);

// A key as the model takes it: the old virtual key code, Shift 1 / Ctrl 2 / Alt 4, the character.
struct KeyInput {
    std::int16_t code = 0;
    std::int16_t shift = 0;
    char ch = 0;
};
KeyInput translate_key(const QKeyEvent& event);

// The top-level window of one form: an optional menu bar over a client area of the layout's
// fixed size, holding the control views.
class FormWindow : public QWidget {
public:
    FormWindow(QtRuntime& runtime, forms::Form& form);
    ~FormWindow() override;

    forms::Form& form() const { return form_; }
    QWidget* client() const { return client_; }
    QMenuBar* menu_bar() const { return menu_bar_; }
    // The widget that shows the control, or nullptr (timers, sockets, help viewers, menus).
    QWidget* view_of(const forms::Control& control) const;
    QAction* action_of(const forms::Control& control) const;

    // Rebuilds the views after the form was loaded again, otherwise updates the controls that
    // changed since the last time.
    void sync();
    // Where Qt's focus belongs: the view of the form's focused control, or the client area.
    QWidget* focus_target() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct View {
        std::weak_ptr<forms::Control> control;
        const forms::Control* key = nullptr;
        QPointer<QWidget> widget;
        QPointer<QAction> action;
        int position = 0;               // in the layout: the first is top-most
        std::uint64_t revision = 0;
        bool fresh = true;
    };

    void rebuild();
    void build_menus();
    void stack_views();
    void apply(View& view, forms::Control& control);
    void apply_menu(View& view, forms::Control& control);
    QWidget* make_widget(const forms::Control& control);
    const View* view_for_object(const QObject* object) const;
    QPoint origin_in_container(const forms::Control& control) const;

    bool mouse_press(QObject* watched, QMouseEvent* event);
    bool mouse_release(QObject* watched, QMouseEvent* event);
    void mouse_move(QObject* watched);
    void key_press(QKeyEvent* event);

    QtRuntime& runtime_;
    forms::Form& form_;
    QWidget* client_ = nullptr;
    QMenuBar* menu_bar_ = nullptr;
    std::uint64_t generation_ = 0;
    std::vector<View> views_;
    QHash<const QObject*, std::size_t> by_object_;
    QHash<const forms::Control*, std::size_t> by_control_;

    // The press that a release may turn into a click.
    std::weak_ptr<forms::Control> pressed_;
    std::uint64_t boxes_at_press_ = 0;
};

}  // namespace pelorn::qt
