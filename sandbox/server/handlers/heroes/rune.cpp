// The runes the player owns: the whole list at login, and each new one as it is given. The client never asks for
// them.

#include "data/entity/equip.h"
#include "features/bag/rune/rune_messages.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/runes.h"

namespace dravik::sandbox {

using namespace PackRune;

namespace {

constexpr int32_t kTaskStageClear = 107;

}  // namespace

LOGIN_STEP(Runes) {
  const Account& account = AccountOf(session);
  session.Send(Make<M2C_RUNE_INFO>([&](auto& r) { r.geted_runes.Ensure().Append(account.runes); }));
}

bool GiveRune(Session& session, int32_t rune_id) {
  Account& account = AccountOf(session);
  if (account.runes->Any([&](const Ref<Rune>& rune) { return *rune->id == rune_id; })) return false;
  const auto rune = Make<Rune>([&](auto& r) {
    r.id = rune_id;
    r.value = 0;
    r.target = 0;
    r.timestamp = ServerTimeSec();
  });
  account.runes->push_back(rune);
  session.Send(Make<M2C_RUNE_UPDATE>([&](auto& r) { r.new_rune = rune; }));
  return true;
}

void GiveStageRune(Session& session, int32_t tollgate_id) {
  for (const auto& row : SampleRows<entity::RuneBase>("RuneBase")) {
    if (row->task_type == kTaskStageClear && row->param1 == tollgate_id) GiveRune(session, row->id);
  }
}

}  // namespace dravik::sandbox
