// The season track's windows over a season like the sample's: 950 stars, level 9 claimed, one round card done.

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/mode.h"
#include "data/db/tables/shop.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "data/entity/equip.h"
#include "data/entity/mode.h"
#include "data/entity/store/shop.h"
#include "features/equip/equip_messages.h"
#include "features/task/season/lantu_control.h"
#include "features/task/season/lantu_messages.h"
#include "features/task/season/lantu_panels.h"
#include "features/task/season/lantu_tiaozhan_logic.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_chain.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackLantu;

constexpr int32_t kDay = 86400;

Ref<LantuTask> Card(int32_t id, int32_t order, int32_t status, int32_t value, int32_t target) {
  return Make<LantuTask>([&](auto& r) {
    r.id = id;
    r.order = order;
    r.status = status;
    r.value = value;
    r.target = target;
    if (order > 10) r.end_time = TimeUtils::GetServerTimeSec() + 5 * 3600;
  });
}

/// The season as the sandbox seeds it, `days_left` before the challenges end.
void HoldSeason(int32_t days_left, int32_t bought = 0) {
  const int32_t now = TimeUtils::GetServerTimeSec();
  PluginMM::lantu->model->lantu_info = Make<M2C_LANTU_INFO>([&](auto& r) {
    r.tasks = Array{Card(6001, 11, 0, 1, 2), Card(6002, 12, 1, 1, 1), Card(6003, 13, 2, 1, 1), Card(6011, 1, 1, 1, 1),
                    Card(6012, 2, 0, 3, 5),  Card(6013, 3, 0, 0, 1),  Card(6014, 4, 2, 1, 1),  Card(6015, 5, 0, 2, 3)};
    r.vision = Make<VisionInfo>([&](auto& v) {
      v.star = 950;
      v.reward_level = 9;
      v.vision_reward_level = bought ? 4 : 0;
      v.is_vision_buy = bought;
      v.reward_suit_id = 1;
    });
    r.end_time = now + days_left * kDay;
    r.start_time = r.end_time - 50 * kDay;
    r.refresh_time = r.end_time + kDay;
    r.vision_star = 10;
  });
}

Ref<LantuMainPanel> OnRewardTab(int32_t days_left, int32_t bought) {
  HoldSeason(days_left, bought);
  const Ref<LantuMainPanel> window = LantuMainPanel::ShowPanel();
  Panels::WaitUntilShown(window);
  window->FindChild<ToggleGroup>("tap_group")->SelectItemById("reward");
  return window;
}

