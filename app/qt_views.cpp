/*
 * Turns the model's forms into Qt widgets and turns Qt input back into calls on the Application.
 * Each FormWindow keeps one View per form control; rebuild() makes them whenever the form's
 * generation changes. sync() then pushes only the controls whose revision moved into their
 * widgets, through apply() or apply_menu(). Keys, clicks, moves and close requests are caught by
 * an event filter on each widget it makes and on the client area, and they reach the model through
 * QtRuntime::deliver, so Qt's own widget behaviour rarely runs. Free helpers convert the model's
 * twips, colour values, font specs and keys into Qt's terms, and the file-local view classes paint
 * labels, buttons, shapes, frames and pictures as the layout describes them.
 */
#include "app/qt_views.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>
#include <qdrawutil.h>

#include "app/qt_art.h"
#include "app/qt_runtime.h"
#include "forms/application.h"

namespace pelorn::qt {

// Each byte becomes the code point of the same value. The explicit length keeps embedded NUL bytes
// instead of stopping at the first one.
QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Converts twips to pixels at 15 twips a pixel, rounded to the nearest pixel with halves away from
// zero. For example, 1440 gives 96, 22 gives 1 (1.47), 23 gives 2 (1.53), 7 gives 0, and -22 gives
// -1.
int pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// Two encodings share the value. With the high bit set, the low byte selects a palette role.
// Otherwise the low three bytes are red, green and blue, counting up from the least significant
// byte. For example, 0x00FF8040 gives red 64, green 128 and blue 255.
QColor color_of(std::uint32_t colour)
{
    if (colour & 0x80000000u) {
        // The old runtime's system colours by index, as the palette's roles.
        static constexpr std::pair<std::uint32_t, QPalette::ColorRole> roles[] = {
            {0x04, QPalette::Window},      {0x05, QPalette::Base},        {0x07, QPalette::WindowText},
            {0x08, QPalette::Text},        {0x0D, QPalette::Highlight},   {0x0E, QPalette::HighlightedText},
            {0x0F, QPalette::Button},      {0x10, QPalette::Dark},        {0x12, QPalette::ButtonText},
            {0x14, QPalette::Light},       {0x15, QPalette::Shadow},      {0x16, QPalette::Midlight},
            {0x17, QPalette::ToolTipText}, {0x18, QPalette::ToolTipBase},
        };
        // An index missing from the table, such as 0x80000001, falls back to the button colour.
        // Only the low byte is compared, so bits 8 to 30 of a flagged value are ignored.
        QPalette::ColorRole role = QPalette::Button;
        for (auto [index, r] : roles)
            if ((colour & 0xFFu) == index) role = r;
        // Read from the application palette on every call, so the colour follows the palette as it
        // is at that moment.
        return QApplication::palette().color(QPalette::Active, role);
    }
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// The requested family stays first in the list, so an installed font of that name wins and the
// substitutes are tried only after it.
QFont font_of(const forms::FontSpec& wanted)
{
    const QString family = QString::fromStdString(wanted.name);
    QStringList families{family};
    // Substitutes for the old system's fonts, nearest first; the style hint covers the rest.
    if (family.startsWith(QLatin1String("Arial")) || family.contains(QLatin1String("Sans Serif")) ||
        family == QLatin1String("Tahoma") || family == QLatin1String("Verdana"))
        families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    else if (family.startsWith(QLatin1String("Times")))
        families << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif");
    else if (family.startsWith(QLatin1String("Courier")))
        families << QStringLiteral("Liberation Mono") << QStringLiteral("DejaVu Sans Mono");
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    // A zero or negative size means the spec gave none, and 8.25 points is used instead.
    font.setPointSizeF(wanted.size > 0 ? wanted.size : 8.25);
    // A family name containing "Black" forces the heaviest weight even when bold is off. Otherwise
    // bold chooses between Bold and Normal.
    font.setWeight(family.contains(QLatin1String("Black")) ? QFont::Black : wanted.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return font;
}

// Maps one Qt key press to the model's key input: a numeric key code, the Shift/Ctrl/Alt mask and,
// when the press types one, a single character. Either part may stay zero, for example for a key
// absent from the table that brings no text; key_press drops the event when both are.
KeyInput translate_key(const QKeyEvent& event)
{
    KeyInput in;
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods & Qt::ShiftModifier) in.shift |= forms::kShiftMask;
    if (mods & Qt::ControlModifier) in.shift |= forms::kCtrlMask;
    if (mods & Qt::AltModifier) in.shift |= forms::kAltMask;
    // The keypad flag selects the table's second column and the 0x60-based digit codes below.
    const bool keypad = (mods & Qt::KeypadModifier) != 0;
    const int key = event.key();

    // Qt's key -> the old virtual key code (on the keypad, where it has its own).
    struct Code {
        int key;
        std::int16_t code, keypad_code;
    };
    static constexpr Code table[] = {
        {Qt::Key_Backspace, 0x08, 0x08}, {Qt::Key_Tab, 0x09, 0x09},       {Qt::Key_Backtab, 0x09, 0x09},
        {Qt::Key_Return, 0x0D, 0x0D},    {Qt::Key_Enter, 0x0D, 0x0D},     {Qt::Key_Shift, 0x10, 0x10},
        {Qt::Key_Control, 0x11, 0x11},   {Qt::Key_Alt, 0x12, 0x12},       {Qt::Key_Pause, 0x13, 0x13},
        {Qt::Key_CapsLock, 0x14, 0x14},  {Qt::Key_Escape, 0x1B, 0x1B},    {Qt::Key_Space, 0x20, 0x20},
        {Qt::Key_PageUp, 0x21, 0x21},    {Qt::Key_PageDown, 0x22, 0x22},  {Qt::Key_End, 0x23, 0x23},
        {Qt::Key_Home, 0x24, 0x24},      {Qt::Key_Left, 0x25, 0x25},      {Qt::Key_Up, 0x26, 0x26},
        {Qt::Key_Right, 0x27, 0x27},     {Qt::Key_Down, 0x28, 0x28},      {Qt::Key_Insert, 0x2D, 0x2D},
        {Qt::Key_Delete, 0x2E, 0x2E},    {Qt::Key_Asterisk, 0x38, 0x6A},  {Qt::Key_Plus, 0xBB, 0x6B},
        {Qt::Key_Minus, 0xBD, 0x6D},     {Qt::Key_Period, 0xBE, 0x6E},    {Qt::Key_Slash, 0xBF, 0x6F},
        {Qt::Key_Semicolon, 0xBA, 0xBA}, {Qt::Key_Colon, 0xBA, 0xBA},     {Qt::Key_Equal, 0xBB, 0xBB},
        {Qt::Key_Comma, 0xBC, 0xBC},     {Qt::Key_Less, 0xBC, 0xBC},      {Qt::Key_Underscore, 0xBD, 0xBD},
        {Qt::Key_Greater, 0xBE, 0xBE},   {Qt::Key_Question, 0xBF, 0xBF},  {Qt::Key_QuoteLeft, 0xC0, 0xC0},
        {Qt::Key_AsciiTilde, 0xC0, 0xC0}, {Qt::Key_BracketLeft, 0xDB, 0xDB}, {Qt::Key_BraceLeft, 0xDB, 0xDB},
        {Qt::Key_Backslash, 0xDC, 0xDC}, {Qt::Key_Bar, 0xDC, 0xDC},       {Qt::Key_BracketRight, 0xDD, 0xDD},
        {Qt::Key_BraceRight, 0xDD, 0xDD}, {Qt::Key_Apostrophe, 0xDE, 0xDE}, {Qt::Key_QuoteDbl, 0xDE, 0xDE},
        // Shifted digits on the usual layout keep their digit's key.
        {Qt::Key_ParenRight, 0x30, 0x30}, {Qt::Key_Exclam, 0x31, 0x31},   {Qt::Key_At, 0x32, 0x32},
        {Qt::Key_NumberSign, 0x33, 0x33}, {Qt::Key_Dollar, 0x34, 0x34},   {Qt::Key_Percent, 0x35, 0x35},
        {Qt::Key_AsciiCircum, 0x36, 0x36}, {Qt::Key_Ampersand, 0x37, 0x37}, {Qt::Key_ParenLeft, 0x39, 0x39},
    };
    // Ranges are tried before the table. Digits keep Qt's code, which is the ASCII digit, except
    // on the keypad, where keypad 7 gives 0x60+7 = 0x67. F1 to F12 give 0x70 to 0x7B, so F5 is
    // 0x74. Any other key takes its matching table entry, or keeps KeyInput's initial code when
    // none matches.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) in.code = static_cast<std::int16_t>(key);   // Qt uses the same codes
    else if (key >= Qt::Key_0 && key <= Qt::Key_9)
        in.code = static_cast<std::int16_t>(keypad ? 0x60 + (key - Qt::Key_0) : key);
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F12) in.code = static_cast<std::int16_t>(0x70 + (key - Qt::Key_F1));
    else
        for (const Code& c : table)
            if (c.key == key) in.code = keypad ? c.keypad_code : c.code;
    // Backtab is Shift+Tab reported as a key of its own. Its code is already Tab's, and this sets
    // the Shift bit whether or not the Shift modifier was reported.
    if (key == Qt::Key_Backtab) in.shift |= forms::kShiftMask;

    const QString text = event.text();
    // Only a single Latin-1 character becomes in.ch. Longer text, DEL (0x7F) and characters beyond
    // U+00FF are dropped. Tab and Backtab never carry a character, so they act only as keys.
    if (text.size() == 1 && text[0].unicode() < 0x100 && text[0].unicode() != 0x7F && key != Qt::Key_Tab &&
        key != Qt::Key_Backtab)
        in.ch = static_cast<char>(text[0].unicode());
    // Some platforms give no text with Alt: the access key still needs its letter.
    if (in.ch == 0 && (in.shift & forms::kAltMask) && std::isalnum(static_cast<unsigned char>(in.code)) && in.code < 0x60)
        in.ch = static_cast<char>(std::tolower(in.code));
    // With the Alt fallback above, Alt+F that brought no text has code 0x46, the Alt bit set and
    // ch 'f'. Keypad digits (0x60 and up) and function keys never get a fallback letter, because
    // of the below-0x60 test.
    return in;
}

namespace {

// A plain area: back colour, a picture, an optional sunken border. The window's client area,
// picture boxes and images.
class Canvas : public QWidget {
public:
    // Stretch scales the picture to the whole contents area. Natural draws it at the art's own
    // size from the top-left corner of that area.
    enum class Fit { Stretch, Natural };
    Canvas(QWidget* parent, Fit fit) : QWidget(parent), fit_(fit) {}

