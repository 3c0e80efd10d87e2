#include <array>
#include <regex>
#include <utility>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/common_defs.h"
#include "data/entity/character.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_enter_panel.h"
#include "features/championship/championship_intro_panel.h"
#include "features/championship/championship_messages.h"
#include "features/championship/championship_tips_panel.h"
#include "features/championship/fight/championship_fail_tip_panel.h"
#include "features/championship/fight/championship_finish_panel.h"
#include "features/championship/fight/championship_vs_panel.h"
#include "features/championship/record/championship_day_summary_panel.h"
#include "features/championship/record/championship_record_panel.h"
#include "features/championship/record/championship_record_views.h"
#include "features/championship/season/championship_end_reward_panel.h"
#include "features/championship/season/championship_toplist_panel.h"
#include "features/championship/signup/championship_defence_tip_panel.h"
#include "features/championship/signup/championship_prepare_panel.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/hero_id_level.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/ch_equip.h"
#include "net/records/character.h"
#include "net/records/counters.h"
#include "net/records/gift_equip.h"
#include "net/records/reward.h"
#include "platform/host/screen.h"
#include "platform/particles/particle_emitter.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/player/client_driver.h"
#include "sandbox/player/frame_driver.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/campaign/lineup_samples.h"
#include "tests/ui/panels/heroes/own_hero_sample.h"
#include "tests/ui/panels/modes/babel_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/back_key.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/text/text_style_utils.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackChampionships;

/// A season on its second day of seven, of the sample's three rules; signed up or not.
void SampleSeason(bool signed_up) {
  ChampionshipModel& model = *PluginMM::championship->model;
  const int32_t now = TimeUtils::GetServerTimeSec();
  model.global_info = Make<M2C_CHAMPION_SHIP_GET_GLOBAL_INFO>([&](auto& r) {
    r.active = Make<ChampionActiveInfo>([&](auto& a) {
      a.start_time = now - 86400 - 3600;
      a.baoming_time = a.start_time - 86400;
      a.end_time = a.start_time + 7 * 86400;
      a.rules = Array<int32_t>{1, 2, 3};
      a.status = 1;
      a.quality = 3;
    });
  });
  model.info_data = New<M2C_CHAMPION_SHIP_GET_INFO>();
  if (signed_up) {
    model.info_data->ch_info = Make<ChampionChInfo>([](auto& c) {
      c.score = 130;
      c.evaluate = 3;
      c.rank = 4;
      c.player_num = 24;
      c.all = Make<TotalInfo>([](auto& t) {
        t.defence_score = 40;
        t.attack_score = 90;
      });
    });
  }
}

/// Tickets and defeats as `{counter, used, allowed}`.
void SampleCounters(std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> counters) {
  for (const auto& [id, used, allowed] : counters) {
    PluginMM::conter->model->counters[id] = Make<PackCounters::counter>([&](auto& c) {
      c.base_id = id;
      c.count = used;
      c.now_storeup_count = allowed;
    });
  }
}

/// The control's texts and rules, which the windows below draw: they open no window of their own, so they are no
/// panel rows.
class ChampionshipRules : public Panels {};

// The texts and rules that the hub, the line-up editor and every championship window take from the control.
TEST_F(ChampionshipRules, RankGradeAndRuleTexts) {
  SampleSeason(true);
  const struct {
    int32_t rank, total;
    std::string text;
  } ranks[] = {
      {1, 200, "1st"},
      {2, 200, "2nd"},
      {3, 200, "3rd"},
      {10, 200, "10th"},
      {11, 200, Lang::GetString("championship_toplist_rate", "5.0")},  // the share of players ahead
      {51, 100, Lang::GetString("championship_toplist_rate", "50.0")},
  };
  for (const auto& r : ranks) EXPECT_EQ(ChampionshipControl::GetRankStr(r.rank, r.total), r.text) << r.rank;
  EXPECT_EQ(ChampionshipControl::GetRankString(21), "21th");
  const std::pair<int32_t, const char*> grades[] = {{0, "U"}, {1, "C"}, {4, "S"}, {5, "SS"}, {6, "U"}};
  for (const auto& [grade, name] : grades) EXPECT_EQ(ChampionshipControl::GetQualityName(grade), name) << grade;
  // The season's tier 3 rows by grade: 5 SS's icon, 3 A's.
  EXPECT_EQ(PluginMM::championship->GetEvaluateRichText(5), "#609");
  EXPECT_EQ(PluginMM::championship->GetEvaluateRichText(3), "#607");
  {
    ExpectedErrors errors;
    EXPECT_EQ(PluginMM::championship->GetEvaluateRichText(9), "");
    EXPECT_TRUE(errors.Has("evaluate 9 quality 3 reward empty"));
  }
  EXPECT_EQ(ChampionshipControl::GetRuleDesc(2), "Only heroes of grades A to SS take part.");
  EXPECT_EQ(ChampionshipControl::GetRuleDesc(99), "");
}

// The season's rules, listed in any order, reach the editor by their sorts; a season without one of each is refused
// with the rules it named.
TEST_F(ChampionshipRules, TheSeasonsRulesComeByTheirSorts) {
  SampleSeason(false);
  auto& rules = PluginMM::championship->model->global_info->active->rules;
  rules = Array<int32_t>{3, 1, 2};
  const Ref<ChampionshipZhenrongData> params = PluginMM::championship->GetZhenrongParams();
  ASSERT_TRUE(params);
  EXPECT_EQ(params->rule_ids, (Array<int32_t>{1, 2, 3}));
  EXPECT_EQ(params->pic_id, "championships/pic_rule_1");
  EXPECT_EQ(params->quality_list, (Array<int32_t>{3, 4, 5}));
  EXPECT_EQ(params->color_list, (Array<int32_t>{1, 3, 5}));
  EXPECT_TRUE(params->other_params.empty());
  const std::pair<Array<int32_t>, const char*> refused[] = {
      {{1, 2}, "rule not 3"},
      {{1, 2, 9}, "rule empty 1 2 9"},  // no such row
      {{1, 1, 2}, "rule empty 1 1 2"},  // no colours' rule
  };
  for (const auto& [ids, error] : refused) {
    ExpectedErrors errors;
    rules = ids;
    EXPECT_FALSE(PluginMM::championship->GetZhenrongParams()) << error;
    EXPECT_TRUE(errors.Has(error)) << error;
  }
}

