// The championship against the sandbox's record of it: the season, the sign-up by the defence, an attack and its
// log, the day's settlement and the season's reward.

#include "sandbox/server/modes/championship.h"

#include <chrono>
#include <thread>

#include "battle/control/fight_control.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "core/unlock/open_func_messages.h"
#include "data/db/tables/mode.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_enter_panel.h"
#include "features/championship/championship_intro_panel.h"
#include "features/championship/championship_messages.h"
#include "features/championship/fight/championship_fail_tip_panel.h"
#include "features/championship/fight/championship_finish_panel.h"
#include "features/championship/fight/championship_vs_panel.h"
#include "features/championship/record/championship_day_summary_panel.h"
#include "features/championship/season/championship_end_reward_panel.h"
#include "features/championship/signup/championship_defence_tip_panel.h"
#include "features/championship/signup/championship_prepare_panel.h"
#include "features/gift/gift_panels.h"
#include "features/hero/hero_info.h"
#include "features/hero/skill/zhenying_skill_panel.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/mail/mail_box_control.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/shop/shop_messages.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "net/records/counters.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "resource/managers/partical_instance.h"
#include "sandbox/player/player.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/town/home.h"
#include "startup/ads/ads_control.h"
#include "tests/play/campaign/stage_play.h"
#include "tests/play/modes/rival_match.h"
#include "tests/play/play.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackChampionships;

/// The stage whose first win opens a newcomer's championship.
constexpr int32_t kOpeningStage = 111010;
constexpr int32_t kHomeWithoutTown = 10002;
/// The silver that a won attack gives, as an item that adds to the character's.
constexpr int32_t kSilverItem = 21011505;

/// The active nodes under `node` whose names begin so, in the tree's order.
void CollectActive(const Weak<SceneObject>& node, std::string_view prefix, Array<Weak<SceneObject>>& found) {
  if (!node->IsActiveSelf()) return;
  if (node->name.starts_with(prefix)) found.push_back(node);
  for (const Ref<SceneObject>& child : node->Children()) CollectActive(child, prefix, found);
}

class ChampionshipPlay : public PlayTest {
 public:
  ChampionshipPlay() { sandbox.game.RecordRequests(); }

  static ChampionshipModel& model() { return *PluginMM::championship->model; }
  static std::string SeasonKey() { return std::to_string(*model().global_info->active->start_time); }

  void EnterSeason() {
    EnterGame();
    WaitUntil("the season and the standing", [] { return model().global_info && model().info_data; });
  }

  /// Saves the mode's line-up with the campaign's heroes, for the season or for another.
  static void SaveLineup(int32_t mode, std::string season) {
    ZhenrongModel& lineups = *PluginMM::zhenrong->model;
    const int32_t id = PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, mode)->id;
    const Ref<ZhenRongDetail> lineup = lineups.GetZherongCopy(lineups.zhenrongData->zhenrongList[0]);
    lineup->id = id;
    lineup->sort_id = mode;
    lineup->other_param = std::move(season);
    lineups.SendChange(lineup);
  }

  void SignUp() {
    SaveLineup(WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE, SeasonKey());
    WaitUntil("signed up", [] { return model().info_data->ch_info != nullptr; });
  }

  Ref<sandbox::ChampionshipStanding> Standing() {
    Ref<sandbox::ChampionshipStanding> copy;
    sandbox.game.ForEachSession(
        [&](sandbox::Session& session) { copy = Copy(sandbox::SubjectOf<sandbox::ChampionshipStanding>(session)); });
    return copy;
  }
  template <class T>
  static Ref<T> Copy(const T& record) {
    return CPBDecode::FromPayload<T>(CPBEncode::ToPayload(record));
  }
};

TEST_F(ChampionshipPlay, TheSeasonMeetsANewPlayerOnItsSecondDayAndOnlyTheSeasonsDefenceSignsUp) {
  EnterSeason();
  const ChampionActiveInfo& season = *model().global_info->active;
  const int32_t now = TimeUtils::GetServerTimeSec();
  EXPECT_EQ(season.end_time - season.start_time, 7 * sandbox::kDay);
  EXPECT_EQ(season.start_time - season.baoming_time, sandbox::kDay);
  EXPECT_EQ(std::ceil(static_cast<float>(now - season.start_time) / 86400.0F), 2);
  EXPECT_EQ(season.quality, 3);
  EXPECT_EQ(season.rules.Copy(), (Array<int32_t>{1, 2, 3}));
  EXPECT_TRUE(PluginMM::championship->CheckChampionShow());
  int32_t count = -1;
  EXPECT_TRUE(PluginMM::championship->CheckRedDot(count));  // A bare dot invites the player to sign up.
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(model().info_data->ch_info);
  ASSERT_TRUE(model().info_data->enemy);
  EXPECT_EQ(model().info_data->enemy->heros.size(), 5);

  // Another season's defence, or the season's attack, signs nobody up.
  SaveLineup(WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE, "1");
  SaveLineup(WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_ATTACK, SeasonKey());
  RunFor(1);
  EXPECT_FALSE(model().info_data->ch_info);
  EXPECT_FALSE(Standing()->ch_info);

  SignUp();
  const ChampionChInfo& standing = *model().info_data->ch_info;
  EXPECT_EQ(standing.score, 0);
  ASSERT_TRUE(standing.yestoday);
  EXPECT_EQ(standing.yestoday->defence_evaluate, 0);
  EXPECT_EQ(standing.player_num, static_cast<int32_t>(sandbox::OtherPlayers().size()) + 1);
  EXPECT_TRUE(PluginMM::championship->CheckRedDot(count));
  EXPECT_EQ(count, 3);
}

