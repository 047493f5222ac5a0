// The demo program in real Qt windows on the offscreen platform: what is drawn where, and that
// input, nested loops and timers go through the model as a person's would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "app/qt_runtime.h"
#include "app/qt_socket.h"
#include "app/qt_views.h"
#include "tests/demo/demo_program.h"

// What a keyboard does before a key press reaches a widget: Qt's shortcuts get it first.
// Exported by QtGui for its test library.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

using pelorn::qt::FormWindow;

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "pelorn_qt_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};
[[maybe_unused]] ::testing::Environment* const qt_environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Runs the event loop until done() holds or the time is up.
bool wait_until(const std::function<bool()>& done, int timeout_ms = 10000)
{
    if (done()) return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(timeout_ms, &loop, [&] { loop.quit(); });
    loop.exec();
    return done();
}

QMessageBox* open_box()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// Answers every message box that opens as a person would, noting their texts.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::function<void(QMessageBox*)> answer)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            if (QMessageBox* box = open_box()) {
                seen << box->text();
                answer(box);
            }
        });
        timer_.start(5);
    }
    QStringList seen;

private:
    QTimer timer_;
};

void send_mouse(QWidget* w, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A click where Qt's own hit testing puts it: on the top-most widget under the point.
void click_at(QWidget* client, QPoint at)
{
    QWidget* target = client->childAt(at);
    if (!target) target = client;
    const QPoint local = target->mapFrom(client, at);
    send_mouse(target, QEvent::MouseButtonPress, local);
    send_mouse(target, QEvent::MouseButtonRelease, local);
}

// A key as a keyboard gives it: shortcuts first, then the press to the focused widget.
void press_key(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    if (qt_sendShortcutOverrideEvent(w, 0, key, mods, text, false, 1)) return;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

class DemoOnQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = pelorn::make_demo_program(runtime);
        runtime.set_application(program.get());
        runtime.launch();
        demo = program->find_form("Demo");
        ASSERT_NE(demo, nullptr);
        window = runtime.window_of(*demo);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(wait_until([&] { return window->isVisible() && window->isActiveWindow(); }));
    }

    QWidget* view(const char* name, int index = -1)
    {
        return window->view_of(index < 0 ? demo->control(name) : demo->control(name, index));
    }
    QPoint centre_of(const char* name, int index = -1)
    {
        QWidget* w = view(name, index);
        return w->mapTo(window->client(), w->rect().center());
    }
    double variable(const char* name) { return program->registry().find_variable(name)->get(-1).to_number(); }

    // Declared first, destroyed last: the program goes before the runtime it runs on.
    pelorn::qt::QtRuntime runtime;
    std::unique_ptr<forms::Application> program;
    forms::Form* demo = nullptr;
    FormWindow* window = nullptr;
};

using ColourTest = std::function<bool(const QColor&)>;

ColourTest near(QColor want, int tolerance = 16)
{
    return [=](const QColor& c) {
        return std::abs(c.red() - want.red()) <= tolerance && std::abs(c.green() - want.green()) <= tolerance &&
               std::abs(c.blue() - want.blue()) <= tolerance;
    };
}

// How much of a rectangle of the image passes the test.
double share_of(const QImage& image, QRect r, const ColourTest& test)
{
    const qreal dpr = image.devicePixelRatio();
    const QRect px(QPoint(qRound(r.left() * dpr), qRound(r.top() * dpr)), r.size() * dpr);
    int hits = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x) hits += test(image.pixelColor(x, y));
    return static_cast<double>(hits) / (px.width() * px.height());
}

