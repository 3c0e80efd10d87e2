// The war window and the windows it opens, over sample states kept in the model: the header by stage, the map's rows
// and its motion by hand, a card's tap and the detail it opens, the record's lines, and the cycle's result.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/gang.h"
#include "data/db/tables/mode.h"
#include "data/entity/gang.h"
#include "data/entity/mode.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/gangwar/detail/gang_war_detail_panel.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gang_war_model.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/main/gang_war_main_panel.h"
#include "features/gangwar/main/gang_war_map_logic.h"
#include "features/gangwar/record/gang_war_record_panel.h"
#include "features/gangwar/result/gang_war_result_panel.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "platform/render/textures/texture.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "sandbox/player/frame_driver.h"
#include "tests/play/play.h"
#include "tests/ui/panels/guild/gang_war_samples.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/text/text.h"
#include "ui/text/text_style_utils.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using namespace GangWarSamples;
using sandbox::FrameDriver;

class GangWarWindow : public PlayTest {
 protected:
  /// The samples replace what the sandbox answers at the first scene, once it has.
  void SetUp() override {
    EnterGame();
    WaitUntil("the war's first answers", [] { return PluginMM::gangwar->model->occupy_info != nullptr; });
    RunFor(0.2);
  }

  Ref<GangWarMainPanel> Open(const War& war = {}, int own = 7, int enemy = 10) {
    KeepWar(war, own, enemy);
    const Ref<GangWarMainPanel> window = GangWarMainPanel::ShowPanel();
    WaitUntil("the war window", [&] { return window->Visible(); });
    RunFor(0.1);
    return window;
  }
  static Ref<GangWarMapLogic> Map(const Ref<GangWarMainPanel>& window) {
    return As<GangWarMapLogic>(window->FindLogic("GangWarMapLogic"));
  }
  /// The ids of a side's cards, row by row.
  static Array<Array<int32_t>> Rows(const Ref<GangWarMainPanel>& window, std::string_view side) {
    Array<Array<int32_t>> rows;
    const Weak<List> group = window->FindChild<List>(side);
    for (int r = 0; r < group->ItemCount(); ++r) {
      const Weak<List> cards = group->GetItem(r)->GetComponent<List>();
      Array<int32_t>& row = rows.emplace_back();
      for (int c = 0; c < cards->ItemCount(); ++c) {
        row.push_back(mygui_ext::GetData(cards->GetItem(c)).As<PackGangWar::OccupyInfo>()->id);
      }
    }
    return rows;
  }
  static Weak<SceneObject> Card(const Ref<GangWarMainPanel>& window, int32_t id) {
    const Weak<List> group = window->FindChild<List>("enemy_info");
    for (int r = 0; r < group->ItemCount(); ++r) {
      const Weak<List> cards = group->GetItem(r)->GetComponent<List>();
      for (int c = 0; c < cards->ItemCount(); ++c) {
        const auto data = mygui_ext::GetData(cards->GetItem(c)).As<PackGangWar::OccupyInfo>();
        if (data->id == id) return cards->GetItem(c);
      }
    }
    return nullptr;
  }
  /// The window's own request answered by the sandbox first, then by the sample, as if it came later.
  template <class Record>
  void Answer(Ref<Record> GangWarModel::* field, Ref<Record> sample, MyEvent<> GangWarModel::* event) {
    RunFor(0.5);
    const Ref<GangWarModel>& model = PluginMM::gangwar->model;
    (*model).*field = std::move(sample);
    ((*model).*event).Invoke();
  }
  static float BarShare(const Ref<GangWarMainPanel>& window) {
    return window->FindChild<RectTransform>("bg_progress_bar/player_Bar")->Size().x /
           window->FindChild<RectTransform>("bg_progress_bar")->Size().x;
  }
};

