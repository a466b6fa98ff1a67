#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>

// The best of `laeufe` runs of f in milliseconds, in wall time or in this thread's CPU time (others on the
// machine do not count there).
inline double besteMs(const std::function<void()>& f, bool cpu, int laeufe) {
    long long best = std::numeric_limits<long long>::max();
    for (int i = 0; i < laeufe; ++i) {
        timespec a{}, b{};
        clock_gettime(cpu ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &a);
        f();
        clock_gettime(cpu ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &b);
        best = std::min(best, (long long)(b.tv_sec - a.tv_sec) * 1000000000 + (b.tv_nsec - a.tv_nsec));
    }
    return double(best) / 1e6;
}