    // Each setter repaints only on a real change, so a sync that re-applies the same values causes
    // no paint.
    void set_fill(const QColor& fill)
    {
        if (fill_ == fill) return;
        fill_ = fill;
        update();
    }
    void set_picture(const std::string& name)
    {
        if (picture_ == name) return;
        picture_ = name;
        update();
    }
    void set_sunken(bool sunken)
    {
        if (sunken_ == sunken) return;
        sunken_ = sunken;
        // The sunken border is 2 pixels wide. The margins shrink contentsRect(), so the picture
        // starts inside the border, and they also shift where a picture box's children are placed
        // (see origin_in_container).
        const int m = sunken ? 2 : 0;
        setContentsMargins(m, m, m, m);
        update();
    }

protected:
    // Paint order matters: fill first, picture over it, border last, so a picture never covers the
    // sunken edge. A fill that was never set is an invalid colour and paints nothing, leaving
    // whatever lies beneath showing.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (fill_.isValid()) p.fillRect(rect(), fill_);
        if (!picture_.empty()) {
            const QRect area = contentsRect();
            // A name with no art found draws nothing, leaving just the fill.
            if (const Art* art = find_art(picture_))
                paint_art(p, picture_, fit_ == Fit::Stretch ? QRectF(area) : QRectF(area.topLeft(), art->size));
        }
        if (sunken_) qDrawWinPanel(&p, rect(), palette(), true);
    }

private:
    Fit fit_;
    QColor fill_;
    std::string picture_;
    bool sunken_ = false;
};

// Text on a back colour (or on whatever is beneath), wrapped at words, access marks underlined.
class LabelView : public QWidget {
public:
    using QWidget::QWidget;
    // Replaces all the label's state at once and repaints, whether or not anything changed.
    void show_label(const QString& text, const QColor& back, const QColor& fore, bool transparent, bool border,
                    Qt::Alignment align)
    {
        text_ = text;
        back_ = back;
        fore_ = fore;
        transparent_ = transparent;
        border_ = border;
        align_ = align;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QRect r = rect();
        // A transparent label skips the fill, so controls or a picture beneath it show through.
        if (!transparent_) p.fillRect(r, back_);
        if (border_) {
            p.setPen(Qt::black);
            // The 1-pixel black box sits on the widget's outermost pixels, hence the -1 on the far
            // edges, and the text area then shrinks by that pixel on every side.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            r.adjust(1, 1, -1, -1);
        }
        p.setPen(isEnabled() ? fore_ : palette().color(QPalette::Disabled, QPalette::WindowText));
        p.setFont(font());
        // Top alignment is always added to the horizontal choice. Ampersand marks in the text are
        // drawn as underlined access letters rather than shown.
        p.drawText(r, static_cast<int>(align_ | Qt::AlignTop) | Qt::TextWordWrap | Qt::TextShowMnemonic, text_);
    }

private:
    QString text_;
    QColor back_, fore_;
    bool transparent_ = false;
    bool border_ = false;
    Qt::Alignment align_ = Qt::AlignLeft;
};

// A command button whose caption wraps onto further lines when it is wider than the button, as
// the old runtime's buttons did.
class ButtonView : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The style draws the bevel with its text cleared, so its single-line caption never appears.
    // The caption is then drawn here with word wrapping.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        p.setFont(font());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        // While the button is down, the left and top inset grow from 3 to 4 pixels, shifting the
        // caption one pixel right and down.
        const int inset = isDown() ? 4 : 3;
        p.drawText(rect().adjusted(inset, inset, -3, -3),
                   Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    }
};

