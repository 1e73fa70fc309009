# file: toolkit/qt/Display.cpp
# fault: Qt's warning of a broken display connection missed, so that Qt's own text and exit run
/^void RunningMessages/,/^}/s/QStringLiteral("connection broke")/QStringLiteral("connection broken")/
