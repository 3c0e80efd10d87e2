// The bag window and the growth and exchange of pieces, on the fresh account's bag.

#include "data/entity/equip.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_panel.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_exchange.h"
#include "features/equip/equip_messages.h"
#include "features/equip/equip_select_panel.h"
#include "features/equip/equip_upgrade_panel.h"
#include "features/equip/equip_utils.h"
#include "features/hero/utils/equip_feeding.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/system_model.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/ch_equip.h"
#include "platform/host/screen.h"
#include "platform/json/json.h"
#include "resource/lang/lang.h"
#include "sandbox/content_folder.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/notice_control.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/light/light_list.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

using PackChItemPackage::ItemPackage;

/// The fresh account's money, bag and pieces, as the login brings them.
void SeedBag(bool exchange_open = true) {
  const Value seed = Json::Read(Files::ReadText(sandbox::ContentFolder() / "accounts/new_player.json"));
  const auto role = New<entity::Character>();
  ConvertUtils::SetProperty(role, seed.AsTable()->Get("character").AsTable());
  PluginMM::character->model->Character = role;
  const auto bag = New<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>();
  for (const Value& entry : seed.AsTable()->Get("bag").AsList()) {
    const auto item = New<ItemPackage>();
    ConvertUtils::SetProperty(item, entry.AsTable());
    bag->items.Ensure().push_back(item);
  }
  bag->size_show = 200;
  bag->size_show_zb = 200;
  const auto pieces = New<PackChEquip::M2C_CH_EQUIP_GET>();
  for (const Value& entry : seed.AsTable()->Get("pieces").AsList()) {
    const auto piece = New<PackChEquip::ChEquip>();
    ConvertUtils::SetProperty(piece, entry.AsTable());
    pieces->arr_ch_equip.Ensure().push_back(piece);
  }
  OpcodeMap::DispatchProbuf(ToInt(PackChEquip::M2C_CH_EQUIP_GET::kOpcode), pieces);
  OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_GET::kOpcode), bag);
  UILogic::GetFuncOpenHandler = exchange_open ? [](int) { return true; } : [](int id) { return id != 70; };
  const auto kv = IntHash<int32_t>::Make();
  for (const int32_t key : {1, 2, 3}) kv->Set(key, 1);
  PluginMM::system->model->sys_config->kv = kv;
}

Ref<entity::ChEquip> Piece(int32_t id) { return PluginMM::equip->model->EquipDic.at(id); }

Ref<PackagePanel> Bag(int tab) {
  PluginMM::package->ShowPackagePanel();
  const Ref<PackagePanel> panel = Panels::WaitForPanel<PackagePanel>();
  Panels::WaitUntilShown(panel);
  if (tab > 0) {
    panel->FindChild<ToggleGroup>("tap_group/tap_list")->SelectItemByIndex(tab);
    panel->UpdateUI();
  }
  return panel;
}

PANEL_ROW(PackagePanel) {
  SeedBag();
  return Bag(0);
}
// The energy's countdown wrapped onto two lines under its value, at a size that no one could read; it hangs under the
// bar, above the tabs.
TEST_F(Panels, PackagePanel_TheEnergysCountdownReadsOnOneLine) {
  ExpectTheEnergysCountdownReads(OpenPackagePanel, "PackagePanel", {"tap_group"});
}
// On a taller screen the grid stopped two thirds of the way down, over an empty band above the row of the bag's size.
TEST_F(Panels, PackagePanel_ReachesTheBottomOfATallScreen) {
  EXPECT_LT(GapBelowOnATallScreen(OpenPackagePanel, "scroll_rect_items"), 0.1F);
}
PANEL_ROW(PackagePanel_Items) {
  SeedBag();
  return Bag(1);
}
PANEL_ROW(PackagePanel_Sell) {
  SeedBag();
  const Ref<PackagePanel> panel = Bag(1);
  panel->Debug_Click("btn_sell");
  return panel;
}
PANEL_ROW(PackagePanel_Exchange) {
  SeedBag();
  return Bag(3);
}
// Feature 70 closed: no exchange tab.
PANEL_ROW(PackagePanel_NoExchange) {
  SeedBag(false);
  return Bag(2);
}

PANEL_ROW(EquipSelectPanel) {
  SeedBag();
  auto candidates = SharedArray<Ref<entity::ChEquip>>::Make();
  for (const int32_t id : {113, 114, 115, 116, 117, 118, 102}) candidates->push_back(Piece(id));
  return EquipSelectPanel::ShowPanel({Piece(114), Piece(116)}, candidates, {});
}
class EquipWindows : public Panels {};