TEST_F(ChampionshipPlay, AnAttackIsPaidByATicketAndItsWinScoresAndIsLoggedWithItsReplay) {
  EnterSeason();
  // Not signed up: refused.
  model().SendC2M_CHAMPION_SHIP_START_PK();
  RunFor(1);
  EXPECT_FALSE(PluginMM::fight->IsFighting);
  SignUp();
  // Without the season's attack line-up: refused too.
  model().SendC2M_CHAMPION_SHIP_START_PK();
  RunFor(1);
  EXPECT_FALSE(PluginMM::fight->IsFighting);

  SaveLineup(WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_ATTACK, SeasonKey());
  sandbox::SeedFights(1);
  const std::string rival = model().info_data->enemy->unique_key;
  model().SendC2M_CHAMPION_SHIP_START_PK();
  WaitUntil("the championship's battle",
            [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  EXPECT_EQ(PluginMM::scene->model->SceneBase->id, SceneDefs::SCENE_ID_CHAMPION_SHIP);
  EXPECT_EQ(PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP)->count, 1);
  const bool won = sandbox::Player().PlayBattle().is_win;
  WaitUntil("the result", [] { return model().finish_info != nullptr; });
  EXPECT_EQ(model().finish_info->is_win, won);
  const Ref<ChampionshipFinishPanel> result = WaitForPanel<ChampionshipFinishPanel>();
  WaitUntil("the result shown", [&] { return result->Visible(); });
  EXPECT_EQ(mygui_ext::GetText(result->FindChild("item_result/result_info/score/score")), won ? "30" : "0");
  Tap(result->FindChild("btn_ok"));
  WaitUntil("home", [] { return IsHome(); });

  const Ref<sandbox::ChampionshipStanding> kept = Standing();
  EXPECT_EQ(kept->ch_info->score, won ? 30 : 0);
  EXPECT_EQ(kept->ch_info->today->attacking_times, 1);
  EXPECT_EQ(PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL)->count, won ? 0 : 1);
  ASSERT_EQ(kept->logs.size(), 1);
  EXPECT_EQ(kept->logs[0]->attacked_uk, rival);
  EXPECT_EQ(kept->logs[0]->is_win, won ? 1 : 2);
  EXPECT_FALSE(kept->logs[0]->replay_id.value_or("").empty());
  EXPECT_FALSE(sandbox::ReplayText(*kept->logs[0]->replay_id).empty());

  // The log comes once: a request from the newest entry held brings nothing again.
  model().SendC2M_CHAMPION_SHIP_GET_HISTORY();
  WaitUntil("the log", [] { return model().history_info != nullptr; });
  ASSERT_EQ(model().history_info->pk_logs.size(), 1);
  EXPECT_EQ(model().pklog_timestamp, kept->logs[0]->timestamp);
  model().SendC2M_CHAMPION_SHIP_GET_HISTORY();
  WaitUntil("the second answer", [&] { return sandbox.game.Requests<C2M_CHAMPION_SHIP_GET_HISTORY>().size() == 2; });
  RunFor(0.5);
  EXPECT_EQ(model().history_info->pk_logs.size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_CHAMPION_SHIP_GET_HISTORY>().back()->timestamp, kept->logs[0]->timestamp);

  // A chest of more wins than today's is refused; one of a win the player has is given once.
  model().SendC2M_CHAMPION_SHIP_GET_INFO();
  WaitUntil("the standing", [] { return model().info_data->ch_info->today->attacking_times == 1; });
  model().SendC2M_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS(3);
  model().SendC2M_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS(1);
  model().SendC2M_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS(1);
  RunFor(1);
  // The reply marks the chest fetched in the standing held.
  const auto& fetched = model().info_data->ch_info->today->today_rewarded;
  EXPECT_EQ(fetched.size(), won ? 1 : 0);
  EXPECT_EQ(Standing()->ch_info->today->today_rewarded.size(), won ? 1 : 0);
}

// The defeat tip sells one ticket for its price and uses it at once, which clears the day's defeats.
TEST_F(ChampionshipPlay, TheDefeatTipsTicketIsBoughtForItsPriceAndClearsTheDefeats) {
  EnterSeason();
  // The day's one defeat used, on both sides.
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::AccountOf(session).counters->Get(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL)->count = 1;
  });
  PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL)->count = 1;
  const int64_t gold = PluginMM::character->model->Character->gold;
  const Ref<ChampionshipFailTipPanel> tip = ChampionshipFailTipPanel::ShowPanel();
  WaitUntil("the tip", [&] { return tip->Visible(); });
  EXPECT_TRUE(mygui_ext::GetText(tip->FindChild("btns/btn_moshi/price")).ends_with("50"));  // After the gold icon.
  Tap(tip->FindChild("btns/btn_moshi"));
  Tap("btn1");
  WaitUntil("the defeats cleared",
            [] { return PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL)->count == 0; });
  EXPECT_EQ(PluginMM::character->model->Character->gold, gold - 50);
  EXPECT_FALSE(tip->Visible());
  const Ref<PackShop::C2M_SHOP_BUY> buy = sandbox.game.Requests<PackShop::C2M_SHOP_BUY>().back();
  EXPECT_EQ(buy->equip_id, EquipDefs::FUNCTION_EQUIP_ID_CHAMPION_SHIP_TICKET);
  EXPECT_EQ(buy->use_num, 1);
}