// The window of the season's phase: the sign-up before the fights and for a player not signed up while they last, the
// season's window for one signed up to the season's last second, and nothing after it.
TEST_F(ChampionshipRules, OpensTheWindowOfTheSeasonsPhase) {
  enum Shown { kNone, kSignUp, kSeason };
  const struct {
    int32_t start, end;  ///< From now.
    bool signed_up;
    Shown shown;
  } phases[] = {
      {60, 7 * 86400, true, kSignUp}, {60, 7 * 86400, false, kSignUp}, {-60, 86400, true, kSeason},
      {-60, 86400, false, kSignUp},   {-86400, 0, true, kSeason},      {-86400, 0, false, kNone},
      {-7 * 86400, -1, true, kNone},
  };
  for (const auto& phase : phases) {
    SCOPED_TRACE(Format("start {0}, end {1}, signed up {2}", phase.start, phase.end, phase.signed_up));
    SampleSeason(phase.signed_up);
    SampleCounters({{4, 0, 3}, {5, 0, 3}});
    if (phase.signed_up) PluginMM::championship->model->info_data->ch_info->today = Make<TodayInfo>([](auto&) {});
    const int32_t now = TimeUtils::GetServerTimeSec();
    ChampionActiveInfo& season = *PluginMM::championship->model->global_info->active;
    season.start_time = now + phase.start;
    season.end_time = now + phase.end;
    PluginMM::championship->ShowChampionshipPanel();
    RunFor(0.3);
    bool sign_up = false;
    bool enter = false;
    for (const Ref<PanelInfo>& info : UIManager::PanelList()) {
      const Ref<MyPanel2> panel = Cast<MyPanel2>(info->panel);
      if (!panel || !panel->IsShow()) continue;
      sign_up |= static_cast<bool>(As<ChampionshipPreparePanel>(panel));
      enter |= static_cast<bool>(As<ChampionshipEnterPanel>(panel));
      if (As<ChampionshipPreparePanel>(panel) || As<ChampionshipEnterPanel>(panel)) panel->Hide();
    }
    EXPECT_EQ(sign_up, phase.shown == kSignUp);
    EXPECT_EQ(enter, phase.shown == kSeason);
    RunFor(0.3);
  }
}

PANEL_ROW(ChampionshipPreparePanel) {
  SampleSeason(false);
  return ChampionshipPreparePanel::ShowPanel();
}

/// The sample's six heroes, the first five placed.
Ref<ZhenRongDetail> SampleDefence() {
  SampleTowerHeroes();
  const auto lineup = New<ZhenRongDetail>();
  lineup->fight_capacity = 5400;
  lineup->heroList = Array<Ref<ZhenRongHeroInfo>>{};
  for (int index = 0; index < 5; ++index) {
    const auto& place = lineup->heroList->emplace_back(New<ZhenRongHeroInfo>());
    place->hero_index = index;
    place->ch_hero = PluginMM::hero->model->heroList[index];
  }
  return lineup;
}

/// Signed up before the start: the defence shows, and the sign-up is greyed.
PANEL_ROW(ChampionshipPreparePanel_SignedUp) {
  SampleSeason(true);
  PluginMM::championship->model->global_info->active->start_time = TimeUtils::GetServerTimeSec() + 5000;
  return ChampionshipPreparePanel::ShowPanel();
}

/// The defence's editor under the season's rules, grades A to SS, of flame, thorn and dusk; opened alone, so that
/// it shows the season's pictures from its own atlases and not from those of the sign-up beneath it in the game.
PANEL_ROW(ZhenrongPanel_ChampionshipDefence) {
  SampleSeason(false);
  SampleTeam();
  PluginMM::championship->OpenDefenceZhenrong(false);
  return PlayTest::WaitForPanel<ZhenrongPanel>();
}

// The editor's rule row showed the first colour's icon once for each colour that the season admits: each item's own
// sprite was set through the form that names a child, with no name, which sets nothing.
// The sign-up's rules fill the room between the money bar and the buttons, spread over what a tall screen adds: they
// kept their place under the money bar, so that on 9:19.5 some 60 % of the screen lay empty beneath them, and then
// stood in its middle, between empty bands of some 30 % each.
TEST_F(Panels, ChampionshipPreparePanel_TheRulesLeaveNoBandEmptyOnATallScreen) {
  SampleSeason(false);
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const Ref<ChampionshipPreparePanel> panel = ChampionshipPreparePanel::ShowPanel();
    WaitUntilShown(panel);
    const Rect rules = ScreenRect(*panel->FindChild("info"));
    const float above = ScreenRect(*panel->FindChild("money_bar")).yMin() - rules.yMax();
    const float below = rules.yMin() - ScreenRect(*panel->FindChild("btn_group")).yMax();
    const float screen = static_cast<float>(height);
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
    EXPECT_LT(std::max(above, below), 0.05F * screen);
    // The qualities' rule names the letter of the highest one, whose sign stands beside it, and not a number.
    EXPECT_THAT(mygui_ext::GetText(panel->FindChild("info/Text2")),
                testing::HasSubstr(ChampionshipControl::GetQualityName(5)));
    panel->Hide();
    RunFor(0.5);
  }
}

TEST_F(Panels, ZhenrongPanel_TheChampionshipsRuleRowShowsEachColourThatTheSeasonAdmits) {
  const Ref<IPanel> panel = OpenZhenrongPanel_ChampionshipDefence();
  WaitUntilShown(panel);
  const Weak<List> colours = Cast<MyPanel2>(panel)->FindChild<List>("champcolor_arrtri_info");
  ASSERT_EQ(colours->ItemCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(mygui_ext::GetSpriteName(colours->GetItem(i)->GetComponent<Image>()),
              Format("icon_element{0}", std::array{1, 3, 5}[i]))
        << i;
  }
}

PANEL_ROW(ChampionshipDefenceTipPanel) {
  SampleSeason(false);
  return ChampionshipDefenceTipPanel::ShowPanel(SampleDefence());
}

void SampleChampionshipFinish(bool won) {
  PluginMM::championship->model->finish_info = Make<M2C_CHAMPION_SHIP_BATTLE_FINISH>([&](auto& r) {
    r.is_win = won;
    r.win_score = won ? 20 : 0;
    r.hard_score = won ? 10 : 0;
    r.rank = 4;
    r.total = 24;
    r.rank_up = false;
    r.equips = Array<Ref<PackChEquip::gift_equip>>{};
    if (won) {
      r.equips->push_back(Make<PackChEquip::gift_equip>([](auto& g) {
        g.equip_id = 21010004;
        g.equip_num = 20;
      }));
    }
  });
}

