/*
 * Sends the town's requests to the server and applies the replies and pushes to one map of
 * positions, keyed by position id. A request leaves that map as it is; the full list replaces it
 * whole, while update pushes and award replies replace single positions. Hourly production is
 * recomputed after each of these, the suggested plot after the full list or an update push that
 * leaves no open plot remembered. Balances go straight into the shared character before the
 * matching effect or event is raised, so whoever reacts reads the new amount.
 */
#include "features/main_city/main_city_model.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task_runners.h"
#include "data/defs/city_defs.h"
#include "data/entity/character.h"
#include "features/alchemy/alchemy_control.h"
#include "features/arena/arena_control.h"
#include "features/bag/tips_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_ui/bars/head_logic.h"
#include "features/main_ui/main_ui_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackBuildings;
using PackWatchTower::C2M_WATCH_TOWER_GET_REWARD;
using PackWatchTower::M2C_WATCH_TOWER_GET_REWARD;
using namespace BuildingsDefs;

namespace {

/// The experience of a finished build flies to the head bar in this many icons.
constexpr int kBuildExpIcons = 10;

// Gives a reference into the shared character, so an assignment through it is at once the value
// that other features read. It dereferences the model's pointer, so a character must exist by
// then.
entity::Character& Role() { return *PluginMM::character->model->Character; }

void PlaySound(std::string_view id) { BaseMM::sound->PlayUISound(id); }

void ShowTip(std::string text) { BaseMM::notice->ShowTip(std::move(text)); }

}  // namespace

void MainCityModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  // No opcode is passed here: the message type in each handler's signature decides what it
  // receives, so changing a parameter type changes the subscription.
  AddCallback(this, &MainCityModel::ON_M2C_BUILDINGS_POSITION_MAIN);
  AddCallback(this, &MainCityModel::ON_M2C_BUILDINGS_POSITION_UPDATE);
  AddCallback(this, &MainCityModel::ON_M2C_BUILDINGS_POSITION_OPEN);
  AddCallback(this, &MainCityModel::ON_M2C_BUILDINGS_POSITION_BULILD);
  AddCallback(this, &MainCityModel::ON_M2C_BUILDINGS_POSITION_UP_LEVEL);
  AddCallback(this, &MainCityModel::ON_M2C_BUILDINGS_POSITION_MOVE);
  AddCallback(this, &MainCityModel::ON_M2C_BUILDINGS_POSITION_CD_SPEED_UP);
  AddCallback(this, &MainCityModel::ON_M2C_BUILDINGS_POSITION_AWARD);
  AddCallback(this, &MainCityModel::ON_M2C_BUILDINGS_USE_EXTRA_ADD_ITEM);
  RegiterLiaowangProtocal();
}

void MainCityModel::RegiterLiaowangProtocal() {
  // Kept apart from the building handlers because this message belongs to the watch tower's own
  // protocol namespace.
  OpcodeMap::AddCallback(this, &MainCityModel::ON_M2C_WATCH_TOWER_GET_REWARD);
}

// On every restart, a reconnection too: each login's entry brings the whole list again, and the teams, the hourly
// counts and the suggested plot are recomputed from it.
void MainCityModel::OnRestart() { BuildingDict.clear(); }

// Searching with find adds no entry for an unknown id. A null entry would break the walks over the
// map, which dereference each detail.
MainCityModel::Detail MainCityModel::GetBuildingDetail(int building_pos_id) const {
  const auto found = BuildingDict.find(building_pos_id);
  return found == BuildingDict.end() ? nullptr : found->second;
}

// Requests

void MainCityModel::OpenEmptyArea(int tollgate_id) {
  Network::SendProbuf(Make<C2M_BUILDINGS_POSITION_OPEN>([&](auto& r) { r.tollgate_id = tollgate_id; }));
}

void MainCityModel::Build(int postion_id, int building_base_id, bool use_gold) {
  Network::SendProbuf(Make<C2M_BUILDINGS_POSITION_BULILD>([&](auto& r) {
    r.position_id = postion_id;
    r.buildings_base_id = building_base_id;
    r.use_gold = use_gold;
  }));
}

// The price stays on the client: `gold_num` serves only this check and is not part of the request.
// Holding exactly the price passes, so 60 gold for a price of 60 is sent, while 59 shows the tip
// and leads to the mall.
void MainCityModel::UpGradeBuilding(int postion_id, int building_base_id, bool use_gold, int gold_num) {
  if (use_gold && Role().gold < gold_num) {
    ShowTip(Lang::GetString("mcity_jinbibuzu"));
    TipsUtils::GoToMall();
    return;
  }
  Network::SendProbuf(Make<C2M_BUILDINGS_POSITION_UP_LEVEL>([&](auto& r) {
    r.position_id = postion_id;
    r.buildings_base_id = building_base_id;
    r.use_gold = use_gold;
  }));
}

