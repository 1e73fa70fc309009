# file: toolkit/qt/Display.cpp
# fault: Qt's warning of a broken display connection missed while the program runs, so that Qt's own text and exit run
s/    if (warning && (message.contains(QStringLiteral("connection broke")) || DisplayLost()))/    if (warning \&\& false)/