/// Signed up, one win today of two attacks, two of three tickets and one of one defeat left.
PANEL_ROW(ChampionshipEnterPanel) {
  SampleSeason(true);
  PluginMM::championship->model->info_data->ch_info->today = Make<TodayInfo>([](auto& t) {
    t.attacking_times = 2;
    t.attacking_fail_times = 1;
    t.today_rewarded = Array<int32_t>{};
  });
  SampleCounters({{4, 1, 3}, {5, 0, 1}});
  return ChampionshipEnterPanel::ShowPanel();
}

// The day's chests are named by the wins that open them, and the first of them read "1 wins", as did its windows.
TEST_F(Panels, ChampionshipEnterPanel_TheChestOfOneWinAndItsWindowsReadInTheSingular) {
  const auto panel = Cast<ChampionshipEnterPanel>(OpenChampionshipEnterPanel());
  WaitUntilShown(panel);
  const Weak<List> chests = panel->FindChild<List>("reward_info/scroll_rect_reward/content");
  ASSERT_GT(chests->ItemCount(), 0);
  const std::regex plural_of_one(R"(\b1 [a-z]+s\b)");
  for (const std::string& text :
       {mygui_ext::GetText(mygui_ext::FindChild(chests->GetItem(0), "Text")),
        Lang::GetString("championship_reward_times", 1), Lang::GetString("championship_reward_title", 1),
        Lang::GetString("championship_reward_desc", 1)}) {
    EXPECT_TRUE(text.find('1') != std::string::npos) << text;
    EXPECT_FALSE(std::regex_search(text, plural_of_one)) << text;
  }
}

// A day's chest reply that came empty or undecodable marks no count and opens no rewards, but is heard all the same;
// the reply of a claim marks its count and shows its rewards.
TEST_F(Panels, ChampionshipEnterPanel_ADayChestReplyIsHeardEvenWhenItCameEmpty) {
  const auto panel = Cast<ChampionshipEnterPanel>(OpenChampionshipEnterPanel());
  WaitUntilShown(panel);
  ChampionshipModel& model = *PluginMM::championship->model;
  Array<Ref<M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS>> heard;
  model.RecvTimesReward.AddLisenter(
      Unowned([&](const Ref<M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS>& reply) { heard.push_back(reply); }));
  const auto rewards_shown = [] {
    const Ref<CommonRewardPanel> rewards = UIManager::FindPanel<CommonRewardPanel>();
    return rewards && rewards->IsShow();
  };
  {
    const ExpectedErrors errors;
    EXPECT_NO_THROW(OpcodeMap::DispatchProbuf(6765, Ref<IPBData>()));
    RunFor(0.5);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_FALSE(heard[0]);
    EXPECT_TRUE(model.info_data->ch_info->today->today_rewarded->empty());
    EXPECT_FALSE(rewards_shown());
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_TRUE(errors.Has("the day's win chest came without its reply"));
  }
  OpcodeMap::DispatchProbuf(6765, Make<M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS>([](auto& r) {
    r.win_times = 1;
    r.equips = Array{Make<PackChEquip::gift_equip>([](auto& e) {
      e.equip_id = 21011702;
      e.equip_num = 2;
    })};
  }));
  RunFor(0.5);
  EXPECT_EQ(heard.size(), 2);
  EXPECT_EQ(*model.info_data->ch_info->today->today_rewarded, Array<int32_t>{1});
  EXPECT_TRUE(rewards_shown());
}

// The season's window as its models give it: the day, the standing, a mark for each defeat used; the attack goes to the
// versus with a ticket and a defeat left, to the defeats' reset with a ticket alone, and nowhere without a ticket.
TEST_F(Panels, ChampionshipEnterPanel_DrawsTheStandingAndTheDefeatsAndTheAttackFollowsTheCounters) {
  const auto panel = Cast<ChampionshipEnterPanel>(OpenChampionshipEnterPanel());
  SampleCounters({{4, 1, 3}, {5, 2, 3}});
  PluginMM::conter->model->CountersChangeEvent.Invoke();
  WaitUntilShown(panel);
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("info/date_info/Text")),
            Lang::GetString("championship_enter_day", 2, 7));
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("jifen_info/info1/number")), "130");
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("jifen_info/jinbiao_info/Text")), "#6074th");
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("bg_bottom/btnlist/ticket/money")), "2/3");
  const Weak<List> defeats = panel->FindChild<List>("jifen_info/info2/reward_info");
  ASSERT_EQ(defeats->ItemCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mygui_ext::FindChild(defeats->GetItem(i), "pic")->IsActiveSelf(), i < 2) << i;

  // No ticket: a tip, whatever defeats are left.
  SampleCounters({{4, 3, 3}, {5, 0, 3}});
  ClientDriver::Tap(panel->FindChild("btn_tiaozhan"));
  RunFor(0.3);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("championship_enter_notimes"));
  EXPECT_FALSE(UIManager::FindPanel<ChampionshipVsPanel>());
  // A ticket and no defeat left: the reset of the defeats.
  SampleCounters({{4, 1, 3}, {5, 3, 3}});
  ClientDriver::Tap(panel->FindChild("btn_tiaozhan"));
  const Ref<ChampionshipFailTipPanel> fail = PlayTest::WaitForPanel<ChampionshipFailTipPanel>();
  EXPECT_FALSE(UIManager::FindPanel<ChampionshipVsPanel>());
  fail->Hide();
  RunFor(0.3);

  // Not yet among the ranked: no score and no rank.
  PluginMM::championship->model->info_data->ch_info->player_num = 0;
  PluginMM::championship->model->RecvChampionshipInfo.Invoke();
  RunFor(0.1);
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("jifen_info/info1/number")), "-");
  EXPECT_FALSE(panel->FindChild("jifen_info/jinbiao_info/Text")->IsActiveSelf());
}

/// The next opponent: a guild's member of rank 2 and grade 4, defending with five heroes.
void SampleEnemy() {
  PluginMM::championship->model->info_data->enemy = Make<PackChampionships::Enemy>([](auto& e) {
    e.ch_apper = Make<PackCharacter::CharacterAppearBase>([](auto& a) {
      a.nick = "Maren Holt";
      a.head_id = 2;
      a.gender = 2;
      a.gang_uk = "g1";
      a.gang_title = "Tidewardens";
      a.gang_badge_id = 3;
    });
    e.heros = Array<Ref<PackHero::HeroDetail>>{};
    for (int index = 0; index < 5; ++index) {
      e.heros->push_back(Make<PackHero::HeroDetail>([&](auto& d) {
        d.ch_hero_id = 900 + index;
        d.hero_id = 10101 + index;
        d.level = 20 + index;
        d.star_level = 3;
      }));
    }
    e.fight_capacity = 6400;
    e.rank = 2;
    e.evaluate = 4;
    e.unique_key = "maren";
  });
}