TEST_F(DemoOnQt, DrawsEveryControlKindWhereTheLayoutPutsIt)
{
    const QImage image = window->client()->grab().toImage();
    if (const QString path = qEnvironmentVariable("PELORN_DEMO_PNG"); !path.isEmpty()) window->grab().save(path);
    ASSERT_EQ(image.size() / image.devicePixelRatio(), QSize(480, 360));   // 7200 x 5400 twips

    const ColourTest face = near(QApplication::palette().color(QPalette::Button)), form = near(QColor(0x40, 0x40, 0x40)),
                     white = near(Qt::white), red = near(QColor(0xff, 0, 0)), blue = near(QColor(0, 0, 0xff)),
                     yellow = near(QColor(0xff, 0xff, 0));
    // The tile picture: light, bearing a red sign.
    const ColourTest light = [](const QColor& c) { return c.red() > 190 && c.green() > 190 && c.blue() > 170; };
    const ColourTest reddish = [](const QColor& c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; };
    struct Case {
        const char* what;
        QRect area;         // logical pixels in the client area: twips / 15
        ColourTest colour;
        double at_least;
    };
    const Case cases[] = {
        {"window background", {300, 300, 150, 40}, form, 1.0},
        {"Label1 back colour &HFFC0C0", {18, 18, 116, 21}, near(QColor(0xc0, 0xc0, 0xff)), 0.7},
        {"Chip(0) red", {18, 58, 48, 36}, red, 0.6},
        {"Chip(1) blue", {78, 58, 48, 36}, blue, 0.6},
        {"Shape1 yellow outline, left edge", {12, 56, 3, 40}, yellow, 1.0},
        {"Shape1 yellow outline, top edge", {20, 52, 100, 3}, yellow, 1.0},
        {"Image1 tile, light near its corner", {148, 20, 8, 8}, light, 0.9},
        {"Image1 red sign at the centre", {172, 44, 8, 8}, reddish, 0.9},
        {"List1 white", {300, 80, 140, 30}, white, 0.95},
        {"lblHint white over the list", {284, 42, 112, 16}, white, 0.6},
        {"Text1 white", {20, 115, 30, 19}, white, 0.9},
        {"Command1 button face", {20, 156, 14, 20}, face, 0.6},
        {"Frame1 back colour, below the options", {120, 258, 50, 10}, face, 0.95},
        {"Check1 back colour", {260, 194, 30, 16}, face, 0.6},
        {"Option1(1) back colour &H4080, right of its text", {110, 238, 40, 14}, near(QColor(0x80, 0x40, 0)), 0.9},
        {"Picture1 red below its label", {282, 222, 96, 8}, red, 1.0},
        {"lblInside inside Picture1, below its text", {330, 215, 40, 4}, face, 0.9},
        {"lblInside clipped at Picture1's edge", {382, 200, 20, 20}, form, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_GE(share_of(image, c.area, c.colour), c.at_least) << c.what;

    // Stacking, as Qt's hit testing sees it: the overlay label above the list, chips above
    // the shape, which takes no hits at all.
    QWidget* client = window->client();
    EXPECT_EQ(client->childAt(centre_of("lblHint")), view("lblHint"));
    EXPECT_EQ(client->childAt(centre_of("Chip", 0)), view("Chip", 0));
    EXPECT_EQ(client->childAt(QPoint(13, 76)), nullptr);
    EXPECT_EQ(client->childAt(centre_of("lblInside")), view("lblInside"));
    EXPECT_EQ(view("Image1")->toolTip(), "(0,1) Add");
}

TEST_F(DemoOnQt, TimersKeepFiringWhileAMessageBoxIsOpen)
{
    // Shorter intervals than the layout's keep the test quick.
    demo->control("Timer2").set_interval(20);
    demo->control("Timer1").set_interval(50);
    click_at(window->client(), centre_of("Check1"));    // enables Timer1, whose tick opens a box
    EXPECT_EQ(demo->control("Check1").value(), 1);

    double ticks_at_open = -1;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool answered = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QMessageBox* box = open_box();
        if (!box || answered) return;
        if (ticks_at_open < 0) {
            ticks_at_open = variable("Ticks");
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
        } else if (variable("Ticks") >= ticks_at_open + 3) {
            demo->control("Timer1").set_enabled(false);
            answered = true;
            box->button(QMessageBox::Ok)->click();
        }
    });
    watcher.start(5);
    ASSERT_TRUE(wait_until([&] { return answered && !open_box(); }));
    EXPECT_EQ(text, "Tick\n  two  ");
    EXPECT_EQ(title, "Pelorn");
    EXPECT_EQ(icon, QMessageBox::Warning);
}

