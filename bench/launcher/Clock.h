// Monotonic time in milliseconds, the unit every figure of the benchmark is taken in.
#pragma once

#include <time.h>

namespace Bench {

inline double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

} // namespace Bench
