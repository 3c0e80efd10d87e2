// The duel's entry and the sweep of a passed stage, against the sandbox's account.

#include "battle/dialogs/fight_pvp_enter_panel.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/entity/character.h"
#include "data/entity/hero.h"
#include "data/entity/tollgate.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/campaign/panels/tollgate_pvp_enter_panel.h"
#include "features/campaign/tollgate_auto_fight_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_utils.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_messages.h"
#include "features/shop/month/month_tip_panels.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "tests/play/play.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using PackTollgate::C2M_TOLLGATE_ENTRY_NEW;
using PackTollgate::C2M_TOLLGATE_QUICK_FIN;
using PackZhenRong::C2M_ZHENRONG_CHANGE;
using PackZhenRong::C2M_ZHENRONG_SET_ATTACK;

constexpr int32_t kTicket = 21011704;
constexpr int32_t kSweepMode = 3;

class CampaignSweepTest : public PlayTest {
 public:
  CampaignSweepTest() { sandbox.game.RecordRequests(); }

  void EnterWithTeams() {
    EnterGame();
    WaitUntil("the line-ups and the bag",
              [] { return !PluginMM::zhenrong->model->zhenrongData->isEmpty() && PluginMM::package->model->HasBag(); });
  }

  static Ref<TollgateAutoFightPanel> OpenSweep() {
    const auto panel = TollgateAutoFightPanel::ShowPanel(111010);
    WaitUntil("the sweep panel", [&] { return panel->Visible() && panel->_cur_zhenrong; });
    return panel;
  }

  static Array<int32_t> HeroesOf(const Ref<ZhenRongDetail>& team) {
    Array<int32_t> ids;
    for (const auto& position : team->heroList) ids.push_back(position->ch_hero ? position->ch_hero->ch_heroid() : 0);
    return ids;
  }

  /// Takes the first hero out and puts hero 6 in its place, in the picker.
  static void SwapFirstHero(const Ref<TollgateAutoFightPanel>& panel) {
    Tap("btn_edit");
    WaitUntil("the picker", [&] { return panel->state == 2; });
    const Ref<HeroInfo> first = panel->_cur_zhenrong->heroList[0]->ch_hero;
    ASSERT_TRUE(panel->m_selectHeroLogic->OnSelectHero(first));
    ASSERT_TRUE(panel->m_selectHeroLogic->OnSelectHero(PluginMM::hero->model->GetHeroinfo(6)));
    Tap("btn_surechange");
    WaitUntil("the settings again", [&] { return panel->state == 1; });
  }

  const Ref<ZhenRongDetail> Team1() const { return PluginMM::zhenrong->model->zhenrongData->GetZhenrong(1); }
};

