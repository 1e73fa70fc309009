// A plain Qt Widgets main window with the game's widgets: the yardstick the game's start-up
// and repaint figures are compared against.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <vector>

// The client area: sky blue, where the figure would be drawn.
class Board : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class MainWindow : public QMainWindow {
  public:
    MainWindow();

  private:
    void createMenus();
    void createKeyboard();
    void createLabels();
    void tick();

    Board* board = nullptr;
    std::vector<QPushButton*> keys;
    QLabel* wordLine = nullptr;
    QLabel* resultLine = nullptr;
    QLabel* counter = nullptr;
    QTimer timer;
    int seconds = 0;
    bool playing = false;
};