// With the day's one defeat used, the defeat tip offers the advert; watched, it gives the defeats back and the tip
// closes.
TEST_F(ChampionshipPlay, TheDefeatTipsAdvertClearsTheDefeats) {
  ReachHome();
  WaitUntil("the season and the standing", [] { return model().global_info && model().info_data; });
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::AccountOf(session).counters->Get(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL)->count = 1;
  });
  PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL)->count = 1;
  WaitUntil("the advert ready", [] { return PluginMM::mainCity->CanPlayAds(AdsViewType::jingbiao_time); });
  const Ref<ChampionshipFailTipPanel> tip = ChampionshipFailTipPanel::ShowPanel();
  WaitUntil("the tip", [&] { return tip->Visible(); });
  EXPECT_TRUE(tip->FindChild("btns/btn_ads")->IsActiveSelf());
  EXPECT_FALSE(tip->FindChild("tip")->IsActiveSelf());
  Tap(tip->FindChild("btns/btn_ads"));
  WaitUntil("the defeats cleared",
            [] { return PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL)->count == 0; });
  WaitUntil("the tip closed", [&] { return !tip->IsShow(); });
  const auto resets = sandbox.game.Requests<PackCounters::C2M_COUNTER_AD_RESET_TIMES>();
  ASSERT_EQ(resets.size(), 1);
  EXPECT_EQ(resets[0]->base_id, CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL);
}

// Each advert that gives the defeats back spends one of the day's three; with none left the defeat tip says so in place
// of its advert, the server refuses another, and the day's turn gives them back.
TEST_F(ChampionshipPlay, TheDaysAdvertsRunOutThenTheDefeatTipSaysSoUntilTheNextDay) {
  ReachHome();
  WaitUntil("the season and the standing", [] { return model().global_info && model().info_data; });
  const auto defeats = [] { return PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL); };
  const auto adverts = [] {
    return PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_AD_CHAMPION_SHIP_RESET_FAIL_TIMES);
  };
  const auto lose_once = [&] {
    sandbox.game.ForEachSession([](sandbox::Session& session) {
      sandbox::AccountOf(session).counters->Get(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL)->count = 1;
    });
    defeats()->count = 1;
  };
  ASSERT_TRUE(adverts());
  const int32_t allowed = adverts()->now_storeup_count;
  ASSERT_EQ(allowed, 3);
  for (int32_t watched = 1; watched <= allowed; ++watched) {
    SCOPED_TRACE(watched);
    lose_once();
    WaitUntil("the advert ready", [] { return PluginMM::mainCity->CanPlayAds(AdsViewType::jingbiao_time); });
    const Ref<ChampionshipFailTipPanel> tip = ChampionshipFailTipPanel::ShowPanel();
    WaitUntil("the tip", [&] { return tip->Visible(); });
    ASSERT_TRUE(tip->FindChild("btns/btn_ads")->IsActiveSelf());
    Tap(tip->FindChild("btns/btn_ads"));
    WaitUntil("the defeats cleared", [&] { return defeats()->count == 0 && !tip->IsShow(); });
    EXPECT_EQ(adverts()->count, watched);
  }

  lose_once();
  RunFor(1);
  EXPECT_FALSE(PluginMM::mainCity->CanPlayAds(AdsViewType::jingbiao_time));
  const Ref<ChampionshipFailTipPanel> tip = ChampionshipFailTipPanel::ShowPanel();
  WaitUntil("the tip", [&] { return tip->Visible(); });
  EXPECT_FALSE(tip->FindChild("btns/btn_ads")->IsActiveSelf());
  EXPECT_TRUE(tip->FindChild("tip")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(tip->FindChild("tip")), "No advert is ready now: a ticket resets the defeats too.");
  PluginMM::conter->model->SendC2M_COUNTER_AD_RESET_TIMES(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL);
  RunFor(1);
  EXPECT_EQ(defeats()->count, 1);
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    EXPECT_EQ(sandbox::AccountOf(session).counters->Get(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL)->count, 1);
  });

  AdvanceServerClock(sandbox::kDay - TimeUtils::GetServerTimeSec() % sandbox::kDay + 1);
  WaitUntil("the day's adverts again", [&] { return adverts()->count == 0; });
  lose_once();
  WaitUntil("the advert offered again", [] { return PluginMM::mainCity->CanPlayAds(AdsViewType::jingbiao_time); });
}

