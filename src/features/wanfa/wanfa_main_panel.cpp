/*
 * Draws the hub's list of mode cards and opens a mode when its card is tapped. The static table in
 * Modes() ties a card id to its draw method, its events, the request sent at each showing and the
 * action on a tap. Replies land in the modes' own models, and the draw methods read from there.
 * UpdateUI rebuilds and sorts the whole list, while HandleChange redraws one card found by its
 * name. Cards with a running time start named tasks that keep the text current and may ask, redraw
 * or hide the time when it ends.
 */
#include "features/wanfa/wanfa_main_panel.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/mode.h"
#include "data/defs/character_defs.h"
#include "data/defs/gang_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/battle.h"
#include "data/entity/character.h"
#include "data/entity/mode.h"
#include "data/entity/tollgate.h"
#include "features/activity/event/event_tollgate_utils.h"
#include "features/activity/event_control.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_help_panel.h"
#include "features/arena/arena_messages.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_messages.h"
#include "features/boss/world/world_boss_control.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/campaign/tollgate_control.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_messages.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/main/gang_join_show_panel.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/main_city/main_city_control.h"
#include "features/notice/msg_notice_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/task/title/task_control.h"
#include "features/wanfa/wanfa_tips_logic.h"
#include "net/records/counters.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "resource/lang/lang.h"
#include "resource/managers/performance_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {

using entity::WanfaMain;
using namespace OpenFuncDefs;

namespace {

// Waited after a guild boss countdown ends, before the new state is asked for.
constexpr int32_t kGangBossAskAfterMs = 500;
constexpr std::string_view kJoinShowTimeKey = "gang_join_show_time";
constexpr std::string_view kBuildTask = "build";

/// The recommendation's own time and the interval since the popup last showed have both passed.
bool JoinShowDue(const PackGang::B2C_GET_JOIN_GANG_SHOW& show) {
  // Both comparisons are strict: with the last popup at 1000 and an interval of 600, second 1600
  // is too early and 1601 is due. A player with no stored time starts from 0. An interval below 1
  // falls back to the default, and the sum is done in 64 bits so that it cannot overflow.
  const int64_t now = TimeUtils::GetServerTimeSec();
  const int64_t last = MyPlayerPrefs::GetInt(kJoinShowTimeKey, 0);
  const int64_t interval = show.time_interval >= 1 ? int64_t{show.time_interval} : GangDefs::SHOW_JOIN_GANG_INTERVAL;
  return now > last + interval && now > show.show_join_time;
}

/// Silver 2, iron 4, energy 8 and course points 64.
constexpr int32_t kMoneyMask = 78;
// The stage is the first sort key in UpdateUI, so the largest value puts Wanfa_More behind every
// row with a smaller one.
constexpr int32_t kStageOfMore = std::numeric_limits<int32_t>::max();
// Entered from the Wanfa_More card when running in the editor.
constexpr int32_t kEditorStage = 301001;
/// A tower ready to climb needs this many heroes of `kBabelLevel` or more, with health left.
constexpr int kBabelHeroes = 5;
constexpr int32_t kBabelLevel = 10;
constexpr int kArenaUpdateMs = 500;
constexpr int kEventSlots = 3;

// UpdateWanfa gives a card this name, HandleChange finds the card by it and OnClick tests its
// "wanfa" prefix, so the three depend on one format. Id 3 gives "wanfa_3".
std::string CardName(int32_t id) { return Format("wanfa_{0}", id); }

}  // namespace

WanfaMainPanel::WanfaMainPanel() : MyPanel2({.tree = "wanfa_main_panel", .mode = ShowMode::Modal}) {
  _money_bar = AddChild<MoneyBarLogic>("money_bar");
  _money_bar->set_mask(kMoneyMask);
  _wanfa_tips = AddChild<WanfaTipsLogic>("tips_info");
  // Made at the first showing, so that nothing was visible before.
  PerformanceManager::AddFullScreenPanel({this, [this] { return Visible(); }});

  RefreshOn(PluginMM::msgnotice->model->RecvNoticeQueue);
  RefreshOn(PluginMM::conter->model->CountersChangeEvent);
  for (const Mode& mode : Modes()) {
    // Wanfa_More has no events function, and an empty one must not be called.
    if (!mode.events) continue;
    for (MyEvent<>* event : mode.events()) RefreshOn(*event, mode.redraw);
  }
  // Heard while hidden too.
  PluginMM::gang->model->RecvJoinShow.AddLisenter(this, &WanfaMainPanel::HandleJoinShow);
  // Unlike the listener above, this one goes through RefreshOn, as the modes' events do.
  RefreshOn(PluginMM::gang->model->RecvGangJoinApply, &WanfaMainPanel::HandleRecvGangJoinApply);
  ClickOn("arena_reward", [] {
    BaseMM::sound->PlayUISound("click");
    ArenaHelpPanel::ShowPanel(0);
  });
}

Ref<WanfaMainPanel> WanfaMainPanel::ShowPanel(int32_t wanfa_id) { return ShowOne<WanfaMainPanel>(wanfa_id); }

// No panel may exist yet, so the result is tested before Visible is called on it.
bool WanfaMainPanel::IsPanelVisable() { return FindOne<WanfaMainPanel>() && FindOne<WanfaMainPanel>()->Visible(); }

