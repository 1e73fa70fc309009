/*
 * Shows the reference window and runs Qt's event loop until it closes.
 */
#include "MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    app.setFont(font);
    MainWindow window;
    window.show();
    return app.exec();
}