TEST_F(ChampionshipPlay, TheFirstAskPastMidnightSettlesTheDayAndTheSeasonsEndMailsItsReward) {
  EnterSeason();
  SignUp();
  PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP)->count = 2;
  AdvanceServerClock(sandbox::kDay - TimeUtils::GetServerTimeSec() % sandbox::kDay + 1);
  const auto last_season = model().global_info;
  model().SendC2M_CHAMPION_SHIP_GET_INFO();
  WaitUntil("the settled day", [] { return model().info_data->ch_info->all->history_rates.size() == 1; });
  // The season's record with its next settlement came again.
  EXPECT_NE(model().global_info, last_season);
  EXPECT_GT(*model().global_info->active->next_jiesuan_time, TimeUtils::GetServerTimeSec());
  const ChampionChInfo& standing = *model().info_data->ch_info;
  EXPECT_EQ(standing.yestoday->attacked_times, 2);
  EXPECT_EQ(standing.yestoday->attacked_fail_times, 1);
  EXPECT_EQ(standing.score, 18);  // 12 for the defence held, at the day's rate of 150 %.
  model().SendC2M_CHAMPION_SHIP_GET_HISTORY();
  WaitUntil("the defences", [] { return model().history_info && model().history_info->pk_logs.size() == 2; });
  const std::string own = PluginMM::character->model->Character->unique_key;
  for (const auto& entry : model().history_info->pk_logs) EXPECT_EQ(entry->attacked_uk, own);

  const int32_t end = model().global_info->active->end_time;
  AdvanceServerClock(end - TimeUtils::GetServerTimeSec() + 1);
  WaitUntil("the season's reward", [] { return PluginMM::championship->GetEndReward() != nullptr; });
  const auto reward = PluginMM::championship->GetEndReward();
  EXPECT_EQ(reward->incomes->var1, "18");
  EXPECT_EQ(reward->incomes->var5, "3");
  WaitUntil("the next season", [&] { return model().global_info->active->start_time == end + 2 * sandbox::kDay; });
  EXPECT_FALSE(Standing()->ch_info);
}

/// The season's window past the day's settlement asks for the settled day once, within three seconds, and the season's
/// record with the next settlement comes once; then it asks no more.
TEST_F(ChampionshipPlay, PastTheSettlementTheSeasonsWindowAsksOnceForTheSettledDay) {
  EnterSeason();
  SignUp();
  const Ref<ChampionshipEnterPanel> enter = ChampionshipEnterPanel::ShowPanel();
  WaitUntil("the season's window", [&] { return enter->Visible(); });
  const size_t asked = sandbox.game.Requests<C2M_CHAMPION_SHIP_GET_INFO>().size();
  Ref<M2C_CHAMPION_SHIP_GET_GLOBAL_INFO> season = model().global_info;
  AdvanceServerClock(sandbox::kDay - TimeUtils::GetServerTimeSec() % sandbox::kDay + 1);
  int seasons = 0;
  const auto count_seasons = [&] {
    if (model().global_info == season) return;
    season = model().global_info;
    ++seasons;
  };
  const auto watch = [&](double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
      RunFor(0.1);
      count_seasons();
    }
  };
  watch(3);
  EXPECT_EQ(sandbox.game.Requests<C2M_CHAMPION_SHIP_GET_INFO>().size(), asked + 1);
  WaitUntil("the settled day", [&] {
    count_seasons();
    return model().info_data->ch_info->all->history_rates.size() == 1;
  });
  EXPECT_EQ(seasons, 1);
  watch(5);
  EXPECT_EQ(sandbox.game.Requests<C2M_CHAMPION_SHIP_GET_INFO>().size(), asked + 1);
  EXPECT_EQ(seasons, 1);
}

