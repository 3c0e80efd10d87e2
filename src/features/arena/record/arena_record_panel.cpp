/*
 * Shows a watch tower's stock together with the log of arena fights, and lets the player collect,
 * take revenge or watch a replay. The tower is held in `_building_info`, which is replaced when
 * the city model reports the same building; the logs live in the arena model and are asked for at
 * each showing. Two tasks follow the server's clock: one redraws the stock, the other counts down
 * the collect button while `_incd` holds Collect back. Revenge takes two steps, with `_log_id`
 * kept until the opponent's data arrive.
 */
#include "features/arena/record/arena_record_panel.h"

#include "battle/replay/fight_replay_control.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "data/db/tables/city.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/arena/fight/arena_vs_panel.h"
#include "features/arena/record/arena_record_tips_panel.h"
#include "features/bag/rune/rune_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/other/other_player_control.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackArena;
using Detail = Ref<PackBuildings::BuildingsPositionDetail>;

constexpr int32_t kRecordMoneyMask = 6;  // Silver and iron.
// The building id of the tower that yields silver; Collect treats any other id as an iron tower.
constexpr int32_t kSilverTower = 8;
// The result is told from the attacker's side, so in a fight where the player was attacked this
// value means that the player lost.
constexpr int32_t kAttackerWon = 1;
constexpr int32_t kBonusPercentPerRune = 5;
constexpr int kRepeatMs = 1000;
// The cool-down follows an end that the tower's answer moves, and greys and frees its button at the end.
constexpr int kCoolDownStepMs = 50;
constexpr std::string_view kCollect = "btn_collect";

ArenaModel& ArenaOfRecords() { return *PluginMM::arena->model; }

// Gives 0 while the player's own arena information is not there.
int32_t OwnArenaId() {
  const auto& info = ArenaOfRecords().arena_info;
  return info && info->arena ? *info->arena->id : 0;
}

}  // namespace

ArenaRecordPanel::ArenaRecordPanel() : MyPanel2({.tree = "arena_record_panel", .mode = ShowMode::Modal}) {
  _money_bar = AddChild<MoneyBarLogic>("money_bar");
  _money_bar->set_mask(kRecordMoneyMask);
  RefreshOn(ArenaOfRecords().OnRecvArenaLogList);
  RefreshOn(ArenaOfRecords().OnRecvGetTargetArenaInfo, &ArenaRecordPanel::HandleGetTargetArenaInfo);
  // Both handlers hear the same event: the first stores the building and starts a cool-down if one
  // is due, the second redraws the tower from it.
  RefreshOn(PluginMM::mainCity->model->EventBuildingInfoUpdate, &ArenaRecordPanel::HandleBuildinfoUpdate);
  RefreshOn(PluginMM::mainCity->model->EventBuildingInfoUpdate, &ArenaRecordPanel::OnBuildInfoUpdate);
  ClickOn("btn_collect", &ArenaRecordPanel::Collect);
  ClickOn("icon_rune", &ArenaRecordPanel::ShowRuneTip);
  ClickOn("head", &ArenaRecordPanel::ShowOpponent);
  ClickOn("btn_fight", &ArenaRecordPanel::Revenge);
  ClickOn("btn_replay", &ArenaRecordPanel::PlayReplay);
}

Ref<ArenaRecordPanel> ArenaRecordPanel::ShowPanel(Detail building_info) {
  return ShowOne<ArenaRecordPanel>(std::move(building_info));
}

void ArenaRecordPanel::OnShow() {
  // The answer redraws the panel through OnRecvArenaLogList, bound in the constructor; until then
  // the model's earlier list, if any, is shown.
  ArenaOfRecords().SendC2M_ARENA_GET_PK_LOG(0);
  StartTask("RepeatUpdate", _RepeatUpdate());
}

/// However the player leaves, by the close button or the back key, the attacks shown are marked read.
void ArenaRecordPanel::OnHide() {
  // The next drawing of the tower sets the flag again if the cool-down is still running.
  _incd = false;
  const auto& base = ArenaOfRecords().arena_log_base;
  // The last attack's id becomes the read mark: with 57 as the last and 52 as the mark, 57 is
  // sent; when they are equal nothing is.
  if (base && base->last_attacked != base->readed_pklog)
    ArenaOfRecords().SendC2M_ARENA_MARK_READED(base->last_attacked);
}

void ArenaRecordPanel::OnRefresh() {
  const auto& log = ArenaOfRecords().arena_log_list;
  // The rows wait for both the logs and the player's arena information; without either the whole
  // block is hidden.
  const bool listed = log && log->pk_logs && !log->pk_logs->empty() && ArenaOfRecords().arena_info;
  SetActive("record", listed);
  if (listed) {
    _records->UpdateItems(*log->pk_logs, Unowned([](Weak<SceneObject> item, Ref<ArenaPkLog> data) {
      TollgateUtils::UpdateLogList(item, data);
    }));
  }
  if (_building_info) {
    // A building that is not in the table gets an empty title.
    const auto row = DB::BuildingsBaseList.Find(
        [&](const auto& base) { return base->id == _building_info->buildings_base_id.value_or(0); });
    SetText("title/Text", row ? std::string(row->title) : std::string());
  }
  UpdateTowerInfo();
}