// A tick that came while its handler waited in a message box fires once, right after the handler
// returns, and the interval starts again from there: the headless runtime's order.
TEST_F(DemoOnQt, AHeldTickFiresOnceRightAfterItsHandlerReturns)
{
    constexpr int kInterval = 400;
    demo->control("Timer1").set_interval(kInterval);
    click_at(window->client(), centre_of("Check1"));    // enables Timer1: every tick opens a box
    std::int64_t first_open = -1, answered_at = -1, second_open = -1;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QMessageBox* box = open_box();
        if (!box) return;
        const std::int64_t now = runtime.now_ms();
        if (first_open < 0) first_open = now;
        if (answered_at < 0 && now >= first_open + kInterval * 11 / 10) {
            // A tick came and was held while this box was open.
            answered_at = now;
            box->button(QMessageBox::Ok)->click();
        } else if (answered_at >= 0 && second_open < 0 && box->isVisible()) {
            second_open = now;
            runtime.deliver([&] { demo->control("Timer1").set_enabled(false); });
            box->button(QMessageBox::Ok)->click();
        }
    });
    watcher.start(5);
    ASSERT_TRUE(wait_until([&] { return second_open >= 0 && !open_box(); }, 5000));
    // Without the held tick the next box would come at the timer's own next tick, 3 intervals in.
    EXPECT_LT(second_open - answered_at, kInterval / 2);
}

// A window that is not enabled takes no keys, as it takes no clicks.
TEST_F(DemoOnQt, ADisabledWindowTakesNoKeys)
{
    runtime.deliver([&] {
        demo->control("Text1").set_focus();
        demo->set_enabled(false);
    });
    runtime.sync_views();
    QWidget* text = view("Text1");
    press_key(text, Qt::Key_5, Qt::NoModifier, "5");
    press_key(text, Qt::Key_G, Qt::AltModifier, "g");
    EXPECT_EQ(demo->control("Text1").text(), "0.00");
    EXPECT_EQ(variable("Clicks"), 0);
    runtime.deliver([&] { demo->set_enabled(true); });
    press_key(text, Qt::Key_5, Qt::NoModifier, "5");
    EXPECT_EQ(demo->control("Text1").text(), "0.005");
}

TEST_F(DemoOnQt, ModalDialogTakesTypedKeysAndGivesItsAnswerBack)
{
    forms::Form* dialog = program->find_form("Dialog");
    bool typed = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        FormWindow* w = runtime.window_of(*dialog);
        if (typed || !w || !w->isVisible()) return;
        typed = true;
        EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
        // Its frame has no close box, and a close request from the window system changes nothing.
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(w->close());
        EXPECT_TRUE(w->isVisible());
        click_at(window->client(), centre_of("Command1"));     // the window beneath takes nothing
        QWidget* answer = w->view_of(dialog->control("sagot"));
        press_key(answer, Qt::Key_4, Qt::NoModifier, "4");
        press_key(answer, Qt::Key_2, Qt::NoModifier, "2");
        press_key(answer, Qt::Key_Return, Qt::NoModifier, "\r");
    });
    driver.start(5);
    QTimer::singleShot(0, &driver, [&] { click_at(window->client(), centre_of("cmdDialog")); });
    ASSERT_TRUE(wait_until([&] { return demo->control("Label1").caption() == "42"; }));
    EXPECT_EQ(variable("Clicks"), 0);
    EXPECT_FALSE(dialog->loaded());
    EXPECT_EQ(runtime.window_of(*dialog), nullptr);
}

// A modal window that a timer opens while a message box is open lies above the box: it takes the
// keys, and the box is answered once the window has closed.
TEST_F(DemoOnQt, AModalWindowOpenedAboveABoxTakesTheInput)
{
    forms::Form* dialog = program->find_form("Dialog");
    demo->control("Timer1").set_interval(50);
    click_at(window->client(), centre_of("Check1"));    // enables Timer1, whose tick opens a box
    enum class Stage { WaitingForBox, DialogAsked, Typed, Answered } stage = Stage::WaitingForBox;
    bool box_on_top_while_dialog = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QMessageBox* box = open_box();
        FormWindow* w = runtime.window_of(*dialog);
        switch (stage) {
        case Stage::WaitingForBox:
            if (!box) return;
            stage = Stage::DialogAsked;
            runtime.deliver([&] { demo->control("Timer1").set_enabled(false); });
            // As a timer of the program would: the dialog's loop runs inside the box's.
            QTimer::singleShot(0, &driver, [&] { runtime.deliver([&] { dialog->show_modal(); }); });
            return;
        case Stage::DialogAsked: {
            if (!w || !w->isVisible()) return;
            stage = Stage::Typed;
            EXPECT_EQ(program->active_form(), dialog);
            EXPECT_EQ(QApplication::activeModalWidget(), w);
            QWidget* answer = w->view_of(dialog->control("sagot"));
            press_key(answer, Qt::Key_7, Qt::NoModifier, "7");
            press_key(answer, Qt::Key_Return, Qt::NoModifier, "\r");
            return;
        }
        case Stage::Typed:
            if (dialog->loaded() || !box) return;
            stage = Stage::Answered;
            box_on_top_while_dialog = program->box_on_top();
            box->button(QMessageBox::Ok)->click();
            return;
        case Stage::Answered: return;
        }
    });
    driver.start(5);
    // A dialog that takes no input would never close: the test closes it and fails instead of hanging.
    QTimer::singleShot(8000, &driver, [&] {
        if (dialog->loaded()) runtime.deliver([&] { dialog->unload(); });
    });
    ASSERT_TRUE(wait_until([&] { return stage == Stage::Answered && !open_box(); }));
    EXPECT_TRUE(box_on_top_while_dialog) << "the box takes the input again once the dialog is gone";
    EXPECT_EQ(program->registry().find_variable("Dialog.Answer")->get(-1).to_text(), "7");
    EXPECT_TRUE(program->modal_layers().empty());
}