/// The season's attack line-up not set yet: five empty places; a ticket refilling.
PANEL_ROW(ChampionshipVsPanel) {
  SampleSeason(true);
  SampleEnemy();
  SampleCounters({{4, 1, 3}, {5, 0, 1}});
  PluginMM::conter->model->counters[4]->update_sec = TimeUtils::GetServerTimeSec() + 1800;
  return ChampionshipVsPanel::ShowPanel();
}

// A rival's tile of the player's own hero opens at the tile's level, and the roster's keeps its own: the tap wrote the
// tile's level into the roster's hero, which every window of the roster then showed.
TEST_F(Panels, ChampionshipVsPanel_ATileOfTheOwnHeroOpensAtItsLevelAndTheRosterKeepsItsOwn) {
  const Ref<HeroInfo> own = OwnHeroSample::KeepOne();
  ASSERT_TRUE(own);
  const int32_t level = own->hero_level();
  SampleSeason(true);
  SampleEnemy();
  const auto& enemy = PluginMM::championship->model->info_data->enemy;
  enemy->unique_key = "";
  (*enemy->heros)[0]->ch_hero_id = 1;
  (*enemy->heros)[0]->hero_id = own->heroid();
  (*enemy->heros)[0]->level = level + 9;
  SampleCounters({{4, 1, 3}, {5, 0, 1}});
  const auto panel = Cast<ChampionshipVsPanel>(ChampionshipVsPanel::ShowPanel());
  WaitUntilShown(panel);
  Tap(panel->FindChild<List>("state_vs/other/teamcontent/teamlist")->GetItem(0));
  const Ref<HeroInfoPanel> card = PlayTest::WaitForPanel<HeroInfoPanel>();
  ASSERT_EQ(card->Herolist.size(), 1U);
  EXPECT_EQ(card->Herolist[0]->ch_heroid(), 1);
  EXPECT_EQ(card->Herolist[0]->hero_level(), level + 9);
  EXPECT_EQ(PluginMM::hero->model->GetHeroinfo(1)->hero_level(), level);
}

// An attack line-up of no season yet stands as five empty places of no power against the rival's grade and place;
// the fight then opens its editor first, which stays under the battle that its button starts.
TEST_F(Panels, ChampionshipVsPanel_AnAttackOfAnotherSeasonStandsEmptyAndTheFightEditsItFirst) {
  SampleTeam();  // The account's line-ups, of which the season's attack is made.
  const auto panel = Cast<ChampionshipVsPanel>(OpenChampionshipVsPanel());
  WaitUntilShown(panel);
  const Weak<List> own = panel->FindChild<List>("state_vs/self/teamcontent/teamlist");
  ASSERT_EQ(own->ItemCount(), 5);
  for (int index = 0; index < 5; ++index) {
    EXPECT_FALSE(mygui_ext::FindData<ZhenRongHeroInfo>(own->GetItem(index))->ch_hero) << index;
  }
  const Weak<SceneObject> self = panel->FindChild("state_vs/self/topinfo");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(self, "topinfo/power/Text")), "0");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(self, "Text")),
            PluginMM::championship->GetEvaluateRichText(3) + "4th");
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("state_vs/other/Text")),
            PluginMM::championship->GetEvaluateRichText(4) + "2nd");
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("bg_bottom/btnlist/ticket/money")), "2/3");
  EXPECT_TRUE(panel->FindChild("bg_bottom/btnlist/ticket/times")->IsActiveSelf());

  Tap(panel->FindChild("btn_fight"));
  const Ref<ZhenrongPanel> editor = PluginMM::zhenrong->zhenrongpanel;
  ASSERT_TRUE(editor);
  WaitUntilShown(editor);
  EXPECT_EQ(editor->ZhenrongView->Wanfaid, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_ATTACK);
  EXPECT_TRUE(editor->ZhenrongView->NotHide);
  EXPECT_TRUE(editor->ZhenrongView->Btn1_callback);
}

PANEL_ROW(ChampionshipIntroPanel) { return ChampionshipIntroPanel::ShowPanel(); }

PANEL_ROW(ChampionshipTipsPanel) { return ChampionshipTipsPanel::ShowPanel(); }

PANEL_ROW(ChampionshipFinishPanel) {
  SampleChampionshipFinish(true);
  return ChampionshipFinishPanel::ShowPanel();
}

// The finish takes the back key for itself once, however often it shows.
TEST_F(Panels, ChampionshipFinishPanel_TakesTheBackKeyOnceForAllItsShowings) {
  SampleChampionshipFinish(true);
  const Ref<ChampionshipFinishPanel> finish = ChampionshipFinishPanel::ShowPanel();
  WaitUntilShown(finish);
  const int takers = BackKey::Count();
  for (int again = 0; again < 2; ++again) {
    finish->Hide();
    Step(2);
    finish->Show();
    WaitUntilShown(finish);
  }
  EXPECT_TRUE(BackKey::Takes(*finish));
  EXPECT_EQ(BackKey::Count(), takers);
}

/// Two of three defeats used, this one among them.
PANEL_ROW(ChampionshipFinishPanel_Lost) {
  SampleChampionshipFinish(false);
  PluginMM::conter->model->counters[5] = Make<PackCounters::counter>([](auto& c) {
    c.base_id = 5;
    c.count = 2;
    c.now_storeup_count = 3;
  });
  return ChampionshipFinishPanel::ShowPanel();
}

/// Two of three defeats used; no advert ready, so the tip shows in its place.
PANEL_ROW(ChampionshipFailTipPanel) {
  SampleCounters({{4, 1, 3}, {5, 3, 3}});
  return ChampionshipFailTipPanel::ShowPanel();
}

/// The player, whose key the log and the board name.
std::string OwnKey() {
  auto& role = PluginMM::character->model->Character;
  if (!role) role = New<entity::Character>();
  role->unique_key = "me";
  role->nick = "Me";
  return role->unique_key;
}

Ref<PackCharacter::CharacterAppearBase> SampleAppear(const char* nick, int32_t head) {
  return Make<PackCharacter::CharacterAppearBase>([&](auto& a) {
    a.nick = nick;
    a.head_id = head;
    a.gender = 1;
  });
}