// Adds up what unread attacks cost the player. A record counts when its id is past the read mark,
// the player was the one attacked and the attacker won. Missing logs give an empty text.
std::string ArenaRecordPanel::LossesText() const {
  const auto& log = ArenaOfRecords().arena_log_list;
  const auto& base = ArenaOfRecords().arena_log_base;
  if (!log || !log->pk_logs || !base) return "";
  const int32_t own = OwnArenaId();
  int32_t silver = 0;
  int32_t points = 0;
  for (const auto& record : *log->pk_logs) {
    // The read mark is a log id, as the base's attacked state compares it.
    if (record->id <= base->readed_pklog || record->attacked_id != own || record->is_win != kAttackerWon) continue;
    if (!record->attacked_result) continue;
    // Results hold signed changes, negative for a loss, so subtracting makes the total positive:
    // -300 and -200 add up to 500 lost. An amount that is missing counts as 0.
    silver -= record->attacked_result->silver.value_or(0);
    points -= record->attacked_result->score.value_or(0);
  }
  std::string text;
  // Only a real loss is named, so the text can hold both parts, one or none.
  if (silver > 0) text += Format(" #571 {0}", silver);
  if (points > 0) text += Format(" #578 {0}", points);
  return text;
}

void ArenaRecordPanel::UpdateTowerInfo() {
  if (!_building_info || !_building_info->data_watch_tower) return;
  const auto& tower = _building_info->data_watch_tower;
  const Weak<SceneObject> content = _content;
  // The rune bonus is drawn for the silver tower alone; the stock and the attack state below are
  // drawn for each tower.
  if (_building_info->buildings_base_id.value_or(0) == kSilverTower) {
    const Weak<SceneObject> rune = mygui_ext::FindChild(content, "rune/fuwen_info");
    mygui_ext::SetText(rune, "Text2",
                       Format(Lang::GetString("arena_watchtower_add"), tower->passed_num * kBonusPercentPerRune));
    mygui_ext::SetText(rune, "Text1", Format("x{0}", *tower->passed_num));
    mygui_ext::SetRawImage(content, "icon_rune", Format("icon_fuwen_{0}", *tower->passed_num));
    // In whole numbers: the town's rate in single precision falls a hair short of whole figures (100 with one rune
    // reads 104.99...), which dropping the fraction would show one less.
    const auto hourly = [&](int32_t base) {
      // With 3 runes an hourly 230 becomes 230 * 115 / 100 = 264, the fraction dropped. The
      // product is taken in 64 bits, so a large base does not overflow.
      return static_cast<int64_t>(base) * (100 + kBonusPercentPerRune * int64_t{*tower->passed_num}) / 100;
    };
    mygui_ext::SetText(rune, "gold", Format("#571{0}", hourly(tower->reward_hour_nums)));
    mygui_ext::SetText(rune, "iron", Format("#570{0}", hourly(tower->reward2_hour_nums)));
  }
  const Weak<SceneObject> earnings = mygui_ext::FindChild(content, "earnings_info");
  const int silver = MainCityControl::GetCurrentNumInTower(tower);
  const int iron = MainCityControl::GetCurrentIronInTower(tower);
  const auto share = [](int now, int32_t most) {
    // A maximum of 0 gives an empty bar instead of a division by zero.
    return most > 0 ? static_cast<float>(now) / static_cast<float>(most) : 0.F;
  };
  mygui_ext::FindChild<ClipSlider>(earnings, "gold_process_bar/slider_bar")
      ->SetValues(0, share(silver, tower->reward_max));
  mygui_ext::SetText(earnings, "gold_process_bar/text", Format("{0}/{1}", silver, *tower->reward_max));
  mygui_ext::FindChild<ClipSlider>(earnings, "mine_process_bar/slider_bar")
      ->SetValues(0, share(iron, tower->reward2_max));
  mygui_ext::SetText(earnings, "mine_process_bar/text", Format("{0}/{1}", iron, *tower->reward2_max));
  // Until the logs are there the attack state cannot be told, and the cool-down check at the end
  // waits with it. HandleBuildinfoUpdate does not wait and can start the cool-down by itself.
  if (!ArenaOfRecords().arena_log_list) return;
  const Weak<SceneObject> port = mygui_ext::FindChild(content, "port_info");
  const bool attacked = PluginMM::arena->IsBaseAttacked();
  mygui_ext::SetActive(port, "state_lose", attacked);
  mygui_ext::SetText(port, "info/text1", Lang::GetString(attacked ? "arena_record_under_attack" : "arena_record_safe"));
  mygui_ext::SetActive(port, "info/text2", attacked);
  if (attacked)
    mygui_ext::SetText(port, "info/text2", Format(Lang::GetString("arena_record_attacked_tip1"), LossesText()));
  // Judged by the server's clock, so a wrong clock on the device does not free the button early.
  if (TimeUtils::GetServerTimeSec() < tower->cd_time) {
    StartCoolDown();
  } else {
    _incd = false;
  }
}