TEST_F(CampaignSweepTest, AnEditedTeamClosedUnsweptStaysTheServersAndASweepSendsItFirst) {
  EnterWithTeams();
  const Array<int32_t> saved = HeroesOf(Team1());

  // Closing without a sweep drops the edit: the model's team is still the server's, and nothing was sent.
  auto panel = OpenSweep();
  SwapFirstHero(panel);
  EXPECT_TRUE(panel->is_changed);
  EXPECT_EQ(HeroesOf(panel->_cur_zhenrong)[0], 6);
  EXPECT_EQ(HeroesOf(Team1()), saved);
  Tap("btn_exit");
  WaitUntil("the sweep panel closed", [&] { return !panel->IsShow(); });
  EXPECT_EQ(HeroesOf(Team1()), saved);
  EXPECT_TRUE(sandbox.game.Requests<C2M_ZHENRONG_CHANGE>().empty());

  // The count runs from 1 to the 3 tickets held, its cost with it, and no further.
  panel = OpenSweep();
  EXPECT_EQ(HeroesOf(panel->_cur_zhenrong), saved);
  EXPECT_EQ(TextOf("num_input/text"), "1");
  for (const char* count : {"2", "3"}) {
    Tap("input_bar/btn_add");
    RunFor(0.5);
    WaitUntil(count, [&] { return TextOf("num_input/text") == count; });
  }
  // At the tickets held, a player without the plus month card is offered it in place of the tip.
  RunFor(0.5);
  Tap("input_bar/btn_add");
  WaitUntil("the plus card's offer", [] {
    const auto offer = UIManager::FindPanel<MonthTip2Panel>();
    return offer && offer->IsShow();
  });
  UIManager::FindPanel<MonthTip2Panel>()->Hide();
  EXPECT_EQ(TextOf("num_input/text"), "3");
  EXPECT_EQ(panel->num_set, 3);

  // A sweep with an edited team: the team, then the sweep's line-up, then the sweep, in that order.
  SwapFirstHero(panel);
  EXPECT_EQ(panel->num_set, 3);
  size_t changes_before_attack = 0;
  size_t sweeps_before_attack = 1;
  sandbox.game.On<C2M_ZHENRONG_SET_ATTACK>([&](sandbox::Session& session, Ref<C2M_ZHENRONG_SET_ATTACK> request) {
    changes_before_attack = sandbox.game.Requests<C2M_ZHENRONG_CHANGE>().size();
    sweeps_before_attack = sandbox.game.Requests<C2M_TOLLGATE_QUICK_FIN>().size();
    session.Send(sandbox::Echo<PackZhenRong::M2C_ZHENRONG_SET_ATTACK>(request));
  });
  const int32_t energy = PluginMM::character->model->Character->vit;
  Tap("state1/btn_go");
  WaitUntil("the results", [&] { return panel->state == 3; });
  EXPECT_EQ(changes_before_attack, 1);
  EXPECT_EQ(sweeps_before_attack, 0);
  const auto attacks = sandbox.game.Requests<C2M_ZHENRONG_SET_ATTACK>();
  ASSERT_EQ(attacks.size(), 1);
  EXPECT_EQ(attacks[0]->id, 1);
  EXPECT_EQ(attacks[0]->wanfa_id, kSweepMode);
  const auto sweeps = sandbox.game.Requests<C2M_TOLLGATE_QUICK_FIN>();
  ASSERT_EQ(sweeps.size(), 1);
  EXPECT_EQ(sweeps[0]->tollgate_id, 111010);
  EXPECT_EQ(sweeps[0]->times, 3);
  EXPECT_EQ(sandbox.game.Requests<C2M_ZHENRONG_CHANGE>()[0]->data->hero_info[0]->ch_hero_id, 6);

  // One numbered row a sweep, and the tickets and the energy of three fights are spent.
  const auto& rewards = PluginMM::tollgate->model->tollgate_autofight_result->rewards;
  ASSERT_EQ(rewards.size(), 3);
  EXPECT_EQ(rewards[2]->order_by, 3);
  const Weak<List> rows = panel->FindChild<List>("state3/scroll_rect_items/content");
  ASSERT_EQ(rows->ItemCount(), 3);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(rows->GetItem(2), "number/Text")), "3");
  WaitUntil("the tickets spent", [] { return PluginMM::package->model->GetItemNum(kTicket) == 0; });
  EXPECT_EQ(PluginMM::character->model->Character->vit, energy - 3 * DB::TollgateBaseMap[111010]->vit);
  WaitUntil("the team saved", [&] { return HeroesOf(Team1())[0] == 6; });
}

TEST_F(CampaignSweepTest, AnIncompleteTeamOrTooLittleEnergyIsRefusedBeforeAnythingIsSent) {
  EnterWithTeams();
  const auto panel = OpenSweep();
  Tap("btn_edit");
  WaitUntil("the picker", [&] { return panel->state == 2; });
  ASSERT_TRUE(panel->m_selectHeroLogic->OnSelectHero(panel->_cur_zhenrong->heroList[0]->ch_hero));
  Tap("btn_surechange");
  WaitUntil("the settings again", [&] { return panel->state == 1; });
  Tap("state1/btn_go");
  WaitUntil("the team tip",
            [] { return Contains(UIManager::DumpTree(), Lang::GetString("tollgate_sweep_hero_invalid")); });
  EXPECT_TRUE(sandbox.game.Requests<C2M_ZHENRONG_CHANGE>().empty());
  EXPECT_TRUE(sandbox.game.Requests<C2M_TOLLGATE_QUICK_FIN>().empty());

  // Energy for 50 / 6 = 8 sweeps: with more tickets than that, the ninth is refused.
  panel->_cur_zhenrong = PluginMM::zhenrong->model->GetZherongCopy(Team1());
  PluginMM::package->model->GetItemByEquipid(kTicket)->stack_num = 9;
  panel->num_set = 9;
  Tap("state1/btn_go");
  RunFor(0.5);
  EXPECT_TRUE(sandbox.game.Requests<C2M_TOLLGATE_QUICK_FIN>().empty());
  EXPECT_TRUE(sandbox.game.Requests<C2M_ZHENRONG_SET_ATTACK>().empty());
}