TEST_F(GangWarWindow, TheHeaderAndTheButtonFollowTheStage) {
  struct Case {
    War war;
    std::string_view player, enemy, name, caption, button;
    bool watch;
  };
  const std::string bye = Lang::GetString("gangwar_result_lunkong");
  const std::string edit = Lang::GetString("gangwar_main_btn_edit");
  const std::string fight = Lang::GetString("gangwar_main_btn_fight");
  for (const Case& c :
       {Case{{.stage = 1, .is_apply = 0}, "0", "0", "Ember Court", "gangwar_main_preparetime", edit, false},
        Case{{}, "1500", "500", "Ember Court", "gangwar_main_fighttime", fight, false},
        Case{{.is_apply = 0}, "1500", "500", "Ember Court", "gangwar_main_fighttime", "", true},
        Case{{.stage = 3}, "1500", "500", "Ember Court", "gangwar_main_overtime", "", false},
        Case{{.stage = 1, .enemy = false}, "0", "0", "", "gangwar_main_preparetime", edit, false},
        Case{{.enemy = false}, "1500", "0", bye, "gangwar_main_fighttime", "", false}}) {
    SCOPED_TRACE(Format("stage {0}, applied {1}, enemy {2}", c.war.stage, c.war.is_apply, c.war.enemy));
    const Ref<GangWarMainPanel> window = Open(c.war);
    EXPECT_EQ(TextOf("player_number"), c.player);
    EXPECT_EQ(TextOf("enemy_number"), c.enemy);
    EXPECT_EQ(TextOf("enemy_name"), c.name);
    EXPECT_EQ(GangWarMainPanel::Shown()->GetText("battle_info/text"), Lang::GetString(c.caption));
    EXPECT_EQ(window->FindChild("battle_info/times")->IsActiveSelf(), c.war.stage != 3);
    const Weak<SceneObject> button = window->FindChild("bottom/btn_box/btn_find");
    EXPECT_EQ(button->IsActiveSelf(), !c.button.empty());
    if (!c.button.empty()) EXPECT_EQ(GangWarMainPanel::Shown()->GetText("bottom/btn_box/btn_find/Text"), c.button);
    EXPECT_EQ(window->FindChild("state_watch_game")->IsActiveSelf(), c.watch);
    window->Hide();
  }
}

/// An older window stays open under a new one, and the others reach the new one only.
TEST_F(GangWarWindow, TheLatestWindowIsTheOneOthersReach) {
  const Ref<GangWarMainPanel> first = Open();
  const Ref<GangWarMainPanel> second = Open();
  EXPECT_TRUE(first->IsShow());
  EXPECT_EQ(GangWarMainPanel::Shown(), second);
  second->Hide();
  EXPECT_EQ(GangWarMainPanel::Shown(), nullptr);
}

TEST_F(GangWarWindow, TheScoreBarIsHalfWithoutScoresAndKeepsBothSidesInSight) {
  for (const auto& [own, enemy, share] : std::initializer_list<std::tuple<int32_t, int32_t, float>>{
           {0, 0, 0.5F}, {300, 100, 0.75F}, {100, 0, 0.85F}, {0, 900, 0.15F}}) {
    const Ref<GangWarMainPanel> window = Open({.own_score = own, .enemy_score = enemy});
    EXPECT_NEAR(BarShare(window), share, 1e-4) << own << ":" << enemy;
    window->Hide();
  }
}

/// The clock counts down and, once the stage has ended, asks for the war's state again two seconds later.
TEST_F(GangWarWindow, TheStagesClockAsksForTheStateOnceItHasRunOut) {
  Open({.ends_in = 3});
  EXPECT_THAT(GangWarMainPanel::Shown()->GetText("battle_info/times"), testing::MatchesRegex("00:0[1-3]"));
  int asked = 0;
  const auto listener = New<Object>();
  PluginMM::gangwar->model->RecvEnterInfo.AddLisenter(listener, [&asked] { ++asked; });
  WaitUntil("the clock hidden",
            [&] { return !GangWarMainPanel::Shown()->FindChild("battle_info/times")->IsActiveSelf(); });
  RunFor(1.5);
  EXPECT_EQ(asked, 0);
  WaitUntil("the state asked again", [&] { return asked > 0; }, 5);
}

TEST_F(GangWarWindow, TheEnemysRowsComeFromTheEndAndEachSidesHeadStandsMidFirstRow) {
  const Ref<GangWarMainPanel> window = Open({}, 7, 7);
  // The master, the third of a side, moves to the middle of the five nearest the front.
  EXPECT_EQ(Rows(window, "enemy_info"), (Array<Array<int32_t>>{{206, 207}, {202, 201, 203, 204, 205}}));
  EXPECT_EQ(Rows(window, "player_info"), (Array<Array<int32_t>>{{102, 101, 103, 104, 105}, {106, 107}}));
  window->Hide();
  const Ref<GangWarMainPanel> ten = Open({}, 5, 10);
  EXPECT_EQ(Rows(ten, "enemy_info")[0], (Array<int32_t>{206, 207, 208, 209, 210}));
  EXPECT_EQ(Rows(ten, "player_info").size(), 1);
}