/// The player's log: an attack won and one lost, a defence held before the last settlement, one held since, and one
/// lost.
void SampleHistory() {
  ChampionshipModel& model = *PluginMM::championship->model;
  const std::string own = OwnKey();
  const int32_t now = TimeUtils::GetServerTimeSec();
  const int32_t settled = now - 3600;
  ChampionChInfo& info = *model.info_data->ch_info;
  info.today = Make<TodayInfo>([](auto& t) {
    t.defence_evaluate = 3;
    t.defence_rate = 120;
  });
  info.all->attacked_times = 3;
  info.all->attacked_fail_times = 1;
  info.all->history_rates = Array<Ref<DayAttackedRate>>{Make<DayAttackedRate>([&](auto& d) {
    d.tm = settled;
    d.rate = 150;
    d.eva = 4;
  })};
  const auto entry = [&](bool attack, int32_t is_win, int32_t ago, int32_t score) {
    return Make<PKHistory>([&](auto& r) {
      r.attacker_uk = attack ? own : "maren";
      r.attacked_uk = attack ? "maren" : own;
      r.attacker_appear = SampleAppear(attack ? "Me" : "Maren Holt", 1);
      r.attacked_appear = SampleAppear(attack ? "Maren Holt" : "Me", 2);
      r.is_win = is_win;
      r.timestamp = now - ago;
      r.attacker_result = Make<ChampiopShipPkResult>([&](auto& s) { s.score = attack ? score : 0; });
      r.attacked_result = Make<ChampiopShipPkResult>([&](auto& s) { s.score = attack ? 0 : score; });
      r.replay_id = "7";
    });
  };
  model.history_info = Make<M2C_CHAMPION_SHIP_GET_HISTORY>([&](auto& r) {
    r.pk_logs = Array<Ref<PKHistory>>{entry(false, 2, 600, 37), entry(true, 1, 1200, 30), entry(true, 2, 2400, 0),
                                      entry(false, 2, 7200, 37), entry(false, 1, 9000, 0)};
  });
}

PANEL_ROW(ChampionshipRecordPanel) {
  SampleSeason(true);
  SampleHistory();
  return ChampionshipRecordPanel::ShowPanel();
}

/// The defences' tab: today's grade and line-up above the defences fought, down to the window's foot.
PANEL_ROW(ChampionshipRecordPanel_Defences) {
  SampleSeason(true);
  SampleHistory();
  const Ref<ChampionshipRecordPanel> panel = ChampionshipRecordPanel::ShowPanel();
  Panels::WaitUntilShown(panel);
  panel->FindChild<ToggleGroup>("tap_group")->SelectItemByIndex(1);
  return panel;
}

// A log that comes redraws the tab that is open once, and the other not at all: the window goes back to its first tab
// at each, which draws that tab once if it was not open.
TEST_F(Panels, ChampionshipRecordPanel_RedrawsTheOpenTabOnceForEachLogThatComes) {
  SampleSeason(true);
  SampleHistory();
  const Ref<ChampionshipRecordPanel> panel = ChampionshipRecordPanel::ShowPanel();
  WaitUntilShown(panel);
  const auto redraws = [&] { return std::pair{panel->Attacks()->Redraws(), panel->Defences()->Redraws()}; };
  const auto log_comes = [] {
    const auto reply = Make<M2C_CHAMPION_SHIP_GET_HISTORY>([](auto& r) { r.pk_logs = Array<Ref<PKHistory>>{}; });
    OpcodeMap::DispatchProbuf(ToInt(reply->kOpcode), reply);
    sandbox::FrameDriver::Step(3);
  };
  for (const bool on_defences : {false, true}) {
    if (on_defences) {
      panel->FindChild<ToggleGroup>("tap_group")->SelectItemByIndex(1);
      sandbox::FrameDriver::Step(3);
      ASSERT_TRUE(panel->FindChild("viewstack/guard")->IsActiveInHierarchy());
    }
    const auto [attacks, defences] = redraws();
    log_comes();
    EXPECT_TRUE(panel->FindChild("viewstack/attack")->IsActiveInHierarchy());
    EXPECT_EQ(panel->Attacks()->Redraws() - attacks, 1) << "the defences open: " << on_defences;
    EXPECT_EQ(panel->Defences()->Redraws() - defences, on_defences ? 1 : 0) << "the defences open: " << on_defences;
  }
}

/// The texts of a log's row: its result, its score and its bonus with the bonus's line, "" for a node hidden.
struct RowTexts {
  std::string result, number, bonus, bonus_info;
  bool provisional = false;  ///< The bonus in the grey of a day not settled yet.
  bool replay = false;
  bool operator==(const RowTexts&) const = default;
};
std::ostream& operator<<(std::ostream& out, const RowTexts& row) {
  return out << row.result << " | " << row.number << " | " << row.bonus << " | " << row.bonus_info << " | "
             << row.provisional << " | " << row.replay;
}

Array<RowTexts> RowsOf(const Weak<List>& list) {
  const auto shown = [](const Weak<SceneObject>& node) { return node && node->IsActiveSelf(); };
  const auto text_of = [&](const Weak<SceneObject>& row, std::string_view child) {
    const Weak<SceneObject> node = mygui_ext::FindChild(row, child, false, false);
    return shown(node) ? mygui_ext::GetText(node) : std::string();
  };
  Array<RowTexts> rows;
  // The log's lists build the rows in view, every one of these few.
  for (const Value& entry : list->GetInnerDataList()) {
    const Weak<SceneObject> row = list->FindItemByData(entry);
    // The attacks' rows have neither a bonus nor a replay.
    const Weak<SceneObject> score = mygui_ext::FindChild(row, "score_info", false, false);
    RowTexts texts{.result = text_of(row, "result/text_result"), .number = text_of(row, "number")};
    if (shown(score)) {
      texts.bonus = text_of(score, "number");
      texts.bonus_info = text_of(score, "info");
      texts.provisional = mygui_ext::FindChild<Text>(score, "number")->StyleId() == ToInt(TextStyleId::gray2);
    }
    texts.replay = shown(mygui_ext::FindChild(row, "btn_replay", false, false));
    rows.push_back(texts);
  }
  return rows;
}