// Without a ticket the count reads 0, and both the plus and the start button offer the plus month card to a player
// without it, or tell one who has it. Nothing is sent.
TEST_F(CampaignSweepTest, WithoutATicketBothButtonsOfferTheCardOrSaySo) {
  EnterWithTeams();
  PluginMM::package->model->GetItemByEquipid(kTicket)->stack_num = 0;
  const auto panel = OpenSweep();
  EXPECT_EQ(TextOf("num_input/text"), "0");
  for (const char* button : {"input_bar/btn_add", "state1/btn_go"}) {
    SCOPED_TRACE(button);
    Tap(button);
    const Ref<MonthTip2Panel> offer = WaitForPanel<MonthTip2Panel>();
    offer->Hide();
    WaitUntil("the offer closed", [] { return !UIManager::FindPanel<MonthTip2Panel>(); });
  }
  // A player who holds the card is told instead; a button takes a second tap only after a moment.
  auto& plus = PluginMM::charge->model->month_plusinfo;
  const auto kept = plus;
  plus = Make<PackMonthCard::month_card_info>([](auto& card) { card.haveCard = true; });
  RunFor(2);
  Tap("state1/btn_go");
  WaitUntil("the tip", [] { return Contains(UIManager::DumpTree(), Lang::GetString("tollgate_sweep_ticket_short")); });
  EXPECT_FALSE(UIManager::FindPanel<MonthTip2Panel>());
  plus = kept;
  EXPECT_EQ(TextOf("num_input/text"), "0");
  EXPECT_TRUE(sandbox.game.Requests<C2M_TOLLGATE_QUICK_FIN>().empty());
  EXPECT_TRUE(sandbox.game.Requests<C2M_ZHENRONG_SET_ATTACK>().empty());
}

// Each sweep gives every item of the stage at its count, as a won battle of the stage does: two of the event stage's
// potions a sweep.
TEST_F(CampaignSweepTest, EachSweepGivesTheStagesItemsAtTheirCounts) {
  EnterWithTeams();
  constexpr int32_t kEventStage = 201010;
  constexpr int32_t kPotion = 21010115;
  const int64_t held = PluginMM::package->model->GetItemNum(kPotion);
  PluginMM::tollgate->model->SendC2M_TOLLGATE_QUICK_FIN(kEventStage, 2);
  WaitUntil("the sweep's result", [] { return PluginMM::tollgate->model->tollgate_autofight_result != nullptr; });
  const auto& rewards = PluginMM::tollgate->model->tollgate_autofight_result->rewards;
  ASSERT_EQ(rewards.size(), 2);
  for (const auto& reward : rewards) {
    ASSERT_EQ(reward->equips.size(), 1);
    EXPECT_EQ(reward->equips[0]->equip_id, kPotion);
    EXPECT_EQ(reward->equips[0]->num, 2);
  }
  WaitUntil("the potions in the bag", [&] { return PluginMM::package->model->GetItemNum(kPotion) == held + 4; });
}

