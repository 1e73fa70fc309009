# file: toolkit/qt/StdCtrls.cpp
# fault: Qt: a read-only box still takes typed text
/^void TQtRichEdit::SetReadOnly/,/^}/{/Box()->setReadOnly(readOnly);/d;s/setTextInteractionFlags(readOnly ?/setTextInteractionFlags(false ?/}
