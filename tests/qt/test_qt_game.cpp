// The game's windows in real Qt windows on the offscreen platform: the cover picture over the
// board and the score panel are drawn where the layout puts them; the dialogs' frames, the help
// notice and the history list behave as a person expects of them.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWindow>

#include "app/qt_art.h"
#include "app/qt_game_art.h"
#include "app/qt_runtime.h"
#include "app/qt_socket.h"
#include "app/qt_views.h"
#include "game/make_program.h"
#include "game/program.h"

// Input as the window system gives it: a window that a modal one blocks never sees it.
// Exported by QtGui for its test library.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* w, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                                      Qt::MouseButton b, QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace {

using pelorn::qt::pixels;

// Colour distance, loose enough for antialiased edges and font rendering.
bool near(QColor a, QColor b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor bgr(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Lets the event loop run until `done` holds or three seconds have passed.
bool run_until(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    poll.start(5);
    // Generous for a loaded machine under the sanitizers; a passing test returns at once.
    QTimer::singleShot(15000, &loop, [&] { loop.quit(); });
    if (!done()) loop.exec();
    return done();
}

// Runs the game in real windows until the main window shows, then `look` once, then ends it.
void with_main_window(const std::function<void(pelorn::qt::QtRuntime&, pelorn::Program&)>& look)
{
    pelorn::qt::add_game_art();
    pelorn::qt::QtRuntime runtime;
    auto program = pelorn::make_program(runtime);
    auto& prog = static_cast<pelorn::Program&>(*program);
    runtime.set_application(program.get());
    runtime.launch();
    // The splash's three seconds are not what these tests are about: its timer's handler runs now.
    QTimer::singleShot(0, [&] { runtime.deliver([&] { prog.SPLASH.Timer1_Timer(); }); });
    bool looked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = runtime.window_of(prog.Pelorns);
        if (!window || !window->isVisible() || looked) return;
        looked = true;
        runtime.sync_views();
        look(runtime, prog);
        runtime.deliver([&] { program->end(); });
    });
    poll.start(10);
    QTimer::singleShot(5000, [] { QApplication::exit(1); });
    ASSERT_EQ(QApplication::exec(), 0);
    runtime.set_application(nullptr);
    ASSERT_TRUE(looked);
}

// A key from the keyboard to the window that has the focus.
void key_to(QWindow* window, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    qt_handleKeyEvent(window, QEvent::KeyPress, key, mods, text, false, 1);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, mods, text, false, 1);
}

// A click of the mouse in the middle of the widget, through its window.
void click_in(QWidget* widget)
{
    static int time = 0;
    QWidget* top = widget->window();
    const QPointF at = widget->mapTo(top, widget->rect().center());
    const QPointF global = top->mapToGlobal(at);
    // Far apart in time: never a double click.
    qt_handleMouseEvent(top->windowHandle(), at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, time += 10000);
    qt_handleMouseEvent(top->windowHandle(), at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, time += 10);
}

std::vector<QMessageBox*> shown_boxes()
{
    std::vector<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) boxes.push_back(box);
    return boxes;
}

// Shows a modal window of the game by `open`, which returns once the showing is over. `look`
// runs once while the window shows; then `close` ends the showing as the program's code would.
void while_shown(pelorn::qt::QtRuntime& runtime, forms::Form& form, const std::function<void()>& open,
                 const std::function<void(pelorn::qt::FormWindow&)>& look, const std::function<void()>& close)
{
    bool looked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = runtime.window_of(form);
        if (looked || !window || !window->isVisible()) return;
        looked = true;
        runtime.sync_views();
        look(*window);
        runtime.deliver([&] {
            if (form.loaded()) close();
        });
    });
    poll.start(5);
    open();
    EXPECT_TRUE(looked) << form.name();
}

// File, New, Start: the setup dialog.
void start_new_game(pelorn::qt::QtRuntime& runtime, pelorn::Program& prog)
{
    runtime.window_of(prog.Pelorns)->action_of(prog.Pelorns.ctl("mnuItmNewServer"))->trigger();
}

