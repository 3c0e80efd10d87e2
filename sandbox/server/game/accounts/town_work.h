#pragma once

#include "sandbox/server/game/session.h"

namespace dravik::entity {
struct BuildingsLianJinHouse;
}
namespace dravik::PackBuildings {
struct BuildingsPositionDetail;
struct M2C_BUILDINGS_POSITION_AWARD;
}  // namespace dravik::PackBuildings

namespace dravik::sandbox {

class AccountChange;
struct Account;

/// The town's building at that position, or null. Kept with the town.
Ref<PackBuildings::BuildingsPositionDetail> BuildingAt(Session& session, int32_t position_id);
/// Pushes the changed positions and the building teams (5011).
void SendBuildings(Session& session, const Array<Ref<PackBuildings::BuildingsPositionDetail>>& changed);

/// The work of the alchemy houses and the daxues, on their town records: a research or a crafting job with its own
/// timer, whose `begin_time` and `end_time` are always set, as the speed-up window reads them. A job makes one unit a
/// period, and `updated` moves by whole periods, so that the client's two ways of counting agree.
namespace TownWork {

/// The recipe of that kind and product, or null.
Ref<entity::BuildingsLianJinHouse> RecipeOf(int32_t building_base_id, int32_t equip_id);
/// The materials of one unit of a recipe.
Array<std::pair<int32_t, int64_t>> Materials(const entity::BuildingsLianJinHouse& recipe, int64_t units);

/// The fresh town's house or daxue: idle.
void Seed(const Ref<PackBuildings::BuildingsPositionDetail>& detail);
/// Idle, researching (1) or crafting (3) that product for `units`, from now.
void Start(const Ref<PackBuildings::BuildingsPositionDetail>& detail, int32_t status,
           const entity::BuildingsLianJinHouse& recipe, int32_t units, int32_t now);
void Stop(const Ref<PackBuildings::BuildingsPositionDetail>& detail);
/// Units the running job has made and not given, and those it has still to make.
int32_t Made(const Ref<PackBuildings::BuildingsPositionDetail>& detail, int32_t now);
int32_t Left(const Ref<PackBuildings::BuildingsPositionDetail>& detail, int32_t now);
/// More units (positive) or fewer, at most those left; fewer than every unit left.
void Resize(const Ref<PackBuildings::BuildingsPositionDetail>& detail, int32_t units, int32_t now);
/// The work's timer has that id.
bool IsWorkTimer(const Ref<PackBuildings::BuildingsPositionDetail>& detail, int32_t cd_id);
/// A research or a job whose time is over is finished; true when that changed the record.
bool Advance(const Ref<PackBuildings::BuildingsPositionDetail>& detail, int32_t now);
/// Speeds up the work with items (each moving its times back by the item's seconds) or ends it for gold; false,
/// taking nothing, when it cannot be paid.
bool SpeedUp(AccountChange& change, const Ref<PackBuildings::BuildingsPositionDetail>& detail, int32_t item_id,
             int32_t item_num, bool use_gold, int32_t now);
/// Gives what the job has made, to the bag or, from a daxue, to the roster (pushing its 4354), and says so in the
/// reply.
void Collect(Session& session, AccountChange& change, const Ref<PackBuildings::BuildingsPositionDetail>& detail,
             PackBuildings::M2C_BUILDINGS_POSITION_AWARD& reply, int32_t now);

}  // namespace TownWork

}  // namespace dravik::sandbox