// Each redraw during a cool-down comes through here, so a task that is already running is left
// alone; it reads the end time afresh at each step and needs no restart.
void ArenaRecordPanel::StartCoolDown() {
  _incd = true;
  if (!IsTaskRuning("CdTimeDown")) StartTask("CdTimeDown", _CdTimeDown());
}

Routine ArenaRecordPanel::_RepeatUpdate() {
  // Once a second, at the turn of the server's second, when the tower's stock grows: a redraw at any other moment
  // formatted the same texts again within a second.
  int64_t drawn = TimeUtils::GetServerTimeSec();
  // Redraws the tower's stock, which is no Countdown.
  while (true) {
    // Sleeps just to the next full second: at 300 ms past one it waits 700 ms.
    co_yield static_cast<int>(kRepeatMs - TimeUtils::GetServerTimeMs() % kRepeatMs);
    // A wake-up that comes slightly early is still in the second already drawn, and only sleeps
    // again.
    if (TimeUtils::GetServerTimeSec() == drawn) continue;
    drawn = TimeUtils::GetServerTimeSec();
    UpdateTowerInfo();
  }
}

Routine ArenaRecordPanel::_CdTimeDown() {
  const Weak<SceneObject> button = FindChild(kCollect);
  rect_ext::SetGrayAll(button, true, true, false);
  // The time left is at least 1 inside the loop, so -1 never equals it and the first step always
  // writes.
  int32_t shown = -1;
  // By hand, not by Countdown::Follow: the button frees itself as its end's second begins, without the zero a countdown
  // writes first.
  while (_building_info && _building_info->data_watch_tower &&
         TimeUtils::GetServerTimeSec() < _building_info->data_watch_tower->cd_time) {
    // Written when its second changes, so that the steps between allocate nothing.
    if (const auto left =
            static_cast<int32_t>(_building_info->data_watch_tower->cd_time - TimeUtils::GetServerTimeSec());
        left != shown) {
      shown = left;
      // The last argument turns true only above an hour: 3600 seconds left still passes false,
      // 3601 passes true.
      SetText("btn_collect/Text", TimeFormatter::Format_Time_By_Seconds(left, left > 3600));
    }
    // The loop looks at `_building_info` again after each step, so an update that moves the end or
    // takes the tower away is noticed within about 50 ms.
    co_yield kCoolDownStepMs;
  }
  // Reached both when the time is up and when the tower's data are gone; text, colour and flag
  // have to be restored together, or the button would look free while Collect still refuses.
  SetText("btn_collect/Text", "#583" + Lang::GetString("arena_watchtower_collect"));
  rect_ext::SetGrayAll(button, false, true, false);
  _incd = false;
  co_yield 0;
}

// The event reports any building, so the ids are compared to pick out this panel's own. Missing
// data count as having no id, which matches only a panel whose building has none either.
bool ArenaRecordPanel::Concerns(const Detail& data) const {
  const auto base = [](const Detail& detail) { return detail ? detail->buildings_base_id : Optional<int32_t>(); };
  return base(data) == base(_building_info);
}

void ArenaRecordPanel::HandleBuildinfoUpdate(Detail data) {
  if (!Concerns(data)) return;
  _building_info = data;
  // Starts the countdown from the building's data alone, without waiting for the fight logs as
  // UpdateTowerInfo does.
  if (data && data->data_watch_tower && TimeUtils::GetServerTimeSec() < data->data_watch_tower->cd_time)
    StartCoolDown();
}

void ArenaRecordPanel::OnBuildInfoUpdate(Detail info) {
  if (!Concerns(info)) return;
  _building_info = info;
  UpdateTowerInfo();
}

