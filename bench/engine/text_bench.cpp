#include "base/text/text.h"
#include "bench/support/allocations.h"

namespace dravik {
namespace {

/// About 4 KB of chat-like text of the given script, repeated from one line.
std::string TextOf(std::string_view line) {
  std::string text;
  while (text.size() < 4096) text += line;
  return text;
}

/// Arguments: 0 English, 1 Chinese, 2 mixed with emoji, 3 Chinese with a stray byte in every line.
void ValidUtf8Text(benchmark::State& state) {
  static constexpr std::string_view kLines[] = {
      "The merchant refreshes his wares at dawn. ",
      "商人在黎明时分刷新他的货物，勇者们请速来。",
      "Guild 公会 war at 20:00 😀 — bring your best team! ",
      "商人在黎明时分刷新\xff他的货物\xe4\xb8。",
  };
  const std::string text = TextOf(kLines[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(ValidUtf8(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(ValidUtf8Text)->DenseRange(0, 3);

/// The same texts into a text widget's UTF-16 units, which reuse their memory.
void AssignUtf16Text(benchmark::State& state) {
  static constexpr std::string_view kLines[] = {
      "The merchant refreshes his wares at dawn. ",
      "商人在黎明时分刷新他的货物，勇者们请速来。",
  };
  const std::string text = TextOf(kLines[state.range(0)]);
  std::u16string units;
  AssignUtf16(units, text);
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    AssignUtf16(units, text);
    benchmark::DoNotOptimize(units.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(AssignUtf16Text)->DenseRange(0, 1);

}  // namespace
}  // namespace dravik
