// The level-up area of the growth cards: three training fruits, their counts against a use, the silver of a use and of
// a whole level, and the hold that repeats a use.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/city.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/tips_utils.h"
#include "features/hero/card/hero_growth_card.h"
#include "features/hero/card/hero_up_logic.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/college_utils.h"
#include "features/hero/utils/hero_utils.h"
#include "features/role/character_control.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/holdable.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/events/ui_event.h"
#include "util/text/string_utils.h"
#include "util/time/time_utils.h"

namespace dravik {

namespace {

// Names the rows and is also cut off to read a row's type back, so node names and this prefix must
// change together.
constexpr std::string_view kRowPrefix = "upitem";
constexpr int32_t kFruitTypes = 3;

/// The fruit row that a change touched: the rows' group sends the change, and the row's toggle is its item.
Weak<Toggle> FruitRowOf(const std::string& id, const Ref<UIEventData>& data) {
  if (id != "guoshi_info" || !data) return nullptr;
  const Weak<Toggle> toggle = As<Toggle>(data->item);
  return toggle && toggle->sceneObject()->name.starts_with(kRowPrefix) ? toggle : nullptr;
}

/// One pass of a button per this many milliseconds.
constexpr int32_t kUpClickGapMs = 300;
/// The hold repeats a use this often.
constexpr int32_t kRepeatMs = 250;

// Read afresh at each call, so prices and checks follow the silver of the moment.
int64_t Silver() { return PluginMM::character->model->Character->silver; }

std::string CountText(int64_t owned, int64_t need) {
  // Only falling short turns the count red: 3 owned against 5 draws a red 3, while 5 against 5
  // stays white.
  return Format(owned < need ? "<color=red1>{0}</color>/{1}" : "<color=white2>{0}</color>/{1}", owned, need);
}

std::string PriceText(int64_t cost) {
  return Format(Silver() < cost ? "#571<color=red1>{0}</color>" : "#571<color=white2>{0}</color>", cost);
}

Weak<SceneObject> Row(const Weak<SceneObject>& upbox, int32_t type) {
  // Type 2 is looked up as "guoshi_info/upitem2". The result may be null, and callers skip such a
  // row.
  return mygui_ext::FindChild(upbox, Format("guoshi_info/{0}{1}", kRowPrefix, type), false, false);
}

}  // namespace

void HeroGrowthCard::hideAllUpItemInfo() {
  for (int32_t type = 1; type <= kFruitTypes; ++type) {
    if (const auto row = Row(m_upboxGo, type)) row->SetActive(false);
  }
}

void HeroGrowthCard::updateSelctItem() {
  // A choice with stock left is kept. Once it runs out, the lowest type in stock takes over: with
  // choice 2 empty, none of type 1 and 4 of type 3, the choice becomes 3. If all are empty, the
  // old choice stays.
  if (CollegeUtils::GetFruitEquipNum(m_select_fruit_type) > 0) return;
  for (int32_t type = 1; type <= kFruitTypes; ++type) {
    if (CollegeUtils::GetFruitEquipNum(type) > 0) {
      m_select_fruit_type = type;
      return;
    }
  }
}

void HeroGrowthCard::updateLevelupItemInfo(const Ref<HeroInfo>& hero) {
  // Drawn too when the experience bar's animation ends, which may outlive the showing.
  if (!Visible() || !m_upboxGo) return;
  const auto course = m_collegeinfo;
  int shown = 0;
  for (int32_t type = 1; type <= kFruitTypes; ++type) {
    const Weak<SceneObject> row = Row(m_upboxGo, type);
    if (!row) continue;
    const int64_t owned = CollegeUtils::GetFruitEquipNum(type);
    // Without a course row the need is drawn as 0, so the count cannot turn red.
    const int64_t per_use = course ? course->getCostItemNum(type) : 0;
    // The stored choice drives the toggles, not the other way round, so a corrected choice shows
    // at the next draw.
    if (const auto toggle = row->GetComponent<Toggle>()) toggle->set_isOn(type == m_select_fruit_type);
    const auto box = New<ItemBoxInfo>();
    box->baseinfo = DB::EquipBaseDic[CollegeUtils::GetFruitEquipId(type)];
    const Weak<SceneObject> item = mygui_ext::FindChild(row, "item");
    ItemUtils::UpdateItemBoxBaseNoBorder(item, box);
    mygui_ext::SetActive(item, "bottombox", true);
    mygui_ext::SetActive(item, "bottom1", true);
    mygui_ext::SetText(item, "bottombox/bottom1/num", CountText(owned, per_use));
    // A fruit once shown stays while the card is shown; the first fruit always shows.
    if (type == 1 || owned != 0) row->SetActive(true);
    // Counts what is on screen and not what is owned, so a fruit that ran out during this showing
    // still counts as a row.
    if (row->IsActiveSelf()) ++shown;
  }
  // The first fruit is turned on at every draw, so a lone row is normally that one. With nothing
  // to choose between, its mark is taken off, while m_select_fruit_type keeps its value.
  if (shown == 1) {
    if (const auto first = Row(m_upboxGo, 1)) {
      if (const auto toggle = first->GetComponent<Toggle>()) toggle->set_isOn(false);
    }
  }
  const bool many_levels = hero->canuplevel() && !m_max_level;
  mygui_ext::SetActive(m_upboxGo, "btn_levelup", many_levels);
  const int64_t cost = CollegeUtils::getCostSilver(hero);
  // Both figures are for the whole level. With 4 uses of 5 fruits at 100 silver each, 18 fruits
  // fall short of 20 and gray the button, and the price reads 400. Missing silver only reddens the
  // price.
  if (hero->canuplevel()) {
    const int64_t uses = HeroUpLogic::getNeedUpNum(course, hero, m_select_fruit_type);
    const int64_t owned = CollegeUtils::GetFruitEquipNum(m_select_fruit_type);
    const int64_t per_use = course ? course->getCostItemNum(m_select_fruit_type) : 0;
    rect_ext::SetGrayAll(mygui_ext::FindChild(m_upboxGo, "btn_levelup"), owned < per_use * uses, true, false);
    mygui_ext::SetText(m_upboxGo, "btn_levelup/price", PriceText(cost * uses));
  }
  // The price of a single use, written even when the hero cannot gain a level, as this button
  // stays in place and is only grayed at the highest level.
  mygui_ext::SetText(m_upboxGo, "btn_up/price", PriceText(cost));
  mygui_ext::SetActive(m_upboxGo, "guoshi_info", !m_max_level);
  mygui_ext::SetCommButtonGray(mygui_ext::FindChild(m_upboxGo, "btn_up"), m_max_level);
}

// True means that a request went out at once, and _QuickUp goes on only then. Missing fruits or
// silver return false, so a hold stops at the first use that needs the player's attention.
bool HeroGrowthCard::upFunction() {
  const int32_t item = CollegeUtils::GetFruitEquipId(m_select_fruit_type);
  const int64_t owned = CollegeUtils::GetFruitEquipNum(m_select_fruit_type);
  const int64_t per_use = m_collegeinfo ? m_collegeinfo->getCostItemNum(m_select_fruit_type) : 0;
  const int64_t cost = CollegeUtils::getCostSilver(m_heroinfo);
  // Fruits are checked before silver, so no coin is asked for a use that could not be made anyway.
  if (owned < per_use) {
    ShowItemGet(item);
    return false;
  }
  const Ref<HeroInfo> hero = m_heroinfo;
  if (Silver() >= cost) {
    PluginMM::hero->model->SendUpdate(hero, 0, item);
    return true;
  }
  // The request now depends on BuyCoin running the callback, which brings the gold to send along.
  // It holds the hero and item of this use, so a later change of choice does not alter it.
  TipsUtils::BuyCoin(static_cast<int32_t>(cost),
                     Unowned([hero, item](int32_t gold) { PluginMM::hero->model->SendUpdate(hero, gold, item); }),
                     "hero_up");
  return false;
}

void HeroGrowthCard::OnClickUp() {
  const auto button = mygui_ext::FindChild<Button>(m_upboxGo, "btn_up", false, false);
  // A hold has already made its uses through _QuickUp, so the click that belongs to it must not
  // add one more.
  if (button && button->HasHold()) return;
  if (TimeUtils::CheckFreq("btn_levelup", kUpClickGapMs)) upFunction();
}

void HeroGrowthCard::onUpbtnHoldChange() {
  // The hold's button is of this showing's tree, heard from its OnShow to its OnHide: a hold may end as the card hides.
  if (!Visible() || !m_holdableComp) return;
  // Handled before the button is looked at, so letting go ends the repeat even if the button has
  // been hidden or disabled meanwhile.
  if (!m_holdableComp->is_hold) return StopQuickUpTask();
  const auto button = mygui_ext::FindChild<Button>(m_upboxGo, "btn_up", false, false);
  if (!button || !button->sceneObject()->IsActiveInHierarchy() || !button->interactable()) return;
  // A second start while the repeat runs would restart it or double the uses, so the running one
  // is kept.
  if (parent && parent->IsTaskRuning(QuickUpdateTaskName)) return;
  StartTask(QuickUpdateTaskName, _QuickUp());
}

// The first use goes out before any wait: a hold of 600 ms sends at 0, 250 and 500 ms, three uses
// if each succeeds. Every pass reads the card's hero, choice and stock again, so updates that
// arrive in between count.
Routine HeroGrowthCard::_QuickUp() {
  while (upFunction()) co_yield kRepeatMs;
}

void HeroGrowthCard::OnClickLevelup() {
  // Has a key of its own, so a tap on the single-use button does not block this one.
  if (!TimeUtils::CheckFreq("btn_levelupone", kUpClickGapMs)) return;
  const int32_t item = CollegeUtils::GetFruitEquipId(m_select_fruit_type);
  const int64_t uses = HeroUpLogic::getNeedUpNum(m_collegeinfo, m_heroinfo, m_select_fruit_type);
  const int64_t per_use = m_collegeinfo ? m_collegeinfo->getCostItemNum(m_select_fruit_type) : 0;
  // The fruits must cover every use of the level; there is no partial request. With 4 uses of 5
  // fruits, 19 owned sends the player to the item's sources.
  if (CollegeUtils::GetFruitEquipNum(m_select_fruit_type) < per_use * uses) {
    BaseMM::notice->ShowTip(Lang::GetString("heros_tip11"));
    return ShowItemGet(item);
  }
  const Ref<HeroInfo> hero = m_heroinfo;
  // Silver is not compared here, unlike in upFunction: the whole level's cost always goes through
  // BuyCoin, and the request is sent from its callback. The product is 64 bits wide before it is
  // narrowed.
  TipsUtils::BuyCoin(static_cast<int32_t>(uses * CollegeUtils::getCostSilver(hero)),
                     Unowned([hero, item](int32_t gold) { PluginMM::hero->model->SendUpdateOne(hero, gold, item); }),
                     "hero_up_one");
}

// Runs before the toggle changes and can still veto it through canceled, so a refused tap leaves
// the mark where it was.
void HeroGrowthCard::OnPreChange(const std::string& id) {
  const Weak<Toggle> touched = FruitRowOf(id, _cur_event_data);
  if (!touched) return;
  // The type is read from the row's name: "upitem3" gives 3.
  const int32_t type = StringUtils::SplitInt(touched->sceneObject()->name, kRowPrefix);
  const int32_t item = CollegeUtils::GetFruitEquipId(type);
  int shown = 0;
  for (int32_t other = 1; other <= kFruitTypes; ++other) {
    if (const auto row = Row(m_upboxGo, other); row && row->IsActiveSelf()) ++shown;
  }
  // Tapping the chosen fruit shows its tip instead of switching it off. The count is needed as
  // well, because updateLevelupItemInfo turns a lone row's toggle off, and isOn alone would miss
  // it.
  if (shown == 1 || touched->isOn()) {
    PluginMM::package->ShowTip(item);
    _cur_event_data->canceled = true;
  } else if (CollegeUtils::GetFruitEquipNum(type) == 0) {
    // A fruit that the table lacks (its look-up logs it) is named by nothing.
    const Ref<entity::EquipBase> fruit = DB::EquipBaseDic[item];
    BaseMM::notice->ShowTip(Format(Lang::GetString("heroup_tip8"), fruit ? fruit->title : std::string()));
    _cur_event_data->canceled = true;
  }
}

void HeroGrowthCard::OnChange(const std::string& id) {
  const Weak<Toggle> touched = FruitRowOf(id, _cur_event_data);
  // A row being switched off changes nothing; only the one now on names the new choice.
  if (!touched || !touched->isOn()) return;
  // Stored before the redraw, since drawing the rows sets their toggles from this field and would
  // otherwise bring back the old mark.
  m_select_fruit_type = StringUtils::SplitInt(touched->sceneObject()->name, kRowPrefix);
  updateHeroitem();
}

}  // namespace dravik
