#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "features/campaign/tollgate_messages.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/screen.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/guild/gang_boss_samples.h"
#include "tests/ui/panels/guild/gang_war_samples.h"
#include "tests/ui/panels/guild/own_guild_sample.h"
#include "tests/ui/panels/modes/babel_samples.h"
#include "tests/ui/panels/modes/world_boss_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

/// Energy for ten fights at the current stage.
PANEL_ROW(WanfaMainPanel) {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) {
    role.vit = 60;
    role.max_vit = 60;
  });
  const auto info = Make<PackTollgate::M2C_TOLLGATE_INFO>([](auto& r) { r.pass_tollgate_id = 111030; });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(info->kOpcode), info);
  return WanfaMainPanel::ShowPanel(0);
}

/// Before the first progress push every mode counts as reached from nothing.
PANEL_ROW(WanfaMainPanel_BeforeProgress) { return WanfaMainPanel::ShowPanel(Wanfa_More); }

// On a taller screen the cards stopped half-way down, the last one cut, over an empty band.
TEST_F(Panels, WanfaMainPanel_CardsReachTheBottomOfATallScreen) {
  EXPECT_LT(GapBelowOnATallScreen(OpenWanfaMainPanel, "scroll_rect_info"), 0.01F);
}

// The energy's countdown wrapped onto two lines under its value, at a size that no one could read; it hangs under the
// bar, above the tips.
TEST_F(Panels, WanfaMainPanel_TheEnergysCountdownReadsOnOneLine) {
  ExpectTheEnergysCountdownReads(OpenWanfaMainPanel, "WanfaMainPanel", {"tips_info"});
}

// The guild boss's card of a player in no guild shows the guild's shield in its left half, which stood empty: its
// picture had no texture. No other card shows it.
TEST_F(Panels, WanfaMainPanel_TheGuildBossCardOfAPlayerInNoGuildShowsTheShield) {
  const auto panel = Cast<WanfaMainPanel>(OpenWanfaMainPanel());
  WaitUntilShown(panel);
  const Weak<SceneObject> shield = mygui_ext::FindChild(panel->FindChild("wanfa_3"), "img_wanfa_event");
  ASSERT_TRUE(shield);
  EXPECT_TRUE(shield->IsActiveInHierarchy());
  EXPECT_TRUE(shield->GetComponent<RawImage>()->texture());
  EXPECT_FALSE(mygui_ext::FindChild(panel->FindChild("wanfa_1"), "img_wanfa_event")->IsActiveSelf());
}

// The guild boss's card in a guild showed an empty frame for a head, the world boss's drawn over it, and its countdown
// ran through the boss's health and stars: the head stands over the frame, and the countdown clear of both.
TEST_F(Panels, WanfaMainPanel_TheGuildBossCardShowsItsHeadAndACountdownClearOfTheBar) {
  GangBossSamples::JoinAGuild();
  OwnGuildSample::Join(1);
  GangBossSamples::KeepNewBoss();
  const auto panel = Cast<WanfaMainPanel>(WanfaMainPanel::ShowPanel(0));
  WaitUntilShown(panel);
  const Weak<SceneObject> card = panel->FindChild("wanfa_3");
  ASSERT_TRUE(card);
  const Weak<SceneObject> info = mygui_ext::FindChild(card, "boss_info");
  const Weak<SceneObject> head =
      mygui_ext::FindChild(info, mygui_ext::FindChild(info, "raw_head")->IsActiveSelf() ? "raw_head" : "raw_head2");
  ASSERT_TRUE(head->IsActiveInHierarchy());
  EXPECT_GT(head->transform()->SiblingIndex(), mygui_ext::FindChild(info, "boss")->transform()->SiblingIndex());
  const Weak<SceneObject> times = mygui_ext::FindChild(card, "times");
  ASSERT_TRUE(times->IsActiveInHierarchy());
  for (const char* part : {"progress_bar", "star_group"}) {
    EXPECT_FALSE(ScreenRect(*mygui_ext::FindChild(info, part)).Overlaps(ScreenRect(*times))) << part;
  }
}