TEST(GameOnQt, TheMainWindowShowsTheCoverPictureAndTheScorePanel)
{
    QImage shot, paused;
    with_main_window([&](pelorn::qt::QtRuntime& runtime, pelorn::Program& prog) {
        auto* window = runtime.window_of(prog.Pelorns);
        shot = window->client()->grab().toImage();
        // The pause panel, laid out without a border, shows no caption either.
        runtime.deliver([&] { prog.Pelorns.ctl("Frame4").set_visible(true); });
        runtime.sync_views();
        paused = window->client()->grab().toImage();
    });
    ASSERT_FALSE(shot.isNull());
    shot = shot.scaled(pixels(14820), pixels(10860));
    paused = paused.scaled(shot.size());

    // The cover picture stands over the board: sample it where the layout puts Image5.
    const QRect cover(pixels(210), pixels(240), pixels(8910), pixels(8235));
    const QImage art = pelorn::qt::render_art("cover", cover.size());
    ASSERT_FALSE(art.isNull());
    int matching = 0, samples = 0;
    for (int y = 20; y < cover.height() - 20; y += 37)
        for (int x = 20; x < cover.width() - 20; x += 41) {
            ++samples;
            if (near(shot.pixelColor(cover.x() + x, cover.y() + y), art.pixelColor(x, y))) ++matching;
        }
    EXPECT_GT(matching, samples * 9 / 10) << matching << " of " << samples;

    // The score panel: both score boxes white with their texts, the name labels on black.
    const QPoint frame(pixels(4770), pixels(9210));
    auto inside = [&](int l, int t, int w, int h) {
        return QPoint(frame.x() + pixels(l) + pixels(w) / 2, frame.y() + pixels(t) + pixels(h) / 2);
    };
    const QPoint blue_name = inside(180, 210, 1515, 375), red_name = inside(180, 690, 1515, 375);
    EXPECT_TRUE(near(shot.pixelColor(blue_name.x() - pixels(600), blue_name.y()), Qt::black));
    EXPECT_TRUE(near(shot.pixelColor(red_name.x() - pixels(600), red_name.y()), Qt::black));
    // Each box shows its number in its colour somewhere along its middle line.
    for (auto [box, ink] : {std::pair{inside(1740, 180, 1455, 435), bgr(0xFF0000)},
                            std::pair{inside(1740, 660, 1455, 435), bgr(0xC0)}}) {
        EXPECT_TRUE(near(shot.pixelColor(box.x() + pixels(600), box.y()), Qt::white));
        bool inked = false;
        for (int dx = -pixels(600); dx < pixels(600) && !inked; ++dx)
            for (int dy = -4; dy <= 4 && !inked; ++dy)
                inked = near(shot.pixelColor(box.x() + dx, box.y() + dy), ink, 60);
        EXPECT_TRUE(inked);
    }

    const QRect panel(pixels(3000), pixels(3360), pixels(3765), pixels(1605));
    int off_colour = 0;
    for (int y = panel.top() + 1; y < panel.top() + 16; ++y)
        for (int x = panel.left() + 1; x < panel.left() + 80; ++x)
            if (!near(paused.pixelColor(x, y), bgr(0x404040), 8)) ++off_colour;
    EXPECT_EQ(off_colour, 0);
}

// Labels laid out "sized to their text" take the size of each caption, in the model and on screen;
// text boxes laid out without a border show none.
TEST(GameOnQt, LabelsSizeToTheirTextAndBorderlessTextBoxesShowNoFrame)
{
    with_main_window([](pelorn::qt::QtRuntime& runtime, pelorn::Program& prog) {
        auto* window = runtime.window_of(prog.Pelorns);
        struct Case {
            const char* label;
            const char* caption;
        };
        for (const Case& c : {Case{"RD", ".............."}, Case{"BLU", "Blue : 12.50"}, Case{"Label20", "ALPHABETA"},
                              Case{"WINN", "Draw"}, Case{"Label20", "."}}) {
            SCOPED_TRACE(std::string(c.label) + " " + c.caption);
            forms::Control& label = prog.Pelorns.ctl(c.label);
            runtime.deliver([&] { label.set_caption(c.caption); });
            runtime.sync_views();
            QWidget* view = window->view_of(label);
            const QFontMetrics metrics(view->font());
            const QSize text = metrics.size(Qt::TextSingleLine, QString::fromLatin1(c.caption));
            EXPECT_EQ(label.width(), text.width() * 15) << "the width code reads";
            EXPECT_EQ(label.height(), text.height() * 15);
            EXPECT_EQ(view->width(), text.width());
            EXPECT_EQ(view->height(), text.height());
        }

        const QImage shot = window->client()->grab().toImage().scaled(window->client()->size());
        for (const char* name : {"txtTime", "Text8", "tsec", "Text7"}) {
            SCOPED_TRACE(name);
            forms::Control& box = prog.Pelorns.ctl(name);
            QWidget* view = window->view_of(box);
            const QRect r(view->mapTo(window->client(), QPoint(0, 0)), view->size());
            const QColor back = bgr(box.back_color());
            // Along the top and bottom edges, where a frame would be drawn, only the box's colour shows.
            int framed = 0;
            for (int x = r.left(); x <= r.right(); ++x)
                for (int y : {r.top(), r.top() + 1, r.bottom() - 1, r.bottom()})
                    framed += !near(shot.pixelColor(x, y), back, 8);
            EXPECT_EQ(framed, 0);
        }
    });
}

