// The championship's windows reached by taps: the hub's card to the sign-up and the defence's editor under the season's
// rules, a won fight's result and the day's chest, and the introduction that the stage unlocking it brings.

#include "tests/play/modes/championship_play.h"

namespace dravik {
namespace {

using namespace PackChampionships;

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

}  // namespace
}  // namespace dravik