// The guild boss's card in a guild, before its boss's state came, showed an empty frame for a head and "★×10" over ten
// single stars; and a boss of 13 stars drew its ten-star mark over its three single stars.
TEST_F(Panels, WanfaMainPanel_TheGuildBossCardShowsNoEmptyHeadAndItsStarsApart) {
  GangBossSamples::JoinAGuild();
  OwnGuildSample::Join(1);
  const auto stars_of = [](const Ref<MyPanel2>& panel) {
    const Weak<SceneObject> info = mygui_ext::FindChild(panel->FindChild("wanfa_3"), "boss_info");
    EXPECT_TRUE(info && info->IsActiveInHierarchy());
    std::vector<Rect> shown;
    for (const Weak<Text>& star : mygui_ext::FindChild(info, "star_group")->GetComponentsInChildren<Text>()) {
      if (star->sceneObject()->IsActiveInHierarchy()) shown.push_back(DrawnRect(*star));
    }
    return std::pair{info, shown};
  };
  {
    const auto panel = Cast<WanfaMainPanel>(WanfaMainPanel::ShowPanel(0));
    WaitUntilShown(panel);
    const auto [info, shown] = stars_of(panel);
    EXPECT_TRUE(shown.empty()) << shown.size();
    // Nothing but the empty health bar.
    for (const Weak<Image>& image : info->GetComponentsInChildren<Image>()) {
      const SceneObject& node = *image->sceneObject();
      EXPECT_FALSE(node.IsActiveInHierarchy() && node.ParentObject()->name != "progress_bar") << node.name;
    }
    for (const Weak<RawImage>& picture : info->GetComponentsInChildren<RawImage>()) {
      EXPECT_FALSE(picture->sceneObject()->IsActiveInHierarchy() && picture->texture()) << picture->sceneObject()->name;
    }
    panel->Hide();
    RunFor(0.5);
  }
  GangBossSamples::KeepNewBoss({.star = 13});
  const auto panel = Cast<WanfaMainPanel>(WanfaMainPanel::ShowPanel(0));
  WaitUntilShown(panel);
  const auto [info, shown] = stars_of(panel);
  // The mark, then the three stars.
  ASSERT_EQ(shown.size(), 4U);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_FALSE(shown[0].Overlaps(shown[i])) << "the mark over star " << i;
}

// The world boss's card drew the guild boss's empty head frame over the boss's head, beside its health: it shows the
// boss's head, and of the frames and pictures only what the boss fills.
TEST_F(Panels, WanfaMainPanel_TheWorldBossCardShowsItsHeadAndNoEmptyFrame) {
  SampleWorldBoss();
  const auto panel = Cast<WanfaMainPanel>(WanfaMainPanel::ShowPanel(0));
  WaitUntilShown(panel);
  const Weak<SceneObject> info = mygui_ext::FindChild(panel->FindChild("wanfa_6"), "boss_info");
  ASSERT_TRUE(info && info->IsActiveInHierarchy());
  const Weak<SceneObject> head = mygui_ext::FindChild(info, "boss/raw_head");
  ASSERT_TRUE(head->IsActiveInHierarchy());
  EXPECT_TRUE(head->GetComponent<RawImage>()->texture());
  for (const Weak<Image>& image : info->GetComponentsInChildren<Image>()) {
    const SceneObject& node = *image->sceneObject();
    EXPECT_FALSE(node.IsActiveInHierarchy() && node.ParentObject()->name != "progress_bar") << node.name;
  }
  for (const Weak<RawImage>& picture : info->GetComponentsInChildren<RawImage>()) {
    EXPECT_FALSE(picture->sceneObject()->IsActiveInHierarchy() && !picture->texture()) << picture->sceneObject()->name;
  }
  if (WantsPictures()) {
    panel->FindChild("scroll_rect_info")->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0.4F);
    RunFor(0.2);
    Screenshot("WanfaMainPanel_WorldBossCard");
  }
}

