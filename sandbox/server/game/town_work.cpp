// The work of the alchemy houses and the daxues. A job makes one unit a period; research and crafting have their own
// timer ids, apart from the building's upgrade timer.

#include "sandbox/server/game/town_work.h"

#include "data/defs/city_defs.h"
#include "features/main_city/main_city_messages.h"

namespace dravik::sandbox::TownWork {

using namespace PackBuildings;

void Seed(const Ref<BuildingsPositionDetail>& detail) {
  detail->data_lianjin =
      Make<BuildingsLianJinHouse>([](auto& work) { work.status = LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_FREE; });
}

}  // namespace dravik::sandbox::TownWork