/// The hub's card opens the sign-up, whose button opens the defence's editor under the season's rules; the saved
/// defence closes the sign-up once the standing comes.
TEST_F(ChampionshipPlay, TheHubsCardOpensTheSignUpWhichASavedDefenceCloses) {
  ReachHome();
  Tap("risk");
  const Ref<WanfaMainPanel> hub = WaitForPanel<WanfaMainPanel>();
  WaitUntil("the hub shown", [&] { return hub->Visible(); });
  hub->FindChild<List>("scroll_rect_info/list")
      ->MoveToItem(DB::WanfaMainList.Find([](const auto& row) { return row->id == 8; }), true, false);
  RunFor(0.2);
  Tap("wanfa_8");
  const Ref<ChampionshipPreparePanel> prepare = WaitForPanel<ChampionshipPreparePanel>();
  WaitUntil("the sign-up shown", [&] { return prepare->Visible(); });
  EXPECT_EQ(mygui_ext::GetText(prepare->FindChild("info/date_info/Text")),
            Lang::GetString("championship_enter_day", 2, 7));
  EXPECT_FALSE(prepare->FindChild("zhenrong_info")->IsActiveSelf());
  Tap("btn_confirm");
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  WaitUntil("the editor", [&] { return editor->Visible(); });
  EXPECT_EQ(editor->ZhenrongView->Wanfaid, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE);
  const auto rules = As<ChampionshipZhenrongData>(editor->ZhenrongView->param);
  ASSERT_TRUE(rules);
  EXPECT_EQ(rules->other_params, SeasonKey());
  EXPECT_EQ(rules->pic_id, "championships/pic_rule_1");

  // A hero outside the season's colours is refused with its colour; a team of the season's colours, saved, asks first,
  // and the confirmation sends the defence with the season's key.
  Weak<SceneObject> outside;
  WaitUntil("a hero of the second colour in the picker", [&] {
    Array<Weak<SceneObject>> cards;
    CollectActive(editor->sceneObject(), "heroitem", cards);
    for (const Weak<SceneObject>& card : cards) {
      const Ref<HeroInfo> hero = mygui_ext::GetData(card).As<HeroInfo>();
      if (hero && hero->base_info() && hero->base_info()->color_sort_id == 2) outside = card;
    }
    return outside != nullptr;
  });
  // The card carries the mark of its colour; chosen, it is refused.
  EXPECT_TRUE(mygui_ext::FindChild(outside, "limit/icon_yuansu")->IsActiveInHierarchy());
  EXPECT_FALSE(editor->ZhenrongView->SelectHeroLogic->OnSelectHero(mygui_ext::GetData(outside).As<HeroInfo>()));
  WaitUntil("the refusal",
            [] { return BaseMM::notice->LastTip() == Lang::GetString("zhenrong_tip20", LangUtils::GetHeroColor(2)); });
  const Ref<HeroInfo> refused = mygui_ext::GetData(outside).As<HeroInfo>();
  const auto& team = editor->ZhenrongView->CurZhenRong;
  for (const auto& place : team->heroList) EXPECT_NE(place->ch_hero, refused);
  // The season's editor offers no auto team: the picker's heroes of the season's colours fill it.
  EXPECT_FALSE(FindNode("btn_team_auto"));
  Array<Weak<SceneObject>> cards;
  CollectActive(editor->sceneObject(), "heroitem", cards);
  for (const Weak<SceneObject>& card : cards) {
    const Ref<HeroInfo> hero = mygui_ext::GetData(card).As<HeroInfo>();
    if (ZhenrongModel::IsValid(editor->ZhenrongView->CurZhenRong)) break;
    if (hero && rules->color_list.Contains(hero->base_info()->color_sort_id)) {
      editor->ZhenrongView->SelectHeroLogic->OnSelectHero(hero);
      RunFor(0.2);
    }
  }
  ASSERT_TRUE(ZhenrongModel::IsValid(editor->ZhenrongView->CurZhenRong));
  // A camp completed shows its skill over the editor.
  for (const Ref<PanelInfo>& info : UIManager::PanelList()) {
    const Ref<ZhenyingSkillPanel> skill = As<ZhenyingSkillPanel>(info->panel);
    if (!skill || !skill->IsShow()) continue;
    PressBack();
    WaitUntil("the camp's skill closed", [&] { return !skill->IsShow(); });
  }
  for (const auto& place : editor->ZhenrongView->CurZhenRong->heroList) {
    if (place->ch_hero) EXPECT_TRUE(rules->color_list.Contains(place->ch_hero->base_info()->color_sort_id));
  }
  Tap(editor->FindChild("btn1"));
  const Ref<ChampionshipDefenceTipPanel> tip = WaitForPanel<ChampionshipDefenceTipPanel>();
  WaitUntil("the defence's confirmation", [&] { return tip->Visible(); });
  EXPECT_TRUE(sandbox.game.Requests<PackZhenRong::C2M_ZHENRONG_CHANGE>().empty());
  Tap(tip->FindChild("btn2"));
  WaitUntil("the defence sent", [&] { return !sandbox.game.Requests<PackZhenRong::C2M_ZHENRONG_CHANGE>().empty(); });
  const auto sent = sandbox.game.Requests<PackZhenRong::C2M_ZHENRONG_CHANGE>().back();
  EXPECT_EQ(sent->data->sort_id, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE);
  EXPECT_EQ(sent->data->other_param.value_or(""), SeasonKey());
  WaitUntil("the sign-up closed", [&] { return !prepare->IsShow(); });
  EXPECT_TRUE(model().info_data->ch_info);
  // The season's phase for the player signed up.
  const Ref<ChampionshipEnterPanel> enter = WaitForPanel<ChampionshipEnterPanel>();
  WaitUntil("the season's window", [&] { return enter->Visible(); });
  EXPECT_EQ(mygui_ext::GetText(enter->FindChild("bg_bottom/btnlist/ticket/money")), "3/3");

  // The season's window shows yesterday's summary on the season's second day, once that day.
  const Ref<ChampionshipDaySummaryPanel> summary = WaitForPanel<ChampionshipDaySummaryPanel>();
  WaitUntil("the summary shown", [&] { return summary->Visible(); });
  Tap(summary->FindChild("btn_exit"));
  WaitUntil("the summary closed", [&] { return !summary->IsShow(); });
  PluginMM::championship->ShowChampionshipPanel();
  RunFor(1);
  for (const Ref<PanelInfo>& info : UIManager::PanelList()) {
    const Ref<ChampionshipDaySummaryPanel> again = As<ChampionshipDaySummaryPanel>(info->panel);
    EXPECT_FALSE(again && again->IsShow()) << "a second summary the same day";
  }
  Ref<ChampionshipEnterPanel> shown;  // The last opened.
  WaitUntil("the season's window again", [&] {
    for (const Ref<PanelInfo>& info : UIManager::PanelList()) {
      if (const auto panel = As<ChampionshipEnterPanel>(info->panel); panel && panel->IsShow()) shown = panel;
    }
    return shown && shown->Visible();
  });

  // The season's attack not saved yet, the versus shows five empty places and no power, and its fight opens the
  // attack's editor first.
  Tap(shown->FindChild("btn_tiaozhan"));
  const Ref<ChampionshipVsPanel> versus = WaitForPanel<ChampionshipVsPanel>();
  WaitUntil("the versus shown", [&] { return versus->Visible(); });
  const Weak<List> places = versus->FindChild<List>("state_vs/self/teamcontent/teamlist");
  ASSERT_EQ(places->ItemCount(), 5);
  for (int i = 0; i < places->ItemCount(); ++i) {
    const auto place = mygui_ext::FindData<ZhenRongHeroInfo>(places->GetItem(i));
    EXPECT_TRUE(!place || !place->ch_hero) << "place " << i;
  }
  EXPECT_EQ(mygui_ext::GetText(versus->FindChild("state_vs/self/topinfo/topinfo/power/Text")), "0");
  Tap(versus->FindChild("btn_fight"));
  WaitUntil("the attack's editor", [&] {
    return editor->Visible() && editor->ZhenrongView->Wanfaid == WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_ATTACK;
  });
  EXPECT_TRUE(sandbox.game.Requests<C2M_CHAMPION_SHIP_START_PK>().empty());
}