TEST_F(DemoOnQt, MenusAndAccessKeysGoThroughTheModel)
{
    QMenuBar* bar = window->menu_bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    QStringList shown;
    for (QAction* a : bar->actions()[0]->menu()->actions())
        if (a->isVisible()) shown << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(shown, (QStringList{"Start", "-", "E&xit"}));

    // Start enables the button that was off; its view follows once the loop is idle.
    QWidget* never = view("cmdOff");
    EXPECT_FALSE(never->isEnabled());
    window->action_of(demo->control("mnuStart"))->trigger();
    EXPECT_TRUE(wait_until([&] { return never->isEnabled(); }));

    // Alt+G from the keyboard clicks &Go once, through the model's access key.
    press_key(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier, "g");
    EXPECT_EQ(variable("Clicks"), 1);
    auto* list = static_cast<QListWidget*>(view("List1"));
    EXPECT_TRUE(wait_until([&] { return list->count() == 3 && list->item(2)->text() == "click 1"; }));
}

TEST_F(DemoOnQt, CloseBoxAsksFirstThenNoKeepsTheWindowAndYesEndsTheProgram)
{
    {
        // Esc is No on a Yes/No box.
        BoxAnswerer no([](QMessageBox* box) { press_key(box, Qt::Key_Escape, Qt::NoModifier, "\x1b"); });
        EXPECT_FALSE(window->close());      // answered inside the box's own loop
        EXPECT_EQ(no.seen, QStringList{"Are you sure you want to quit?"});
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(variable("Confirmed"), 0);

    // Enter presses the first button, Yes.
    BoxAnswerer yes([](QMessageBox* box) { press_key(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return, Qt::NoModifier, "\r"); });
    QTimer::singleShot(0, window, [this] { window->close(); });
    QTimer give_up;
    QObject::connect(&give_up, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    give_up.start(3000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(runtime.window_of(*demo), nullptr);
}

TEST_F(DemoOnQt, MissingHelpFileGivesANoticeAndTheProgramGoesOn)
{
    QWidget* picture = view("Picture1");
    send_mouse(picture, QEvent::MouseButtonPress, QPoint(50, 35));   // below its label
    send_mouse(picture, QEvent::MouseButtonRelease, QPoint(50, 35));
    QMessageBox* notice = open_box();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), "Help is not available: " + QCoreApplication::applicationDirPath() + "/demo.hlp");
    // Modal for the windows only, as those beneath it are: it takes the input, the code went on.
    EXPECT_EQ(notice->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(program->message_boxes_opened(), 0u);     // not one of the program's boxes
    EXPECT_TRUE(program->accepts_input(*demo));
}

TEST_F(DemoOnQt, SocketSendsBytesAsTheyAreOverLoopback)
{
    const std::string bytes("move 9 18\x01\xe9", 11);
    auto read_all = [](QTcpSocket* s, qsizetype n) {
        wait_until([&] { return s->bytesAvailable() >= n; });
        return s->readAll().toStdString();
    };

    // Connecting to a peer.
    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost));
    auto out = runtime.make_socket();
    try {
        out->send(bytes);
        ADD_FAILURE() << "sending before connecting must fail";
    } catch (const forms::RuntimeError& e) {
        EXPECT_EQ(e.number(), forms::kSocketWrongState);
    }
    out->connect("127.0.0.1", peer.serverPort());
    ASSERT_TRUE(wait_until([&] { return peer.hasPendingConnections(); }));
    QTcpSocket* accepted = peer.nextPendingConnection();
    ASSERT_TRUE(wait_until([&] { return static_cast<pelorn::qt::QtSocket&>(*out).connected(); }));
    out->send(bytes);
    EXPECT_EQ(read_all(accepted, 11), bytes);
    out->close();
    out->close();   // closing a closed socket does nothing
    EXPECT_FALSE(out->local_ip().empty());
}