/// A redraw of the same strongholds keeps every card and slot, and shows the new state in them.
TEST_F(GangWarWindow, AStrongholdsNewStateRedrawsItsCardInPlace) {
  const Ref<GangWarMainPanel> window = Open();
  const Weak<SceneObject> card = Card(window, 201);
  const Weak<SceneObject> slot = mygui_ext::FindChild<List>(card, "hero_info")->GetItem(0);
  EXPECT_FALSE(mygui_ext::FindChild(card, "state_dead")->IsActiveSelf());
  const auto head = [&] { return mygui_ext::FindChild<RawImage>(slot, "img")->texture()->name; };
  const std::string before = head();
  const Ref<PackGangWar::B2C_GANG_WAR_OCCUPY_INFO> next = GangWarSamples::OccupyInfo(7, 10);
  (*next->enemy_occupy)[0] = Occupy({.id = 201, .type = 3});
  // The slots' pictures are the card's from its making; a redraw sets only their health.
  (*next->enemy_occupy)[0]->hero_hps[0]->hero_id = (*next->enemy_occupy)[0]->hero_hps[1]->hero_id;
  PluginMM::gangwar->model->occupy_info = next;
  PluginMM::gangwar->model->RecvOccupyInfo.Invoke();
  EXPECT_EQ(Card(window, 201), card);
  EXPECT_EQ(mygui_ext::FindChild<List>(card, "hero_info")->GetItem(0), slot);
  EXPECT_EQ(head(), before);
  EXPECT_EQ(mygui_ext::FindChild<ClipSlider>(slot, "progress_bar")->GetValue(), 0.0F);
  EXPECT_TRUE(mygui_ext::FindChild(slot, "black_mask")->IsActiveSelf());
  EXPECT_TRUE(mygui_ext::FindChild(card, "state_dead")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(card, "state_dead/name_info/name")), "Quill");
}

// A card's power is grey while its stronghold has fallen and in its style otherwise, and turns grey when it falls.
TEST_F(GangWarWindow, AFallenCardsPowerIsGreyFromTheDrawOnwards) {
  const Ref<GangWarMainPanel> window = Open();
  const auto power = [&](int32_t id) { return mygui_ext::FindChild<Text>(Card(window, id), "guide_zhanli/number"); };
  const Color grey{0.6603F, 0.6510F, 0.6198F, 1};
  const Color styled = TextStyleUtils::GetColor(302);
  ASSERT_NE(styled, grey);
  EXPECT_EQ(power(202)->text(), "82700");
  EXPECT_EQ(power(202)->color(), grey);
  EXPECT_EQ(power(201)->text(), "82350");
  EXPECT_EQ(power(201)->color(), styled);

  const Ref<PackGangWar::B2C_GANG_WAR_OCCUPY_INFO> next = GangWarSamples::OccupyInfo(7, 10);
  (*next->enemy_occupy)[0] = Occupy({.id = 201, .type = 3});
  (*next->enemy_occupy)[1] = Occupy({.id = 202, .type = 1});
  PluginMM::gangwar->model->occupy_info = next;
  PluginMM::gangwar->model->RecvOccupyInfo.Invoke();
  EXPECT_EQ(power(201)->color(), grey);
  EXPECT_EQ(power(202)->color(), styled);
}

TEST_F(GangWarWindow, TheMapSpringsBackFromItsEdgeAndFlingsAtMostAtItsTopSpeed) {
  const Ref<GangWarMapLogic> map = Map(Open());
  const Vector2 middle = CenterOf(GangWarMainPanel::Shown()->FindChild("map_scale/map"));
  // Far to the right: the picture stops at its bound, inside the edge band, and springs back to the band's start.
  FrameDriver::Drag(middle, middle + Vector2(400, 0), 30);
  EXPECT_GT(map->MapPosition().x, map->leftMin);
  EXPECT_LE(map->MapPosition().x, map->leftMax);
  RunFor(1);
  EXPECT_NEAR(map->MapPosition().x, map->leftMin, 1);
  EXPECT_FLOAT_EQ(map->Zoom(), GangWarMapLogic::shrinkScale);

  // A quick swipe flings at 1500 units a second at most, and slows to a stop.
  FrameDriver::Drag(middle, middle - Vector2(200, 0), 5);
  // Capped at the release, and slowed by a step a frame since.
  EXPECT_LE(glm::length(map->vDirect), GangWarMapLogic::maxMoveV);
  EXPECT_GT(glm::length(map->vDirect), GangWarMapLogic::maxMoveV - 3 * map->minV);
  EXPECT_LT(map->vDirect.x, 0);
  EXPECT_FLOAT_EQ(map->vDirect.y, 0);
  RunFor(2);
  EXPECT_EQ(map->vDirect, Vector2(0));
}

