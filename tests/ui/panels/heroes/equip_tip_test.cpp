// What the tip of a piece shows and does: a fragment as the piece it makes, a legendary piece's name and note, the
// action button in its two forms or none, the lock notice, and the button held back while a synthesis plays.

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/equip.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_messages.h"
#include "features/equip/equip_model.h"
#include "features/equip/equip_tip_panel.h"
#include "features/equip/item_get_panel.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/text/text_style_utils.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr int32_t kSword = 22010101;     ///< Quality 1.
constexpr int32_t kSunblade = 22010104;  ///< Legendary, quality 5.
constexpr int32_t kFragment = 23010101;  ///< Of the sword.

class EquipTips : public Panels {
 public:
  static Ref<EquipTipPanel> Tip(EquipTipSetup setup) {
    const auto tip = PluginMM::equip->ShowEquipTip(setup.chinfo, setup.ShowShare,
                                                   Unowned([&](EquipTipSetup& shown) { shown = setup; }));
    WaitUntilShown(tip);
    return tip;
  }
  static Ref<entity::ChEquip> Bare(int32_t item) { return PluginMM::equip->model->GetEquip(0, item); }
  static std::string TextOf(const Ref<EquipTipPanel>& tip, std::string_view name) {
    return mygui_ext::GetText(tip->FindChild(name));
  }
  static bool Shown(const Ref<EquipTipPanel>& tip, std::string_view name) {
    return tip->FindChild(name)->IsActiveSelf();
  }
};

// A fragment's tip shows the piece it makes, and a piece never upgraded its empty attributes' note by quality; a
// legendary piece's name takes its colour and its note shows.
TEST_F(EquipTips, AFragmentShowsItsPieceAndALegendaryPieceItsNote) {
  auto tip = Tip({.chinfo = Bare(kFragment)});
  EXPECT_EQ(TextOf(tip, "topbox/name"), DB::EquipBaseDic[kSword]->title);
  EXPECT_EQ(TextOf(tip, "content/ext_attrib/empty"), Lang::GetString("equip_tip8"));
  EXPECT_FALSE(Shown(tip, "topbox/intro"));
  EXPECT_EQ(tip->FindChild<Text>("topbox/name")->color(), TextStyleUtils::GetColor(302));
  tip->Hide();
  Step(2);

  tip = Tip({.chinfo = Bare(kSunblade)});
  EXPECT_EQ(TextOf(tip, "topbox/name"), DB::EquipBaseDic[kSunblade]->title);
  EXPECT_EQ(tip->FindChild<Text>("topbox/name")->color(), TextStyleUtils::GetColor(701));
  EXPECT_TRUE(Shown(tip, "topbox/intro"));
  EXPECT_EQ(TextOf(tip, "topbox/intro"), Lang::GetString("equip_tip11"));
  EXPECT_EQ(TextOf(tip, "content/ext_attrib/empty"), Lang::GetString("equip_tip7"));
}

// A caption makes the action button, a price beside it the buy button; a price alone makes none. A lock text shows.
TEST_F(EquipTips, TheActionButtonTakesItsFormFromTheCaptionAndThePrice) {
  struct Case {
    std::string caption, price;
    bool btn1, buy;
  };
  for (const Case& c :
       {Case{"Upgrade", "", true, false}, Case{"Buy", "#571 30", false, true}, Case{"", "#571 30", false, false}}) {
    const auto tip = Tip({.chinfo = Bare(kSword),
                          .Button_text1 = c.caption,
                          .Button_pricetext = c.price,
                          .lock_text = c.buy ? "Opens at level 9" : ""});
    EXPECT_EQ(Shown(tip, "buttonlist/btn1"), c.btn1) << c.caption;
    EXPECT_EQ(Shown(tip, "buttonlist/btn_buy"), c.buy) << c.caption;
    if (c.btn1) EXPECT_EQ(TextOf(tip, "buttonlist/btn1/Text"), c.caption);
    if (c.buy) EXPECT_EQ(TextOf(tip, "buttonlist/btn_buy/price"), c.price);
    EXPECT_EQ(Shown(tip, "lock_tips"), c.buy) << c.caption;
    if (c.buy) EXPECT_EQ(TextOf(tip, "lock_tips/Text"), "Opens at level 9");
    tip->Hide();
    Step(2);
  }
}