// The table is built once, at the first call, and shared by all callers. Its lambdas therefore
// capture nothing and receive the hub as an argument, and they look the models up when they run
// rather than when the table is built. A null events or ask function means that the mode has none,
// which the callers test for.
const std::vector<WanfaMainPanel::Mode>& WanfaMainPanel::Modes() {
  using Events = std::vector<MyEvent<>*>;
  static const std::vector<Mode> kModes = {
      Card<Wanfa_event>(&WanfaMainPanel::UpdateEventInfo,
                        [] {
    return Events{&PluginMM::event_tollgate->model->OnDataUpdate, &PluginMM::event_tollgate->model->OnChangeResp};
  }, [] { PluginMM::event_tollgate->model->SendGetList(); },
                        [](WanfaMainPanel&) { PluginMM::funopen->GotoFunction(ID_EVENT); }),
      Card<Wanfa_Arena>(&WanfaMainPanel::UpdateArenaInfo,
                        [] { return Events{&PluginMM::arena->model->OnRecvArenaInfo}; },
                        [] { PluginMM::arena->model->SendC2M_ARENA_GET_ARENA_INFO(); },
                        [](WanfaMainPanel&) {
    FuncOpenControl& unlock = *PluginMM::funopen;
    // A locked arena ends with the tip, before the task is marked as finished.
    if (!unlock.IsFuncOpen(ID_AREA)) return unlock.ShowFuncNotOpenTip(ID_AREA);
    PluginMM::task->model->ClientFinishTask(ID_AREA);
    PluginMM::arena->ShowArenaPanel();
  }),
      Card<Wanfa_Gang_Boss>(&WanfaMainPanel::UpdateGangBoss,
                            [] { return Events{&PluginMM::gang_bossnew->model->RecvBossInfo}; },
                            [] { PluginMM::gang_bossnew->model->SendC2B_GANG_BOSS_NEW_INFO(false); },
                            [](WanfaMainPanel& hub) {
    FuncOpenControl& unlock = *PluginMM::funopen;
    if (!unlock.IsFuncOpen(ID_GANG)) return unlock.ShowFuncNotOpenTip(ID_GANG);
    // The unlock is checked before the guild, so a player whose guild function is locked sees the
    // tip and not the invitation to join. The task is marked as finished only after both checks
    // pass.
    if (!hub.CheckGang()) return;
    PluginMM::task->model->ClientFinishTask(ID_GANG);
    PluginMM::gang->ShowGangMainPanel("gang_boss2");
  }),
      Card<Wanfa_worldboss>(&WanfaMainPanel::UpdateWorldBoss,
                            [] { return Events{&PluginMM::world_boss->model->RecvBossInfo}; },
                            [] { PluginMM::world_boss->model->SendC2B_WORLD_BOSS_INFO(); },
                            [](WanfaMainPanel&) { PluginMM::funopen->GotoFunction(ID_WORLD_BOSS); }),
      Card<Wanfa_Championship>(&WanfaMainPanel::UpdateChampionship,
                               [] { return Events{&PluginMM::championship->model->RecvChampionshipInfo}; },
                               [] { PluginMM::championship->model->SendC2M_CHAMPION_SHIP_GET_INFO(); },
                               [](WanfaMainPanel&) { PluginMM::funopen->GotoFunction(ID_RACE_JINBIAO); }),
      Card<Wanfa_Gangwar>(&WanfaMainPanel::UpdateGangWar,
                          [] { return Events{&PluginMM::gangwar->model->RecvEnterInfo}; },
                          [] { PluginMM::gangwar->model->SendC2B_GANG_WAR_ENTER_INFO(); },
                          [](WanfaMainPanel& hub) {
    FuncOpenControl& unlock = *PluginMM::funopen;
    if (!unlock.IsFuncOpen(ID_GANG)) return unlock.ShowFuncNotOpenTip(ID_GANG);
    // CheckGang shows its own question when the player has no guild, so nothing more is needed on
    // that path.
    if (hub.CheckGang()) unlock.GotoFunction(ID_GANGWAR);
  }),
      Card<Wanfa_Tollgate>(&WanfaMainPanel::UpdateTollgate,
                           [] { return Events{&PluginMM::character->model->EventCharacterUpdate}; }, nullptr,
                           [](WanfaMainPanel& hub) {
    // The hub is hidden by hand here, after the stage panel has been asked for; the other modes
    // leave it as it is.
    PluginMM::mainCity->ShowTollgatePanel(true, 0, true, true);
    hub.PlayHide();
  }),
      Card<Wanfa_babel>(&WanfaMainPanel::updateBabel, [] { return Events{&PluginMM::babel->model->DataUpdate}; },
                        nullptr, [](WanfaMainPanel&) { PluginMM::funopen->GotoFunction(ID_DOUMAN); }),
      Card<Wanfa_More>(&WanfaMainPanel::UpdateWanfaMore, nullptr, nullptr,
                       [](WanfaMainPanel&) {
    // In the editor the card is a shortcut into a fixed stage; elsewhere it shows a tip.
    if (Host::IsEditor()) return PluginMM::tollgate->model->EnterTollgate(kEditorStage);
    BaseMM::notice->ShowTip(Lang::GetString("wanfa_wait_tips"));
  }),
  };
  return kModes;
}

// Returns null for an id without an entry. The callers test for it, so a table row of an unknown
// id still gets its card and picture but draws no details, and a tap on it opens nothing.
const WanfaMainPanel::Mode* WanfaMainPanel::ModeOf(int32_t id) {
  for (const Mode& mode : Modes()) {
    if (mode.id == id) return &mode;
  }
  return nullptr;
}

void WanfaMainPanel::OnShow() {
  // The requests go out at each showing, and the cards meanwhile draw what the models already
  // hold. Modes without a request, such as Wanfa_Tollgate, are passed over.
  for (const Mode& mode : Modes()) {
    if (mode.ask) mode.ask();
  }
  CheckJoinShow();
}

void WanfaMainPanel::OnRefresh() {
  // Rebuilds the list at most once in a frame through this path. Of three refreshes in frame 100,
  // the first builds at once, the second starts the task that builds in a later frame, and the
  // third finds that task running and adds nothing. No refresh is lost, because the later build
  // reads the models afresh.
  if (_built_frame != HostClock::FrameCount()) return UpdateUI();
  if (!IsTaskRuning(kBuildTask)) StartTask(kBuildTask, BuildNextFrame());
}