// The campaign's, the tower's and the guild war's cards showed their picture and nothing in their left half, and the
// championship's medal was an empty frame: on every screen each card's left half holds its mode's state.
class WanfaMainLooks : public Panels {
 public:
  WanfaMainLooks() : Panels(HostOptions::Display::kOffscreen) {}
};

/// A season on its second day, the player fourth of 24 on 130 points.
void SampleSeason() {
  using namespace PackChampionships;
  ChampionshipModel& model = *PluginMM::championship->model;
  const int32_t now = TimeUtils::GetServerTimeSec();
  model.global_info = Make<M2C_CHAMPION_SHIP_GET_GLOBAL_INFO>([&](auto& r) {
    r.active = Make<ChampionActiveInfo>([&](auto& a) {
      a.start_time = now - 86400;
      a.baoming_time = a.start_time - 86400;
      a.end_time = a.start_time + 7 * 86400;
      a.rules = Array<int32_t>{1, 2, 3};
      a.status = 1;
      a.quality = 3;
    });
  });
  model.info_data = New<M2C_CHAMPION_SHIP_GET_INFO>();
  model.info_data->ch_info = Make<ChampionChInfo>([](auto& c) {
    c.score = 130;
    c.evaluate = 3;
    c.rank = 4;
    c.player_num = 24;
  });
}

/// Whether a text drawn or a picture with a texture, other than the card's picture and its countdown line, lies in the
/// card's left half.
bool LeftHalfHoldsSomething(const SceneObject& card) {
  Rect half = ScreenRect(card);
  half.width /= 2;
  for (const Weak<Text>& text : card.GetComponentsInChildren<Text>()) {
    if (text->sceneObject()->ParentObject()->name == "times") continue;
    if (const Rect drawn = DrawnRect(*text); drawn.width > 0 && drawn.Overlaps(half)) return true;
  }
  for (const Weak<RawImage>& image : card.GetComponentsInChildren<RawImage>()) {
    if (image->sceneObject()->name != "bg" && image->texture() && ScreenRect(*image->sceneObject()).Overlaps(half)) {
      return true;
    }
  }
  return false;
}

TEST_F(WanfaMainLooks, EveryCardsLeftHalfHoldsItsModesState) {
  // The tower, the guild and its war open.
  UILogic::GetFuncOpenHandler = [](int) { return true; };
  for (const int32_t id : {OpenFuncDefs::ID_DOUMAN, OpenFuncDefs::ID_GANG, OpenFuncDefs::ID_GANGWAR}) {
    if (const Ref<FuncOpenInfo> info = PluginMM::funopen->model->GetInfo(id)) info->is_open = true;
  }
  SampleTowerHeroes();
  SampleTower(3, 5);
  GangWarSamples::KeepWar();
  SampleSeason();
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    Cast<WanfaMainPanel>(OpenWanfaMainPanel())->Hide();
    RunFor(0.5);
    for (const int32_t id : {Wanfa_Tollgate, Wanfa_babel, Wanfa_Championship, Wanfa_Gangwar}) {
      SCOPED_TRACE(id);
      // The list makes the cards in view: the hub opens on each.
      const auto panel = WanfaMainPanel::ShowPanel(id);
      WaitUntilShown(panel);
      const Weak<SceneObject> card = panel->FindChild(Format("wanfa_{0}", id));
      ASSERT_TRUE(card);
      EXPECT_TRUE(LeftHalfHoldsSomething(*card));
      if (id == Wanfa_Championship) {
        const Weak<SceneObject> medal = mygui_ext::FindChild(card, "championships_info/icon");
        EXPECT_TRUE(medal->IsActiveInHierarchy());
        EXPECT_TRUE(medal->GetComponent<RawImage>() && medal->GetComponent<RawImage>()->texture());
      }
      panel->Hide();
      RunFor(0.5);
    }
  }
}

}  // namespace
}  // namespace dravik