void MainCityModel::ChangePostion(int from, int to) {
  // Dropping a building back on its own plot is no move, so the server is not asked.
  if (from == to) return;
  Network::SendProbuf(Make<C2M_BUILDINGS_POSITION_MOVE>([&](auto& r) {
    r.from_position_id = from;
    r.to_position_id = to;
  }));
}

void MainCityModel::SpeedUpBuilding(int postion_id, int building_base_id, int cd_id, int equip_id, int equip_num,
                                    bool use_gold) {
  Network::SendProbuf(Make<C2M_BUILDINGS_POSITION_CD_SPEED_UP>([&](auto& r) {
    r.position_id = postion_id;
    r.buildings_base_id = building_base_id;
    r.cd_id = cd_id;
    r.equip_id = equip_id;
    r.equip_num = equip_num;
    r.use_gold = use_gold;
  }));
}

void MainCityModel::SpeedUpRes(int postion_id, int building_base_id, int equip_id, int equip_num, bool use_gold) {
  Network::SendProbuf(Make<C2M_BUILDINGS_USE_EXTRA_ADD_ITEM>([&](auto& r) {
    r.position_id = postion_id;
    r.buildings_base_id = building_base_id;
    r.item_id = equip_id;
    r.item_count = equip_num;
    // This message carries the choice as a number, unlike the other requests here, which take the
    // bool as it is.
    r.is_use_gold = use_gold ? 1 : 0;
  }));
}

// The answer arrives in ON_M2C_BUILDINGS_POSITION_AWARD, which stores the new detail and credits
// the character; nothing is credited ahead of it.
void MainCityModel::FetchResource(int postion_id, int building_base_id, int cd_id) {
  Network::SendProbuf(Make<C2M_BUILDINGS_POSITION_AWARD>([&](auto& r) {
    r.position_id = postion_id;
    r.buildings_base_id = building_base_id;
    r.cd_id = cd_id;
  }));
}

void MainCityModel::FectchTower(int build_base_id) {
  Network::SendProbuf(Make<C2M_WATCH_TOWER_GET_REWARD>([&](auto& r) { r.building_base_id = build_base_id; }));
}

// Keeps callers that ask repeatedly from flooding the server. A detail that arrives for the
// position erases its entry, so the next call goes out at once.
void MainCityModel::RefreshPostion(int postion_id) {
  const int64_t now = TimeUtils::GetServerTimeSec();
  const auto entry = _build_refreshing.find(postion_id);
  // With the entry set to now + 1 and the test inclusive, a request at second 100 stores 101,
  // blocks calls at 100 and 101, and lets one through at 102. An unanswered request therefore only
  // delays the next one.
  if (entry != _build_refreshing.end() && entry->second >= now) return;
  _build_refreshing[postion_id] = now + 1;
  SysPostion(postion_id);
}

void MainCityModel::SysPostion(int postion_id) {
  Network::SendProbuf(Make<C2M_BUILDINGS_POSITION_GET>([&](auto& r) { r.position_id = postion_id; }));
}

// Pushes and replies

void MainCityModel::ON_M2C_BUILDINGS_POSITION_MAIN(Ref<M2C_BUILDINGS_POSITION_MAIN> msg) {
  BuildingTeamTotal = msg->team_num_total;
  BuildingTeamFree = msg->team_num_free;
  SecondTeamExpire = msg->team_expire.value_or(0);
  // Raised before the map is rebuilt: a listener that looks up positions here still finds the old
  // ones.
  EventBuildingTeamUpdate.Invoke();
  // Clearing first drops positions that the new list no longer holds; a message without data
  // leaves the town empty.
  BuildingDict.clear();
  if (msg->data) {
    for (const Ref<BuildingsPositionDetail>& detail : *msg->data) {
      BuildingDict[detail->position_id] = detail;
      if (detail->buildings_base_id == BUILDINGS_BASE_ID_BIG_TEMPLE) McityLevel = *detail->buildings_level;
    }
  }
  // Both walk the whole map, so they must follow the loop that fills it.
  UpdateNextBuildPostion();
  UpdateEachHourResource();
}