TEST_F(GangWarWindow, TwoWheelNotchesZoomInAndADragZoomsOut) {
  const Ref<GangWarMapLogic> map = Map(Open());
  const Vector2 middle = CenterOf(GangWarMainPanel::Shown()->FindChild("map_scale/map"));
  FrameDriver::TurnWheel(middle, 1);
  FrameDriver::TurnWheel(middle, 1);
  EXPECT_FLOAT_EQ(map->targetScale, GangWarMapLogic::expandScale);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(map->Zoom(), GangWarMapLogic::expandScale);
  FrameDriver::Drag(middle, middle + Vector2(0, 60), 10);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(map->Zoom(), GangWarMapLogic::shrinkScale);
}

// A fallen stronghold's card counts down to its revival and asks for the strongholds only once it has come, once.
TEST_F(GangWarWindow, AFallenCardAsksForTheStrongholdsOnceItsRevivalHasCome) {
  const Ref<GangWarMainPanel> window = Open();
  const Weak<SceneObject> fallen = Card(window, 202);
  ASSERT_TRUE(fallen && mygui_ext::FindChild(fallen, "state_dead")->IsActiveSelf());
  sandbox.game.RecordRequests();
  const auto asked = [this] { return sandbox.game.Requests<PackGangWar::C2B_GANG_WAR_OCCUPY_INFO>().size(); };
  RunFor(2);
  EXPECT_EQ(asked(), 0);
  AdvanceServerClock(301);
  WaitUntil("the ask after the revival", [&] { return asked() > 0; });
  RunFor(0.5);
  EXPECT_EQ(asked(), 1);
}

/// An own-side card is drawn as the player's own only for the player's own key: one without a key is a member's.
TEST_F(GangWarWindow, AnOwnSideCardIsThePlayersOnlyByTheirKey) {
  KeepWar();
  for (const Ref<PackGangWar::OccupyInfo>& s : *PluginMM::gangwar->model->occupy_info->own_occupy) {
    if (s->id == 102) s->occupy_uk = std::string();
  }
  const Ref<GangWarMainPanel> window = GangWarMainPanel::ShowPanel();
  WaitUntil("the war window", [&] { return window->Visible(); });
  RunFor(0.1);
  const auto body = [&](int32_t id) {
    const Weak<List> group = window->FindChild<List>("player_info");
    for (int r = 0; r < group->ItemCount(); ++r) {
      const Weak<List> cards = group->GetItem(r)->GetComponent<List>();
      for (int c = 0; c < cards->ItemCount(); ++c) {
        if (mygui_ext::GetData(cards->GetItem(c)).As<PackGangWar::OccupyInfo>()->id != id) continue;
        return mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(cards->GetItem(c), "state_normal"));
      }
    }
    return std::string();
  };
  for (const auto& [id, sprite] : {std::pair(101, "card_me"), {102, "card_player"}, {103, "card_player"}}) {
    EXPECT_EQ(body(id), sprite) << id;
  }
}

/// A lock that does not name its holder is another's, as the server takes it.
TEST_F(GangWarWindow, ACardUnderAttackOrLockedByAnotherRefusesItsTap) {
  KeepWar();
  for (const Ref<PackGangWar::OccupyInfo>& s : *PluginMM::gangwar->model->occupy_info->enemy_occupy) {
    if (s->id != 206) continue;
    s->pre_attack_status = uint8_t{1};
    s->pre_attack_name = std::string("Odra");
    s->pre_attack_uk = std::nullopt;
  }
  const Ref<GangWarMainPanel> window = GangWarMainPanel::ShowPanel();
  WaitUntil("the war window", [&] { return window->Visible(); });
  RunFor(0.1);
  for (const int32_t id : {204, 205, 206}) {
    BaseMM::notice->ShowTip("");
    Tap(Card(window, id));
    EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("gangwar_map_attacking")) << id;
    EXPECT_TRUE(
        mygui_ext::FindChild(Card(window, id), id == 204 ? "state_fighting" : "state_checking")->IsActiveSelf());
  }
  EXPECT_FALSE(Map(window)->IsMovingByClick);
}