/// A fight won by taps from the season's window: its result shows the win and its score, and reveals its rewards, which
/// the purse and the bag hold; the town's return opens the window again, whose chest of one win, reached, glows, and
/// gives its items at a tap and then stands open.
TEST_F(ChampionshipPlay, AWinByTapsShowsItsResultAndOpensTheChestOfOneWin) {
  ReachHome();
  WaitUntil("the season and the standing", [] { return model().global_info && model().info_data; });
  SignUp();
  SaveLineup(WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_ATTACK, SeasonKey());
  WaitUntil("the attack saved", [] {
    const auto attack = PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK,
                                                               WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_ATTACK);
    return attack && attack->other_param == SeasonKey();
  });
  // The day's rival is stronger than the account's heroes: the attack takes its strength.
  const auto rival = std::ranges::find_if(sandbox::OtherPlayers(), [](const sandbox::OtherPlayer& player) {
    return player.Key() == *model().info_data->enemy->unique_key;
  });
  ASSERT_NE(rival, sandbox::OtherPlayers().end());
  rival_match::MatchLineupTo(
      sandbox,
      PluginMM::zhenrong
          ->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_ATTACK)
          ->id,
      *rival, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE);
  PluginMM::fight->SetTeachedPaoPaoItem(true);
  PluginMM::fight->SetTeachedAddHpItem(true);
  PluginMM::championship->ShowChampionshipPanel();
  const Ref<ChampionshipDaySummaryPanel> summary = WaitForPanel<ChampionshipDaySummaryPanel>();
  WaitUntil("the summary shown", [&] { return summary->Visible(); });
  Tap(summary->FindChild("btn_exit"));
  const Ref<ChampionshipEnterPanel> enter = WaitForPanel<ChampionshipEnterPanel>();
  WaitUntil("the season's window", [&] { return enter->Visible() && !summary->IsShow(); });

  Tap(enter->FindChild("btn_tiaozhan"));
  const Ref<ChampionshipVsPanel> versus = WaitForPanel<ChampionshipVsPanel>();
  WaitUntil("the versus shown", [&] { return versus->Visible(); });
  sandbox::SeedFights(1);
  RunFor(0.5);
  const int32_t silver = PluginMM::character->model->Character->silver;
  const int32_t honour = PluginMM::character->model->Character->honor;
  Tap(versus->FindChild("btn_fight"));
  WaitUntil("the championship's battle", [] {
    return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded() &&
           PluginMM::scene->model->SceneBase->id == SceneDefs::SCENE_ID_CHAMPION_SHIP;
  });
  EXPECT_EQ(sandbox.game.Requests<C2M_CHAMPION_SHIP_START_PK>().size(), 1);
  ASSERT_TRUE(sandbox::Player(sandbox::Player::Style::kSensible).PlayBattle().is_win);

  const Ref<ChampionshipFinishPanel> result = WaitForPanel<ChampionshipFinishPanel>();
  WaitUntil("the result shown", [&] { return result->Visible(); });
  EXPECT_TRUE(result->FindChild("title_win")->IsActiveSelf());
  EXPECT_FALSE(result->FindChild("title_lose")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(result->FindChild("item_result/result_info/info1/Text2")), "20");
  EXPECT_EQ(mygui_ext::GetText(result->FindChild("item_result/result_info/info2/Text2")), "10");
  EXPECT_EQ(mygui_ext::GetText(result->FindChild("item_result/result_info/score/score")), "30");
  EXPECT_TRUE(result->FindChild("content")->IsActiveSelf());
  EXPECT_FALSE(result->FindChild("defeated_info")->IsActiveSelf());
  // The win's silver and honour, hidden until the reveal shows them one by one, and already the character's, which the
  // money bars read: none of them lies in the bag.
  const Weak<List> rewards = result->FindChild<List>("content/rewards/list");
  ASSERT_EQ(rewards->ItemCount(), 2);
  const auto revealed = [&](int index) {
    return mygui_ext::FindChild(rewards->GetItem(index), "itembox3x")->IsActiveSelf();
  };
  EXPECT_FALSE(revealed(1));
  WaitUntil("the rewards revealed", [&] { return revealed(0) && revealed(1); });
  Array<std::pair<int32_t, int32_t>> shown;
  for (int i = 0; i < rewards->ItemCount(); ++i) {
    const auto item =
        mygui_ext::GetData(mygui_ext::FindChild(rewards->GetItem(i), "itembox3x")).As<entity::EquipItem>();
    ASSERT_TRUE(item) << "reward " << i;
    shown.push_back({item->equip_id, item->stack_num});
  }
  EXPECT_EQ(shown, (Array<std::pair<int32_t, int32_t>>{{kSilverItem, 1000}, {EquipDefs::FUNCTION_EQUIP_ID_HONOR, 10}}));
  EXPECT_EQ(PluginMM::character->model->Character->silver, silver + 1000);
  EXPECT_EQ(PluginMM::character->model->Character->honor, honour + 10);
  EXPECT_EQ(PluginMM::package->model->GetItemNum(EquipDefs::FUNCTION_EQUIP_ID_HONOR), 0);
  Tap(result->FindChild("btn_ok"));
  WaitUntil("home", [] { return IsHome(); });

  Ref<ChampionshipEnterPanel> again;  // The last opened.
  WaitUntil("the season's window again", [&] {
    for (const Ref<PanelInfo>& info : UIManager::PanelList()) {
      if (const auto panel = As<ChampionshipEnterPanel>(info->panel); panel && panel->IsShow()) again = panel;
    }
    return again && again->Visible() && model().info_data->ch_info->today->attacking_times == 1;
  });
  // The town's return may offer a gift over the window first; the player closes it.
  RunFor(1);
  if (const Ref<DiyGiftPanel> gift = UIManager::FindPanel<DiyGiftPanel>(); gift && gift->Visible()) {
    PressBack();
    WaitUntil("the gift closed", [&] { return !gift->IsShow(); });
  }
  const Weak<List> chests = again->FindChild<List>("reward_info/scroll_rect_reward/content");
  ASSERT_EQ(chests->ItemCount(), 3);
  const auto glows = [](const Weak<SceneObject>& chest) {
    const auto effects = mygui_ext::FindChild(chest, "icon")->GetComponentsInChildren<ParticalInstance>();
    return std::ranges::any_of(effects,
                               [](const auto& effect) { return effect->res_id == ParticalDef::ID_LANTU_REWARD; });
  };
  const auto icon = [](const Weak<SceneObject>& chest) {
    return mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(chest, "icon"));
  };
  // One win reaches the first chest only.
  for (int i = 0; i < chests->ItemCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mygui_ext::FindChild(chests->GetItem(i), "kedu/on")->IsActiveSelf(), i == 0);
    EXPECT_EQ(glows(chests->GetItem(i)), i == 0);
    EXPECT_EQ(icon(chests->GetItem(i)), "icon_chest1");
  }
  Tap(chests->GetItem(0));
  const Ref<CommonRewardPanel> items = WaitForPanel<CommonRewardPanel>();
  WaitUntil("the chest's items", [&] { return items->Visible(); });
  const auto claims = sandbox.game.Requests<C2M_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS>();
  ASSERT_EQ(claims.size(), 1);
  EXPECT_EQ(claims[0]->win_times, 1);
  EXPECT_EQ(items->setup.title, Lang::GetString("championship_reward_times", 1));
  EXPECT_EQ(items->setup.equiplist->size(), 2);
  EXPECT_EQ(model().info_data->ch_info->today->today_rewarded.Copy(), Array<int32_t>{1});
  Tap(items->FindChild("btn_ok"));
  WaitUntil("the items closed", [&] { return !items->IsShow(); });
  EXPECT_EQ(icon(chests->GetItem(0)), "icon_chest2");
  EXPECT_FALSE(glows(chests->GetItem(0)));
}

