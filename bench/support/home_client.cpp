/*
 * Gives benchmarks one shared logged-in client and turns the times they collect into counters. The
 * first call of `HomeClient` builds the client and brings it home; later calls return it as the
 * last caller left it. Times stay in the order they were added, and the reports sort a copy.
 */
#include "bench/support/home_client.h"

#include <ctime>

#include "sandbox/temporary_folder.h"

namespace dravik {

sandbox::ClientDriver& HomeClient() {
  // Statics are destroyed in reverse order, so the folder outlives the client.
  [[clang::always_destroy]] static const sandbox::TemporaryFolder folder;
  [[clang::always_destroy]] static sandbox::ClientDriver client(folder.path / "data", HostOptions::Display::kNone);
  static const bool home = [] {
    client.ReachHome();
    return true;
  }();
  (void)home;
  return client;
}

std::chrono::nanoseconds ThreadCpuTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

void Timings::Add(std::chrono::nanoseconds spent) {
  _microseconds.push_back(std::chrono::duration<double, std::micro>(spent).count());
}

double Timings::MedianMicroseconds() const {
  std::vector<double> sorted = _microseconds;
  std::ranges::sort(sorted);
  // For an even count this is the upper middle: of four times, the third.
  return sorted.empty() ? 0 : sorted[sorted.size() / 2];
}

void ReportInTurns(benchmark::State& state, const Timings& few, const Timings& many) {
  state.counters["few_median_us"] = few.MedianMicroseconds();
  state.counters["many_median_us"] = many.MedianMicroseconds();
  state.counters["ratio"] = many.MedianMicroseconds() / few.MedianMicroseconds();
}

void Timings::Report(benchmark::State& state) const {
  if (_microseconds.empty()) return;
  std::vector<double> sorted = _microseconds;
  std::ranges::sort(sorted);
  const auto at = [&](double share) {
    // Of 50 times, 0.5 takes index 25 and 0.99 index 49, the slowest.
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["most_us"] = sorted.back();
}

}  // namespace dravik
