#pragma once

#include <chrono>

namespace dravik {

/// The real seconds of the quickest of that many runs: the host's clocks are simulated in the tests, and a run slowed
/// by another process says nothing of the code.
template <class Run>
double BestSeconds(int tries, Run run) {
  double best = 1e9;
  for (int i = 0; i < tries; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

/// The least of what each of two measures gives, in seconds, over rounds that take them in turns. A ratio of the two
/// then compares times taken under the same load: measured one after the other, a busy stretch of the machine would
/// fall on one of them alone.
struct InTurns {
  double first = 1e9;
  double second = 1e9;
};
template <class First, class Second>
InTurns BestInTurns(int rounds, First first, Second second) {
  InTurns best;
  for (int round = 0; round < rounds; ++round) {
    best.first = std::min(best.first, first());
    best.second = std::min(best.second, second());
  }
  return best;
}

}  // namespace dravik