// Waits until the frame differs from that of the last build. If another refresh has built the list
// in the frame where the task resumes, it waits once more, since UpdateUI moves _built_frame on.
Routine WanfaMainPanel::BuildNextFrame() {
  while (_built_frame == HostClock::FrameCount()) co_yield 0;
  UpdateUI();
}

void WanfaMainPanel::UpdateUI() {
  ++build_count;
  // Recorded before the rows are drawn, so a refresh raised during the build is put off to a later
  // frame instead of starting a build inside this one.
  _built_frame = HostClock::FrameCount();
  const int32_t passed = PluginMM::tollgate->model->PassedStage();
  const FuncOpenControl& unlock = *PluginMM::funopen;
  // The rows' `need_hide` and `tollgate_id` are state of the hub's, whatever the table holds.
  for (const Ref<WanfaMain>& row : DB::WanfaMainList) {
    // Rows without a function id keep the need_hide and tollgate_id they already have.
    if (row->func_id > 0) {
      const Ref<FuncOpenInfo> info = unlock.model->GetInfo(row->func_id);
      // A row is held back until the passed stage reaches the limit. With a limit of 30 and 12
      // passed, tollgate_id becomes 30 and the card sorts behind the unlocked ones; at 30 passed
      // it returns to 0. A limit below 1 means no stage is required.
      const bool stage_locked = info && info->guanka_limit >= 1 && passed < info->guanka_limit;
      row->tollgate_id = stage_locked ? info->guanka_limit : 0;
      // Hiding is separate from the stage lock: a disabled function loses its card, while a
      // stage-locked one keeps it further down the list. The flag is written on each build, so a
      // function that is enabled again reappears.
      row->need_hide = unlock.GetFuncOpenState(row->func_id) == FuncOpenState::Disabled;
    }
    if (row->id == Wanfa_More) row->tollgate_id = kStageOfMore;
  }
  // Asked once before filtering, as the answer is the same for all rows.
  const bool championship = PluginMM::championship->CheckChampionShow();
  Array<Ref<WanfaMain>> rows = DB::WanfaMainList.Where(
      [&](const Ref<WanfaMain>& row) { return !row->need_hide && (championship || row->id != Wanfa_Championship); });
  // Pairs compare by stage first and by order_by within one stage: (0, 5), (30, 1), (0, 2) become
  // (0, 2), (0, 5), (30, 1).
  rows.Sort([](const Ref<WanfaMain>& a, const Ref<WanfaMain>& b) {
    return std::pair(a->tollgate_id, a->order_by) < std::pair(b->tollgate_id, b->order_by);
  });
  _list->UpdateItems(rows, {this, &WanfaMainPanel::UpdateWanfa});
  // Zero means that no card was asked for. Otherwise each rebuild brings the requested card into
  // view again, unless it was filtered out above.
  if (_wanfa_id == 0) return;
  if (const Ref<WanfaMain> shown = rows.Find([&](const auto& row) { return row->id == _wanfa_id; })) {
    _list->MoveToItem(shown, true, false);
  }
}

// Redraws one card without touching the order of the list. Unlike UpdateWanfa it does not switch
// the card's parts off first, so a draw method that may run again has to turn off what no longer
// applies, such as its red dot.
void WanfaMainPanel::HandleChange(int32_t wanfaid) {
  const Mode* mode = ModeOf(wanfaid);
  if (!mode) return;
  const std::string name = CardName(wanfaid);
  Weak<SceneObject> card;
  // Cards are matched by the name that UpdateWanfa gave them, because their positions change with
  // sorting and hiding. A mode whose row is hidden has no card, and the call then ends without
  // drawing.
  for (int index = 0; index < _list->ItemCount(); ++index) {
    if (const Weak<SceneObject> item = _list->GetItem(index); item->name == name) card = item;
  }
  if (!card) return;
  ++card_count;
  (this->*mode->draw)(card);
}

void WanfaMainPanel::UpdateWanfa(Weak<SceneObject> item, Ref<WanfaMain> row) {
  // The row travels with the card as its data, and OnClick reads it back to learn which mode was
  // tapped.
  mygui_ext::SetData(item, row);
  item->name = CardName(row->id);
  mygui_ext::SetRawImage(mygui_ext::FindChild(item, "bg"), Format("img_wanfa{0}", row->id), true);
  // Switches off the optional parts of all modes, since the cards share one layout. The draw
  // method then starts from a bare card and turns on what its mode needs; a new optional part
  // belongs in this list too.
  for (const char* part : {"info/Text1", "info/no_info", "info/Text2", "text_stage_open", "arena_reward", "times",
                           "arena_info", "reddot", "reddot2", "boss_info", "event_info", "championships_info"}) {
    mygui_ext::SetActive(item, part, false);
  }
  if (const Mode* mode = ModeOf(row->id)) (this->*mode->draw)(item);
}

// By the card's name, not by the data it carries: the arena's card holds its own help button.
void WanfaMainPanel::OnClick(const std::string& id) {
  if (!id.starts_with("wanfa")) return;
  const Ref<WanfaMain> row = SenderData<WanfaMain>();
  // A sender whose name fits but which carries no row is ignored.
  if (!row) return;
  BaseMM::sound->PlayUISound("click");
  OpenMode(*row);
}

// Answers at once and does not wait for the player. Without a guild it returns false after putting
// up the question, and a yes there opens the guild panel, so the caller drops its action and the
// player taps the card again later.
bool WanfaMainPanel::CheckGang() const {
  if (PluginMM::gang->HasGang()) return true;
  CommonMessagePanel::ShowYesNo("", Lang::GetString("gangboss_wanfa_tip"),
                                {this, [] { PluginMM::gang->ShowGangPanel(); }});
  return false;
}