// The log's rows as the player's fights give them: an attack won with its score, one lost without; a defence held
// since the last settlement with today's provisional bonus, one held before it with that settled day's rate and
// grade, 37 at 150 % giving 55; a defence lost without a score. The summary lists only the defences up to the last
// settlement, without their replays.
TEST_F(Panels, ChampionshipRecordPanel_EachFightShowsItsResultAndTheBonusOfItsDay) {
  SampleSeason(true);
  SampleHistory();
  const Ref<ChampionshipRecordPanel> panel = ChampionshipRecordPanel::ShowPanel();
  WaitUntilShown(panel);
  const std::string won = Lang::GetString("championship_vs_win");
  const std::string lost = Lang::GetString("championship_vs_lose");
  EXPECT_EQ(RowsOf(panel->FindChild<List>("viewstack/attack/scroll_attack_item/content")),
            (Array<RowTexts>{{.result = won, .number = "+30"}, {.result = lost}}));

  panel->FindChild<ToggleGroup>("tap_group")->SelectItemByIndex(1);
  RunFor(0.3);
  const Weak<SceneObject> guard = panel->FindChild("viewstack/guard");
  const auto info = [](const char* grade, int rate) {
    return Lang::GetString("championship_record_add_info", grade, rate);
  };
  const Weak<List> defences = mygui_ext::FindChild<List>(guard, "scroll_guard_item/content");
  EXPECT_EQ(RowsOf(defences),
            (Array<RowTexts>{
                {.result = won, .bonus = "+44?", .bonus_info = info("A", 120), .provisional = true, .replay = true},
                {.result = won, .bonus = "+55", .bonus_info = info("S", 150), .replay = true},
                {.result = lost, .replay = true}}));
  // Beside the line-up's power, and not in the hidden note of no defences.
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(guard, "record_info/Text")),
            Lang::GetString("championship_record_winlose", 2, 1));
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(guard, "appraise_info/icon/Text")), "A");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(guard, "appraise_info/Text2")),
            Lang::GetString("championship_record_add_perc", "120"));
  // A defence's replay asks first.
  ClientDriver::Tap(mygui_ext::FindChild(defences->FindItemByData(defences->GetInnerDataList()[1]), "btn_replay"));
  const Ref<CommonMessagePanel> ask = PlayTest::WaitForPanel<CommonMessagePanel>();
  WaitUntil("the replay's question", [&] { return ask->Visible(); });
  ask->Hide();
  panel->Hide();
  RunFor(0.5);

  PluginMM::championship->model->info_data->ch_info->yestoday =
      Make<YestodayInfo>([](auto& y) { y.defence_score = 0; });
  const Ref<ChampionshipDaySummaryPanel> summary = ChampionshipDaySummaryPanel::ShowPanel();
  WaitUntilShown(summary);
  EXPECT_EQ(RowsOf(summary->FindChild<List>("scroll_guard_info/content")),
            (Array<RowTexts>{{.result = won, .bonus = "+55", .bonus_info = info("S", 150)}, {.result = lost}}));
  EXPECT_EQ(mygui_ext::GetText(summary->FindChild("title")), Lang::GetString("championship_yestoday_title", 1));
  EXPECT_FALSE(summary->FindChild("appraise_info/icon")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(summary->FindChild("appraise_info/Text2")), Lang::GetString("championship_record_zero"));
}

PANEL_ROW(ChampionshipDaySummaryPanel) {
  SampleSeason(true);
  SampleHistory();
  PluginMM::championship->model->info_data->ch_info->yestoday = Make<YestodayInfo>([](auto& y) {
    y.attacked_times = 2;
    y.attacked_fail_times = 1;
    y.defence_evaluate = 4;
    y.defence_rate = 150;
  });
  return ChampionshipDaySummaryPanel::ShowPanel();
}

/// The board of three, the player second.
void SampleBoard() {
  const std::string own = OwnKey();
  PluginMM::championship->model->toplist_info = Make<M2C_CHAMPION_SHIP_GET_TOPLIST>([&](auto& b) {
    b.toplists = Array<Ref<toplist>>{};
    int32_t rank = 0;
    for (const auto& [nick, key, score] : {std::tuple{"Maren Holt", std::string("maren"), 260},
                                           {"Me", own, 130},
                                           {"Orrin Vale", std::string("orrin"), 90}}) {
      b.toplists->push_back(Make<toplist>([&](auto& r) {
        r.ch_apper = SampleAppear(nick, ++rank);
        r.rank = rank;
        r.score = score;
        r.fight_capacity = 5000;
        r.unique_key = key;
        r.heros = Array<Ref<PackHero::HeroDetail>>{};
        for (int index = 0; index < 5; ++index) {
          r.heros->push_back(Make<PackHero::HeroDetail>([&](auto& d) {
            d.ch_hero_id = 0;
            d.hero_id = 10101 + index;
            d.level = 20;
          }));
        }
      }));
    }
  });
}

PANEL_ROW(ChampionshipToplistPanel) {
  SampleSeason(true);
  SampleBoard();
  return ChampionshipToplistPanel::ShowPanel("toplist");
}

/// Not signed up: "-" and no marker of the player's grade.
PANEL_ROW(ChampionshipToplistPanel_Reward) {
  SampleSeason(false);
  return ChampionshipToplistPanel::ShowPanel("reward");
}

// A player not signed up who asks for the rewards sees them: the tab was chosen only once a score had been shown, so
// the window opened on no tab at all, over the board's empty note.
TEST_F(Panels, ChampionshipToplistPanel_OpensTheTabAskedForWithoutAScore) {
  SampleSeason(false);
  const Ref<ChampionshipToplistPanel> panel = ChampionshipToplistPanel::ShowPanel("reward");
  WaitUntilShown(panel);
  EXPECT_TRUE(panel->FindChild("viewstack/reward")->IsActiveSelf());
  EXPECT_FALSE(panel->FindChild("viewstack/toplist")->IsActiveSelf());
  // The tiers by rank carry no grade, and their rows once had no background at all.
  const Weak<SceneObject> first =
      panel->FindChild("viewstack/reward/scroll_reward_item/reward_info/reward_info_item 0");
  EXPECT_FALSE(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(first, "bg")).empty());
  EXPECT_FALSE(mygui_ext::FindChild(first, "Text/icon_pz")->IsActiveSelf());
}