// The chooser lists the candidates by power, the higher first and the lower id between equals, sorting the caller's
// list where it lies; it ticks the pieces already chosen, refuses a sixth, always lets one go, and hands its choice
// back only on its OK: closed, it leaves the caller's choice as it was.
TEST_F(EquipWindows, TheMaterialChooserTakesFiveAtMostAndHandsBackItsChoiceOnlyOnItsOk) {
  SeedBag();
  auto candidates = SharedArray<Ref<entity::ChEquip>>::Make();
  for (const int32_t id : {118, 117, 116, 115, 114, 113, 102}) candidates->push_back(Piece(id));
  const Array<Ref<entity::ChEquip>> chosen{Piece(114), Piece(116), Piece(117)};
  Array<int32_t> handed_back;
  bool handed = false;
  const auto open = [&] {
    const auto panel = EquipSelectPanel::ShowPanel(chosen, candidates, Unowned([&](Array<Ref<entity::ChEquip>> list) {
      handed = true;
      handed_back.clear();
      for (const auto& piece : list) handed_back.push_back(piece->id);
    }));
    WaitUntilShown(panel);
    return panel;
  };
  const auto ticked = [](int32_t id) { return FindNode(Format("equipitem{0}", id))->GetComponent<Toggle>()->isOn(); };

  auto panel = open();
  Array<int32_t> order;
  for (const auto& piece : *candidates) order.push_back(piece->id);
  EXPECT_EQ(order, (Array<int32_t>{102, 117, 118, 115, 116, 113, 114}));
  const auto list = panel->FindChild<List>("item_list");
  ASSERT_EQ(list->ItemCount(), 7);
  EXPECT_EQ(list->GetItem(0)->name, "equipitem102");
  for (const int32_t id : {102, 113, 114, 115, 116, 117, 118}) {
    EXPECT_EQ(ticked(id), id == 114 || id == 116 || id == 117) << id;
  }
  Tap(FindNode("equipitem113"));
  Tap(FindNode("equipitem102"));
  RunFor(0.2);
  Tap(FindNode("equipitem118"));
  RunFor(0.2);
  EXPECT_FALSE(ticked(118)) << "a sixth";
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("equip_tip18"));
  Tap(FindNode("equipitem114"));
  RunFor(0.2);
  EXPECT_FALSE(ticked(114)) << "one let go";
  Tap("btn_exit");
  WaitUntil("the chooser closed", [&] { return !panel->IsShow(); });
  EXPECT_FALSE(handed);
  EXPECT_EQ(chosen.size(), 3);

  panel = open();
  EXPECT_TRUE(ticked(114)) << "the caller's choice, afresh";
  Tap(FindNode("equipitem114"));
  Tap(FindNode("equipitem118"));
  RunFor(0.2);
  Tap("btn_add");
  WaitUntil("the chooser closed", [&] { return !panel->IsShow(); });
  EXPECT_TRUE(handed);
  EXPECT_EQ(handed_back, (Array<int32_t>{116, 117, 118}));
}

// The preview raises the level at most once a piece, keeps the rest as experience, gains none at the cap though the
// experience and the silver still count, and prices each piece at the level reached before it.
TEST_F(EquipWindows, TheUpgradePreviewGainsALevelAPieceAtMostAndNoneAtTheCap) {
  const auto piece = [](int32_t item, int32_t level, int32_t exp) {
    const auto made = New<entity::ChEquip>();
    made->equip_id = item;
    made->level = level;
    made->exp = exp;
    return made;
  };
  constexpr int32_t kSword = 22010101;     // Quality 1: 100 to leave level 1, 200 to leave level 2.
  constexpr int32_t kHelm = 22010301;      // Gives 100.
  constexpr int32_t kSunblade = 22010104;  // Gives 400.
  struct Case {
    Array<int32_t> fed;
    int32_t exp, cap;
    int64_t added, coin;
    int32_t level;
    int64_t left;
  };
  for (const Case& c : {
           Case{{kSunblade}, 0, 10, 400, 5000, 2, 300},       // Two levels' worth: one, the rest kept.
           Case{{kHelm}, 0, 1, 100, 5000, 1, 100},            // At the cap.
           Case{{kHelm, kHelm}, 50, 10, 200, 12500, 2, 150},  // The second priced at level 2.
       }) {
    int64_t added = 0, coin = 0, left = 0;
    int32_t level = 0;
    Ref<entity::EquipUpgrade> row;
    Array<Ref<entity::ChEquip>> fed;
    for (const int32_t item : c.fed) fed.push_back(piece(item, 1, 0));
    EquipUtils::GetEquipUpInfo(piece(kSword, 1, c.exp), fed, c.cap, added, coin, level, left, row);
    EXPECT_EQ(added, c.added) << c.fed.size() << " " << c.cap;
    EXPECT_EQ(coin, c.coin) << c.fed.size() << " " << c.cap;
    EXPECT_EQ(level, c.level) << c.fed.size() << " " << c.cap;
    EXPECT_EQ(left, c.left) << c.fed.size() << " " << c.cap;
    EXPECT_EQ(row->level, c.level);
  }
}

