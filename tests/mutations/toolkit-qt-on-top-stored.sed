# file: toolkit/qt/Form.cpp
# fault: Qt: the stay-on-top style kept, but no flag set on the window
/^void TFormWindow::SetStayOnTop/,/^}/{/setWindowFlag(Qt::WindowStaysOnTopHint, onTop);/d}
