/*
 * Builds a fixed-size window whose letter keys and labels sit at pixel coordinates on a sky-blue
 * board. The constructor makes the board first, because createKeyboard and createLabels parent
 * their widgets to it, and then starts the timer that calls tick every second. Qt's parent-child
 * ownership deletes the widgets, so the raw pointers kept here must not be deleted by hand.
 */
#include "MainWindow.h"

#include <QLayout>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

namespace {

const QColor skyBlue(166, 202, 240);

// A small menu icon: a coloured disc on a transparent square.
QIcon discIcon(const QColor& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::black);
    painter.drawEllipse(2, 2, 12, 12);
    return QIcon(pixmap);
}

// A pixel size, unlike a point size, does not change with the screen's DPI, so the texts keep
// fitting their fixed rectangles.
QFont pixelFont(const char* family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

void Board::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Fills only the area being repainted, so a changed label does not cost a fill of the whole
    // board.
    painter.fillRect(event->rect(), skyBlue);
}

MainWindow::MainWindow() {
    setWindowTitle("         .::Игра БУКВАРЕЯ::.");
    // The client area and its keys in the window's font; the menu bar keeps the desktop's.
    board = new Board(this);
    board->setFont(pixelFont("Liberation Sans", 10, false));
    board->setFixedSize(380, 443);
    setCentralWidget(board);
    createMenus();
    createKeyboard();
    createLabels();

    setWindowOpacity(247 / 255.0);
    // Ties the window to its size hint, the fixed board plus the menu bar, so the user cannot
    // resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(&timer, &QTimer::timeout, this, &MainWindow::tick);
    timer.start(1000);
}

void MainWindow::createMenus() {
    // A menu bar shows an icon in place of the text, so the icons go on the items.
    QMenu* game = menuBar()->addMenu("Игра");
    game->addAction(discIcon(Qt::yellow), "Новая игра");
    QMenu* settings = menuBar()->addMenu("Настройки");
    settings->addAction(discIcon(Qt::cyan), "Новичок");
    settings->addAction(discIcon(Qt::blue), "Любитель");
    settings->addAction(discIcon(Qt::darkBlue), "Профессионал");
    QMenu* help = menuBar()->addMenu("Справка");
    help->addAction(discIcon(Qt::white), "О Программе");
    help->addAction(discIcon(Qt::darkYellow), "Правила");
    QAction* exit = menuBar()->addAction("Выход");
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::createKeyboard() {
    const QString letters = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    for (int i = 0; i < letters.size(); ++i) {
        auto* key = new QPushButton(letters.mid(i, 1), board);
        // Eleven keys to a row at a pitch of 26 pixels: i = 12 is column 1 of row 1, at x = 72, y
        // = 39.
        key->setGeometry(46 + 26 * (i % 11), 13 + 26 * (i / 11), 20, 20);
        key->setEnabled(playing);
        keys.push_back(key);
    }
}

void MainWindow::createLabels() {
    wordLine = new QLabel(board);
    wordLine->setGeometry(49, 112, 267, 40);
    wordLine->setFont(pixelFont("FreeMono", 21, true));
    wordLine->setAlignment(Qt::AlignCenter);

    QPalette red;
    red.setColor(QPalette::WindowText, Qt::red);
    resultLine = new QLabel("Вы проиграли!!!", board);
    resultLine->setGeometry(61, 158, 264, 19);
    resultLine->setFont(pixelFont("Liberation Serif", 19, true));
    resultLine->setPalette(red);
    resultLine->hide();

    counter = new QLabel("0", board);
    counter->setGeometry(345, 412, 14, 20);
    counter->setFont(pixelFont("FreeMono", 20, true));
    counter->setPalette(red);
}

void MainWindow::tick() {
    // The timer fires whether or not a game is on, but the count moves only while playing.
    if (playing)
        ++seconds;
    counter->setText(QString::number(seconds));
}
