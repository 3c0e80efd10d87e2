// What the equipment summon screen shows of a pool: the costs on its two buttons as the tickets held change, the red
// dot, the stamp card's progress, the carousel's swing, and a pool that the list lacks.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/timer_control.h"
#include "data/db/tables/heroes/summon.h"
#include "data/entity/store/summon.h"
#include "features/bag/package_messages.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/equip_summon_model.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/hero_summon_model.h"
#include "features/summon/reveal/summon_bg_panels.h"
#include "features/summon/screens/equip_summon_panel.h"
#include "features/summon/screens/summon_ratio_panels.h"
#include "features/summon/screens/summon_stamp_panels.h"
#include "resource/lang/lang.h"
#include "tests/ui/panels/heroes/summon_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/ui_logic_flags.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/image/raw_image.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

using namespace SummonSamples;

constexpr int32_t kForgeTicket = 21010041;

class EquipSummonScreen : public Panels {
 public:
  Ref<EquipSummonPanel> Open(int32_t pool_id, bool known = true) {
    DeliverEquipPools();
    auto& panel = PluginMM::equip_summon->_summon_panel;
    if (!panel) panel = New<EquipSummonPanel>();
    panel->PoolID = pool_id;
    panel->Show();
    if (known) WaitUntilShown(panel);
    return panel;
  }

  /// An empty bag, as the server sends it whole.
  static void EmptyBag() {
    Deliver(Make<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>([&](auto& r) {
      r.size_show = 200;
      r.size_show_zb = 200;
      r.items.Ensure();
    }));
  }
  /// The bag's change to that many tickets, in its first slot.
  static void Tickets(int64_t count) {
    Deliver(Make<PackChItemPackage::M2C_CHITEM_PACKAGE_UPDATE>([&](auto& r) {
      r.items = Array{Make<PackChItemPackage::ItemPackage>([&](auto& i) {
        i.order_by = 1;
        i.equip_id = kForgeTicket;
        i.ch_equip_id = 5001;
        i.stack_num = count;
      })};
    }));
  }

  /// A button's cost as "icon number".
  static std::string Cost(const Ref<EquipSummonPanel>& panel, std::string_view button) {
    const Weak<SceneObject> node = panel->FindChild(button);
    const Weak<RawImage> icon = mygui_ext::FindChild<RawImage>(node, "icon");
    const std::string texture = icon && icon->DynTexture() ? icon->DynTexture()->res_id() : "";
    return texture + " " + mygui_ext::GetText(mygui_ext::FindChild(node, "number"));
  }
};

// The tickets pay while they last; short of them a pool that takes diamonds shows the diamond price, and one that
// does not shows the ticket price in red. A pool without tickets shows diamonds alone and no ticket count.
TEST_F(EquipSummonScreen, TheButtonsShowTheTicketsWhileTheyLastAndTheDiamondsOtherwise) {
  const std::string ticket = AtlasNameUtils::GetEquipIcon(kForgeTicket);
  const std::string diamond = AtlasNameUtils::GetMoShiIcon();
  const auto dot = [] { return UILogicFlags::HasFlag("EquipSummonPanel/button_one"); };

  auto panel = Open(2);
  EXPECT_FALSE(panel->FindChild("price_info")->IsActiveSelf());
  EXPECT_EQ(Cost(panel, "button_one"), diamond + " 300");
  EXPECT_EQ(Cost(panel, "button_ten"), diamond + " 2700");
  // 2700 for ten of 300 is a tenth off.
  EXPECT_TRUE(panel->FindChild("button_ten/discount")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("button_ten/discount/Text")), Lang::GetString("summon_discount", 10));
  EXPECT_FALSE(dot());
  panel->Hide();

  EmptyBag();
  panel = Open(1);
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("price_info/number")), "0/1");
  EXPECT_EQ(Cost(panel, "button_one"), diamond + " 200");
  EXPECT_EQ(Cost(panel, "button_ten"), diamond + " 1800");
  EXPECT_FALSE(dot());

  // The bag's update redraws the buttons while the screen is open.
  Tickets(3);
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("price_info/number")), "3/1");
  EXPECT_EQ(Cost(panel, "button_one"), ticket + " 1");
  EXPECT_EQ(Cost(panel, "button_ten"), diamond + " 1800");
  EXPECT_TRUE(dot());

  PluginMM::equip_summon->model->GetSummonPool(1)->is_use_gold = 0;
  PluginMM::equip_summon->model->EventBaseInfoUpdate.Invoke();
  EXPECT_EQ(Cost(panel, "button_one"), ticket + " 1");
  EXPECT_EQ(Cost(panel, "button_ten"), ticket + " <color=red1>10</color>");

  Tickets(0);
  EXPECT_FALSE(dot());
  panel->Hide();
}

