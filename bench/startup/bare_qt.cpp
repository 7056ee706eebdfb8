// The yardstick for the calculator's start-up: a bare Qt Widgets window with 26 plain child
// widgets at the calculator's places, nothing else.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(972, 653);
    for (int i = 0; i < 15; ++i)
        (new QLabel(QStringLiteral("Label %1").arg(i), &window))->move(20, 20 + 30 * i);
    for (int i = 0; i < 6; ++i)
        (new QLineEdit(QStringLiteral("%1").arg(i), &window))->move(400, 20 + 40 * i);
    for (int i = 0; i < 4; ++i) (new QWidget(&window))->setGeometry(530, 20 + 40 * i, 16, 24);
    (new QPushButton(QStringLiteral("Button"), &window))->move(400, 460);
    window.show();
    return QApplication::exec();
}
