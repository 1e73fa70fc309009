// The floor: the least a Qt Widgets program costs to start and show a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("empty");
    window.resize(380, 443);
    window.show();
    return app.exec();
}