// Each field is optional, and an absent one leaves the stored value alone. A push may thus carry
// only team numbers, only positions, or both.
void MainCityModel::ON_M2C_BUILDINGS_POSITION_UPDATE(Ref<M2C_BUILDINGS_POSITION_UPDATE> msg) {
  bool second_team_obtained = false;
  bool teams_changed = false;
  if (msg->team_num_total) {
    // Compared before the total is overwritten, or the step from 1 to 2 could not be seen. A first
    // value of 2 after 0 does not count as obtaining the team.
    second_team_obtained = BuildingTeamTotal == 1 && *msg->team_num_total == 2;
    BuildingTeamTotal = *msg->team_num_total;
    teams_changed = true;
  }
  if (msg->team_num_free) {
    BuildingTeamFree = *msg->team_num_free;
    teams_changed = true;
  }
  if (msg->team_expire) {
    SecondTeamExpire = *msg->team_expire;
    // A push with an expiry but no added time resets this to 0, so the event is still raised but
    // the tip below is not shown.
    SecondTeamTotalTime = msg->add_expire_time.value_or(0);
    EventSecondTeamUpdate.Invoke();
    if (SecondTeamTotalTime >= 1) ShowTip(Lang::GetString("mcity_jhjzd", LangUtils::GetTimeStr(SecondTeamTotalTime)));
  }
  if (teams_changed) {
    // Obtaining the second team raises its own event in place of the ordinary team update, and the
    // control's status refresh is left out with it.
    if (second_team_obtained) {
      EventGetSecondTeam.Invoke();
    } else {
      EventBuildingTeamUpdate.Invoke();
      control->UpdateBuildingTeamStatus();
    }
  }
  if (msg->data) {
    // Each position raises its event inside this loop, while the hourly totals are still the old
    // ones; the recount afterwards raises its own event.
    for (const Ref<BuildingsPositionDetail>& detail : *msg->data) UpdateBuildingData(detail);
    UpdateEachHourResource();
  }
  if (NextBuildPostionID != 0) {
    // After a restart the remembered plot may be missing from the map: it is then looked for again.
    const Detail next = GetBuildingDetail(NextBuildPostionID);
    // A remembered plot that is still open stays the suggestion even if a lower id has opened
    // since. With 7 remembered and 3 newly open, 7 stays, though a fresh walk would meet 3 first.
    if (next && next->status == BUILDINGS_POSITION_STATUS_HAS_OPEN) return;
  }
  UpdateNextBuildPostion();
  // Raised for the newly suggested plot even when this push did not carry it, since being
  // suggested is itself a change that listeners may have to show.
  if (NextBuildPostionID > 0) EventBuildingInfoUpdate.Invoke(GetBuildingDetail(NextBuildPostionID));
}

// Stores the detail before raising the event, so a listener that looks the position up gets the
// new one. The main building also sets the city level, and its detail must then carry a level
// because it is dereferenced unchecked.
void MainCityModel::UpdateBuildingData(const Detail& detail) {
  BuildingDict[detail->position_id] = detail;
  if (detail->buildings_base_id == BUILDINGS_BASE_ID_BIG_TEMPLE) McityLevel = *detail->buildings_level;
  _build_refreshing.erase(detail->position_id);
  EventBuildingInfoUpdate.Invoke(detail);
}

void MainCityModel::ON_M2C_BUILDINGS_POSITION_OPEN(Ref<M2C_BUILDINGS_POSITION_OPEN> msg) {
  EventPostionOpen.Invoke();
  // The position ids are optional and may be several; the arena notice appears only when the
  // business bay's plot is among them.
  if (msg->position_id && msg->position_id->Contains(BUILDINGS_BUSINESS_BAY_POSITION_BASE_ID)) {
    PluginMM::arena->ShowArenaNoticePanel();
  }
}

void MainCityModel::ON_M2C_BUILDINGS_POSITION_BULILD(Ref<M2C_BUILDINGS_POSITION_BULILD> msg) {
  PlaySound("build");
  // `now_value` is the new total and is applied whether or not the icons can fly; `add_value`
  // feeds only the animation.
  PluginMM::character->model->SetRoleExp(msg->now_value, true);
  PlaySound("get_exp");
  // The experience flies to the head bar; while the main screen does not stand there is none to fly to.
  if (const Ref<HeadLogic>& head = PluginMM::mainUI->head; head && head->sceneObject()) {
    SceneTask::Run(control->PlayCommonIconFlyEffect_FromBuilding(msg->position_id, head->GetHeadGo(), "common/icon-590",
                                                                 msg->add_value, kBuildExpIcons, head.get()));
  }
}