// A rectangle outline; it takes no mouse hits.
class ShapeView : public QWidget {
public:
    explicit ShapeView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void show_shape(const QColor& border, int width)
    {
        border_ = border;
        // Widths of 0 or below are drawn as 1.
        width_ = std::max(1, width);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPen pen(border_, width_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // For example, width 4 moves each edge 2 pixels in, so the stroke, which is centred on the
        // path, covers the outermost 4 pixels and none of it falls outside the widget.
        const qreal half = width_ / 2.0;   // the line lies inside the shape's bounds
        p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }

private:
    QColor border_ = Qt::black;
    int width_ = 1;
};

// An etched frame with its caption over the top line; its controls are its children.
class FrameView : public QWidget {
public:
    using QWidget::QWidget;
    // A frame laid out without a border shows neither its border nor its caption.
    void show_frame(const QString& caption, const QColor& back, const QColor& fore, bool bordered)
    {
        // Clearing the caption as well means an unbordered frame paints only its back colour.
        caption_ = bordered ? caption : QString();
        bordered_ = bordered;
        back_ = back;
        fore_ = fore;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), back_);
        if (!bordered_) return;
        const QFontMetrics fm(font());
        // The etched line runs at half the font height, so the caption, drawn from y 0, straddles
        // it.
        const int top = fm.height() / 2;
        qDrawShadeRect(&p, QRect(0, top, width(), height() - top), palette(), true, 1, 0);
        if (caption_.isEmpty()) return;
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
        // The caption starts 8 pixels in and may use the width less 8 pixels on each side. A frame
        // narrower than 16 pixels gets a zero-width area.
        const QRect text = fm.boundingRect(QRect(8, 0, std::max(0, width() - 16), fm.height()), flags, caption_);
        // The back colour, widened by 2 pixels on each side, blanks the etched line behind the
        // caption.
        p.fillRect(text.adjusted(-2, 0, 2, 0), back_);
        p.setFont(font());
        p.setPen(isEnabled() ? fore_ : palette().color(QPalette::Disabled, QPalette::WindowText));
        p.drawText(text, flags, caption_);
    }