void WanfaMainPanel::OpenMode(const WanfaMain& row) {
  if (const Mode* mode = ModeOf(row.id)) mode->open(*this);
}

/// A player without a guild, while the guild is open, asks for a new recommendation once the last is due.
void WanfaMainPanel::CheckJoinShow() {
  const Ref<PackGang::B2C_GET_JOIN_GANG_SHOW>& show = PluginMM::gang->model->join_show_info;
  // Until a first recommendation has been received there is no record to judge by, and nothing is
  // asked from here.
  if (!show || !JoinShowDue(*show) || PluginMM::gang->HasGang() || !IsFuncOpen(ID_GANG)) return;
  PluginMM::gang->model->SendC2B_GET_JOIN_GANG_SHOW();
}

/// Heard while the hub is hidden too, and whatever the player's guild: the record alone decides.
void WanfaMainPanel::HandleJoinShow() {
  const Ref<PackGang::B2C_GET_JOIN_GANG_SHOW>& show = PluginMM::gang->model->join_show_info;
  // The times are checked again because the reply may carry a later show_join_time. A record
  // without a positive gang_id names no guild and opens nothing.
  if (!show || !JoinShowDue(*show) || show->gang_id.value_or(0) <= 0) return;
  GangJoinShowPanel::ShowPanel();
}

void WanfaMainPanel::HandleRecvGangJoinApply(const Ref<PackGang::B2C_GANG_JOIN_APPLY>& reply) {
  if (!reply) return;
  // Both flags are required, so a successful application that is not a direct join leaves the
  // player where he is.
  if (reply->is_direct_join == 1 && reply->is_success == 1) PluginMM::gang->ShowGangMainPanel("gang_info");
}

// The cards.

void WanfaMainPanel::UpdateTollgate(const Weak<SceneObject>& card) {
  // Turned off first, so that each early return below leaves the card without a dot.
  mygui_ext::SetActive(card, "reddot", false);
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  // Before the role is loaded the energy counts as 0, which ends the method ahead of the dot.
  const int32_t vit = role ? role->vit : 0;
  const TollgateCurInfo& current = PluginMM::tollgate->model->curInfo;
  // The stage the campaign goes on with, beside the card's picture.
  const Ref<entity::TollgateBase> next = DB::TollgateBaseMap.Find(current.cur_tollgate_id);
  // A current stage missing from the table leaves the text as it is, unless the whole campaign is
  // passed, which needs no stage title.
  if (current.tollgate_all_pass || next) {
    mygui_ext::SetActive(card, "info", true);
    mygui_ext::SetTextAndActive(mygui_ext::FindChild(card, "info/Text1"),
                                current.tollgate_all_pass ? Lang::GetString("wanfa_tollgate_all_pass")
                                                          : Lang::GetString("wanfa_tollgate_next", next->title));
  }
  if (vit < 1 || current.cur_tollgate_id < 1 || current.tollgate_all_pass) return;
  if (!DB::TollgateBaseMap.HasKey(current.cur_tollgate_id)) return;
  Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[current.cur_tollgate_id];
  // A stage that costs no energy borrows the cost of the stage before it, so that there is
  // something to divide by. That lookup may give null, which the next check covers.
  if (stage->vit == 0) stage = DB::TollgateBaseMap.Find(stage->pre_tollgate_id);
  // No number without a positive cost to divide by.
  if (!stage || stage->vit < 1 || stage->vit >= vit) return;
  mygui_ext::SetActive(card, "reddot", true);
  // The number of runs the energy pays for, rounded down: 50 energy at a cost of 6 shows 8.
  mygui_ext::SetText(card, "reddot/text", vit / stage->vit);
}

void WanfaMainPanel::UpdateArenaInfo(const Weak<SceneObject>& card) {
  // Disables just the Image component; whether the object itself is active is decided separately
  // below.
  mygui_ext::FindChild<Image>(card, "arena_reward")->set_enabled(false);
  if (IsFuncOpen(ID_AREA)) {
    // Until the arena's record comes the card stays as it was reset, without an empty tier and bar.
    if (!PluginMM::arena->model->arena_info) return;
    for (const char* part : {"arena_reward", "times", "arena_info"}) mygui_ext::SetActive(card, part, true);
  } else {
    // While the arena is locked, the card previews the lowest tier: the children of arena_info are
    // all switched off, and then the icon and the title are switched on again.
    mygui_ext::SetActive(card, "arena_reward", false);
    mygui_ext::SetActive(card, "times", false);
    const Weak<SceneObject> info = mygui_ext::FindChild(card, "arena_info");
    info->SetActive(true);
    for (const Ref<SceneObject>& child : info->Children()) child->SetActive(false);
    // Searched by index, so the order of the table does not matter. An empty table leaves the
    // preview blank.
    Ref<entity::ArenaLevel> lowest;
    for (const Ref<entity::ArenaLevel>& tier : DB::ArenaLevelList) {
      if (!lowest || tier->index < lowest->index) lowest = tier;
    }
    if (lowest) {
      mygui_ext::SetActive(info, "level", true);
      PluginMM::arena->UpdateArenaIcon(mygui_ext::FindChild(info, "level"), lowest, false, false);
      mygui_ext::SetActive(info, "arena_title", true);
      mygui_ext::SetText(info, "arena_title", lowest->title);
    }
  }
  const auto& arena = PluginMM::arena->model->arena_info;
  if (!arena) return;
  mygui_ext::SetActive(card, "info/Text1", false);
  const auto tickets = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_ARENA_TIMES);
  if (UsesLeft(tickets) > 0) {
    mygui_ext::SetActive(card, "reddot", true);
    mygui_ext::SetText(card, "reddot/text", UsesLeft(tickets));
  }
  // Seconds until the next ticket. Without a counter this is 0, and without an update time it is
  // negative; both hide the time line below.
  const int64_t wait = tickets ? tickets->update_sec.value_or(0) - TimeUtils::GetServerTimeSec() : 0;
  mygui_ext::SetActive(card, "times", wait >= 1);
  if (wait >= 1)
    mygui_ext::SetText(card, "times/Text", Lang::GetString("arena_main_time", LangUtils::GetTimeStr(wait)));
  // Started before the tier is looked up, so the tickets and their time keep ticking even when the
  // tier or the score is not there yet.
  StartTask("UpdateArenaUpdate", _UpdateArenaUpdate(card));
  const Ref<entity::ArenaLevel> tier = PluginMM::arena->GetPlayerArenaLevel();
  if (!tier || !arena->arena) return;
  const Weak<SceneObject> info = mygui_ext::FindChild(card, "arena_info");
  mygui_ext::SetText(info, "arena_title", tier->title);
  // The bar is the score's share of the tier's maximum: 300 of 1200 fills 0.25. A maximum of 0
  // gives an empty bar instead of a division by zero.
  const int32_t top = ArenaControl::GetLevelMaxScore(tier->id);
  mygui_ext::FindChild<Image>(info, "bar/slider")
      ->set_fillAmount(top > 0 ? static_cast<float>(arena->arena->score) / static_cast<float>(top) : 0);
  mygui_ext::SetText(info, "bar/percent", Format("#578{0}/{1}", arena->arena->score, top));
  PluginMM::arena->UpdateArenaIcon(mygui_ext::FindChild(info, "level"), tier, false, false);
}

