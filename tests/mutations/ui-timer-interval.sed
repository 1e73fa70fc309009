# file: ui/Unit1.cpp
# fault: the timer firing at twice its interval
s/Timer1.SetInterval(1000);/Timer1.SetInterval(2000);/
