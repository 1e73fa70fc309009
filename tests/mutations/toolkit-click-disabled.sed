# file: toolkit/StdCtrls.cpp
# fault: a click reaches a disabled button
s/        PeerNeeded().Click(); \/\/ through the platform, which drops it while disabled/        Native::Events::Clicked(*this);/