// The season's tiers in their table's order: by rank one place or a span of places, by share the per cent; the
// grade's background, and the marker on the tier of the player's grade alone.
TEST_F(Panels, ChampionshipToplistPanel_TheTiersTitlesAndTheGradesMarker) {
  SampleSeason(true);  // Of grade A.
  const Ref<ChampionshipToplistPanel> panel = ChampionshipToplistPanel::ShowPanel("reward");
  WaitUntilShown(panel);
  const Weak<List> tiers = panel->FindChild<List>("viewstack/reward/scroll_reward_item/reward_info");
  ASSERT_EQ(tiers->ItemCount(), 8);
  const struct {
    std::string title1, title2, bg;
    bool marked;
  } cases[] = {
      {"1st", "", "", false},
      {"2nd~3rd", "", "", false},
      {"4th~10th", "", "", false},
      {"", Lang::GetString("championship_toplist_rate", 10), "jifen_info1", false},
      {"", Lang::GetString("championship_toplist_rate", 20), "jifen_info2", false},
      {"", Lang::GetString("championship_toplist_rate", 40), "jifen_info3", true},
      {"", Lang::GetString("championship_toplist_rate", 60), "jifen_info4", false},
      {"", Lang::GetString("championship_toplist_rate", 100), "jifen_info5", false},
  };
  for (int index = 0; index < tiers->ItemCount(); ++index) {
    const auto& c = cases[index];
    const Weak<SceneObject> tier = tiers->GetItem(index);
    EXPECT_EQ(mygui_ext::FindChild(tier, "title1")->IsActiveSelf(), !c.title1.empty()) << index;
    EXPECT_EQ(mygui_ext::FindChild(tier, "title2")->IsActiveSelf(), !c.title2.empty()) << index;
    if (!c.title1.empty()) EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(tier, "title1")), c.title1) << index;
    if (!c.title2.empty()) EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(tier, "title2")), c.title2) << index;
    if (!c.bg.empty()) {
      EXPECT_THAT(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(tier, "bg")), testing::EndsWith(c.bg)) << index;
    }
    EXPECT_EQ(mygui_ext::FindChild(tier, "location")->IsActiveSelf(), c.marked) << index;
  }
}

Ref<PackReward::Reward> SampleSeasonReward(int32_t rank, int32_t total) {
  return Make<PackReward::Reward>([&](auto& r) {
    r.sort_id = 3;
    r.id = 41;
    r.title_id = 7105;
    r.intro_id = 0;
    r.module_id = 20;
    r.status = 0;
    r.timestamp = 0;
    r.expire = 0;
    r.incomes = Make<PackReward::RewardContent>([&](auto& c) {
      c.var1 = "420";
      c.var2 = std::to_string(rank);
      c.var3 = std::to_string(total);
      c.var4 = "3";
      c.var5 = "3";
      c.equips = Array<Ref<PackReward::RewardEquipItem>>{Make<PackReward::RewardEquipItem>([](auto& e) {
        e.equip_id = 21010004;
        e.num = 200;
      })};
    });
  });
}

PANEL_ROW(ChampionshipEndRewardPanel) {
  SampleSeason(true);
  return ChampionshipEndRewardPanel::ShowPanel(SampleSeasonReward(4, 9));
}

// Whether the player stands first or last, the marker's grade and share, once it has climbed, keep clear of the bar's
// labels at either end.
TEST_F(Panels, ChampionshipEndRewardPanel_TheMarkerKeepsClearOfTheBarsLabels) {
  SampleSeason(true);
  for (const int rank : {1, 9}) {
    const auto panel = ChampionshipEndRewardPanel::ShowPanel(SampleSeasonReward(rank, 9));
    WaitForTheEntrance(panel);
    RunFor(3);
    const Rect marker = ScreenRect(*panel->FindChild("img_toplist_info/progress_bar/item/content"));
    for (const std::string_view label : {"img_toplist_info/top", "img_toplist_info/bottom"}) {
      EXPECT_FALSE(marker.Overlaps(ScreenRect(*panel->FindChild(label)))) << "rank " << rank << ", " << label;
    }
    panel->Hide();
    RunFor(0.5);
  }
}

// The standing beside the score, and the time to the season's end in its own label: the standing was written into
// the countdown's label, which took it back at its next second, and beside the score stood nothing; for a player not
// signed up the countdown's label was emptied.
TEST_F(Panels, ChampionshipToplistPanel_TheStandingStandsBesideTheScoreAndTheCountdownKeepsItsLabel) {
  for (const bool signed_up : {true, false}) {
    SCOPED_TRACE(signed_up ? "signed up" : "not signed up");
    SampleSeason(signed_up);
    SampleBoard();
    // In the middle of an hour, so that the countdown's text holds while the test reads it.
    const int32_t end_time = TimeUtils::GetServerTimeSec() + 3 * 86400 + 2 * 3600 + 1800;
    PluginMM::championship->model->global_info->active->end_time = end_time;
    const Ref<ChampionshipToplistPanel> panel = ChampionshipToplistPanel::ShowPanel("toplist");
    WaitUntilShown(panel);
    const std::string standing = signed_up ? PluginMM::championship->GetEvaluateRichText(3) + "4th" : "";
    for (const double wait : {0.1, 1.5}) {
      RunFor(wait);
      const std::string countdown =
          Lang::GetString("championship_toplist_time", LangUtils::GetTimeStr(end_time - TimeUtils::GetServerTimeSec()));
      EXPECT_EQ(mygui_ext::GetText(panel->FindChild("times/Text")), countdown) << "after " << wait << " s";
      EXPECT_EQ(mygui_ext::GetText(panel->FindChild("standing/Text")), standing) << "after " << wait << " s";
    }
    EXPECT_EQ(mygui_ext::GetText(panel->FindChild("score/score")), signed_up ? "130" : "-");
    panel->Hide();
    RunFor(0.5);
  }
}

// A player whose defence no one has fought yet reads the note of no fights, and the counts of nought beside the
// line-up's power: the counts were written over the note.
TEST_F(Panels, ChampionshipRecordPanel_WithoutDefencesTheNoteOfNoFightsShows) {
  SampleSeason(true);
  SampleHistory();
  PluginMM::championship->model->history_info->pk_logs->RemoveIf(
      [](const Ref<PKHistory>& entry) { return entry->attacked_uk == OwnKey(); });
  const Ref<ChampionshipRecordPanel> panel = ChampionshipRecordPanel::ShowPanel();
  WaitUntilShown(panel);
  panel->FindChild<ToggleGroup>("tap_group")->SelectItemByIndex(1);
  RunFor(0.3);
  const Weak<SceneObject> guard = panel->FindChild("viewstack/guard");
  EXPECT_TRUE(mygui_ext::FindChild(guard, "no_info")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(guard, "scroll_guard_item")->IsActiveSelf());
  // The note as laid out, which the attacks' tab shows too.
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(guard, "no_info/Text")),
            mygui_ext::GetText(panel->FindChild("viewstack/attack/no_info")));
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(guard, "record_info/Text")),
            Lang::GetString("championship_record_winlose", 0, 0));
}

/// The season's window of a player with a record of yesterday, so that yesterday's summary may open.
Ref<ChampionshipEnterPanel> ShowEnterWithYesterday() {
  SampleSeason(true);
  OwnKey();
  ChampionChInfo& info = *PluginMM::championship->model->info_data->ch_info;
  info.today = Make<TodayInfo>([](auto& t) {
    t.attacking_times = 2;
    t.attacking_fail_times = 1;
    t.today_rewarded = Array<int32_t>{};
  });
  info.yestoday = Make<YestodayInfo>([](auto& y) { y.defence_score = 0; });
  SampleCounters({{4, 1, 3}, {5, 0, 1}});
  return ChampionshipEnterPanel::ShowPanel();
}