/// An entry of the tips' row that is no item id is logged and left out; the others are shown.
TEST_F(GangWarWindow, ATipsRowWithAWordStillOpensTheTips) {
  Open();
  const Ref<entity::OneInfoBase> row = DB::OneInfoBaseMap[19];
  const size_t ids = row->values->size();
  row->values->push_back(Value(std::string("oops")));
  const ExpectedErrors errors;
  Tap("btn_tips");
  const Ref<CommonRewardAndTipsPanel> tips = WaitForPanel<CommonRewardAndTipsPanel>();
  EXPECT_EQ(tips->equipItems->size(), ids);
  EXPECT_TRUE(errors.Has("oops")) << Join(errors.Lines(), "\n");
  row->values->pop_back();
}

/// A buff, an item or a hero that its table lacks, or a background not of four quarters, is logged, and the rest of the
/// window and its map is drawn.
TEST_F(GangWarWindow, ARowThatTheTablesLackIsLoggedAndTheRestDrawn) {
  const Ref<entity::GangWarBuff> buff = DB::GangWarBuffList.Find([](const auto& row) { return row->id == 2; });
  ASSERT_TRUE(buff);
  const entity::GangWarBuff kept = *buff;
  struct Case {
    std::string_view name;
    int32_t buff_id;
    std::function<void()> spoil;
    std::string_view logged;
    bool buff_shown;
  };
  const Case cases[] = {
      {"a buff without its row", 99, [] {}, "key:99, type:GangWarBuff", false},
      {"an item without its row", 2, [&] { buff->machine_equid_id = 99998; }, "key:99998", false},
      {"a background of three parts", 2, [&] { buff->bg_res_id = "a,b,c"; }, "the background a,b,c", true},
      {"a hero without its row", 2,
       [] { (*PluginMM::gangwar->model->occupy_info->enemy_occupy)[0]->hero_hps[0]->hero_id = 99999; }, "key:99999",
       true},
  };
  for (const Case& c : cases) {
    KeepWar({.buff_id = c.buff_id});
    c.spoil();
    const ExpectedErrors errors;
    const Ref<GangWarMainPanel> window = GangWarMainPanel::ShowPanel();
    WaitUntil("the war window", [&] { return window->Visible(); });
    RunFor(0.1);
    EXPECT_TRUE(errors.Has(c.logged)) << c.name << ":\n" << Join(errors.Lines(), "\n");
    EXPECT_EQ(window->FindChild("battle_info/btn_skill")->IsActiveSelf(), c.buff_shown) << c.name;
    EXPECT_EQ(Rows(window, "enemy_info").size(), 2U) << c.name;
    EXPECT_EQ(window->GetText("battle_info/enemy_name"), "Ember Court") << c.name;
    window->Hide();
    *buff = kept;
  }
}

/// The detail opens once both the slide and the answer are there, with the card at the marker at the close-up's zoom;
/// the mask then ignores the window's buttons, and a tap on the map's surface closes the detail and lowers the mask.
TEST_F(GangWarWindow, AFreeCardSlidesToTheMarkerAndOpensTheDetailOnceBothAreThere) {
  const Ref<GangWarMainPanel> window = Open();
  const Ref<GangWarMapLogic> map = Map(window);
  const Weak<SceneObject> card = Card(window, 201);
  Tap(card);
  EXPECT_TRUE(map->IsMovingByClick);
  PluginMM::gangwar->model->RecvViewOccupyInfo.Invoke(ViewOccupy());
  EXPECT_FALSE(GangWarDetailPanel::IsShown());
  const Ref<GangWarDetailPanel> detail = WaitForPanel<GangWarDetailPanel>();
  WaitUntil("the close-up", [&] { return map->Zoom() == GangWarMapLogic::expandScale; });
  const Vector2 at = CenterOf(card);
  const Vector2 marker = CenterOf(window->FindChild("stay_point"));
  EXPECT_NEAR(at.x, marker.x, 2);
  EXPECT_NEAR(at.y, marker.y, 2);
  EXPECT_TRUE(window->FindChild("black_mask")->IsActiveSelf());
  EXPECT_TRUE(map->IsShowDetail);

  // The window ignores its own buttons under the mask; the surface closes the detail.
  Tap(window->FindChild("btn_exit"));
  EXPECT_TRUE(window->IsShow());
  // The header's clock lies on the surface, clear of every card and button.
  FrameDriver::Click(CenterOf(window->FindChild("battle_info/times")));
  WaitUntil("the detail closed", [&] { return !detail->IsShow(); });
  EXPECT_FALSE(window->FindChild("black_mask")->IsActiveSelf());
  EXPECT_FALSE(map->IsShowDetail);
}

