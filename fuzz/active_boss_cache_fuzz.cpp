// The activity boss's kept board, whatever the file holds, reads as a list of rows, without a crash.

#include "features/boss/active/active_boss_model.h"
#include "features/boss/active/point_rank_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  const Ref<PackPointRank::pointRankListInfo> board = ActiveBossModel::ReadOldTopList(AsText({data, size}));
  if (!board || !board->rank_list) std::abort();
  for (const Ref<PackPointRank::pointRankData>& row : *board->rank_list) {
    if (!row) std::abort();
  }
  return 0;
}
