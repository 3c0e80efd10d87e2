// The roster of net_bench.cpp in protobuf, the library a project would otherwise pick, so that one run of
// `scripts/bench Roster` measures both: the same fields and values, encoded into a new string, and decoded into a new
// message and into one on a new arena.

#include <google/protobuf/arena.h>

#include "bench/protobuf/roster.pb.h"
#include "bench/support/allocations.h"
#include "bench/support/roster.h"

namespace dravik {
namespace {

namespace pb = bench::pb;

pb::Roster ToProtobuf(const bench::Roster& roster) {
  pb::Roster message;
  for (const Ref<bench::Hero>& hero : roster.heroes->span()) {
    pb::Hero& item = *message.add_heroes();
    item.set_id(*hero->id);
    item.set_base_id(*hero->base_id);
    item.set_level(*hero->level);
    item.set_star(*hero->star);
    item.set_exp(*hero->exp);
    item.set_attack(*hero->attack);
    item.set_defence(*hero->defence);
    item.set_hp(*hero->hp);
    item.set_nick(*hero->nick);
    for (const int32_t skill : hero->skills->span()) item.add_skills(skill);
  }
  return message;
}

std::string EncodeProtobuf(const pb::Roster& roster) { return roster.SerializeAsString(); }

void EncodeRoster(benchmark::State& state, std::string (*encode)(const pb::Roster&)) {
  const pb::Roster roster = ToProtobuf(*bench::NewRoster());
  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(encode(roster));
}
BENCHMARK_CAPTURE(EncodeRoster, protobuf, EncodeProtobuf);

/// Parses into a new message and serialises it again, outside the timing, to check that nothing was lost.
bool ParsesWhole(const std::string& payload, bool (*parse)(const std::string&, std::string*)) {
  std::string again;
  return parse(payload, &again) && again == payload;
}

bool ParseFresh(const std::string& payload, std::string* again) {
  pb::Roster roster;
  const bool parsed = roster.ParseFromString(payload);
  if (again) *again = roster.SerializeAsString();
  benchmark::DoNotOptimize(roster);
  return parsed;
}

bool ParseOnArena(const std::string& payload, std::string* again) {
  google::protobuf::Arena arena;
  auto* roster = google::protobuf::Arena::CreateMessage<pb::Roster>(&arena);
  const bool parsed = roster->ParseFromString(payload);
  if (again) *again = roster->SerializeAsString();
  benchmark::DoNotOptimize(roster);
  return parsed;
}

void DecodeRoster(benchmark::State& state, bool (*parse)(const std::string&, std::string*)) {
  const std::string payload = ToProtobuf(*bench::NewRoster()).SerializeAsString();
  if (!ParsesWhole(payload, parse)) state.SkipWithError("protobuf lost something");
  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(parse(payload, nullptr));
}
BENCHMARK_CAPTURE(DecodeRoster, protobuf, ParseFresh);
BENCHMARK_CAPTURE(DecodeRoster, protobuf_arena, ParseOnArena);

}  // namespace
}  // namespace dravik