// A tip that stays open after its button holds the button back while the synthesis plays, then shows the piece made
// without the button; one that hides after its button hides.
TEST_F(EquipTips, TheButtonWaitsForTheSynthesisAndGoesWithIt) {
  int pressed = 0;
  const auto press = [&](const Ref<entity::ChEquip>&) { ++pressed; };
  auto tip =
      Tip({.chinfo = Bare(kFragment), .Button_text1 = "Make", .Button_callback1 = Unowned(press), .AutoHide = false});
  tip->Debug_OnClick("btn1");
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(tip->IsShow());
  const auto made = Make<PackChEquip::M2C_CH_EQUIP_CHIP_MIXTRUE>([](auto& r) {
    r.equip_id = kFragment;
    r.mixed_eid = kSword;
    r.chip_mix_cheid = 7001;
  });
  OpcodeMap::DispatchProbuf(ToInt(made->kOpcode), made);
  RunFor(0.1);
  tip->Debug_OnClick("btn1");
  EXPECT_EQ(pressed, 1) << "held back during the synthesis";
  RunFor(1.5);
  EXPECT_EQ(tip->chinfo->id, 7001);
  EXPECT_FALSE(Shown(tip, "buttonlist"));
  EXPECT_EQ(TextOf(tip, "topbox/name"), DB::EquipBaseDic[kSword]->title);
  tip->Hide();
  Step(2);

  tip = Tip({.chinfo = Bare(kSword), .Button_text1 = "Upgrade", .Button_callback1 = Unowned(press)});
  tip->Debug_OnClick("btn1");
  EXPECT_EQ(pressed, 2);
  RunFor(0.5);
  EXPECT_FALSE(tip->IsShow());
}

class ItemSources : public PlayTest {
 public:
  /// The sources listed for the item, each as "desc: warn" or "desc: buttons".
  static Array<std::string> Rows(int32_t item) {
    PluginMM::equip->ShowItemGet(item);
    const auto panel = FindOne<ItemGetPanel>();
    Panels::WaitUntilShown(panel);
    Array<std::string> rows;
    const auto list = panel->FindChild<List>("scroll/list");
    for (int i = 0; i < list->ItemCount(); ++i) {
      const Weak<SceneObject> row = list->GetItem(i);
      std::string shown = mygui_ext::GetText(mygui_ext::FindChild(row, "desc")) + ":";
      if (mygui_ext::FindChild(row, "warn")->IsActiveSelf())
        shown += " " + mygui_ext::GetText(mygui_ext::FindChild(row, "warn"));
      for (const char* button : {"btn_goto", "btn_quickly_fight"}) {
        if (mygui_ext::FindChild(row, button)->IsActiveSelf()) shown += std::string(" ") + button;
      }
      rows.push_back(shown);
    }
    EXPECT_EQ(panel->FindChild("empty")->IsActiveSelf(), rows.empty()) << item;
    panel->Hide();
    Step(2);
    return rows;
  }
};

// Of a logged-in player, whose first stages are not cleared yet. The open features' sources come first, the higher
// order first; a closed one says why; a stage not cleared says so and offers no way in; an item that no source names
// shows the empty mark.
TEST_F(ItemSources, OpenSourcesComeFirstAndAStageNotClearedOffersNoWayIn) {
  EnterGame();
  WaitUntil("the features", [] { return PluginMM::funopen->model->HasInfo(); });
  const Ref<FuncOpenInfo> town = PluginMM::funopen->model->GetInfo(35);
  const Ref<FuncOpenInfo> stages = PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_TOLLGATE2);
  const std::string not_cleared = Lang::GetString("item_get_tip1");
  const std::string locked = Lang::GetString("func_open_not_open");
  ASSERT_TRUE(town && stages);
  town->is_open = false;
  town->task_limit = 5;
  EXPECT_EQ(Rows(21010901), (Array<std::string>{"Campaign: Stage 1-1: " + not_cleared,
                                                "Campaign: Stage 1-3: " + not_cleared, "Town Buildings: " + locked}));
  town->is_open = true;
  stages->is_open = false;
  stages->task_limit = 5;
  EXPECT_EQ(Rows(21010901), (Array<std::string>{"Town Buildings: btn_goto", "Campaign: Stage 1-1: " + locked,
                                                "Campaign: Stage 1-3: " + locked}));
  stages->is_open = true;
  EXPECT_EQ(Rows(21010107), (Array<std::string>{"Town Buildings: btn_goto"}));
  EXPECT_TRUE(Rows(kSunblade).empty());
  EXPECT_TRUE(Rows(0).empty());
}

}  // namespace
}  // namespace dravik