// The card's stamps, as the server last told them, while the card is not full; a full card shows its whole count.
// A pool without stamp cards shows none.
TEST_F(EquipSummonScreen, TheStampProgressCountsTheFirstCardNotFull) {
  const auto card = DB::HeroPoolStampList.Find([](const auto& row) { return row->id == kForgeCard; });
  ASSERT_TRUE(card);
  const int32_t slots = static_cast<int32_t>(card->rewards.size());
  PluginMM::hero_summon->model->EquipPoolStampDict.clear();
  const auto panel = Open(1);
  const auto progress = [&] { return mygui_ext::GetText(panel->FindChild("reward_info/number")); };
  EXPECT_EQ(progress(), Format("0/{0}", slots)) << "no stamps told yet";
  DeliverStamps(2, 1, {{kForgeCard, 2}});
  EXPECT_EQ(progress(), Format("2/{0}", slots));
  DeliverStamps(2, 1, {{kForgeCard, slots}});
  EXPECT_EQ(progress(), Format("{0}/{0}", slots));
  panel->Hide();
  EXPECT_FALSE(Open(2)->FindChild("reward_info")->IsActiveSelf());
}

// The carousel swings through the pool's pieces and back, one every five seconds; a pool that the list lacks is named
// in a tip and its screen closes.
TEST_F(EquipSummonScreen, TheCarouselSwingsBackAndForthAndAnUnknownPoolCloses) {
  const auto panel = Open(2);
  Array<int> seen{panel->CurrentSelectIndex()};
  for (int i = 0; i < 5; ++i) {
    const float until = TweenUtils::GetTimeNow(true) + 5.5f;
    WaitUntil("the next piece", [&] { return TweenUtils::GetTimeNow(true) > until; }, 30);
    seen.push_back(panel->CurrentSelectIndex());
  }
  EXPECT_EQ(seen, (Array<int>{0, 1, 2, 1, 0, 1}));
  panel->Hide();

  const auto unknown = Open(7, false);
  RunFor(0.5);
  EXPECT_EQ(BaseMM::notice->LastTip(), "hero pool null, id 7");
  EXPECT_FALSE(unknown->IsShow());
}

// The control tells which of its screens are shown, for the frame rate's mode: the forge's screen, or the summon's
// background over it; a day's turn asks for the pools' information and their list.
TEST_F(EquipSummonScreen, TheControlTellsWhatIsShownAndAsksAgainAtTheDaysTurn) {
  const Ref<EquipSummonControl>& control = PluginMM::equip_summon;
  EXPECT_FALSE(control->IsSummmonPanelVisable());
  ExpectTheControlTellsWhatIsShown(control, Open(1));

  sandbox.game.RecordRequests();
  PluginMM::timer->DayZeroChangeEvent.Invoke();
  WaitUntil("the requests", [&] {
    return !sandbox.game.Requests<PackGetEquip::C2M_GET_EQUIP_POOL_LIST>().empty() &&
           !sandbox.game.Requests<PackGetEquip::C2M_GET_EQUIP_GET_BASE_INFO>().empty();
  });
}

// Every click of the screen takes the one-second turn of the summon screens' clicks, the close's too: the stamps tapped
// at once after the rates open nothing, and a second later they open; a close at once after them is dropped, and one
// a second later closes the screen.
TEST_F(Panels, EquipSummonPanel_EveryClickTakesTheSummonsTurnAndACloseWithinItsSecondIsDropped) {
  DeliverEquipPools();
  auto& panel = PluginMM::equip_summon->_summon_panel;
  if (!panel) panel = New<EquipSummonPanel>();
  panel->PoolID = 1;
  panel->Show();
  WaitUntilShown(panel);
  RunFor(1.1);
  const auto shown = [](const Ref<MyPanel2>& window) { return window && window->IsShow(); };
  panel->Debug_OnClick("btn_help");
  panel->Debug_OnClick("btn_stamp");
  RunFor(0.3);
  EXPECT_TRUE(shown(UIManager::FindPanel<EquipSummonRatioPanel>()));
  EXPECT_FALSE(shown(UIManager::FindPanel<HeroSummonStampPanel>())) << "the stamps at once after the rates";
  RunFor(0.8);
  panel->Debug_OnClick("btn_stamp");
  panel->Debug_OnClick("btn_exit");
  RunFor(0.5);
  EXPECT_TRUE(shown(UIManager::FindPanel<HeroSummonStampPanel>()));
  EXPECT_TRUE(panel->IsShow()) << "the close at once after the stamps";
  RunFor(0.6);
  panel->Debug_OnClick("btn_exit");
  EXPECT_TRUE(RunUntil([&] { return !panel->IsShow(); }, 2)) << "the close a second after the stamps";
  for (const Ref<MyPanel2>& window : {Ref<MyPanel2>(UIManager::FindPanel<EquipSummonRatioPanel>()),
                                      Ref<MyPanel2>(UIManager::FindPanel<HeroSummonStampPanel>())}) {
    if (window) window->Hide();
  }
}

}  // namespace
}  // namespace dravik