bool DaySummaryShown() {
  const Ref<ChampionshipDaySummaryPanel> summary = UIManager::FindPanel<ChampionshipDaySummaryPanel>();
  return summary && summary->IsShow();
}

// Yesterday's summary is looked at once a showing: it opened over the open window at its next redraw once the day
// had turned, and never for a season whose rules stopped the window's drawing.
TEST_F(Panels, ChampionshipEnterPanel_YesterdaysSummaryIsLookedAtOnceAShowing) {
  const std::string key = "championship_summary_open_time" + OwnKey();
  MyPlayerPrefs::Remove(key);
  const Ref<ChampionshipEnterPanel> panel = ShowEnterWithYesterday();
  WaitUntilShown(panel);
  RunFor(0.5);
  ASSERT_TRUE(DaySummaryShown()) << "the day's first showing";
  UIManager::FindPanel<ChampionshipDaySummaryPanel>()->Hide();
  RunFor(0.5);
  // As if the calendar day had turned while the window stayed open.
  MyPlayerPrefs::SetInt(key, TimeUtils::GetServerTimeSec() - 86400);
  PluginMM::conter->model->CountersChangeEvent.Invoke();
  RunFor(0.5);
  EXPECT_FALSE(DaySummaryShown()) << "a redraw of the open window";
  panel->Hide();
  if (DaySummaryShown()) UIManager::FindPanel<ChampionshipDaySummaryPanel>()->Hide();
  MyPlayerPrefs::SetInt(key, TimeUtils::GetServerTimeSec() - 86400);
  RunFor(0.5);

  const ExpectedErrors errors;
  const Ref<ChampionshipEnterPanel> again = ShowEnterWithYesterday();
  PluginMM::championship->model->global_info->active->rules = Array<int32_t>{1, 2};
  WaitUntilShown(again);
  RunFor(0.5);
  EXPECT_TRUE(errors.Has("rule not 3"));
  EXPECT_TRUE(DaySummaryShown()) << "the next showing, of rules that stop the drawing";
}

// The chests as drawn with two wins today of chests of one, three and five: all closed, the one reached marked and
// glowing with the claim's effect, which draws; while the defence's box is open it shows open, without the glow.
TEST_F(Panels, ChampionshipEnterPanel_TheChestToClaimGlowsUnlessTheDefenceIsOpen) {
  MyPlayerPrefs::SetInt("championship_summary_open_time" + OwnKey(), TimeUtils::GetServerTimeSec());
  const Ref<ChampionshipEnterPanel> panel = ShowEnterWithYesterday();
  WaitUntilShown(panel);
  const Weak<List> chests = panel->FindChild<List>("reward_info/scroll_rect_reward/content");
  ASSERT_EQ(chests->ItemCount(), 3);
  /// Whether the chest holds the claim's effect, and the particles it draws.
  const auto glow = [&](int i) {
    bool found = false;
    int lit = 0;
    for (const Weak<ParticalInstance> effect : chests->GetItem(i)->GetComponentsInChildren<ParticalInstance>()) {
      if (effect->res_id != ParticalDef::ID_LANTU_REWARD) continue;
      found = true;
      for (const Weak<ParticleEmitter>& emitter : effect->sceneObject()->GetComponentsInChildren<ParticleEmitter>())
        lit += emitter->ParticleCount();
    }
    return std::pair{found, lit};
  };
  RunFor(1);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Weak<SceneObject> chest = chests->GetItem(i);
    EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(chest, "icon")), "icon_chest1");
    EXPECT_EQ(mygui_ext::FindChild(chest, "kedu/on")->IsActiveSelf(), i == 0);
    const auto [found, lit] = glow(i);
    EXPECT_EQ(found, i == 0);
    if (found) EXPECT_GT(lit, 0) << "the glow draws nothing";
  }
  ClientDriver::Tap(panel->FindChild("btn_protect_zr"));
  RunFor(0.5);
  EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(chests->GetItem(0), "icon")), "icon_chest2");
  EXPECT_FALSE(glow(0).first);
}

// Confirming the defence with a line-up that is not whole sends nothing, tells why, and closes the tip.
TEST_F(Panels, ChampionshipDefenceTipPanel_ALineupNotWholeIsNotSent) {
  sandbox.game.RecordRequests();
  SampleSeason(false);
  const Ref<ZhenRongDetail> lineup = SampleDefence();
  lineup->heroList[4]->ch_hero = nullptr;
  const Ref<ChampionshipDefenceTipPanel> tip = ChampionshipDefenceTipPanel::ShowPanel(lineup);
  WaitUntilShown(tip);
  ClientDriver::Tap(tip->FindChild("btn2"));
  RunFor(1);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("zhenrong_tip14"));
  EXPECT_TRUE(sandbox.game.Requests<PackZhenRong::C2M_ZHENRONG_CHANGE>().empty());
  EXPECT_FALSE(tip->IsShow());
}

// The board's hero tap opens the hero's card at the board's level, and one that the tables lack opens nothing with a
// line in the log: it was left out without one.
TEST_F(Panels, ChampionshipToplistPanel_AHerosTapOpensItsCardAtTheBoardsLevel) {
  struct Case {
    int32_t hero_id;
    int32_t shown_level;  ///< 0: no card.
  };
  for (const Case c : {Case{10101, 23}, Case{99999, 0}}) {
    const ExpectedErrors errors;
    ChampionshipToplistPlayerLogic::ShowBoardHero(New<HeroIdLevel>(c.hero_id, 23, "uk-other"));
    RunFor(0.5);
    const Ref<HeroInfoPanel> card = UIManager::FindPanel<HeroInfoPanel>();
    if (c.shown_level == 0) {
      EXPECT_FALSE(card && card->IsShow());
      EXPECT_TRUE(errors.Has("key:99999"));
      continue;
    }
    ASSERT_TRUE(card && card->IsShow());
    ASSERT_EQ(card->Herolist.size(), 1U);
    EXPECT_EQ(card->Herolist[0]->heroid(), c.hero_id);
    EXPECT_EQ(card->Herolist[0]->hero_level(), c.shown_level);
    EXPECT_EQ(errors.Count(), 0);
    card->Hide();
    RunFor(0.5);
  }
}

}  // namespace
}  // namespace dravik