// Takes the card by value, as the other routines here do: a coroutine outlives the call that
// started it, and a reference to the caller's handle could dangle after the first yield. The loop
// fetches the counter anew on each pass and ends when there is none.
Routine WanfaMainPanel::_UpdateArenaUpdate(Weak<SceneObject> card) {
  // Redraws the tickets' dot as well as the next ticket's time, which a fight changes between the seconds.
  while (const auto tickets = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_ARENA_TIMES)) {
    const int32_t left = UsesLeft(tickets);
    mygui_ext::SetActive(card, "reddot", left >= 1);
    if (left >= 1) mygui_ext::SetText(card, "reddot/text", left);
    const int64_t wait = tickets->update_sec.value_or(0) - TimeUtils::GetServerTimeSec();
    if (wait > 0)
      mygui_ext::SetText(card, "times/Text", Lang::GetString("arena_main_time", LangUtils::GetTimeStr(wait)));
    co_yield kArenaUpdateMs;
  }
}

void WanfaMainPanel::UpdateGangBoss(const Weak<SceneObject>& card) {
  // Without a guild there is no boss to show, so the general picture takes the place of the boss
  // block.
  if (!PluginMM::gang->HasGang()) {
    mygui_ext::SetActive(card, "img_wanfa_event", true);
    mygui_ext::SetActive(card, "boss_info", false);
    mygui_ext::SetActive(card, "times", false);
    // A bare dot invites the player to join a guild.
    if (IsFuncOpen(ID_GANG)) {
      mygui_ext::SetActive(card, "reddot", true);
      mygui_ext::SetActive(card, "reddot/text", false);
    }
    return;
  }
  mygui_ext::SetActive(card, "boss_info", true);
  // The portraits and the general picture are switched off before the boss record is tested, so no
  // earlier portrait shows while the record is awaited.
  for (const char* part : {"boss_info/boss_head", "boss_info/raw_head", "boss_info/raw_head2", "img_wanfa_event"}) {
    mygui_ext::SetActive(card, part, false);
  }
  if (!PluginMM::gang_bossnew->model->boss_info) return;
  const PackGangBossNew::GangBossBase& boss = *PluginMM::gang_bossnew->model->boss_info->boss_base;
  const Weak<SceneObject> info = mygui_ext::FindChild(card, "boss_info");
  // An absent boss id looks up 0. If no monster is found, no portrait is shown and the bar takes
  // colour 0.
  const Ref<entity::MonsterBase> monster = DB::MonsterBaseMap.Find(boss.boss_id.value_or(0));
  const int32_t color = monster ? monster->color_sort_id : 0;
  // Monsters without a picture of their own use the icon derived from their model's res_id, which
  // goes into a separate node, raw_head2.
  if (monster && monster->pic_id < 1) {
    mygui_ext::SetActive(info, "raw_head2", true);
    mygui_ext::SetRawImage(mygui_ext::FindChild(info, "raw_head2"),
                           AtlasNameUtils::GetMonsterHeadIcon(AtlasNameUtils::ChangeResId(monster->res_id)));
  } else if (monster) {
    mygui_ext::SetActive(info, "raw_head", true);
    mygui_ext::SetRawImage(mygui_ext::FindChild(info, "raw_head"), AtlasNameUtils::GetBossHeadIcon(monster->pic_id));
  }
  DrawBossBarAndStars(info, boss.hp, boss.max_hp, color, boss.star);

  const int64_t now = TimeUtils::GetServerTimeSec();
  const bool first = boss.is_first == 1;
  const int32_t left = UsesLeft(PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_GANG_BOSS));
  // The dot needs attempts left, a boss that is not flagged is_first, the function open and a time
  // before end_time. It is set either way, so a redraw also clears an old dot.
  const bool dot = left >= 1 && !first && IsFuncOpen(ID_GANG_ZUJI) && now < boss.end_time;
  mygui_ext::SetActive(card, "reddot", dot);
  if (dot) mygui_ext::SetTextAndActive(mygui_ext::FindChild(card, "reddot/text"), left);

  const Weak<SceneObject> label = mygui_ext::FindChild(card, "times/Text");
  // Each path that calls this shows the time line and starts the task under the same name; they
  // differ in the target time and the text key.
  const auto count_to = [&](int32_t target, std::string key) {
    mygui_ext::SetActive(card, "times", true);
    StartTask("_UpdateWanfaGangBoss", _UpdateWanfaGangBoss(label, target, std::move(key)));
  };
  if (first) return count_to(boss.next_time, "gangboss_first_time");
  // A defeated boss offers nothing more to fight, so the dot set above is taken away and the card
  // counts to the next one.
  if (boss.hp == 0) {
    mygui_ext::SetActive(card, "reddot", false);
    return count_to(boss.next_time, "gangboss_first_time");
  }
  // With end_time 500 and next_time 900, the card counts to 500 at second 400 and to 900 at second
  // 600. At exactly 500 it still counts to end_time.
  if (now > boss.end_time) return count_to(boss.next_time, "gangboss_first_time");
  // Reached when end_time has not passed but next_time has, for example next_time 300 and end_time
  // 500 at second 400.
  if (now > boss.next_time) {
    // The period has moved on since this state: asked once for each of its times, not at every redraw.
    if (std::exchange(_gang_boss_asked, boss.next_time) != boss.next_time) {
      PluginMM::gang_bossnew->model->SendC2B_GANG_BOSS_NEW_INFO(false);
    }
    return;
  }
  count_to(boss.end_time, "gangboss_remain_time");
}

