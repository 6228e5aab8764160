// The yardstick for the program's start-up: a plain Qt Widgets window of the intro window's
// size with a label and a button, built with the same compiler flags and Qt, shown and left to
// the event loop. Its text pays for the font database, as any real window's does.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(691, 581);
    auto* label = new QLabel(QStringLiteral("Aguarde! Carregando o programa."), &window);
    label->move(4, 533);
    auto* button = new QPushButton(QStringLiteral("Avançar"), &window);
    button->setGeometry(289, 536, 110, 27);
    window.show();
    return QApplication::exec();
}