PANEL_ROW(LantuMainPanel) {
  HoldSeason(20);
  return LantuMainPanel::ShowPanel();
}
/// The done round card claimed: it turns over, mirrored, with the stars it gave.
PANEL_ROW(LantuMainPanel_CardTurning) {
  HoldSeason(20);
  const Ref<LantuMainPanel> window = LantuMainPanel::ShowPanel();
  Panels::WaitUntilShown(window);
  // The window's settling before the picture falls within the card's pause on its back, from 0.3 s to 0.7 s.
  PluginMM::lantu->model->OnRecvReward.Invoke(6011);
  return window;
}
// A claim's stars show twice as its card turns: on the card, mirrored, and as the count of those that fly from the
// card's middle. The card's lay just below the middle, where the flown count rises from, and the two read as one.
TEST_F(Panels, LantuMainPanel_TheTurningCardsGainStaysClearOfTheFlownCount) {
  HoldSeason(20);
  const Ref<LantuMainPanel> window = LantuMainPanel::ShowPanel();
  WaitUntilShown(window);
  PluginMM::lantu->model->OnRecvReward.Invoke(6011);
  const Weak<SceneObject> card = window->tiaozhan()->_card_list.Find([](const Weak<SceneObject>& item) {
    const Ref<LantuTask> task = item ? mygui_ext::FindData<LantuTask>(item) : nullptr;
    return task && task->id == 6011;
  });
  ASSERT_TRUE(card);
  Text& gain = *mygui_ext::FindChild<Text>(card, "text3");
  const auto upright = [](const Rect& rect) {
    return Rect::FromMinMax(glm::min(rect.min(), rect.max()), glm::max(rect.min(), rect.max()));
  };
  int together = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step(1);
    // The season's own fly layer, beside the town's: the count that shows.
    Weak<Text> count;
    for (const Weak<Text> label : UIChain::PanelRoot()->sceneObject()->GetComponentsInChildren<Text>()) {
      if (label->sceneObject()->name == "add_num" && label->IsActiveAndEnabled()) count = label;
    }
    if (!gain.IsActiveAndEnabled() || !count) continue;
    ++together;
    // A line's height apart at the least, so that the two read as two.
    const Rect flown = upright(DrawnRect(*count));
    const Rect around{flown.x, flown.y - flown.height, flown.width, 3 * flown.height};
    EXPECT_FALSE(upright(DrawnRect(gain)).Overlaps(around)) << "frame " << frame;
  }
  EXPECT_GT(together, 5) << "both show while the card is on its back";
}
// A season whose message lacks its card list logs the count of daily cards that it fails, as a wrong count does, and
// draws no card, where it threw; a card turning over as the list goes finds no successor and ends its turn.
TEST_F(Panels, LantuMainPanel_ASeasonWithoutItsCardListLogsTheirCount) {
  HoldSeason(20);
  const Ref<LantuMainPanel> window = LantuMainPanel::ShowPanel();
  WaitUntilShown(window);
  ExpectedErrors errors;
  PluginMM::lantu->model->OnRecvReward.Invoke(6011);
  PluginMM::lantu->model->lantu_info->tasks = nullptr;
  RunFor(1.5);
  EXPECT_TRUE(window->tiaozhan()->canclick);
  PluginMM::lantu->model->OnRecvLantuInfo.Invoke();
  Step(2);
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr("daily task count not equal 3")));
  EXPECT_TRUE(window->tiaozhan()->_card_list.empty());
}
// The challenge tab hears the season once however often the window was opened before: its listeners were added
// again at every opening, and a season of four daily cards then logged its count once for each.
TEST_F(Panels, LantuMainPanel_TheChallengeTabHearsTheSeasonOnceHoweverOftenTheWindowOpened) {
  HoldSeason(20);
  for (int opening = 0; opening < 3; ++opening) {
    const Ref<LantuMainPanel> window = LantuMainPanel::ShowPanel();
    WaitUntilShown(window);
    window->Hide();
    Step(2);
  }
  const Ref<LantuMainPanel> window = LantuMainPanel::ShowPanel();
  WaitUntilShown(window);
  PluginMM::lantu->model->lantu_info->tasks->push_back(Card(6004, 14, 0, 0, 1));
  const ExpectedErrors errors;
  PluginMM::lantu->model->OnRecvLantuInfo.Invoke();
  Step(2);
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr("daily task count not equal 3")));
}
/// Four days before the end, the wish card bought: the bottom bar presses on to the next showcased reward.
PANEL_ROW(LantuMainPanel_Rewards) { return OnRewardTab(4, 1); }
PANEL_ROW(LantuMainPanel_RewardsLocked) { return OnRewardTab(20, 0); }
/// Past the challenges, counting down to the next season.
PANEL_ROW(LantuMainPanel_Closing) {
  HoldSeason(0);
  PluginMM::lantu->model->lantu_info->end_time = TimeUtils::GetServerTimeSec() - 10;
  return LantuMainPanel::ShowPanel();
}
/// At the sandbox's price of 150 diamonds for 100 stars.
PANEL_ROW(LantuBuyPanel) {
  HoldSeason(20);
  const auto prices = Make<PackChEquip::M2C_CH_EQUIP_GET_LANGUAGE_PRICE>([](auto& r) {
    r.arr_equip_price = Array{Make<PackLanguagePrice::LanguagePrice>([](auto& price) {
      price.price_key_str = "lantu_star";
      price.price_value = 150;
    })};
  });
  OpcodeMap::DispatchProbuf(ToInt(PackChEquip::M2C_CH_EQUIP_GET_LANGUAGE_PRICE::kOpcode), prices);
  return LantuBuyPanel::ShowPanel();
}
PANEL_ROW(LantuWishCardPanel) {
  HoldSeason(20);
  return LantuWishCardPanel::ShowPanel();
}
// Without its product's row and with a reward that is no pair of item and count, the offer draws its title, the
// rewards that are pairs and its effect, with a line for each, and its buy button pays nothing and logs the product:
// the price stopped the drawing before the effect, and the tap threw.
TEST_F(Panels, LantuWishCardPanel_DrawsTheRestWithoutItsProductOrPastABadReward) {
  const Ref<entity::OneInfoBase> rewards = DB::OneInfoBaseList.Find(
      [](const auto& row) { return row->title == LantuWishCardPanel::KEY_LANTU_CHARGE_REWARD; });
  ASSERT_TRUE(rewards && rewards->values);
  const int pairs = rewards->values->size();
  ASSERT_GT(pairs, 0);
  const ValueList values = Value::ListOf({21011702}).AsList();  // flat, ahead of the pairs
  for (const Value& entry : rewards->values) values->push_back(entry);
  rewards->values = values;
  DB::VoucherMallBaseMap.Clear();
  for (const auto& row : DB::VoucherMallBaseList) {
    if (row->id != LantuWishCardPanel::VOUCHER_LANTU_ID) DB::VoucherMallBaseMap.Set(row->id, row);
  }
  HoldSeason(20);
  const ExpectedErrors errors;
  const Ref<LantuWishCardPanel> panel = LantuWishCardPanel::ShowPanel();
  WaitUntilShown(panel);
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("Text2")), Lang::GetString("lantu_wishcard_title"));
  EXPECT_EQ(panel->FindChild<List>("item_group")->ItemCount(), pairs);
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("btn_buy/Text")), "");
  Array<int32_t> effects;
  for (const Weak<ParticalInstance> effect : panel->sceneObject()->GetComponentsInChildren<ParticalInstance>()) {
    effects.push_back(effect->res_id);
  }
  EXPECT_THAT(effects, testing::Contains(404240));
  EXPECT_THAT(errors.Lines(), testing::UnorderedElementsAre(testing::HasSubstr("is no pair of item and count"),
                                                            testing::HasSubstr("Key not exist, key:102")));
  Tap(panel->FindChild("btn_buy"));
  Step(2);
  EXPECT_EQ(errors.Count(), 3);
  EXPECT_THAT(errors.Lines().back(), testing::HasSubstr("Key not exist, key:102"));
  EXPECT_TRUE(panel->Visible());
}
// A level whose first common reward is no pair of item and count leaves that cell empty with a line, and the levels
// after it are drawn: the list stopped at that level.
TEST_F(Panels, LantuMainPanel_ALevelsRewardThatIsNoPairLeavesItsCellEmpty) {
  // The first level not yet reached, in view as the tab opens.
  constexpr int kLevel = 10;
  const Ref<entity::LantuVisionBase> row =
      DB::LantuVisionBaseList.Find([](const auto& row) { return row->suit_id == 1 && row->level == kLevel; });
  ASSERT_TRUE(row);
  row->common_rewards = Value::ListOf({21010119}).AsList();
  const ExpectedErrors errors;
  const Ref<LantuMainPanel> window = OnRewardTab(20, 1);
  RunFor(1);
  const auto cell = [&](int level, std::string_view name) {
    const Weak<SceneObject> item = window->FindChild(Format("target{0}", level), false, false);
    return item ? mygui_ext::FindChild(item, name) : nullptr;
  };
  ASSERT_TRUE(cell(kLevel, "normal_item") && cell(kLevel + 1, "normal_item"));
  EXPECT_FALSE(cell(kLevel, "normal_item")->IsActiveSelf());
  EXPECT_TRUE(cell(kLevel, "advance_item")->IsActiveSelf());
  EXPECT_TRUE(cell(kLevel + 1, "normal_item")->IsActiveSelf());
  ASSERT_GT(errors.Count(), 0);
  for (const std::string& line : errors.Lines()) EXPECT_THAT(line, testing::HasSubstr("is no pair of item and count"));
}
// A tap on a level's star figure whose rewards hold an entry that is no pair, or an item the tables lack, shows the
// tip with the other rewards and a line for the bad one: the tip was not shown at all.
TEST_F(Panels, LantuMainPanel_TheStarTipLeavesOutABadReward) {
  constexpr int kLevel = 10;
  constexpr int32_t kGood = 21010119;
  const Ref<entity::EquipBase> good = DB::EquipBaseDic[kGood];
  ASSERT_TRUE(good);
  const struct {
    Value bad;
    std::string line;
  } cases[] = {{Value(kGood), "is no pair of item and count"},
               {Value::ListOf({99999999, 1}), "Key not exist, key:99999999"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const Ref<entity::LantuVisionBase> row =
        DB::LantuVisionBaseList.Find([](const auto& row) { return row->suit_id == 1 && row->level == kLevel; });
    ASSERT_TRUE(row);
    row->common_rewards = Value::ListOf({c.bad, Value::ListOf({kGood, 2})}).AsList();
    // The row's cell logs the bad entry as well.
    const ExpectedErrors errors;
    const Ref<LantuMainPanel> window = OnRewardTab(20, 1);
    RunFor(1);
    const Weak<SceneObject> item = window->FindChild(Format("target{0}", kLevel), false, false);
    ASSERT_TRUE(item);
    const size_t drawn = errors.Lines().size();
    Tap(mygui_ext::FindChild(item, "wish_star"));
    RunFor(0.5);
    const Ref<CommonTipPanel2> tip = UIManager::FindPanel<CommonTipPanel2>();
    ASSERT_TRUE(tip);
    EXPECT_THAT(tip->content(), testing::HasSubstr(Format("{0} x 2\n", good->title)));
    const Array<std::string> lines = errors.Lines();
    ASSERT_EQ(lines.size(), drawn + 1);
    EXPECT_THAT(lines.back(), testing::HasSubstr(c.line));
    CommonTipPanel2::HideTip();
    window->Hide();
    RunFor(0.5);
  }
}
PANEL_ROW(LantuTipPanel) { return LantuTipPanel::ShowPanel(); }

}  // namespace
}  // namespace dravik