/// A season that ends while the player is away from the town keeps its reward in the mail, which opens it as the town
/// is entered.
TEST_F(ChampionshipPlay, ASeasonsEndAwayFromTheTownOpensItsRewardAtTheTownsEntry) {
  ReachHome();
  WaitUntil("the season and the standing", [] { return model().global_info && model().info_data; });
  SignUp();
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::SendEntry(session, kHomeWithoutTown); });
  WaitUntil("home without the town", [] {
    return PluginMM::scene->model->SceneBase->id == kHomeWithoutTown && PluginMM::scene->IsSceneLoaded();
  });
  const int32_t end = model().global_info->active->end_time;
  AdvanceServerClock(end - TimeUtils::GetServerTimeSec() + 1);
  WaitUntil("the season's reward", [] { return PluginMM::championship->GetEndReward() != nullptr; });
  RunFor(1);
  EXPECT_FALSE(ChampionshipEndRewardPanel::p.Lock());

  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::EnterHome(session); });
  const Ref<ChampionshipEndRewardPanel> ended = WaitForPanel<ChampionshipEndRewardPanel>();
  WaitUntil("the season's end shown", [&] { return ended->Visible(); });
  EXPECT_EQ(PluginMM::scene->model->SceneBase->scene_sort_id, SceneDefs::SCENE_SORT_ID_NORMAL_MCITY);
}

/// A newcomer's championship waits behind the first island's first stage: until then its entry only says which stage
/// opens it; the stage's first win opens it, and the map's return shows its introduction, which leads to the sign-up.
TEST_F(ChampionshipPlay, TheStageThatOpensTheChampionshipShowsItsIntroduction) {
  ReachHome();
  WaitUntil("the season and the standing", [] { return model().global_info && model().info_data; });
  // The locks as a newcomer has them; the sample player stands before that stage.
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const auto push = New<PackOpenFunc::M2C_OPENFUNC_BASE_INFO>();
    for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
      push->arr_open_func.Ensure().push_back(Make<PackOpenFunc::OpenFuncInfo>([&](auto& feature) {
        feature.open_func_id = id;
        feature.condition = id == OpenFuncDefs::ID_RACE_JINBIAO ? kOpeningStage : 0;
      }));
    }
    session.Send(push);
  });
  WaitUntil("the lock", [] { return !PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_RACE_JINBIAO); });
  PluginMM::funopen->GotoFunction(OpenFuncDefs::ID_RACE_JINBIAO);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("func_open_tip1", "Driftwood Landing"));
  EXPECT_FALSE(UIManager::FindPanel<ChampionshipPreparePanel>());

  PluginMM::fight->SetTeachedPaoPaoItem(true);
  PluginMM::fight->SetTeachedAddHpItem(true);
  sandbox::SeedFights(1);
  sandbox::Roads::OpenCampaignMap(*this);
  Tap(Format("pass{0}", kOpeningStage));
  WaitForPanel<TollgateEnterPanel>();
  Tap("btn_enter");
  WaitForPanel<ZhenrongPanel>();
  Tap("btn2");
  sandbox::Player player(sandbox::Player::Style::kSensible);
  player.ReachBoard();
  ASSERT_TRUE(player.PlayBattle().is_win);
  PassTheWonStagesWindows();
  const Ref<ChampionshipIntroPanel> intro = WaitForPanel<ChampionshipIntroPanel>();
  WaitUntil("the introduction shown", [&] { return intro->Visible(); });
  EXPECT_TRUE(PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_RACE_JINBIAO));
  Tap(intro->FindChild("btn_go"));
  const Ref<ChampionshipPreparePanel> prepare = WaitForPanel<ChampionshipPreparePanel>();
  WaitUntil("the sign-up shown", [&] { return prepare->Visible() && !intro->IsShow(); });
}

