#pragma once

#include "battle/director/fight_test_result.h"
#include "core/log/log.h"

namespace dravik::PackTollgate {
struct M2C_TOLLGATE_FIGHT_TEST_GEN;
}

namespace dravik::fight {

/// Plays test line-ups against each other many times, on set-ups that the server generates, and logs the statistics.
namespace BalanceTest {

/// A team id below 1 stands for all. It leaves the scene at its end.
Routine Run(int32_t team_id1, int32_t team_id2, int fight_times, Array<int32_t> color_weigh, int32_t zhupan_id,
            bool debug);
void OnGetFightTestInfo(Ref<PackTollgate::M2C_TOLLGATE_FIGHT_TEST_GEN> data);
void DumpFightTestResult();

/// Of the current or the last run, one for each pair of line-ups; absent before the first.
inline SharedArray<Ref<FightTestResultEntity>> fight_result_list;

}  // namespace BalanceTest

namespace FTLog {

inline Log2& Channel() { return Log2::Create("fight_test", false); }
void LogError(std::string_view format, const auto&... args) { Channel().LogError(format, args...); }
/// Silent, like the game's other information.
void LogInfo(std::string_view format, const auto&... args) {}

}  // namespace FTLog
}  // namespace dravik::fight