// Runs the countdown to its end, waits the short delay and then asks for the new boss state. The
// key is taken by value and moved into the formatter, so it does not depend on the caller's
// string.
Routine WanfaMainPanel::_UpdateWanfaGangBoss(Weak<SceneObject> label, int64_t target, std::string key) {
  co_yield Task::Call(Countdown::Run(label, target, Countdown::InText(std::move(key))));
  co_yield kGangBossAskAfterMs;
  PluginMM::gang_bossnew->model->SendC2B_GANG_BOSS_NEW_INFO(false);
}

void WanfaMainPanel::UpdateEventInfo(const Weak<SceneObject>& card) {
  const EventModel& events = *PluginMM::event_tollgate->model;
  // Until the event data arrives the card stays as it was.
  if (!events.event_data) return;
  const EventData& data = *events.event_data;
  // Three states of the dot: a bare one when events can be rolled, one with the number of stages
  // when there are some to enter, and none otherwise. Rolling is tested first and so wins if both
  // hold.
  if (events.CanRollEvent()) {
    mygui_ext::SetActive(card, "reddot", true);
    mygui_ext::SetText(card, "reddot/text", "");
  } else if (events.CanEnter()) {
    const int count = events.GetRedflagTollgateNum();
    mygui_ext::SetActive(card, "reddot", count > 0);
    if (count > 0) mygui_ext::SetText(card, "reddot/text", count);
  } else {
    mygui_ext::SetActive(card, "reddot", false);
  }
  mygui_ext::SetActive(card, "info", true);
  mygui_ext::SetText(card, "info/Text1", "");
  mygui_ext::SetActive(card, "event_info", true);
  const Weak<SceneObject> slots = mygui_ext::FindChild(card, "event_info/eventlist");
  // A slot shows either its event or its empty picture. Both are set on every call, so a slot that
  // loses its event turns empty on a redraw.
  const auto draw_slot = [&](int n, const Ref<entity::EventBase>& event) {
    const Weak<SceneObject> slot = mygui_ext::FindChild(slots, Format("eventitem{0}", n));
    mygui_ext::SetActive(slot, "eventitem", event != nullptr);
    mygui_ext::SetActive(slot, "empty", event == nullptr);
    if (event) EventTollgateUtils::updateEventItem(mygui_ext::FindChild(slot, "eventitem"), event, false);
  };
  // While the function is locked, all slots are drawn empty and the method ends before the time
  // line.
  if (!IsFuncOpen(ID_EVENT)) {
    mygui_ext::SetText(card, "info/Text2", "");
    for (int n = 1; n <= kEventSlots; ++n) draw_slot(n, nullptr);
    return;
  }
  Array<Ref<entity::EventBase>> shown;
  // Events that can be entered are shown themselves. Otherwise the card previews the coming types,
  // except while is_first is set, when the slots stay empty.
  if (events.CanEnter()) {
    for (const Ref<EventDetail>& entry : data.events) shown.push_back(entry->baseinfo());
  } else if (!data.is_first) {
    // Each type is shown through the first table row of that sub type. A type without a row is
    // logged and left out, and the later ones move up a slot.
    for (const int32_t type : data.next_types) {
      const Ref<entity::EventBase> row =
          DB::EventBaseList.Find([&](const auto& r) { return r->event_sub_type == type; });
      if (!row) Log::LogError(Format("不存在subtype:{0}的事件", type));
      else shown.push_back(row);
    }
  }
  // Slots count from 1 and the array from 0. Two events fill slots 1 and 2 and leave 3 empty;
  // events beyond the third are not shown.
  for (int n = 1; n <= kEventSlots; ++n) draw_slot(n, n <= shown.size() ? shown[n - 1] : nullptr);
  if (!events.CanEnter()) return;
  mygui_ext::SetActive(card, "times", true);
  StartTask("event_times", _UpdateEventTime(mygui_ext::FindChild(card, "times/Text")));
}

// The closing redraw looks the card up by name, so it still reaches the right one if the list was
// sorted again during the countdown.
Routine WanfaMainPanel::_UpdateEventTime(Weak<SceneObject> label) {
  co_yield Task::Call(EventTollgateUtils::CountEventTime(label));
  // The server says nothing when an offer runs out: its events and their dot would stay on the card.
  HandleChange(Wanfa_event);
}

