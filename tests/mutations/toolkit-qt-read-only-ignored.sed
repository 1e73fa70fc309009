# file: toolkit/qt/StdCtrls.cpp
# fault: Qt: a read-only box still takes typed text
/box->setReadOnly(FEdit.ReadOnly());/d;s/box->setTextInteractionFlags(FEdit.ReadOnly() ? Qt::NoTextInteraction/box->setTextInteractionFlags(false ? Qt::NoTextInteraction/