// The link of the modes that no command selects, on real sockets over loopback, on a port the
// test chooses: the caller reaches a listener, the listener takes no caller, and a capture step's
// notice arrives as its bytes.
TEST(GameOnQt, TheLinkListensCallsAndSendsItsNoticeOverLoopback)
{
    with_main_window([](pelorn::qt::QtRuntime& runtime, pelorn::Program& prog) {
        auto& main = prog.Pelorns;

        QTcpServer peer;
        ASSERT_TRUE(peer.listen(QHostAddress::Any, 0));
        prog.Network.Port = peer.serverPort();
        runtime.deliver([&] {
            main.Mode = "Client";
            prog.Network.start_client();
        });
        ASSERT_TRUE(run_until([&] { return peer.hasPendingConnections(); }));
        QTcpSocket* from_game = peer.nextPendingConnection();
        ASSERT_NE(from_game, nullptr);

        // A capture by code (the board is marked over in this mode): the compute dialog opens
        // after the notice went out; it is closed once the peer has the bytes.
        QByteArray received;
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, [&] {
            received += from_game->readAll();
            if (received.size() >= 15 && prog.computes.loaded())
                runtime.deliver([&] { prog.computes.unload(); });
        });
        reader.start(5);
        runtime.deliver([&] {
            main.GameOver = false;
            for (int square : {2, 20, 27, 63}) main.Chip(square).set_visible(false);
            const struct {
                int square;
                const char* kind;
            } chips[] = {{2, "r"}, {20, "r"}, {27, "b"}, {63, "b"}};
            for (const auto& c : chips) {
                main.Chip(c.square).set_tag(c.kind);
                main.Chip(c.square).set_caption("1");
                main.Chip(c.square).set_visible(true);
            }
            main.RedToMove = forms::kTrue;
            main.Chip_Click(20);
            std::int16_t landing = 34;
            main.imgA_Click(landing);
        });
        reader.stop();
        EXPECT_EQ(received, QByteArray("ChipMove[20,34]"));

        // The listener on the chosen port listens, and drops a caller at once.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 free_port = probe.serverPort();
        probe.close();
        prog.Network.Port = free_port;
        runtime.deliver([&] {
            main.ctl("NET").socket().close();
            main.Mode = "Server";
            prog.Network.start_server();
        });
        EXPECT_EQ(main.ctl("NET").local_port, free_port);
        EXPECT_EQ(static_cast<pelorn::qt::QtSocket&>(main.ctl("NET").socket()).listening_port(), free_port);
        QTcpSocket caller;
        bool dropped = false;
        QObject::connect(&caller, &QAbstractSocket::disconnected, [&] { dropped = true; });
        QObject::connect(&caller, &QAbstractSocket::errorOccurred, [&] { dropped = true; });
        caller.connectToHost(QHostAddress::LocalHost, free_port);
        EXPECT_TRUE(run_until([&] { return dropped; }));
        EXPECT_FALSE(static_cast<pelorn::qt::QtSocket&>(main.ctl("NET").socket()).connected());
        runtime.deliver([&] { main.ctl("NET").socket().close(); });
    });
}