void WanfaMainPanel::UpdateWorldBoss(const Weak<SceneObject>& card) {
  const Ref<PackWorldBoss::B2C_WORLD_BOSS_INFO>& boss = PluginMM::world_boss->model->boss_info;
  // Nothing is drawn before the first boss record arrives.
  if (!boss) return;
  const Weak<SceneObject> info = mygui_ext::FindChild(card, "boss_info");
  mygui_ext::SetActive(info, true);
  mygui_ext::SetActive(info, "boss/boss_head", false);
  const Weak<SceneObject> head = mygui_ext::FindChild(info, "boss/raw_head");
  mygui_ext::SetActive(head, true);
  // A boss missing from the monster table keeps the head picture that is already there; the bar
  // and the stars are drawn all the same.
  if (const Ref<entity::MonsterBase> monster = DB::MonsterBaseMap.Find(*boss->boss_id)) {
    mygui_ext::SetRawImage(head, AtlasNameUtils::GetBossHeadIcon(monster->pic_id));
  }
  // The bar's colour is the record's, not the monster's.
  DrawBossBarAndStars(info, *boss->hp, *boss->max_hp, *boss->color, *boss->star);
  if (*boss->end_time < TimeUtils::GetServerTimeSec()) return;
  const int32_t left = UsesLeft(PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS));
  // Attempts alone do not raise the dot; the function must be open too.
  const bool dot = left > 0 && IsFuncOpen(ID_WORLD_BOSS);
  mygui_ext::SetActive(card, "reddot", dot);
  if (dot) mygui_ext::SetTextAndActive(mygui_ext::FindChild(card, "reddot/text"), left);
}

// Shared by the guild boss and the world boss cards, whose boss_info blocks use the same node
// names for the bar and the stars.
void WanfaMainPanel::DrawBossBarAndStars(const Weak<SceneObject>& info, int64_t hp, int64_t max_hp, int32_t color,
                                         int32_t star) {
  // A boss of no hit points in all reads as an empty bar.
  const Weak<SceneObject> bar = mygui_ext::FindChild(info, "progress_bar");
  // Divided as double because integer division would give 0 for any boss below full health, and a
  // float holds large hit points less exactly. 750 of 3000 gives 0.25.
  const float share = max_hp > 0 ? static_cast<float>(static_cast<double>(hp) / static_cast<double>(max_hp)) : 0.0F;
  mygui_ext::FindChild<Image>(bar, "slider")->set_fillAmount(share);
  mygui_ext::SetText(bar, "percent", Format("{0}/{1}", LangUtils::GetNumStr(hp), LangUtils::GetNumStr(max_hp)));
  mygui_ext::SetSprite(mygui_ext::FindChild(bar, "icon_element"), AtlasNameUtils::GetMonsterIcon(color));
  mygui_ext::SetSprite(mygui_ext::FindChild(bar, "slider"), AtlasNameUtils::GetMonsterBar(color));
  const Weak<SceneObject> stars = mygui_ext::FindChild(info, "star_group");
  // From 10 stars on, star10x stands for the tens and the icons show the last digit. 7 stars light
  // seven icons; 13 light star10x and three; 10 light star10x alone. The tenth icon stays off,
  // since a last digit cannot reach 10, but the loop still switches it off explicitly.
  mygui_ext::SetActive(stars, "star10x", star > 9);
  for (int32_t i = 1; i <= 10; ++i) mygui_ext::SetActive(stars, Format("icon{0}", i), star % 10 >= i);
}

void WanfaMainPanel::updateBabel(const Weak<SceneObject>& card) {
  const BabelModel& babel = *PluginMM::babel->model;
  const bool available = IsFuncOpen(ID_DOUMAN) && babel.babel_data;
  mygui_ext::SetActive(card, "times", available);
  // Reads the model at each call instead of capturing the record, so a countdown that is still
  // running picks up the refresh time of a newer record. Without a record it returns 0.
  const auto refresh = [] {
    const auto& tower = PluginMM::babel->model->babel_data;
    return tower ? *tower->next_refresh : 0;
  };
  StartTask("babel_times",
            Countdown::Follow(mygui_ext::FindChild(card, "times/Text"), refresh, Countdown::InText("babel_tip4")));
  // The time line was already hidden above, so clearing the dot completes the locked or unloaded
  // card.
  if (!available) return mygui_ext::SetActive(card, "reddot", false);
  // The floor to climb and the highest reached, beside the card's picture.
  const Ref<entity::BabelBase> floor = DB::BabelBaseMap.Find(babel.babel_data->level);
  const Ref<entity::BabelBase> best = DB::BabelBaseMap.Find(babel.babel_data->max_level);
  mygui_ext::SetActive(card, "info", true);
  mygui_ext::SetTextAndActive(
      mygui_ext::FindChild(card, "info/Text1"),
      floor ? Lang::GetString("wanfa_babel_floor", floor->layer, floor->name) : Lang::GetString("wanfa_babel_all"));
  // A best floor without a row leaves the second line as it was.
  if (best)
    mygui_ext::SetTextAndActive(mygui_ext::FindChild(card, "info/Text2"),
                                Lang::GetString("wanfa_babel_best", best->layer));
  // Counts the heroes who are both strong enough and still have health, and stops at the fifth, as
  // further ones would not change the dot. Four such heroes give no dot.
  int ready = 0;
  for (const auto& [id, hero] : PluginMM::hero->model->herodic) {
    if (hero->hero_level() >= kBabelLevel && babel.GetHeroHp(hero) > 0) ++ready;
    if (ready >= kBabelHeroes) break;
  }
  mygui_ext::SetActive(card, "reddot", ready >= kBabelHeroes);
  // The dot carries no number, so any text in it is cleared.
  mygui_ext::SetText(card, "reddot/text", "");
}

