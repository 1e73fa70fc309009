# file: toolkit/qt/Form.cpp
# fault: Qt: the stay-on-top style kept, but no flag set on the window
/^void TQtForm::SetStayOnTop/,/^}/{/setWindowFlag(Qt::WindowStaysOnTopHint, onTop);/d}
