// The achievements: one entry a chain at its current stage, a done stage's reward that moves its chain on to the next
// stage, and the campaign's won stages, which count for the chain of stages cleared.

#include "battle/protocol/fight_messages.h"
#include "data/defs/task_defs.h"
#include "data/entity/activities/task.h"
#include "features/task/achieve/achieve_messages.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/tasks.h"

namespace dravik::sandbox {

using namespace PackFight;
using namespace PackNormalAchieve;
using NormalAchieveDefs::STATUS_HAS_AWARD;
using NormalAchieveDefs::STATUS_NOI_AWARD;
using NormalAchieveDefs::STATUS_NOI_FINISH;

namespace {

/// The chain of the stages cleared.
constexpr int32_t kStagesChain = NormalAchieveDefs::SORT_ID_TOLLGATE;

Array<Ref<AchieveDetail>>& EntriesOf(Session& session) { return *SubjectOf<Achievements>(session).datas; }

Ref<entity::NormalAchieve> RowOf(int32_t id) {
  return FindSampleRow<entity::NormalAchieve>("NormalAchieve", [&](const auto& row) { return row->id == id; });
}

/// The stage after the row's in its chain; null at the chain's end.
Ref<entity::NormalAchieve> NextOf(const entity::NormalAchieve& row) {
  return FindSampleRow<entity::NormalAchieve>("NormalAchieve", [&](const auto& next) {
    return next->sort_id == row.sort_id && next->order_by == row.order_by + 1;
  });
}

void Progress(AchieveDetail& entry, int32_t value) {
  entry.value = value;
  if (entry.status == STATUS_NOI_FINISH && value >= entry.target) entry.status = STATUS_NOI_AWARD;
}

}  // namespace

HANDLE(C2M_NORMAL_ACHIEVE_MAIN) {
  session.Send(
      Make<M2C_NORMAL_ACHIEVE_MAIN>([&](auto& r) { r.datas = SubjectOf<Achievements>(session).datas.Copy(); }));
}

HANDLE(C2M_NORMAL_ACHIEVE_REWARD) {
  auto& entries = EntriesOf(session);
  const Ref<AchieveDetail> entry = entries.Find([&](const auto& e) { return e->id == request->id; });
  if (!entry || entry->status != STATUS_NOI_AWARD) {
    return Refuse(session, Format("the reward of achievement {0}, not reached", request->id));
  }
  const Ref<entity::NormalAchieve> row = RowOf(entry->id);
  if (!row) return Refuse(session, Format("the reward of achievement {0}, which no row describes", request->id));
  AccountChange change(session, AccountOf(session));
  change.AddItems(row->rewards);
  change.Send();
  const Ref<entity::NormalAchieve> next = NextOf(*row);
  if (next) {
    entry->id = next->id;
    entry->target = next->value;
    entry->status = STATUS_NOI_FINISH;
    Progress(*entry, entry->value);
  } else {
    entry->status = STATUS_HAS_AWARD;
  }
  session.Send(Make<M2C_NORMAL_ACHIEVE_REWARD>([&](auto& r) {
    r.id = request->id;
    if (!next) return;
    r.data = Make<AchieveDetail>([&](auto& d) {
      d.id = entry->id;
      d.value = entry->value;
      d.target = entry->target;
      d.status = entry->status;
    });
  }));
}

// After the stage's own answer: a won stage counts for the chain of stages cleared.
HANDLE_STEP(C2M_FIGHT_FINISH, Achievements) {
  if (!request->is_win || *SubjectOf<Fight>(session).mode != "Stage") return;
  for (const Ref<AchieveDetail>& entry : EntriesOf(session)) {
    const Ref<entity::NormalAchieve> row = RowOf(entry->id);
    if (!row || row->sort_id != kStagesChain || entry->status == STATUS_HAS_AWARD) continue;
    Progress(*entry, entry->value + 1);
    session.Send(Make<M2C_NORMAL_ACHIEVE_UPDATE>([&](auto& r) { r.data = entry; }));
  }
}

}  // namespace dravik::sandbox