/// In the applications' stage the defence button keeps its dot, and the tab's apply button its own, until the button is
/// pressed in that cycle; a new cycle brings them back.
TEST_F(GangWarWindow, TheDefenceButtonsDotStaysUntilPressedInTheCycle) {
  constexpr std::string_view kFindDot = "GangWarMainPanel/bottom/btn_box/btn_find";
  constexpr std::string_view kApplyDot = "GangWarLogic/pvp_info/bottom/btn_apply";
  MyPlayerPrefs::SetInt("gang_war_cycle", 0);
  const auto reopen = [this](int32_t cycle) {
    if (const Ref<GangWarMainPanel> shown = GangWarMainPanel::Shown()) shown->Hide();
    return Open({.stage = 1, .is_apply = 0, .cycle = cycle});
  };
  reopen(3);
  EXPECT_TRUE(UILogic::HasFlag(kFindDot));
  reopen(3);
  EXPECT_TRUE(UILogic::HasFlag(kFindDot)) << "another opening in the same cycle, not pressed";

  UILogic::AddFlag(kApplyDot, -10, -10);
  Tap("btn_find");
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  EXPECT_EQ(MyPlayerPrefs::GetInt("gang_war_cycle"), 3);
  EXPECT_FALSE(UILogic::HasFlag(kFindDot));
  EXPECT_FALSE(UILogic::HasFlag(kApplyDot));
  editor->Hide();
  RunFor(0.2);

  reopen(3);
  EXPECT_FALSE(UILogic::HasFlag(kFindDot)) << "pressed in this cycle";
  reopen(4);
  EXPECT_TRUE(UILogic::HasFlag(kFindDot)) << "a new cycle";
}

TEST_F(GangWarWindow, TheFightButtonPicksAFreeEnemyAndSaysWhenNoneIsLeft) {
  const Ref<GangWarMainPanel> window = Open();
  Tap("btn_find");
  EXPECT_TRUE(Map(window)->IsMovingByClick);
  window->Hide();

  KeepWar();
  for (const auto& stronghold : PluginMM::gangwar->model->occupy_info->enemy_occupy) stronghold->type = 2;
  GangWarMainPanel::ShowPanel();
  WaitUntil("the war window", [] {
    const Ref<GangWarMainPanel> war = GangWarMainPanel::Shown();
    return war && war->Visible();
  });
  Tap("btn_find");
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("gangwar_main_nofree_enemy"));
}

/// The latest fights open the whole record on its fights, before the war's first fight too, when the strip is empty.
TEST_F(GangWarWindow, TheLatestFightsOpenTheRecordWithOrWithoutFights) {
  for (const bool fought : {true, false}) {
    SCOPED_TRACE(fought ? "four fights" : "none yet");
    KeepWar();
    if (!fought) PluginMM::gangwar->model->occupy_info->fight_info = {};
    const Ref<GangWarMainPanel> window = GangWarMainPanel::ShowPanel();
    WaitUntil("the war window", [&] { return window->Visible(); });
    RunFor(0.1);
    EXPECT_EQ(window->FindChild<List>("record_info")->ItemCount(), fought ? 4 : 0);
    Tap(window->FindChild("record_info"));
    const Ref<GangWarRecordPanel> record = WaitForPanel<GangWarRecordPanel>();
    EXPECT_EQ(record->sel_tag, 1);
    record->Hide();
    window->Hide();
    WaitUntil("both closed", [&] { return !record->IsShow() && !window->IsShow(); });
  }
}

