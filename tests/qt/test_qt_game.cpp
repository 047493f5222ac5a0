// The game's main window in real Qt windows on the offscreen platform: the cover picture over
// the board and the score panel are drawn where the layout puts them.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "app/qt_art.h"
#include "app/qt_game_art.h"
#include "app/qt_runtime.h"
#include "app/qt_socket.h"
#include "app/qt_views.h"
#include "game/make_program.h"
#include "game/program.h"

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
    QTimer::singleShot(3000, &loop, [&] { loop.quit(); });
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

}  // namespace