// Neither dialog has a close box: its frame shows none, and a close request of the window system
// (Alt+F4, the window manager's close) leaves it open and in charge.
TEST(GameOnQt, TheDialogsHaveNoCloseBox)
{
    with_main_window([](pelorn::qt::QtRuntime& runtime, pelorn::Program& prog) {
        auto stays_open = [&](forms::Form& dialog) {
            return [&](pelorn::qt::FormWindow& window) {
                SCOPED_TRACE(dialog.name());
                EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
                window.close();
                window.windowHandle()->close();
                runtime.sync_views();
                EXPECT_TRUE(dialog.loaded());
                EXPECT_TRUE(window.isVisible());
                EXPECT_EQ(prog.active_form(), &dialog);
            };
        };
        while_shown(runtime, prog.frmLevel, [&] { start_new_game(runtime, prog); }, stays_open(prog.frmLevel),
                    [&] { prog.frmLevel.cmdCancel_Click(); });
        // The compute dialog of a person's capture.
        auto capture = [&] {
            runtime.deliver([&] {
                auto& main = prog.Pelorns;
                main.Mode = "Offline";
                main.GameOver = false;
                prog.frmLevel.Level = "NORMAL";
                for (auto [square, kind, number] : {std::tuple{20, "r", "3"}, std::tuple{27, "b", "8"}}) {
                    main.Chip(square).set_tag(kind);
                    main.Chip(square).set_caption(number);
                    main.Chip(square).set_visible(true);
                }
                main.Chip(34).set_visible(false);
                main.RedToMove = forms::kTrue;
                main.Chip_Click(20);
                std::int16_t landing = 34;
                main.imgA_Click(landing);
            });
        };
        while_shown(runtime, prog.computes, capture, stays_open(prog.computes), [&] { prog.computes.unload(); });
    });
}

// The notice that Help gives where there is no help file lies above the modal setup dialog and
// takes the input: Enter, Escape and its OK button close it. The dialog takes nothing while it
// is open, so notices never pile up, and works on once it has gone; a notice left open outlives
// the dialog and still closes.
TEST(GameOnQt, TheHelpNoticeAboveTheSetupDialogClosesAndTheDialogGoesOn)
{
    with_main_window([](pelorn::qt::QtRuntime& runtime, pelorn::Program& prog) {
        QPointer<QMessageBox> left_open;
        auto look = [&](pelorn::qt::FormWindow& dialog) {
            QWindow* frame = dialog.windowHandle();
            // The covered Help button holds the first focus: Enter asks for the help.
            ASSERT_EQ(prog.frmLevel.focused(), &prog.frmLevel.control("helpp"));
            struct Answer {
                const char* how;
                std::function<void(QMessageBox&)> answer;
            };
            const Answer answers[] = {
                {"Enter", [](QMessageBox& box) { key_to(box.windowHandle(), Qt::Key_Return, "\r"); }},
                {"Escape", [](QMessageBox& box) { key_to(box.windowHandle(), Qt::Key_Escape, "\x1b"); }},
                {"OK", [](QMessageBox& box) { click_in(box.button(QMessageBox::Ok)); }},
            };
            for (const Answer& a : answers) {
                SCOPED_TRACE(a.how);
                key_to(frame, Qt::Key_Return, "\r");
                ASSERT_EQ(shown_boxes().size(), 1u);
                QPointer<QMessageBox> notice = shown_boxes().front();
                EXPECT_TRUE(notice->text().startsWith("Help is not available: ")) << notice->text().toStdString();
                key_to(frame, Qt::Key_Return, "\r");
                EXPECT_EQ(shown_boxes().size(), 1u) << "the dialog beneath took a key";
                a.answer(*notice);
                EXPECT_TRUE(notice.isNull() || !notice->isVisible());
            }
            // Nor does the mouse reach the dialog under a notice: the first-move button stays still.
            key_to(frame, Qt::Key_Return, "\r");
            ASSERT_EQ(shown_boxes().size(), 1u);
            left_open = shown_boxes().front();
            click_in(dialog.view_of(prog.frmLevel.control("Command3")));
            EXPECT_FALSE(prog.frmLevel.control("Timer6").enabled());
        };
        while_shown(runtime, prog.frmLevel, [&] { start_new_game(runtime, prog); }, look,
                    [&] { prog.frmLevel.cmdCancel_Click(); });
        ASSERT_FALSE(left_open.isNull());
        ASSERT_TRUE(left_open->isVisible());
        key_to(left_open->windowHandle(), Qt::Key_Return, "\r");
        EXPECT_TRUE(left_open.isNull() || !left_open->isVisible());
        EXPECT_TRUE(shown_boxes().empty());
    });
}

