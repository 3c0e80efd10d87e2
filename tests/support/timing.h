#pragma once

#include <time.h>

#include <algorithm>

namespace dravik {

/// The processor time that the calling thread has used, in seconds. Unlike the wall clock it leaves out the time that
/// other processes held the core, which on a loaded machine falls more often on a longer run than on a shorter one.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The thread's processor seconds of the quickest of that many runs of work done on the calling thread: the host's
/// clocks are simulated in the tests.
template <class Run>
double BestSeconds(int tries, Run run) {
  double best = 1e9;
  for (int i = 0; i < tries; ++i) {
    const double start = ThreadSeconds();
    run();
    best = std::min(best, ThreadSeconds() - start);
  }
  return best;
}

/// Two measures, in seconds, taken in turns over several rounds: the least of each, and the least ratio of the second
/// to the first within one round. Both of a round run under much the same load, and a round in which neither was
/// slowed by the rest of the machine gives the code's own ratio; measured one after the other, a busy stretch would
/// fall on one of them alone. A growth that the code itself has shows in every round.
struct InTurns {
  double first = 1e9;
  double second = 1e9;
  double ratio = 1e9;
};
template <class First, class Second>
InTurns BestInTurns(int rounds, First first, Second second) {
  InTurns best;
  for (int round = 0; round < rounds; ++round) {
    const double one = first();
    const double other = second();
    best.first = std::min(best.first, one);
    best.second = std::min(best.second, other);
    best.ratio = std::min(best.ratio, other / one);
  }
  return best;
}

}  // namespace dravik
