# file: toolkit/qt/Display.cpp
# fault: Qt's warning of a broken display connection missed, so that Qt's own text and exit run
s/message.contains(QStringLiteral("connection broke"))/message.contains(QStringLiteral("connection broken"))/