/// A guild's wipe-out follows its fight only for a guild named by a present non-zero id; the log opens on its last row.
/// The wiped-out guild's name is drawn as it stands, as the fighters' names are, not read as markup.
TEST_F(GangWarWindow, TheRecordAddsAWipedOutLineOnlyForAGuildItNames) {
  KeepWar();
  const Ref<GangWarRecordPanel> record = GangWarRecordPanel::ShowPanel("record");
  WaitUntil("the record", [&] { return record->Visible(); });
  const Ref<PackGangWar::B2C_FIGHT_RECORD_INFOS> records = Records(8);
  const std::string title = "<color=#00ff00>Ember</color> #007";
  (*records->fight_info)[4]->dead_gang_title = title;
  Answer(&GangWarModel::gang_record_info, records, &GangWarModel::RecvGangRecordInfo);
  const Weak<List> list = record->FindChild<List>("viewstack/record/content");
  const Array<Value>& rows = list->GetInnerDataList();
  ASSERT_EQ(rows.size(), 9);
  EXPECT_TRUE(rows[5].As<PackGangWar::GangWarFightInfo>()->is_kill_gang);
  for (int i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].As<PackGangWar::GangWarFightInfo>()->is_kill_gang, i == 5) << i;
    EXPECT_EQ(rows[i].As<PackGangWar::GangWarFightInfo>()->show_bg, i % 2 == 0) << i;
  }
  RunFor(0.3);
  EXPECT_TRUE(list->IsDataVisible(rows[8], 0.1F));
  EXPECT_FALSE(list->IsDataVisible(rows[0], 0.1F));
  const Weak<SceneObject> wiped = list->FindItemByData(rows[5]);
  ASSERT_TRUE(wiped);
  EXPECT_THAT(mygui_ext::GetText(mygui_ext::FindChild(wiped, "info1/Text")),
              testing::HasSubstr(RichTextParser::Escape(title)));
}

TEST_F(GangWarWindow, TheRankingSortsTheModelsMembersByScore) {
  KeepWar();
  const Ref<GangWarRecordPanel> record = GangWarRecordPanel::ShowPanel("toplist");
  WaitUntil("the ranking", [&] { return record->Visible(); });
  Answer(&GangWarModel::gang_score_list, Scores(), &GangWarModel::RecvGangScoreList);
  EXPECT_EQ(record->sel_tag, 2);
  const auto& members = *PluginMM::gangwar->model->gang_score_list->score_list;
  for (int i = 0; i < members.size(); ++i) {
    EXPECT_EQ(members[i]->rank_id, i + 1);
    if (i > 0) EXPECT_GE(members[i - 1]->score, members[i]->score);
  }
}

TEST_F(GangWarWindow, TheRecordsTabsSwitchBetweenTheFightsAndTheRanking) {
  KeepWar();
  const Ref<GangWarRecordPanel> record = GangWarRecordPanel::ShowPanel("record");
  WaitUntil("the record", [&] { return record->Visible(); });
  Answer(&GangWarModel::gang_score_list, Scores(), &GangWarModel::RecvGangScoreList);
  EXPECT_TRUE(record->FindChild("viewstack/record")->IsActiveSelf());
  Tap(record->FindChild("tap_group/toplist"));
  WaitUntil("the ranking", [&] { return record->sel_tag == 2; });
  EXPECT_FALSE(record->FindChild("viewstack/record")->IsActiveSelf());
  EXPECT_EQ(record->FindChild<List>("viewstack/toplist/content")->GetInnerDataList().size(), 6);
  Tap(record->FindChild("tap_group/record"));
  WaitUntil("the fights", [&] { return record->sel_tag == 1; });
}

