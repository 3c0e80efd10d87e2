#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "sandbox/player/client_driver.h"

namespace dravik {

/// One client for the whole run, logged in against a sandbox of its own and at home, drawing nothing. A benchmark that
/// changes what home shows puts it back, since the next one finds the same client.
sandbox::ClientDriver& HomeClient();

/// This thread's CPU time.
std::chrono::nanoseconds ThreadCpuTime();

/// Times of frames, or of openings, of which the median and the slowest hundredth are reported.
class Timings {
 public:
  void Add(std::chrono::nanoseconds spent);
  /// As the counters "median_us", "p99_us" and "most_us".
  void Report(benchmark::State& state) const;
  double MedianMicroseconds() const;

 private:
  std::vector<double> _microseconds;
};

/// A size and twice that size timed in turns, so that both see the same load on the machine, which two benchmarks
/// minutes apart do not: their medians as "few_median_us" and "many_median_us", and "ratio", the second over the first.
void ReportInTurns(benchmark::State& state, const Timings& few, const Timings& many);

}  // namespace dravik
