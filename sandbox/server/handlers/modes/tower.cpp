#include "data/entity/mode.h"
#include "features/babel/babel_messages.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/sample_tables.h"
#include "sandbox/server/modes.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_MODES_RECORDS);

namespace dravik::sandbox {

void Tower::Seed(Session& /*session*/, Tower& tower) {
  const Ref<entity::BabelBase>& first = SampleRows<entity::BabelBase>("BabelBase")[0];
  tower.level = first->id;
  tower.max_level = first->id;
  tower.heros_hp = nullptr;
  tower.next_refresh = static_cast<int32_t>((ServerDay() + 1) * kDay);
  tower.opened = Array<int32_t>{first->base_level};
  tower.reset_level = std::nullopt;
  tower.fought = 0;
}

int32_t TowerFloorOf(Session& session) { return SubjectOf<Tower>(session).max_level; }

// TODO(babel): the tower's requests, its login push, its battles and its daily reset.

}  // namespace dravik::sandbox
