#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/equip_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "data/entity/tollgate.h"
#include "features/activity/event/event_panels.h"
#include "features/activity/event/roll_comp.h"
#include "features/activity/event_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_messages.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/host/screen.h"
#include "platform/scene/transform.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/image/raw_image.h"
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

constexpr int32_t kUnknown = 99999;

// A row that the tables lack is logged by the table, and the slot machine draws and rolls past it: an event whose
// icon item is missing shows its own picture, where the reels' set-up threw; an offered event without its own row has
// no card, its reel stays still while the others spin and stop, and its frame leads to the entry window, which tells
// the event's id. A card threw, the spin never ended, and every roll was ignored until the window closed.
TEST_F(Panels, EventPanel_DrawsAndRollsPastRowsTheTablesLack) {
  Offer(2 * 24 * kEventHour);
  OpenEveryFeature();
  const Ref<entity::EventBase> raid = DB::EventBaseMap[1];
  raid->icon_equip_id = kUnknown;
  raid->res_id = 21010114;
  PluginMM::event_tollgate->model->event_data->events[1]->id = kUnknown;
  ExpectedErrors errors;
  const Ref<EventPanel> panel = ShowNew<EventPanel>();
  WaitUntilShown(panel);
  RunFor(0.5);
  const Weak<SceneObject> cards = panel->FindChild("result_tips/card_list");
  ASSERT_TRUE(cards->IsActiveInHierarchy());
  EXPECT_FALSE(mygui_ext::FindChild(cards, "card2")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(cards, "card3/title")), DB::EventBaseMap[12]->typedesc);
  const Weak<RawImage> icon = mygui_ext::FindChild<RawImage>(cards, "card1/event_item/icon");
  WaitUntil("the raid's own picture", [&] { return icon->texture() && icon->texture()->name == "21010114"; });

  PluginMM::event_tollgate->model->OnChangeResp.Invoke();
  WaitUntil("the reels stop", [&] { return !panel->IsRolling(); }, 6);
  EXPECT_TRUE(mygui_ext::FindChild(cards, "card1")->IsActiveInHierarchy());
  for (const int n : {0, 2}) {
    EXPECT_EQ(panel->Reels()[n]->getCenterData().Cast<entity::EventBase>()->id,
              PluginMM::event_tollgate->model->event_data->events[n]->id);
  }
  Tap(panel->FindChild("rect_info2"));
  WaitUntil("the entry window", [] { return UIManager::FindPanel<EventEnterPanel>() != nullptr; });
  RunFor(0.5);
  EXPECT_TRUE(errors.Has(Format("event id:{0} 找不到信息", kUnknown)));
  EXPECT_TRUE(errors.Has(ToText(kUnknown)));
  EXPECT_FALSE(errors.Has("Null"));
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

constexpr int32_t kCoin = 21010119;

/// The stages' coin made a breakthrough item of those whose breakthrough takes four, one of them held.
void OneOfFourForABreakthrough() {
  const Ref<entity::EquipBase> coin = DB::EquipBaseDic[kCoin];
  coin->equip_sort_id = EquipDefs::EQIIP_SORT_ID_HERO_TUPO;
  coin->function_value1 = 50;
  OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_GET::kOpcode),
                            Make<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>([](auto& r) {
    r.items = Array{Make<PackChItemPackage::ItemPackage>([](auto& e) {
      e.order_by = 1;
      e.equip_id = kCoin;
      e.stack_num = 1;
    })};
    r.size_show = 200;
  }));
}

/// The share of its own width that a bar's picture covers, as it is drawn: the quads that the bar's cut leaves, each
/// four corners, those cut away folded onto a point.
float DrawnFill(const Weak<SceneObject>& bar) {
  const Weak<Graphic> picture = bar->GetComponent<Graphic>();
  const auto vertices = picture->canvasRenderer().vertices();
  Optional<std::pair<float, float>> span;
  for (size_t quad = 0; quad + 4 <= vertices.size(); quad += 4) {
    if (vertices[quad].position == vertices[quad + 2].position) continue;
    for (size_t corner = quad; corner < quad + 4; ++corner) {
      const float x = vertices[corner].position.x;
      span = span ? std::pair{std::min(span->first, x), std::max(span->second, x)} : std::pair{x, x};
    }
  }
  return span ? (span->second - span->first) / picture->rectTransform()->LocalRect().width : 0;
}

