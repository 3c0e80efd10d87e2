#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "features/activity/event/event_panels.h"
#include "features/activity/event_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "platform/host/screen.h"
#include "platform/scene/transform.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/text/text_wrapper.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kEventHour = 3600;
constexpr int kStarGroupEvent = 8;

/// An offer of a raid, the star group's first trial and the star-sign trial, running `left` seconds more, each with
/// its challenges and the raid's first stage passed.
void Offer(int left) {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) {
    role.vit = 60;
    role.max_vit = 60;
  });
  const auto data = New<EventData>();
  data->timeout = TimeUtils::GetServerTimeSec() + left;
  int slot = 0;
  for (const int id : {1, kStarGroupEvent, 12}) {
    const auto entry = New<EventDetail>();
    entry->id = id;
    entry->challenge_time = 2;
    entry->add_num_shopid = 30 + slot++;
    entry->tollgate_id_passed = Array<int32_t>{};
    data->events.push_back(entry);
  }
  data->events[0]->tollgate_id_passed = Array<int32_t>{201010};
  data->events[0]->tollgate_id_max = 201010;
  PluginMM::event_tollgate->model->event_data = data;
}

Ref<EventStarInfo> Stars(int star, int rate) {
  return Make<EventStarInfo>([&](auto& info) {
    info.star_group_id = 101;
    info.star = star;
    info.up_star_rate = rate;
  });
}

PANEL_ROW(EventPanel) {
  Offer(2 * 24 * kEventHour);
  OpenEveryFeature();
  return ShowNew<EventPanel>();
}

/// A roll's answer come: the reels spin towards the offer, the first slowing as the last starts.
PANEL_ROW(EventPanel_Spinning) {
  Offer(2 * 24 * kEventHour);
  OpenEveryFeature();
  const Ref<EventPanel> panel = ShowNew<EventPanel>();
  Panels::WaitUntilShown(panel);
  PluginMM::event_tollgate->model->OnChangeResp.Invoke();
  PlayTest::RunFor(0.6);
  return panel;
}

// Once the offer can be entered, each slot's card stands over its reel and hides it from top to bottom.
TEST_F(Panels, EventPanel_TheResultCardsHideTheReels) {
  Offer(2 * 24 * kEventHour);
  OpenEveryFeature();
  const Ref<EventPanel> panel = ShowNew<EventPanel>();
  WaitUntilShown(panel);
  RunFor(0.5);
  ASSERT_TRUE(panel->FindChild("result_tips")->IsActiveInHierarchy());
  const Rect reels = ScreenRect(*panel->FindChild("lottery"));
  for (const int n : {1, 2, 3}) {
    const Rect card = ScreenRect(*panel->FindChild(Format("result_tips/card_list/card{0}", n)));
    EXPECT_LE(card.yMin(), reels.yMin() + 1) << "card " << n;
    EXPECT_GE(card.yMax(), reels.yMax() - 1) << "card " << n;
  }
}

PANEL_ROW(EventEnterPanel) {
  Offer(2 * 24 * kEventHour);
  return ShowNew<EventEnterPanel>(1);
}

// A stage's name and power ran into its first reward's picture: "Stage 1: Burning Fields" touched it. On every screen
// each row's texts, as drawn, keep clear of its rewards and of its button.
TEST_F(Panels, EventEnterPanel_AStagesTextsKeepClearOfItsRewards) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenEventEnterPanel());
    WaitUntilShown(panel);
    const Weak<Transform> rows = panel->FindChild("item_list")->transform();
    int stages = 0;
    for (int i = 0; i < rows->ChildCount(); ++i) {
      const Weak<SceneObject> row = rows->Child(i)->sceneObject();
      if (!row->IsActiveInHierarchy() || !mygui_ext::FindChild(row, "infobox")->IsActiveInHierarchy()) continue;
      ++stages;
      Array<Rect> texts;
      for (const Weak<Text>& text : mygui_ext::FindChild(row, "infobox")->GetComponentsInChildren<Text>()) {
        if (!text->text().empty()) texts.push_back(DrawnRect(*text));
      }
      Array<Rect> others{ScreenRect(*mygui_ext::FindChild(row, "btn_fight"))};
      const Weak<Transform> rewards = mygui_ext::FindChild(row, "rewardlist")->transform();
      for (int k = 0; k < rewards->ChildCount(); ++k) {
        const Weak<SceneObject> reward = rewards->Child(k)->sceneObject();
        if (reward->IsActiveInHierarchy()) others.push_back(ScreenRect(*reward->transform()->Child(0)->sceneObject()));
      }
      for (const Rect& text : texts) {
        for (const Rect& other : others) EXPECT_FALSE(text.Overlaps(other)) << row->name;
      }
    }
    EXPECT_EQ(stages, 2);
    panel->Hide();
    Step(2);
  }
}

PANEL_ROW(EventEnterPanel_StarGroup) {
  Offer(2 * 24 * kEventHour);
  return ShowNew<EventEnterPanel>(kStarGroupEvent);
}

PANEL_ROW(EventEnterPanel_StarSigns) {
  Offer(2 * 24 * kEventHour);
  return ShowNew<EventEnterPanel>(12);
}

PANEL_ROW(EventStarTipPanel) {
  Offer(2 * 24 * kEventHour);
  PluginMM::event_tollgate->model->event_data->starlist.push_back(Stars(2, 30));
  return ShowNew<EventStarTipPanel>(DB::EventBaseMap[kStarGroupEvent], true);
}

PANEL_ROW(EventUpgradePanelNew) {
  Offer(2 * 24 * kEventHour);
  PluginMM::event_tollgate->model->event_data->starlist.push_back(Stars(1, 70));
  return ShowNew<EventUpgradePanelNew>(Stars(1, 30), DB::EventBaseMap[kStarGroupEvent]);
}

PANEL_ROW(EventUpgradePanel) {
  Offer(2 * 24 * kEventHour);
  PluginMM::event_tollgate->model->event_data->starlist.push_back(Stars(1, 70));
  return ShowNew<EventUpgradePanel>(Stars(1, 30), DB::EventBaseMap[kStarGroupEvent]);
}

// The title names the event, which makes it long: it stays on one line of its ribbon on every screen, where it broke
// into two small lines.
TEST_F(Panels, EventUpgradePanel_KeepsItsTitleOnOneLineOfItsRibbon) {
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenEventUpgradePanel());
    WaitUntilShown(panel);
    Text& title = *panel->FindChild<Text>("title/Text");
    EXPECT_EQ(title.LineLayout().AlignedLines().size(), 1) << width << "x" << height;
    EXPECT_TRUE(LiesWithin(DrawnRect(title), ScreenRect(*panel->FindChild("title")))) << width << "x" << height;
    panel->Hide();
    Step(2);
  }
}

PANEL_ROW(EventUseCoinPanel) {
  Offer(kEventHour - 60);
  return EventUseCoinPanel::showpanel([] {});
}

}  // namespace
}  // namespace dravik
