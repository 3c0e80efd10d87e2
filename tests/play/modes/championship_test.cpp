// The championship against the sandbox's record of it: the season, the sign-up by the defence, an attack and its
// log, the defeats that a ticket or an advert gives back, and the day's settlement.

#include "tests/play/modes/championship_play.h"

namespace dravik {
namespace {

using namespace PackChampionships;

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

}  // namespace
}  // namespace dravik