// A breakthrough reward shows what is held of what its breakthrough takes by its bar too, not by its count alone:
// the bar kept the full fill of the box it was made from. So in the stages' rewards and in the star window's.
TEST_F(Panels, EventEnterPanel_ABreakthroughRewardFillsItsBarWithTheCountHeld) {
  Offer(2 * 24 * kEventHour);
  OneOfFourForABreakthrough();
  const Ref<MyPanel2> entry = ShowNew<EventEnterPanel>(1);
  WaitUntilShown(entry);
  const Weak<SceneObject> box = entry->FindChild(Format("tollgateitem201020/itembox{0}", kCoin));
  ASSERT_TRUE(mygui_ext::FindChild(box, "bottom2")->IsActiveInHierarchy());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(box, "bottom2/expbox/percent")), "1/4");
  EXPECT_NEAR(DrawnFill(mygui_ext::FindChild(box, "bottom2/expbox/slider")), 0.25F, 0.01F);
  entry->Hide();

  PluginMM::event_tollgate->model->event_data->starlist.push_back(Stars(2, 30));
  const Ref<MyPanel2> stars = ShowNew<EventStarTipPanel>(DB::EventBaseMap[kStarGroupEvent], true);
  WaitUntilShown(stars);
  const Weak<Transform> rows = stars->FindChild("content")->transform();
  int drawn = 0;
  for (int i = 0; i < rows->ChildCount(); ++i) {
    const Weak<SceneObject> row = rows->Child(i)->sceneObject();
    const Weak<SceneObject> reward = mygui_ext::FindChild(row, "itembox2x");
    // The group's other events have no stages in the sample, so no reward.
    if (!reward->IsActiveInHierarchy()) continue;
    ++drawn;
    ASSERT_TRUE(mygui_ext::FindChild(reward, "bottom2")->IsActiveInHierarchy()) << i;
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(reward, "bottom2/expbox/percent")), "1/4") << i;
    EXPECT_NEAR(DrawnFill(mygui_ext::FindChild(reward, "bottom2/expbox/slider")), 0.25F, 0.01F) << i;
  }
  EXPECT_GT(drawn, 0);
}

// A stage whose campaign row is missing is logged by the table, and the window draws the rest: the stage keeps its
// place without rewards, power or cost, the stages after it are drawn, and its buttons do nothing.
TEST_F(Panels, EventEnterPanel_AStageWithoutItsCampaignRowLeavesTheRestDrawn) {
  Offer(2 * 24 * kEventHour);
  const Ref<entity::EventTollgate> second =
      DB::EventTollgateList.Find([](const auto& row) { return row->tollgate_id == 201020; });
  second->tollgate_id = 201099;
  second->set_tollgateinfo(nullptr);
  ExpectedErrors errors;
  const Ref<MyPanel2> entry = ShowNew<EventEnterPanel>(1);
  WaitUntilShown(entry);
  EXPECT_TRUE(errors.Has("201099"));
  EXPECT_FALSE(errors.Has("Null"));
  EXPECT_EQ(mygui_ext::GetText(entry->FindChild("title/Text")), DB::EventBaseMap[1]->title);
  const Weak<SceneObject> lost = entry->FindChild("tollgateitem201099");
  const Weak<Transform> rewards = mygui_ext::FindChild(lost, "rewardlist")->transform();
  for (int i = 0; i < rewards->ChildCount(); ++i) EXPECT_FALSE(rewards->Child(i)->sceneObject()->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(lost, "infobox/power")->IsActiveSelf());
  EXPECT_TRUE(entry->FindChild("tollgateitem201030/btn_reward")->IsActiveInHierarchy());
  Tap(mygui_ext::FindChild(lost, "btn_fight"));
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<ZhenrongPanel>());
  EXPECT_TRUE(entry->IsShow());
  EXPECT_FALSE(errors.Has("Null"));
}