// The energy line follows the role while the window stands, and a change that comes while its tree is still on the way
// (as a building's gain flying to the money bar ends) or after it closed touches nothing.
TEST_F(CampaignSweepTest, TheEnergyFollowsTheRoleOnlyWhileTheWindowStands) {
  EnterWithTeams();
  const auto& role = PluginMM::character->model->Character;
  auto& changed = PluginMM::character->model->EventCharacterUpdate;
  const auto panel = TollgateAutoFightPanel::ShowPanel(111010);
  ASSERT_TRUE(panel->IsShow());
  ASSERT_FALSE(panel->Visible());
  changed.Invoke();
  WaitUntil("the sweep panel", [&] { return panel->Visible(); });
  EXPECT_EQ(panel->GetText("state1/price/number"), Format("#577{0}/{1}", role->vit, role->max_vit));

  role->vit -= 6;
  changed.Invoke();
  EXPECT_EQ(panel->GetText("state1/price/number"), Format("#577{0}/{1}", role->vit, role->max_vit));

  Tap("btn_exit");
  WaitUntil("the sweep panel closed", [&] { return !panel->IsShow(); });
  changed.Invoke();
}

// The sweep's team reads each hero's own level, not the level shown on the other cards, which starts again at each
// breakthrough.
TEST_F(CampaignSweepTest, TheTeamReadsEachHerosOwnLevel) {
  EnterWithTeams();
  // Level 12 is shown as 2 everywhere else: the first breakthrough lies at 10.
  Team1()->heroList[0]->ch_hero->ch_info->level = 12;
  const auto panel = OpenSweep();
  const Weak<SceneObject> team = panel->FindChild<List>("teamcontent/teamlist")->GetItem(0);
  bool differs = false;
  for (size_t i = 0; i < panel->_cur_zhenrong->heroList.size(); ++i) {
    const Ref<HeroInfo>& hero = panel->_cur_zhenrong->heroList[i]->ch_hero;
    if (!hero) continue;
    differs |= hero->hero_client_level() != hero->ch_info->level;
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(team, Format("heroitem{0}/level_info/value", i + 1))),
              Format("Lv. {0}", hero->ch_info->level));
  }
  EXPECT_TRUE(differs);
}

// A position's card shows the hero's card picture in the frame and on the ground of its colour, with its quality; an
// empty position's number takes the line-up's colour.
TEST_F(CampaignSweepTest, ATeamsCardShowsTheHerosPictureInItsColoursAndAnEmptyOneTheTeamsTint) {
  EnterWithTeams();
  const auto panel = OpenSweep();
  const Weak<SceneObject> team = panel->FindChild<List>("teamcontent/teamlist")->GetItem(0);
  const Weak<SceneObject> card = mygui_ext::FindChild(team, "heroitem1");
  const Ref<entity::HeroBase> base = panel->_cur_zhenrong->heroList[0]->ch_hero->base_info();
  const Weak<RawImage> picture = mygui_ext::FindChild<RawImage>(card, "hero_card/raw_image");
  WaitUntil("the card's picture", [&] { return picture->texture() != nullptr; });
  EXPECT_EQ(picture->texture()->name, Format("draw_{0}", base->res_id));
  const auto sprite = [&](std::string_view path) {
    return mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(card, path));
  };
  EXPECT_EQ(sprite("border"), Format("bg_head_box{0}", base->color_sort_id));
  EXPECT_EQ(sprite("bg"), Format("head_color{0}", base->color_sort_id));
  EXPECT_EQ(sprite("quality"), Format("icon_quaility2_{0}", base->quality));
  for (const char* hidden : {"add", "max", "bg_quality", "level_info/progress"}) {
    EXPECT_FALSE(mygui_ext::FindChild(card, hidden)->IsActiveSelf()) << hidden;
  }

  const auto empty = New<ZhenRongHeroInfo>();
  empty->hero_index = 4;
  TollgateUtils::UpdateTollgateHeroBox(card, empty, 2);
  EXPECT_TRUE(mygui_ext::FindChild(card, "add")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(card, "hero_card")->IsActiveSelf());
  EXPECT_EQ(sprite("add"), "bg_team2");
  const Weak<Text> number = mygui_ext::FindChild<Text>(card, "add/Text");
  EXPECT_EQ(number->text(), "5");
  EXPECT_EQ(number->color(), Color32(42, 86, 110).ToColor()) << "the second colour's tint";
}