PANEL_ROW(EquipUpgradePanel) {
  SeedBag();
  return EquipUpgradePanel::ShowPanel(Piece(107));
}
PANEL_ROW(EquipUpgradePanel_Fed) {
  SeedBag();
  const Ref<EquipUpgradePanel> panel = EquipUpgradePanel::ShowPanel(Piece(113));
  Panels::WaitUntilShown(panel);
  panel->Debug_Click("btn_add_all");
  return panel;
}
// The silver held lies within the window's frame on every screen, clear of the price under the upgrade button: it
// hung below the frame.
TEST_F(Panels, EquipUpgradePanel_ShowsTheSilverHeldWithinItsFrame) {
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenEquipUpgradePanel_Fed());
    WaitUntilShown(panel);
    const Rect frame = ScreenRect(*panel->FindChild("btn_exit")->ParentObject());
    const Weak<SceneObject> silver = panel->FindChild("money_bar/silver_item");
    ASSERT_TRUE(silver->IsActiveInHierarchy()) << shape;
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(silver, "Text")), "40000") << shape;
    EXPECT_TRUE(LiesWithin(ScreenRect(*silver), frame)) << shape;
    EXPECT_FALSE(DrawnRect(*panel->FindChild<Text>("btn_upgrade/price")).Overlaps(ScreenRect(*silver))) << shape;
    panel->Hide();
    Step(2);
  }
}

PANEL_ROW(EquipUpgradeResPanel) {
  SeedBag();
  const Ref<entity::ChEquip> piece = Piece(107);
  return EquipUpgradeResPanel::ShowPanel(piece, 240, EquipUtils::GetEquipUpgradeInfo(3, piece->equip_id),
                                         EquipUtils::GetEquipUpgradeInfo(4, piece->equip_id));
}
// The result of an upgrade stands over the upgrade window, whose ribbon and close button stand out above the result's
// frame: they showed through its dim as a second ribbon and close button.
class EquipUpgradeLooks : public Panels {
 public:
  EquipUpgradeLooks() : Panels(HostOptions::Display::kOffscreen) {}
};

TEST_F(EquipUpgradeLooks, TheResultHidesTheUpgradeWindowsRibbonAndCloseButton) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const auto upgrade = Cast<MyPanel2>(OpenEquipUpgradePanel());
    WaitUntilShown(upgrade);
    const Rect ribbon = ScreenRectOf(upgrade->FindChild("title"));
    const Rect close = ScreenRectOf(upgrade->FindChild("btn_exit"));
    const Picture alone = CaptureFrame();
    const auto result = Cast<MyPanel2>(OpenEquipUpgradeResPanel());
    WaitUntilShown(result);
    const Picture frame = CaptureFrame();
    // With a margin for the frame's corners and the ribbon's ends, which stand out of their nodes.
    const auto widened = [](const Rect& r) { return Rect{r.x - 12, r.y - 12, r.width + 24, r.height + 24}; };
    const std::initializer_list<Rect> result_parts = {widened(ScreenRect(*result->FindChild("btn_ok")->ParentObject())),
                                                      widened(ScreenRectOf(result->FindChild("title")))};
    for (const auto& [name, area] : {std::pair{"ribbon", ribbon}, std::pair{"close button", close}}) {
      const auto [seen, count] = BrightestOutside(frame, area, result_parts);
      ASSERT_GT(count, 20) << "the " << name << " stands out beside the result";
      EXPECT_LT(seen, BrightestOutside(alone, area, {}).first / 5) << "the " << name;
    }
    result->Hide();
    upgrade->Hide();
    Step(2);
  }
}

PANEL_ROW(EquipExchangePanel) {
  SeedBag();
  return EquipExchangePanel::ShowPanel(3);
}
PANEL_ROW(EquipExchangeResultPanel) {
  SeedBag();
  return EquipExchangeResultPanel::ShowPanel(119);
}

}  // namespace
}  // namespace dravik