void ArenaRecordPanel::Collect() {
  // The cool-down is checked first, so during it the player gets this tip whatever the stock is.
  if (_incd) return BaseMM::notice->ShowTip(Lang::GetString("arena_record_time_lack"));
  if (!_building_info || !_building_info->data_watch_tower) return;
  const auto& tower = _building_info->data_watch_tower;
  const auto& role = PluginMM::character->model->Character;
  const int in_tower = MainCityControl::GetCurrentNumInTower(tower);
  const int32_t base_id = _building_info->buildings_base_id.value_or(0);
  // The id is copied into the callback, because the player may answer the question after
  // `_building_info` has been replaced.
  const auto collect = Unowned([base_id] { PluginMM::mainCity->model->FectchTower(base_id); });
  // Without the player's data the limits cannot be checked, and the request goes out if there is
  // any stock.
  if (role) {
    const bool silver = base_id == kSilverTower;
    const int32_t held = silver ? role->silver : role->iron;
    const int32_t most = silver ? role->max_silver : role->max_iron;
    // A full store refuses outright, since nothing could be gained.
    if (held >= most)
      return BaseMM::notice->ShowTip(Lang::GetString(silver ? "arena_tower_silver_full" : "arena_tower_iron_full"));
    // Collecting more than fits needs the player's consent. Holding 900 of 1000 with 150 in the
    // tower, 1000 is below 1050, so the question names the 100 that still fit and only a yes
    // collects.
    if (most < in_tower + held) {
      CommonMessagePanel::ShowYesNo(
          "",
          Format(Lang::GetString(silver ? "arena_tower_silver_nearfull" : "arena_tower_iron_nearfull"), most - held),
          collect, {}, "arena_collect_overflow");
      return;
    }
  }
  // An empty tower sends no request.
  if (in_tower == 0) return;
  PluginMM::mainCity->model->FectchTower(base_id);
}

void ArenaRecordPanel::ShowRuneTip() {
  if (!_building_info || !_building_info->data_watch_tower) return;
  int32_t rune = _building_info->data_watch_tower->passed_num;
  const bool pass = PluginMM::tollgate->model->curInfo.tollgate_all_pass;
  // While some stages are still to be passed the tip is about the next rune: after 3 passed it
  // shows rune 4. Once all are passed it shows the last one reached.
  if (!pass) ++rune;
  PluginMM::rune->ShowBigRuneTipe(rune, rune, pass);
}

void ArenaRecordPanel::ShowOpponent() {
  const auto record = SenderData<ArenaPkLog>();
  if (!record) return;
  Ref<ArenaPkChInfo> other;
  // The opponent is the other side of the fight: the attacked player if the user attacked,
  // otherwise the attacker.
  if (record->attacker_id == OwnArenaId()) {
    if (record->attacked_id < 0) return;  // A robot.
    other = record->attacked_info;
  } else {
    other = record->attacker_info;
  }
  if (other && other->appear) PluginMM::other->ShowOtherPlayerPanel(other->appear->uk.value_or(""), 1, 1);
}

void ArenaRecordPanel::Revenge() {
  const auto record = SenderData<ArenaPkLog>();
  if (!record) return;
  const auto& base = ArenaOfRecords().arena_log_base;
  // A fight can be avenged once; one already in the list of revenges only brings a tip.
  if (base && base->revenges && base->revenges->Contains(record->id)) {
    return BaseMM::notice->ShowTip(Lang::GetString("arena_fanji_hasfuchou"));
  }
  // Kept before the request goes out, because HandleGetTargetArenaInfo needs it to find the fight
  // again. A tap on another row before the answer replaces it.
  _log_id = record->id;
  ArenaOfRecords().SendC2M_ARENA_GET_TARGET_ARENA_INFO(record->attacker_id);
}

void ArenaRecordPanel::HandleGetTargetArenaInfo(Ref<ArenaEnemy> data) {
  const auto& log = ArenaOfRecords().arena_log_list;
  // The fight is looked up by id and not held from the tap, since the log list may have been
  // replaced while the request was on its way. If it is gone, an error is logged and no window
  // opens.
  const auto record =
      log && log->pk_logs ? log->pk_logs->Find([&](const auto& entry) { return entry->id == _log_id; }) : nullptr;
  if (!record) return Log::LogError(Format("return data arena_id {0} not found in loglit", *data->id));
  // Carries the old fight's identifying values along, so that the versus window knows which fight
  // is being avenged.
  const auto fanji = Make<FanjiInfo>([&](auto& f) {
    f.id = record->id;
    f.attacker_id = record->attacker_id;
    f.md5 = record->md5;
    f.random = record->random;
    f.timestamp = record->timestamp;
  });
  ArenaVsPanel::ShowVsPanel(data, fanji, false);
}

// By name as well as by data: a fight's row holds its own head, fight and replay buttons.
void ArenaRecordPanel::OnClick(const std::string& id) {
  if (!id.starts_with("item")) return;
  if (const auto record = SenderData<ArenaPkLog>()) ArenaRecordTipsPanel::ShowPanel(record);
}

void ArenaRecordPanel::PlayReplay() {
  const auto record = SenderData<ArenaPkLog>();
  // A record with a missing or empty replay id does nothing when tapped.
  if (record && !record->replay_id.value_or("").empty()) {
    PluginMM::fight_replay->model->GetReplayData(*record->replay_id, true);
  }
}

}  // namespace dravik