private:
    QString caption_;
    QColor back_, fore_;
    bool bordered_ = true;
};

// The return after the switch covers values outside the listed enumerators.
Qt::Alignment horizontal(forms::Align a)
{
    switch (a) {
    case forms::Align::Left: return Qt::AlignLeft;
    case forms::Align::Right: return Qt::AlignRight;
    case forms::Align::Center: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// Sets a colour role; for text, disabled controls keep the palette's grey.
void set_role(QPalette& pal, QPalette::ColorRole role, const QColor& c, bool keep_disabled)
{
    // With keep_disabled set, only the Active and Inactive groups change, so the Disabled group
    // keeps the palette's colour. Otherwise every group takes c.
    if (keep_disabled) {
        pal.setColor(QPalette::Active, role, c);
        pal.setColor(QPalette::Inactive, role, c);
    } else {
        pal.setColor(role, c);
    }
}

}  // namespace

// Builds a top-level window around one form: a fixed-size client Canvas, an optional menu bar and
// the control views. rebuild() must come last, because make_widget parents every view to client_.
FormWindow::FormWindow(QtRuntime& runtime, forms::Form& form)
    : QWidget(nullptr, Qt::Window), runtime_(runtime), form_(form)
{
    setObjectName(QString::fromStdString(form.name()));
    setFocusPolicy(Qt::NoFocus);
    const forms::Layout& layout = form.layout();
    // The client area has the layout's fixed size: no window can be maximised.
    Qt::WindowFlags frame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Without a control box the title bar keeps only its title. No maximise hint is ever set.
    if (layout.control_box) frame |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    setWindowFlags(frame);
    auto* canvas = new Canvas(this, Canvas::Fit::Natural);
    canvas->set_fill(color_of(layout.back_color));
    canvas->set_picture(layout.picture);
    client_ = canvas;
    client_->setObjectName(QStringLiteral("client"));
    // The layout's size is in twips and is converted once here. Nothing in this file resizes the
    // client afterwards.
    client_->setFixedSize(pixels(layout.width), pixels(layout.height));
    client_->setFocusPolicy(Qt::NoFocus);
    client_->setMouseTracking(true);
    // The filter lets mouse moves over the bare client area reach the form (see mouse_move).
    client_->installEventFilter(this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->setSizeConstraint(QLayout::SetFixedSize);   // the client area keeps the layout's size
    box->addWidget(client_);
    rebuild();
}

FormWindow::~FormWindow() = default;

// by_control_ maps a control to its slot in views_. The result is null for controls that get no
// widget (timers, menus, sockets, help viewers) and, through the QPointer, once the widget is
// deleted.
QWidget* FormWindow::view_of(const forms::Control& control) const
{
    auto it = by_control_.find(&control);
    return it == by_control_.end() ? nullptr : views_[*it].widget.data();
}

QAction* FormWindow::action_of(const forms::Control& control) const
{
    auto it = by_control_.find(&control);
    return it == by_control_.end() ? nullptr : views_[*it].action.data();
}

// by_object_ holds both the view widgets and the list viewports, so a filtered event on either
// finds its View. The client area is not in it and gives nullptr.
const FormWindow::View* FormWindow::view_for_object(const QObject* object) const
{
    auto it = by_object_.find(object);
    return it == by_object_.end() ? nullptr : &views_[*it];
}

// Falls back to the client area when no control is focused or the focused control's widget is
// hidden. isVisibleTo(this) judges visibility relative to the window, so the answer holds even
// before the window is shown.
QWidget* FormWindow::focus_target() const
{
    if (const forms::Control* c = form_.focused())
        if (QWidget* w = view_of(*c); w && w->isVisibleTo(this)) return w;
    return client_;
}

void FormWindow::sync()
{
    // An unloaded form leaves its window showing whatever was last applied.
    if (!form_.loaded()) return;
    // A new generation means the form's controls were replaced, so every View is rebuilt before
    // anything is applied.
    if (form_.generation() != generation_) rebuild();
    const QString title = latin1(form_.caption());
    if (windowTitle() != title) setWindowTitle(title);
    for (View& v : views_) {
        auto c = v.control.lock();
        // Controls already gone are skipped. A View is applied when it is fresh or when its
        // control's revision has moved since the last apply, so an unchanged control costs
        // nothing.
        if (!c || (!v.fresh && c->revision() == v.revision)) continue;
        v.fresh = false;
        v.revision = c->revision();
        // Menu items have an action and no widget. Timers and the other non-visual kinds have
        // neither and are only tracked.
        if (v.action) apply_menu(v, *c);
        else if (v.widget) apply(v, *c);
    }
}

void FormWindow::rebuild()
{
    // The old views may be running an event handler (the click that reloaded the window).
    for (View& v : views_)
        if (v.widget) {
            // Hidden at once so the old view vanishes now, but deleted later so that a handler
            // still running inside it returns to a live object.
            v.widget->hide();
            v.widget->deleteLater();
        }
    if (menu_bar_) {
        // The bar is detached from the layout first, so the layout stops sizing the window around
        // a bar that is going away.
        layout()->setMenuBar(nullptr);
        menu_bar_->hide();
        menu_bar_->deleteLater();
        menu_bar_ = nullptr;
    }
    views_.clear();
    by_object_.clear();
    by_control_.clear();
    // Clearing it means a press recorded on an old view can never match a release on a new one.
    pressed_.reset();
    generation_ = form_.generation();

    // position is each control's index in the form's order and is used by stack_views(). All Views
    // and by_control_ exist before any widget is made, so the later passes can look up any
    // control.
    int position = 0;
    for (const auto& c : form_.controls()) {
        View v;
        v.control = c;
        v.key = c.get();
        v.position = position++;
        by_control_.insert(c.get(), views_.size());
        views_.push_back(std::move(v));
    }
    for (std::size_t i = 0; i < views_.size(); ++i) {
        QWidget* w = make_widget(*views_[i].key);
        if (!w) continue;
        views_[i].widget = w;
        by_object_.insert(w, i);
        // For a list, the viewport is registered to the same View and gets the same filter and
        // move tracking as the list.
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            // A list's clicks land on its viewport.
            by_object_.insert(list->viewport(), i);
            list->viewport()->installEventFilter(this);
            list->viewport()->setMouseTracking(true);
        }
    }
    // Into their containers, which may come after them in the layout.
    for (View& v : views_)
        if (v.widget && v.key->container())
            if (QWidget* parent = view_of(*v.key->container())) v.widget->setParent(parent);
    // Menus need every View's key to find their children. Stacking comes after parenting because
    // raise() orders siblings only.
    build_menus();
    stack_views();
}

// Creates the widget for one control kind, parented to the client area for now; rebuild() later
// moves it into its container. Non-visual kinds get nullptr and no widget.
QWidget* FormWindow::make_widget(const forms::Control& c)
{
    using K = forms::ControlKind;
    QWidget* w = nullptr;
    switch (c.kind()) {
    case K::Label: w = new LabelView(client_); break;
    case K::TextBox: {
        // Shows the model's text only: typing goes to the model, which appends or refuses.
        auto* edit = new QLineEdit(client_);
        // No context menu, drops or input method: each of these would change the text without
        // passing through the model.
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setAcceptDrops(false);
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        w = edit;
        break;
    }
    case K::ListBox: {
        auto* list = new QListWidget(client_);
        list->setContextMenuPolicy(Qt::NoContextMenu);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // As the old list boxes: a long line is cut at the right edge, never scrolled to.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w = list;
        break;
    }
    case K::CommandButton: {
        auto* button = new ButtonView(client_);
        button->setAutoDefault(false);
        w = button;
        break;
    }
    case K::OptionButton: {
        auto* option = new QRadioButton(client_);
        option->setAutoExclusive(false);    // the model keeps one option per container
        w = option;
        break;
    }
    case K::CheckBox: w = new QCheckBox(client_); break;
    case K::Image: {
        auto* image = new Canvas(client_, Canvas::Fit::Stretch);
        // Image and picture-box pictures are set only here, from the layout entry, and apply()
        // never changes them.
        image->set_picture(c.entry().picture);
        w = image;
        break;
    }
    case K::Shape: w = new ShapeView(client_); break;
    case K::Frame: w = new FrameView(client_); break;
    case K::PictureBox: {
        auto* picture = new Canvas(client_, Canvas::Fit::Natural);
        picture->set_picture(c.entry().picture);
        // Any non-zero border_style gives the sunken border.
        picture->set_sunken(c.entry().border_style != 0);
        w = picture;
        break;
    }
    case K::Timer:
    case K::Menu:
    case K::Socket:
    case K::HelpViewer: return nullptr;
    }
    // Every widget made here gets an object name, no Qt focus, move events without a button held,
    // the layout's font, and this window as its event filter.
    w->setObjectName(latin1(c.display_name()));
    w->setFocusPolicy(Qt::NoFocus);     // the model moves the focus; Qt follows
    w->setMouseTracking(true);
    w->setFont(font_of(c.entry().font));
    w->installEventFilter(this);
    return w;
}

void FormWindow::build_menus()
{
    // Indices of all menu controls, in layout order. Children are found by scanning this list for
    // a matching container, so items keep the layout's order within each menu.
    std::vector<std::size_t> menus;
    for (std::size_t i = 0; i < views_.size(); ++i)
        if (views_[i].key->kind() == forms::ControlKind::Menu) menus.push_back(i);
    if (menus.empty()) return;
    menu_bar_ = new QMenuBar(this);
    menu_bar_->setNativeMenuBar(false);     // inside the window, above the client area
    layout()->setMenuBar(menu_bar_);

    // add builds one item under parent and recurses into its children. It is a std::function so
    // that it can call itself.
    std::function<void(std::size_t, QWidget*)> add = [&](std::size_t i, QWidget* parent) {
        View& v = views_[i];
        const forms::Control& c = *v.key;
        const bool has_children = std::any_of(menus.begin(), menus.end(),
                                              [&](std::size_t j) { return views_[j].key->container() == &c; });
        QAction* action = nullptr;
        // The separator test comes first, so an item captioned "-" is a separator even when other
        // items name it as their container.
        if (c.entry().separator || c.caption() == "-") {
            action = new QAction(parent);
            action->setSeparator(true);
        } else if (has_children) {
            auto* menu = new QMenu(parent);
            action = menu->menuAction();
            for (std::size_t j : menus)
                if (views_[j].key->container() == &c) add(j, menu);
        } else {
            action = new QAction(parent);
            // The item's control is held weakly, so triggering the item after its control is gone
            // does nothing. A live control reaches menu_click through deliver.
            QObject::connect(action, &QAction::triggered, this, [this, item = v.control] {
                if (auto clicked = item.lock()) runtime_.deliver([&] { form_.app().menu_click(*clicked); });
            });
        }
        parent->addAction(action);
        v.action = action;
    };
    // Only items without a container go on the bar; the others are reached through their parents.
    for (std::size_t i : menus)
        if (!views_[i].key->container()) add(i, menu_bar_);
}

void FormWindow::stack_views()
{
    // Per container: windowed controls above lightweight ones, overlay labels above both, and
    // within a layer the layout's order, first on top. Raising bottom-up builds that order.
    auto layer = [](const View& v) {
        // The layers are: lightweight controls 0, windowed controls 1, lightweight overlays 2.
        if (!forms::is_lightweight(v.key->kind())) return 1;
        return v.key->entry().overlay ? 2 : 0;
    };
    std::vector<const View*> order;
    for (const View& v : views_)
        if (v.widget) order.push_back(&v);
    // Views are sorted by lower layer first, then by higher position first. Raising in that order
    // leaves the last one raised on top. For example, in one layer, positions 3 and 0 are raised
    // as 3 then 0, so position 0 ends above 3. Any overlay ends above every windowed control in
    // the same container.
    std::stable_sort(order.begin(), order.end(), [&](const View* a, const View* b) {
        if (layer(*a) != layer(*b)) return layer(*a) < layer(*b);
        return a->position > b->position;
    });
    // raise() reorders only among siblings, so one pass over all views orders every container at
    // once.
    for (const View* v : order) v->widget->raise();
}

// Child positions are measured from the container's inner area, so a sunken picture box with
// 2-pixel margins gives (2,2). A control with no container, or whose container has no widget, is
// placed from the client's corner.
QPoint FormWindow::origin_in_container(const forms::Control& control) const
{
    if (const forms::Control* container = control.container())
        if (QWidget* w = view_of(*container)) return w->contentsRect().topLeft();
    return {};
}

// Pushes one control's state into its widget: geometry, enabled state, tooltip, colours and
// per-kind content, with visibility set last.
void FormWindow::apply(View& v, forms::Control& c)
{
    QWidget* w = v.widget;
    const QPoint at = origin_in_container(c) + QPoint(pixels(c.left()), pixels(c.top()));
    // Negative sizes become zero. For example, a width of 2000 twips gives 133 pixels (133.3
    // rounded).
    w->setGeometry(QRect(at, QSize(std::max(0, pixels(c.width())), std::max(0, pixels(c.height())))));
    w->setEnabled(c.enabled());
    w->setToolTip(latin1(c.tooltip()));
    const QColor back = color_of(c.back_color());
    const QColor fore = color_of(c.fore_color());
    const QString caption = latin1(c.caption());
    // Starts from the application's palette for this widget each time, so colours from an earlier
    // apply never linger.
    QPalette pal = QApplication::palette(w);
    using K = forms::ControlKind;
    switch (c.kind()) {
    case K::Label:
        static_cast<LabelView*>(w)->show_label(caption, back, fore, c.entry().transparent, c.entry().border_style != 0,
                                               horizontal(c.entry().alignment));
        break;
    case K::TextBox: {
        auto* edit = static_cast<QLineEdit*>(w);
        // Only a real change replaces the text, so a sync with the same text leaves the cursor and
        // selection alone.
        if (edit->text() != caption) {
            edit->setText(caption);
            // A long text shows its beginning, as the old boxes did; typing goes on at the end.
            edit->setCursorPosition(edit->hasFocus() ? static_cast<int>(caption.size()) : 0);
        }
        edit->setFrame(c.entry().border_style != 0);
        edit->setAlignment(horizontal(c.entry().alignment) | Qt::AlignVCenter);
        set_role(pal, QPalette::Base, back, false);
        set_role(pal, QPalette::Text, fore, true);
        w->setPalette(pal);
        break;
    }
    case K::ListBox: {
        auto* list = static_cast<QListWidget*>(w);
        const auto& items = c.items();
        bool same = list->count() == static_cast<int>(items.size());
        // Items are compared in order. Any difference in count or text rebuilds the whole list;
        // otherwise the list, and its scroll position, is left untouched.
        for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == latin1(items[static_cast<std::size_t>(i)]);
        if (!same) {
            list->clear();
            for (const auto& item : items) list->addItem(latin1(item));
        }
        list->setCurrentRow(c.list_index());    // -1: none, not even a current row
        // Clearing the selection as well removes anything still selected when the model has no
        // item chosen.
        if (c.list_index() < 0) list->clearSelection();
        set_role(pal, QPalette::Base, back, false);
        set_role(pal, QPalette::Text, fore, true);
        w->setPalette(pal);
        break;
    }
    case K::CommandButton: {
        auto* button = static_cast<QPushButton*>(w);
        button->setText(caption);
        button->setShortcut(QKeySequence());    // the model takes Alt+letter itself
        // The default button face is left to the style; any other colour replaces the Button role.
        if (c.back_color() != forms::kButtonFace) set_role(pal, QPalette::Button, back, false);
        w->setPalette(pal);
        break;
    }
    case K::OptionButton:
    case K::CheckBox: {
        auto* button = static_cast<QAbstractButton*>(w);
        button->setText(caption);
        // Setting text with an ampersand gives a Qt button a mnemonic shortcut. Clearing it after
        // setText leaves Alt+letter to the model.
        button->setShortcut(QKeySequence());
        if (auto* check = qobject_cast<QCheckBox*>(w))
            check->setCheckState(c.value() == 1 ? Qt::Checked : c.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        else button->setChecked(c.value() != 0);
        set_role(pal, QPalette::Window, back, false);
        set_role(pal, QPalette::WindowText, fore, true);
        w->setPalette(pal);
        // Qt fills these with the button colour; the layout's back colour is the window's.
        w->setBackgroundRole(QPalette::Window);
        w->setAutoFillBackground(true);
        break;
    }
    // An image's picture was fixed in make_widget, so there is nothing to update.
    case K::Image: break;
    case K::Shape: static_cast<ShapeView*>(w)->show_shape(color_of(c.border_color()), c.entry().border_width); break;
    case K::Frame: static_cast<FrameView*>(w)->show_frame(caption, back, fore, c.entry().border_style != 0); break;
    case K::PictureBox: static_cast<Canvas*>(w)->set_fill(back); break;
    case K::Timer:
    case K::Menu:
    case K::Socket:
    case K::HelpViewer: break;
    }
    // Visibility is set last, so a widget is shown only once its content is current.
    w->setVisible(c.visible());
}

// Separators never take text. A submenu's title lives on its QMenu, while a plain item's text
// lives on its action. Visibility and enabled state apply to every kind of item.
void FormWindow::apply_menu(View& v, forms::Control& c)
{
    QAction* action = v.action;
    if (!action->isSeparator()) {
        if (QMenu* menu = action->menu()) menu->setTitle(latin1(c.caption()));
        else action->setText(latin1(c.caption()));
    }
    action->setVisible(c.visible());    // a hidden item never appears
    action->setEnabled(c.enabled());
}

bool FormWindow::event(QEvent* event)
{
    // Keys reach the window itself when no view holds Qt's focus.
    if (event->type() == QEvent::KeyPress) {
        key_press(static_cast<QKeyEvent*>(event));
        // The event is consumed, so Qt never applies its own shortcuts or focus moves to it.
        return true;
    }
    // Releases are dropped at the window too, as in the filter below.
    if (event->type() == QEvent::KeyRelease) return true;
    // Back in this window: Qt's focus goes to the model's focused control again.
    if (event->type() == QEvent::WindowActivate) runtime_.schedule_sync();
    return QWidget::event(event);
}

// Filters every view widget, every list viewport and the client area. Keys, moves and context
// menus are always consumed here. Mouse buttons are handed to Qt only where mouse_press or
// mouse_release return false, so typing, toggling and list selection never happen inside Qt. All
// other events pass on.
bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Tab included: the model moves the focus, Qt's own focus chain never runs.
        key_press(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::KeyRelease: return true;     // the model raised KeyUp with the press
    case QEvent::MouseButtonPress:
    // A double click counts as another press.
    case QEvent::MouseButtonDblClick: return mouse_press(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease: return mouse_release(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        mouse_move(watched);
        // Moves are always consumed, even when no handler runs.
        return true;
    case QEvent::ContextMenu: return true;
    default: return QWidget::eventFilter(watched, event);
    }
}

// Returns false only to let Qt carry on: for an object that is not a view (the client area) and
// for disabled controls. Everything else is consumed.
bool FormWindow::mouse_press(QObject* watched, QMouseEvent* event)
{
    const View* v = view_for_object(watched);
    if (!v) return false;       // the window's own background takes no press
    auto c = v->control.lock();
    // A view whose control is gone still consumes the press.
    if (!c) return true;
    if (!c->effectively_enabled()) return false;    // on to the container, as Qt does
    forms::Application& app = form_.app();
    if (event->button() != Qt::LeftButton || !app.accepts_input(form_)) return true;
    QPointer<QWidget> widget = v->widget;   // `v` may not outlive the handler
    pressed_ = c;
    // The message-box count is recorded before the handler runs. A handler that opens a box
    // changes the count, which cancels both the pressed look and the later click.
    boxes_at_press_ = app.message_boxes_opened();
    // c is a shared pointer, so the control stays alive through the handler even if the handler
    // reloads the form.
    runtime_.deliver([&] { app.mouse_press(*c); });
    // The pressed look is set after the handler, and only if the handler opened no box, because a
    // box would take the coming release.
    if (auto* button = qobject_cast<QAbstractButton*>(widget.data());
        button && app.message_boxes_opened() == boxes_at_press_)
        button->setDown(true);
    return true;
}

// Delivers the model's release only when the press and the release fall on the same live, enabled
// control, with the left button, inside the widget.
bool FormWindow::mouse_release(QObject* watched, QMouseEvent* event)
{
    const View* v = view_for_object(watched);
    if (!v) return false;
    auto c = v->control.lock();
    if (c && !c->effectively_enabled()) return false;
    // The pressed look ends on any release, before any check can return.
    if (auto* button = qobject_cast<QAbstractButton*>(v->widget.data())) button->setDown(false);
    auto pressed = pressed_.lock();
    pressed_.reset();
    // For example, a press on A and a release on B leave pressed as A and c as B, so nothing is
    // delivered.
    if (!c || pressed != c || event->button() != Qt::LeftButton) return true;
    forms::Application& app = form_.app();
    // A message box opened by the press took the click with it; a reload made the control another.
    if (app.message_boxes_opened() != boxes_at_press_ || c->form().find(c->name(), c->index()) != c.get() ||
        !app.accepts_input(form_))
        return true;
    // A release dragged outside the widget cancels the click. The position is in the watched
    // object's coordinates, which for a list are its viewport's.
    if (!static_cast<QWidget*>(watched)->rect().contains(event->position().toPoint())) return true;
    runtime_.deliver([&] { app.mouse_release(*c); });
    return true;
}

// A hover goes to the control under the mouse, or to the form itself over the bare client area.
// Disabled controls, and forms that accept no input, get nothing. No button needs to be held.
void FormWindow::mouse_move(QObject* watched)
{
    forms::Application& app = form_.app();
    if (!app.accepts_input(form_)) return;
    if (const View* v = view_for_object(watched)) {
        if (auto c = v->control.lock(); c && c->effectively_enabled()) runtime_.deliver([&] { app.mouse_move(*c); });
    } else if (watched == client_) {
        runtime_.deliver([&] { app.mouse_move(form_); });
    }
}

void FormWindow::key_press(QKeyEvent* event)
{
    forms::Application& app = form_.app();
    // Only the active form takes keys; a key arriving in any other window is dropped.
    if (app.active_form() != &form_) return;
    const KeyInput in = translate_key(*event);
    // Keys that translate to nothing, such as a key missing from the table that brings no text,
    // are dropped.
    if (in.code == 0 && in.ch == 0) return;
    runtime_.deliver([&] { app.key(in.code, in.shift, in.ch); });
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The form decides: QueryUnload may refuse; an unload hides and retires this window.
    event->ignore();
    // While the form accepts no input, the close button does nothing at all.
    if (!form_.app().accepts_input(form_)) return;
    // The request runs through deliver, like every other event from this window.
    runtime_.deliver([this] { form_.request_close(); });
}

}  // namespace pelorn::qt