// The listener takes no caller: each one is closed as it arrives, nothing of it is kept, and the
// listener goes on listening.
TEST(QtSocketListener, ClosesEveryCallerAtOnceAndKeepsNothing)
{
    QObject owner;
    pelorn::qt::QtSocket in(owner);
    in.listen(0);
    const int port = in.listening_port();
    ASSERT_GT(port, 0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        QTcpSocket caller;
        bool dropped = false;
        QObject::connect(&caller, &QAbstractSocket::disconnected, [&] { dropped = true; });
        QObject::connect(&caller, &QAbstractSocket::errorOccurred, [&] { dropped = true; });
        caller.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        EXPECT_TRUE(wait_until([&] { return dropped; })) << "caller " << attempt;
        EXPECT_EQ(caller.state(), QAbstractSocket::UnconnectedState);
        EXPECT_FALSE(in.connected());
        EXPECT_TRUE(owner.findChildren<QTcpSocket*>().isEmpty());
        EXPECT_EQ(in.listening_port(), port);
    }
    try {
        in.send("ChipMove[22,36]");
        ADD_FAILURE() << "a listener without a peer has nobody to send to";
    } catch (const forms::RuntimeError& e) {
        EXPECT_EQ(e.number(), forms::kSocketWrongState);
    }
}

TEST(QtKeys, TranslateToTheOldVirtualKeys)
{
    using M = Qt::KeyboardModifier;
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        std::int16_t code, shift;
        char ch;
    };
    const Case cases[] = {
        {Qt::Key_A, M::NoModifier, "a", 0x41, 0, 'a'},
        {Qt::Key_A, M::ShiftModifier, "A", 0x41, 1, 'A'},
        {Qt::Key_7, M::NoModifier, "7", 0x37, 0, '7'},
        {Qt::Key_7, M::KeypadModifier, "7", 0x67, 0, '7'},
        {Qt::Key_Return, M::NoModifier, "\r", 0x0D, 0, '\r'},
        {Qt::Key_Enter, M::KeypadModifier, "\r", 0x0D, 0, '\r'},
        {Qt::Key_Space, M::NoModifier, " ", 0x20, 0, ' '},
        {Qt::Key_Escape, M::NoModifier, "\x1b", 0x1B, 0, '\x1b'},
        {Qt::Key_Tab, M::NoModifier, "\t", 0x09, 0, 0},
        {Qt::Key_Backtab, M::ShiftModifier, "", 0x09, 1, 0},
        {Qt::Key_Backspace, M::NoModifier, "\b", 0x08, 0, '\b'},
        {Qt::Key_Left, M::NoModifier, "", 0x25, 0, 0},
        {Qt::Key_Down, M::NoModifier, "", 0x28, 0, 0},
        {Qt::Key_F1, M::NoModifier, "", 0x70, 0, 0},
        {Qt::Key_F12, M::NoModifier, "", 0x7B, 0, 0},
        {Qt::Key_Shift, M::NoModifier, "", 0x10, 1, 0},
        {Qt::Key_Control, M::NoModifier, "", 0x11, 2, 0},
        {Qt::Key_Alt, M::NoModifier, "", 0x12, 4, 0},
        {Qt::Key_G, M::AltModifier, "", 0x47, 4, 'g'},
        {Qt::Key_C, M::ControlModifier, "\x03", 0x43, 2, '\x03'},
        {Qt::Key_Delete, M::NoModifier, "\x7f", 0x2E, 0, 0},
        {Qt::Key_Period, M::NoModifier, ".", 0xBE, 0, '.'},
    };
    // A modifier key's own press reports the modifier as down, as a keyboard's does.
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.mods, QString::fromLatin1(c.text));
        const pelorn::qt::KeyInput in = pelorn::qt::translate_key(event);
        EXPECT_EQ(in.code, c.code) << "key " << c.key;
        EXPECT_EQ(in.shift, c.shift) << "key " << c.key;
        EXPECT_EQ(in.ch, c.ch) << "key " << c.key;
    }
}

}  // namespace