void MainCityModel::ON_M2C_BUILDINGS_POSITION_UP_LEVEL(Ref<M2C_BUILDINGS_POSITION_UP_LEVEL> msg) {
  entity::Character& role = Role();
  // Silver and iron are handled independently, so one upgrade can credit both. A balance without a
  // positive added amount is ignored here, which leaves the character's value unchanged.
  if (msg->now_silver && msg->add_silver.value_or(0) > 0) {
    role.silver = *msg->now_silver;
    control->PlayAddBuildingResEffect(msg->position_id, MoneyType::Silver, role.max_silver, *msg->add_silver,
                                      *msg->now_silver);
  }
  if (msg->now_iron && msg->add_iron.value_or(0) > 0) {
    role.iron = *msg->now_iron;
    control->PlayAddBuildingResEffect(msg->position_id, MoneyType::Iron, role.max_iron, *msg->add_iron, *msg->now_iron);
  }
}

void MainCityModel::ON_M2C_BUILDINGS_POSITION_MOVE(Ref<M2C_BUILDINGS_POSITION_MOVE> msg) {
  control->PlayMoveEndEffect(msg->from_position_id, msg->to_position_id);
}

void MainCityModel::ON_M2C_BUILDINGS_POSITION_CD_SPEED_UP(Ref<M2C_BUILDINGS_POSITION_CD_SPEED_UP> msg) {}

void MainCityModel::ON_M2C_BUILDINGS_USE_EXTRA_ADD_ITEM(Ref<M2C_BUILDINGS_USE_EXTRA_ADD_ITEM> msg) {
  // Dividing by 3600 turns seconds into hours for the text: 7200 gives 2.
  ShowTip(Lang::GetString("mcity_jcsjyc", Divide(*msg->add_time, 3600)));
}

void MainCityModel::ON_M2C_BUILDINGS_POSITION_AWARD(Ref<M2C_BUILDINGS_POSITION_AWARD> msg) {
  const Detail& detail = msg->data;
  // Stored before the switch, so every branch and the listeners it reaches see the position after
  // collection. The event is left to the branches because some must first update the character's
  // balance.
  BuildingDict[detail->position_id] = detail;
  _build_refreshing.erase(detail->position_id);
  UpdateEachHourResource();

  entity::Character& role = Role();
  const int kind = msg->buildings_base_id;
  switch (kind) {
    case BUILDINGS_BASE_ID_HEROIC_STATUE:
      role.vit = *msg->now_value;
      control->PlayAddBuildingResEffect(msg->position_id, kind, *msg->add_value, *msg->now_value);
      EventBuildingInfoUpdate.Invoke(detail);
      EventVitFetch.Invoke();
      break;
    case BUILDINGS_BASE_ID_MARKET:
      PlaySound("get_gold");
      role.silver = *msg->now_value;
      control->PlayAddBuildingResEffect(msg->position_id, kind, *msg->add_value, *msg->now_value);
      EventBuildingInfoUpdate.Invoke(detail);
      break;
    case BUILDINGS_BASE_ID_MINE_FIELD:
      PlaySound("get_stone");
      role.iron = *msg->now_value;
      control->PlayAddBuildingResEffect(msg->position_id, kind, *msg->add_value, *msg->now_value);
      EventBuildingInfoUpdate.Invoke(detail);
      break;
    case BUILDINGS_BASE_ID_LIANJIN_HOUSE:
      control->OnBuildStatusUpdate(detail);
      EventBuildingInfoUpdate.Invoke(detail);
      // This kind pays no balance directly: the alchemy feature takes over with the two
      // parameters, an absent one counting as 0.
      PluginMM::alchemy->FetchAlchemyAward(msg->params2.value_or(0), msg->params1.value_or(0));
      break;
    // Training informs only the control; the building event is not raised for it.
    case BUILDINGS_BASE_ID_TRAINING: control->OnBuildStatusUpdate(detail); break;
    case BUILDINGS_BASE_ID_DAXUE:
      control->OnBuildStatusUpdate(detail);
      EventBuildingInfoUpdate.Invoke(detail);
      PluginMM::alchemy->FetchDaxueAward(msg->heros);
      break;
    default: EventBuildingInfoUpdate.Invoke(detail);
  }
}

void MainCityModel::ON_M2C_WATCH_TOWER_GET_REWARD(Ref<M2C_WATCH_TOWER_GET_REWARD> msg) {
  entity::Character& role = Role();
  // Both balances are taken over whichever tower was collected; the kind only chooses which of the
  // two amounts the effect shows.
  role.silver = *msg->now_silver;
  role.iron = *msg->now_iron;
  // Rather than only raising the character's update: the tower's own window flies its collection to its money bar,
  // and the effect raises the update itself, at once when that window does not show or once the icons have landed.
  const bool silver = msg->building_base_id == BUILDINGS_BASE_ID_BUSINESS_BAY;
  control->PlayAddTowerResEffect(msg->building_base_id, (silver ? msg->add_silver : msg->add_iron).value_or(0),
                                 silver ? *msg->now_silver : *msg->now_iron);
}

}  // namespace dravik
