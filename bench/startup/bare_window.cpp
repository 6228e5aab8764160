// The yardstick for the program's start-up: an empty Qt Widgets window of the intro window's
// size, built with the same compiler flags and Qt, shown and left to the event loop.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(691, 581);
    window.show();
    return QApplication::exec();
}