// The setup dialog's headings show in full on one line: the layouts' fonts, or fonts with their
// metrics, are used.
TEST(GameOnQt, TheSetupDialogsHeadingsShowInFull)
{
    for (const char* family : {"MS Sans Serif", "Arial"}) {
        const QString used = QFontInfo(pelorn::qt::font_of({family, 8.25, true})).family();
        EXPECT_TRUE(used == "Arial" || used == "Liberation Sans") << family << " -> " << used.toStdString();
    }
    with_main_window([](pelorn::qt::QtRuntime& runtime, pelorn::Program& prog) {
        auto look = [&](pelorn::qt::FormWindow& dialog) {
            for (int index : {1, 2}) {
                forms::Control& heading = prog.frmLevel.control("Label5", index);
                QWidget* view = dialog.view_of(heading);
                const QString text = QString::fromStdString(heading.caption());
                EXPECT_LE(QFontMetrics(view->font()).horizontalAdvance(text), view->width()) << heading.caption();
            }
        };
        while_shown(runtime, prog.frmLevel, [&] { start_new_game(runtime, prog); }, look,
                    [&] { prog.frmLevel.cmdCancel_Click(); });
    });
}

// The history list cuts long lines at its right edge, as the old list box did: it has no
// horizontal scroll bar.
TEST(GameOnQt, TheHistoryListShowsNoHorizontalScrollBar)
{
    with_main_window([](pelorn::qt::QtRuntime& runtime, pelorn::Program& prog) {
        forms::Control& history = prog.Pelorns.ctl("List2");
        runtime.deliver([&] {
            for (int i = 0; i < 3; ++i) history.add_item("Blue 3.25 from 18 to 27, took red 12.5 on 23: 3.25 x 12.5 = 40.63");
        });
        runtime.sync_views();
        auto* list = static_cast<QListWidget*>(runtime.window_of(prog.Pelorns)->view_of(history));
        ASSERT_EQ(list->count(), 3);
        ASSERT_GT(QFontMetrics(list->font()).horizontalAdvance(list->item(0)->text()), list->viewport()->width());
        list->doItemsLayout();
        QCoreApplication::processEvents();
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    });
}

// The main window's layout is fixed: the window cannot be resized or maximised.
TEST(GameOnQt, TheMainWindowKeepsItsSize)
{
    with_main_window([](pelorn::qt::QtRuntime& runtime, pelorn::Program& prog) {
        auto* window = runtime.window_of(prog.Pelorns);
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        const QSize size = window->size();
        window->resize(size + QSize(200, 100));
        QCoreApplication::processEvents();
        EXPECT_EQ(window->size(), size);
    });
}

// Alt+P and Alt+C from red's chip box: the keys change nothing under the panel, and right after
// continue they walk the chip frame again, without a click back into the box.
TEST(GameOnQt, AfterContinueTheKeysPlayAtOnce)
{
    with_main_window([](pelorn::qt::QtRuntime& runtime, pelorn::Program& prog) {
        auto& main = prog.Pelorns;
        runtime.deliver([&] {
            main.ctl("CommandP").set_enabled(true);
            main.ctl("Command7").set_enabled(true);
            main.RedToMove = forms::kTrue;
            main.ctl("Text6").set_focus();
        });
        runtime.sync_views();
        QWindow* frame = runtime.window_of(main)->windowHandle();
        key_to(frame, Qt::Key_P, "p", Qt::AltModifier);
        ASSERT_TRUE(main.paused());
        key_to(frame, Qt::Key_W, "w");
        EXPECT_EQ(main.CursorSquare, 1);
        key_to(frame, Qt::Key_C, "c", Qt::AltModifier);
        ASSERT_FALSE(main.paused());
        key_to(frame, Qt::Key_W, "w");
        EXPECT_EQ(main.CursorSquare, 9);
    });
}

// A game set up under the pause panel lays its board out around the panel: a real press on its
// chips opens no box and chooses nothing.
TEST(GameOnQt, UnderThePanelTheOpenBoardTakesNoPress)
{
    with_main_window([](pelorn::qt::QtRuntime& runtime, pelorn::Program& prog) {
        auto& main = prog.Pelorns;
        runtime.deliver([&] {
            main.Mode = "Computer";
            main.RedToMove = forms::kTrue;
            main.show_start_chips();
            main.CommandP_Click();
            main.ctl("Image5").set_visible(false);
        });
        runtime.sync_views();
        int boxes = 0;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QMessageBox* box : shown_boxes()) {
                ++boxes;
                box->done(QMessageBox::Ok);
            }
        });
        closer.start(5);
        auto* window = runtime.window_of(main);
        click_in(window->view_of(main.Chip(45)));
        click_in(window->view_of(main.Chip(20)));
        EXPECT_EQ(boxes, 0);
        EXPECT_FALSE(main.ctl("selector1").visible());
        EXPECT_EQ(main.ChipSelected, forms::kFalse);
    });
}

}  // namespace
