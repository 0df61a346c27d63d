// The yardstick: the least that any program on this toolkit pays to put a window on the screen.

#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    new QPushButton("Button", &window);
    window.showMaximized();
    return QApplication::exec();
}