/// No attack without the war's state, on the own guild, or on a defender whose heroes are all down or whose health
/// list the server left out; the scores and the heroes are drawn either way.
/// Before the war's state has come only the guild and the defenders' health decide; its attack then opens the editor
/// with the line-up as it stands.
TEST_F(GangWarWindow, TheDetailOffersTheAttackOnlyOnALivingEnemyOfAnApplicant) {
  enum class Health { kStanding, kAllDown, kAbsent };
  struct Case {
    bool state;
    int32_t is_apply;
    int32_t gang_id;
    Health health;
    bool shown;
  };
  for (const Case& c :
       {Case{true, 1, kEnemyGang, Health::kStanding, true}, Case{true, 0, kEnemyGang, Health::kStanding, false},
        Case{false, 0, kEnemyGang, Health::kStanding, true}, Case{true, 1, kOwnGang, Health::kStanding, false},
        Case{false, 0, kOwnGang, Health::kStanding, false}, Case{true, 1, kEnemyGang, Health::kAllDown, false},
        Case{true, 1, kEnemyGang, Health::kAbsent, false}}) {
    KeepWar({.is_apply = c.is_apply});
    if (!c.state) PluginMM::gangwar->model->enter_info = nullptr;
    const Ref<PackGangWar::B2C_GANG_WAR_VIEW_OCCUPY> view = ViewOccupy(c.gang_id);
    if (c.health == Health::kAllDown) {
      for (const auto& hp : view->occupy_data->hero_hp_list) hp->cur_hp = 0;
    }
    if (c.health == Health::kAbsent) view->occupy_data->hero_hp_list = nullptr;
    const Ref<GangWarDetailPanel> detail = GangWarDetailPanel::ShowPanel(view);
    WaitUntil("the detail", [&] { return detail->Visible(); });
    SCOPED_TRACE(Format("state {0}, applied {1}, guild {2}, health {3}", c.state, c.is_apply, c.gang_id,
                        static_cast<int>(c.health)));
    EXPECT_EQ(detail->FindChild("btn_attack")->IsActiveSelf(), c.shown);
    EXPECT_EQ(mygui_ext::GetText(detail->FindChild("text1")), Lang::GetString("gangwar_player_remainscore", "1000"));
    EXPECT_EQ(mygui_ext::GetText(detail->FindChild("text")), Lang::GetString("gangwar_player_killscore", "500"));
    EXPECT_EQ(detail->FindChild<List>("team_info")->ItemCount(), view->occupy_data->heros->hero_ids.size());
    detail->Hide();
  }

  PluginMM::gangwar->model->enter_info = nullptr;
  const Ref<ZhenRongDetail> lineup = PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, 19);
  lineup->other_param = "2";
  const Ref<GangWarDetailPanel> detail = GangWarDetailPanel::ShowPanel(ViewOccupy());
  WaitUntil("the detail", [&] { return detail->Visible(); });
  // The sample's defender was never viewed, so the editor opens without the enemy's line-up, as the log says.
  const ExpectedErrors errors;
  Tap(detail->FindChild("btn_attack"));
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  EXPECT_EQ(editor->ZhenrongView->Wanfaid, 19);
  EXPECT_EQ(lineup->other_param, "2");
  EXPECT_TRUE(errors.Has("playerinfo not get uk"));
}

TEST_F(GangWarWindow, TheResultTitlesTheCycleAndItsRefreshShowsTheOtherGuild) {
  struct Case {
    int32_t own;
    Optional<int32_t> enemy;
    std::string_view title;
  };
  for (const Case& c : {Case{1500, 500, "title_win"}, Case{500, 500, "title_draw"}, Case{0, 0, "title_draw"},
                        Case{300, 900, "title_lose"}, Case{0, {}, "title_win"}}) {
    KeepWar();
    const Ref<GangWarResultPanel> result = GangWarResultPanel::ShowPanel(EndReward());
    WaitUntil("the result", [&] { return result->Visible(); });
    Answer(&GangWarModel::rank_info, Rank(c.own, c.enemy), &GangWarModel::RecvRankInfo);
    for (const std::string_view title : {"title_win", "title_draw", "title_lose"}) {
      EXPECT_EQ(result->FindChild(title)->IsActiveSelf(), title == c.title) << c.own << " " << title;
    }
    EXPECT_EQ(result->FindChild("btn_refresh")->IsActiveSelf(), c.enemy.has_value());
    result->Hide();
  }
  KeepWar();
  const Ref<GangWarResultPanel> result = GangWarResultPanel::ShowPanel(EndReward());
  WaitUntil("the result", [&] { return result->Visible(); });
  Answer(&GangWarModel::rank_info, Rank(1500, 500), &GangWarModel::RecvRankInfo);
  const Weak<List> team = result->FindChild<List>("item_result/result_info/team_info");
  // The fourth member of each list scored nothing.
  EXPECT_EQ(team->ItemCount(), 3);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(team->GetItem(0), "name")), "Marrow");
  Tap("btn_refresh");
  EXPECT_TRUE(result->showEnemy);
  EXPECT_EQ(team->ItemCount(), 3);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(team->GetItem(0), "name")), "Tilde");
}

/// A restart hides the result window from its opening on, while it still loads as well as once drawn.
TEST_F(GangWarWindow, ARestartHidesTheResultEvenWhileItLoads) {
  KeepWar();
  for (const bool drawn : {false, true}) {
    SCOPED_TRACE(drawn ? "drawn" : "loading");
    const Ref<GangWarResultPanel> result = GangWarResultPanel::ShowPanel(EndReward());
    if (drawn) WaitUntil("the result", [&] { return result->Visible(); });
    PluginMM::gangwar->OnRestart();
    RunFor(1);
    EXPECT_FALSE(result->IsShow());
    EXPECT_FALSE(result->Visible());
    result->Hide();
  }
}

}  // namespace
}  // namespace dravik