/// At the season's end at home the reward opens at once; its claim shows the items, whose confirmation closes it, and
/// the mail no longer holds it. The hub no longer shows the season that ended.
TEST_F(ChampionshipPlay, TheSeasonsEndOpensItsRewardAtTheTownWhoseClaimShowsItsItems) {
  ReachHome();
  WaitUntil("the season and the standing", [] { return model().global_info && model().info_data; });
  SignUp();
  const int32_t end = model().global_info->active->end_time;
  AdvanceServerClock(end - TimeUtils::GetServerTimeSec() + 1);
  const Ref<ChampionshipEndRewardPanel> ended = WaitForPanel<ChampionshipEndRewardPanel>();
  // Other rewards that arrive while it opens, such as other modes' that the same day brings, open no second.
  PluginMM::mailbox->model->RecvOtherReward.Invoke();
  WaitUntil("the season's end shown", [&] { return ended->Visible(); });
  PluginMM::mailbox->model->RecvOtherReward.Invoke();
  RunFor(0.5);
  EXPECT_EQ(ChampionshipEndRewardPanel::p.Lock(), ended);
  int shown = 0;
  for (const Ref<PanelInfo>& info : UIManager::PanelList())
    shown += As<ChampionshipEndRewardPanel>(info->panel) != nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(mygui_ext::GetText(ended->FindChild("player_info/info1/Text1")), "0");
  // The marker counts the share down as it climbs, and settles on the rank.
  const Weak<SceneObject> marker = ended->FindChild("result_info/img_toplist_info/progress_bar/item/content/text");
  WaitUntil("the marker climbing", [&] { return mygui_ext::GetText(marker).ends_with("%"); });
  // The climb takes its seconds on the device's clock, not the game's.
  for (int wait = 0; wait < 80 && mygui_ext::GetText(marker).ends_with("%"); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RunFor(0.1);
  }
  const auto& outcome = *PluginMM::championship->GetEndReward()->incomes;
  EXPECT_EQ(mygui_ext::GetText(marker),
            ChampionshipControl::GetRankStr(std::stoi(*outcome.var2), std::stoi(*outcome.var3)));

  Tap(ended->FindChild("btn_leave"));
  const Ref<CommonRewardPanel> items = WaitForPanel<CommonRewardPanel>();
  WaitUntil("the items shown", [&] { return items->Visible(); });
  EXPECT_EQ(sandbox.game.Requests<PackReward::C2M_REWARD_FETCH_OTHER>().size(), 1);
  EXPECT_FALSE(PluginMM::championship->GetEndReward());
  Tap(items->FindChild("btn_ok"));
  WaitUntil("the season's end closed", [&] { return !ended->IsShow(); });
  EXPECT_FALSE(PluginMM::championship->CheckChampionShow());
}

/// A season that ends during a battle of its own: the return to the town opens the season's window and the town's
/// entry looks for the reward too, and one reward window opens, not one for each.
TEST_F(ChampionshipPlay, ASeasonsEndDuringItsBattleOpensOneRewardOnTheReturn) {
  ReachHome();
  WaitUntil("the season and the standing", [] { return model().global_info && model().info_data; });
  SignUp();
  SaveLineup(WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_ATTACK, SeasonKey());
  sandbox::SeedFights(1);
  // The season's last seconds, which the battle outlasts.
  const int32_t end = model().global_info->active->end_time;
  AdvanceServerClock(end - TimeUtils::GetServerTimeSec() - 3);
  model().SendC2M_CHAMPION_SHIP_START_PK();
  WaitUntil("the championship's battle",
            [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  sandbox::Player().PlayBattle();
  ASSERT_GT(TimeUtils::GetServerTimeSec(), end);
  WaitUntil("the season's reward", [] { return PluginMM::championship->GetEndReward() != nullptr; });
  const Ref<ChampionshipFinishPanel> result = WaitForPanel<ChampionshipFinishPanel>();
  WaitUntil("the result shown", [&] { return result->Visible(); });
  Tap(result->FindChild("btn_ok"));
  const Ref<ChampionshipEndRewardPanel> ended = WaitForPanel<ChampionshipEndRewardPanel>();
  WaitUntil("the season's end shown", [&] { return ended->Visible(); });
  RunFor(1);
  int shown = 0;
  for (const Ref<PanelInfo>& info : UIManager::PanelList())
    shown += As<ChampionshipEndRewardPanel>(info->panel) != nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(ChampionshipEndRewardPanel::p.Lock(), ended);
}

}  // namespace
}  // namespace dravik
