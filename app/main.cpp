// The program people play: the game's windows on the Qt runtime.
#include <QApplication>

#include "app/qt_game_art.h"
#include "app/qt_runtime.h"
#include "game/make_program.h"

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelorn"));
    pelorn::qt::add_game_art();
    pelorn::qt::QtRuntime runtime;
    // Declared after the runtime, so it goes first: nothing the runtime holds outlives its controls.
    auto program = pelorn::make_program(runtime);
    runtime.set_application(program.get());
    runtime.launch();
    if (program->ended()) return 0;   // it ended while opening; no loop to run
    return QApplication::exec();
}