void WanfaMainPanel::UpdateChampionship(const Weak<SceneObject>& card) {
  const Weak<SceneObject> info = mygui_ext::FindChild(card, "championships_info");
  info->SetActive(true);
  const ChampionshipModel& model = *PluginMM::championship->model;
  // Without the global record, an active season or the player's own record, the card shows just
  // the icon.
  if (!model.global_info || !model.global_info->active || !model.info_data) {
    for (const char* part : {"Text1", "Text2"}) mygui_ext::SetActive(info, part, false);
    mygui_ext::SetActive(info, "icon", true);
    return;
  }
  for (const char* part : {"Text1", "Text2", "icon"}) mygui_ext::SetActive(info, part, true);
  const auto& season = *model.global_info->active;
  const auto& ch = model.info_data->ch_info;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // Both ends of the season are included.
  const bool in_season = season.start_time <= now && now <= season.end_time;
  // The evaluation and rank need a running season and a ranking that has players in it. Otherwise
  // the line is set to an empty text, which also removes a rank from an earlier draw.
  mygui_ext::SetText(info, "Text2",
                     in_season && ch && ch->player_num.value_or(0) != 0
                         ? PluginMM::championship->GetEvaluateRichText(ch->evaluate) +
                               ChampionshipControl::GetRankStr(ch->rank.value_or(0), ch->player_num.value_or(0))
                         : std::string());
  mygui_ext::SetText(info, "Text1",
                     ch && ch->score != 0 ? Lang::GetString("championship_wanfa_score", ch->score) : std::string());
  int32_t count = 0;
  // CheckRedDot also fills count. A dot with a count of 0 is shown bare, with its number switched
  // off.
  const bool dot = PluginMM::championship->CheckRedDot(count);
  mygui_ext::SetActive(card, "reddot", dot);
  if (dot) mygui_ext::SetActive(card, "reddot/text", count >= 1);
  if (dot && count >= 1) mygui_ext::SetText(card, "reddot/text", count);
  mygui_ext::SetActive(card, "times", true);
  const bool started = season.start_time < now;
  // Phase 1 counts to the end and phase 2 to the start. For a season from 100 to 200, second 150
  // counts to 200 in phase 1, and second 50 counts to 100 in phase 2.
  StartTask("_UpdateChampionshipTime",
            _UpdateChampionshipTime(mygui_ext::FindChild(card, "times"), started ? season.end_time : season.start_time,
                                    started ? 1 : 2));
}

Routine WanfaMainPanel::_UpdateChampionshipTime(Weak<SceneObject> times, int64_t target, int32_t phase) {
  co_yield Task::Call(
      Countdown::Run(mygui_ext::FindChild(times, "Text"), target,
                     Countdown::InText(phase == 1 ? "championship_wanfa_endtime" : "championship_wanfa_starttime")));
  // The card may be gone when the countdown ends, so the weak handle is tested before the time
  // line is hidden.
  if (times) times->SetActive(false);
}

void WanfaMainPanel::UpdateGangWar(const Weak<SceneObject>& card) {
  const auto& info = PluginMM::gangwar->model->enter_info;
  if (!info) return;
  const GangWarControl::TabBadge badge = PluginMM::gangwar->GetTabBadge();
  const bool numbered = IsFuncOpen(ID_GANGWAR) && badge.number > 0;
  // The two dots are independent: reddot carries a number and needs the function open, while
  // reddot2 follows the badge's own flag.
  mygui_ext::SetActive(card, "reddot", numbered);
  if (numbered) mygui_ext::SetText(card, "reddot/text", badge.number);
  mygui_ext::SetActive(card, "reddot2", badge.dot);
  // Where the war stands for the player's guild, beside the card's picture.
  mygui_ext::SetActive(card, "info", true);
  // A war counts as running when it is open and has reached stage 1. The stage becomes part of the
  // text key, so stage 2 reads "gangwar_wanfa_stage_2", and a new stage needs a text of its own.
  const bool war = info->open == 1 && info->stage >= 1;
  mygui_ext::SetTextAndActive(
      mygui_ext::FindChild(card, "info/Text1"),
      Lang::GetString(war ? Format("gangwar_wanfa_stage_{0}", info->stage) : "gangwar_wanfa_closed"));
  // The second line depends on the stage: in stage 1 it says whether the guild has applied, in
  // stage 2 how many attacks there are.
  if (war && info->stage == 1) {
    mygui_ext::SetTextAndActive(
        mygui_ext::FindChild(card, "info/Text2"),
        Lang::GetString(info->is_apply == 1 ? "gangwar_wanfa_applied" : "gangwar_wanfa_not_applied"));
  } else if (war && info->stage == 2) {
    mygui_ext::SetTextAndActive(mygui_ext::FindChild(card, "info/Text2"),
                                Lang::GetString("gangwar_wanfa_attacks", info->attack_num));
  }
  // Below stage 1 there is no time to count to.
  if (info->stage < 1) return;
  mygui_ext::SetActive(card, "times", true);
  StartTask("_UpdateGangWarTime", _UpdateGangWarTime(mygui_ext::FindChild(card, "times"), info->time, info->stage));
}

// The stage picks the countdown's text, "gangwar_time_2" for stage 2. When the time runs out the
// line is hidden, provided the card still exists.
Routine WanfaMainPanel::_UpdateGangWarTime(Weak<SceneObject> times, int64_t target, int32_t stage) {
  co_yield Task::Call(Countdown::Run(mygui_ext::FindChild(times, "Text"), target,
                                     Countdown::InText(Format("gangwar_time_{0}", stage))));
  if (times) times->SetActive(false);
}

void WanfaMainPanel::UpdateWanfaMore(const Weak<SceneObject>& card) {
  // Reads no model, so the card looks the same at every draw. UpdateWanfa switches this part off
  // just before, which is why it is turned on again here.
  mygui_ext::SetActive(card, "info/no_info", true);
}

}  // namespace dravik
