// The floor of a Qt Widgets start-up: an empty window, to time the program against.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