// A reward that the item tables lack is logged by the table and left out, and the rest is drawn: in the stages of the
// event's window, the star window's rows and the rise window's rewards. They threw at the first such reward, which
// left the event's window without its title, its challenges or the stages after.
TEST_F(Panels, EventEnterPanel_AndTheStarWindowsLeaveOutARewardTheTablesLack) {
  Offer(2 * 24 * kEventHour);
  PluginMM::event_tollgate->model->event_data->starlist.push_back(Stars(1, 0));
  for (const Ref<entity::EventTollgate>& stage : DB::EventTollgateList) {
    const Ref<entity::TollgateBase> row = stage->tollgateinfo();
    if (!row) continue;
    for (ValueList* rewards : {&row->reward_equips_list, &row->first_reward_equips_list}) {
      Array<Value> entries{Value(ValueList(Array<Value>{kUnknown, 1}))};
      for (const Value& entry : *rewards) entries.push_back(entry);
      *rewards = ValueList(std::move(entries));
    }
  }
  const struct {
    const char* window;
    Ref<MyPanel2> (*open)();
    const char* coin;
  } cases[] = {
      {"the event", [] { return Cast<MyPanel2>(ShowNew<EventEnterPanel>(1)); }, "tollgateitem201030/itembox21010119"},
      {"the stars", [] { return Cast<MyPanel2>(ShowNew<EventStarTipPanel>(DB::EventBaseMap[kStarGroupEvent], true)); },
       "itembox2x"},
      {"the rise",
       [] { return Cast<MyPanel2>(ShowNew<EventUpgradePanel>(Stars(1, 0), DB::EventBaseMap[kStarGroupEvent])); },
       "reward_list/content/itembox21010119"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    ExpectedErrors errors;
    const Ref<MyPanel2> panel = c.open();
    WaitUntilShown(panel);
    EXPECT_TRUE(errors.Has(ToText(kUnknown)));
    EXPECT_FALSE(errors.Has("Null"));
    const Weak<SceneObject> coin = panel->FindChild(c.coin);
    ASSERT_TRUE(coin && coin->IsActiveInHierarchy());
    EXPECT_EQ(mygui_ext::GetData(coin).Cast<ItemBoxInfo>()->baseinfo->id, kCoin);
    panel->Hide();
    Step(2);
  }
}

// An event that a list takes away leaves its window blank, with no stage to fight or claim; it is drawn again once an
// offer holds it. The old drawing stayed, and its claim went out for an event no longer offered.
TEST_F(Panels, EventEnterPanel_IsBlankWhileItsEventIsNotOffered) {
  Offer(2 * 24 * kEventHour);
  const Ref<MyPanel2> entry = ShowNew<EventEnterPanel>(1);
  WaitUntilShown(entry);
  ASSERT_TRUE(entry->FindChild("tollgateitem201030/btn_reward")->IsActiveInHierarchy());
  const Ref<EventData> offer = PluginMM::event_tollgate->model->event_data;
  const auto taken = New<EventData>();
  taken->timeout = offer->timeout;
  taken->events = Array{offer->events[1], offer->events[2]};
  ExpectedErrors errors;
  PluginMM::event_tollgate->model->event_data = taken;
  PluginMM::event_tollgate->model->OnDataUpdate.Invoke();
  RunFor(0.2);
  EXPECT_TRUE(errors.Has("event id:1 找不到信息"));
  EXPECT_FALSE(entry->FindChild("info")->IsActiveInHierarchy());
  PluginMM::event_tollgate->model->event_data = offer;
  PluginMM::event_tollgate->model->OnDataUpdate.Invoke();
  RunFor(0.2);
  EXPECT_TRUE(entry->FindChild("tollgateitem201030/btn_reward")->IsActiveInHierarchy());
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