class CampaignDuelTest : public CampaignSweepTest {
 public:
  static std::string EnemyName(const Ref<TollgatePVPEnterPanel>& panel) {
    return mygui_ext::GetText(panel->FindChild("content/other/topinfo/player_name"));
  }

  static Ref<TollgatePVPEnterPanel> OpenDuel() {
    const auto panel = TollgatePVPEnterPanel::ShowPanel(111020);
    WaitUntil("the duel panel", [&] { return panel->Visible() && panel->_cur_zhenrong; });
    return panel;
  }

  /// The name on the enemy side of the versus screen, once a tap on "btn_enter" has entered the duel.
  std::string VersusName() {
    Tap("btnlist/btn_enter");
    WaitUntil("the versus screen", [] {
      const auto versus = FightPVPEnterPanel::Instance();
      return versus->IsShow() && versus->TargetInfo.has_value();
    });
    return FightPVPEnterPanel::Instance()->TargetInfo->nick;
  }
};

TEST_F(CampaignDuelTest, ASwipeChoosesTheTeamThatEntersWithoutTheEditorAndTheThirdMonsterIsNamed) {
  EnterWithTeams();
  const auto panel = OpenDuel();
  const auto& teams = PluginMM::zhenrong->model->zhenrongData->GetNormalZhenronglist();
  ASSERT_EQ(teams.size(), 2);
  EXPECT_EQ(panel->_cur_zhenrong->id, 1);
  EXPECT_EQ(EnemyName(panel), "Cinder Imp");

  // A short swipe snaps back; one past a third of the team's width takes the next team; none goes past the last.
  const Weak<SceneObject> strip = FindNode("content/self/teamcontent");
  const Vector2 center = CenterOf(strip);
  Drag(center, center - Vector2{60, 0});
  RunFor(0.5);
  EXPECT_EQ(panel->_cur_zhenrong->id, 1);
  Drag(center, center - Vector2{400, 0});
  RunFor(0.5);
  EXPECT_EQ(panel->_cur_zhenrong, teams[1]);
  Drag(center, center - Vector2{400, 0});
  RunFor(0.5);
  EXPECT_EQ(panel->_cur_zhenrong, teams[1]);

  // The entry goes straight to the server with the chosen team, and the versus screen names the third monster. The
  // sample's second team has empty places, whose entry the server refuses: it fields the first team's heroes here.
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const sandbox::Account& account = sandbox::AccountOf(session);
    sandbox::FindLineup(account, 2)->hero_info = sandbox::FindLineup(account, 1)->hero_info.Copy();
  });
  EXPECT_EQ(VersusName(), "Cinder Imp");
  const auto entries = sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0]->tollgate_id, 111020);
  EXPECT_EQ(entries[0]->zhenrong_id, teams[1]->id);
  EXPECT_TRUE(sandbox.game.Requests<C2M_ZHENRONG_CHANGE>().empty());
  EXPECT_FALSE(PluginMM::zhenrong->IsZhenrongPanelVisable());
}

TEST_F(CampaignDuelTest, AStageWithFewerThanThreeMonstersIsNamedByItsLastAndOneWithoutAnyByItsTitle) {
  EnterWithTeams();
  // The stage keeps only the first two monsters of its first wave.
  auto& monsters = DB::TollgateWaveMonsterList;
  const auto in_duel = [](const Ref<entity::TollgateWaveMonster>& monster) { return monster->wave_id / 10 == 111020; };
  Array<Ref<entity::TollgateWaveMonster>> kept;
  int duel_monsters = 0;
  for (const auto& monster : monsters) {
    if (!in_duel(monster) || (monster->wave_id == 1110201 && duel_monsters++ < 2)) kept.push_back(monster);
  }
  monsters = kept;
  EXPECT_EQ(EnemyName(OpenDuel()), "Dusk Bat");
  EXPECT_EQ(VersusName(), "Dusk Bat");

  monsters.RemoveIf(in_duel);
  PluginMM::scene->LeaveCurrentScene();
  ReachHome();
  EXPECT_EQ(EnemyName(OpenDuel()), "The Tide Duel");
  EXPECT_EQ(VersusName(), "The Tide Duel");
}

}  // namespace
}  // namespace dravik
