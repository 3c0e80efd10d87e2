// The breakthrough area of the growth cards: the caps before and after, the gain, the reward, the materials against
// the bag and the silver, and the request.

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/hero.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/tips_utils.h"
#include "features/hero/card/hero_growth_card.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/entity_utils.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_utils.h"
#include "features/role/character_control.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "tools/gm_control.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {

namespace {

constexpr int32_t kNextStepGlow = 404450;
constexpr int32_t kClickGapMs = 300;

// Takes the total after the gain, not the gain itself: 120 now and 135 after is drawn as 120
// followed by +15.
void ShowGain(const Weak<SceneObject>& box, std::string_view path, int64_t now, int64_t after) {
  mygui_ext::SetText(box, path, Format("{0} <color=#7bD159><size=34>+{1}</size></color>", now, after - now));
}

}  // namespace

Ref<entity::Effects> HeroGrowthCard::AttrsOf(const Ref<HeroInfo>& hero) {
  return hero->ch_info && hero->ch_info->attrs ? hero->ch_info->attrs : New<entity::Effects>();
}

void HeroGrowthCard::ShowAttributeGain(const Weak<SceneObject>& box, const Ref<HeroInfo>& hero,
                                       const ValueTable& gain_per_level, int32_t levels) {
  const Ref<entity::Effects> now = AttrsOf(hero);
  // The gain is gathered in a separate object, because AttrsOf may hand out the hero's own
  // attributes. With 100 attack, a gain of 4 a level and 5 levels, the gain is 20 and the sum 120,
  // shown as 100 +20.
  const auto gain = New<entity::Effects>();
  ConvertUtils::SetProperty(gain, gain_per_level, levels);
  const Ref<entity::Effects> sum = EntityUtils::EntityObjSum(now, gain);
  ShowGain(box, "act_info/value", now->attack, sum->attack);
  ShowGain(box, "def_info/value", now->defence, sum->defence);
  ShowGain(box, "hp_info/value", now->max_hp, sum->max_hp);
}

void HeroGrowthCard::updateTupoInfo(const Weak<SceneObject>& tupogo, const Ref<HeroInfo>& hero) {
  // Drawn too as a level-up effect ends, which may outlive the showing, and only while the box shows the area.
  if (!Visible() || !tupogo || !tupogo->IsActiveInHierarchy()) return;
  const Ref<entity::HeroTuPoBase> row = HeroUtils::GetCurTupoInfo(hero);
  // A hero without a breakthrough row leaves the area as it was last drawn.
  if (!row) return;
  // Decides only the button's gray and the tip below. Short materials or silver do not gray the
  // button, because a tap on it then leads to where they are had.
  const bool can = HeroUtils::NeedTupo(hero);
  const auto rewards = ItemUtils::GetItemList(row->tupo_rewards);
  // A reward that the item table lacks (its look-up logged it) has no icon to show, and shows no mark.
  const Ref<ItemBoxInfo> reward = rewards.empty() ? nullptr : rewards[0];
  mygui_ext::SetActive(tupogo, "skill_point", reward && reward->baseinfo);
  if (reward && reward->baseinfo) {
    mygui_ext::SetRawImage(tupogo, "skill_point/icon", AtlasNameUtils::GetItemIcon(reward->baseinfo));
    mygui_ext::SetText(tupogo, "skill_point/Text", Format("+{0}", reward->num));
  }
  const int32_t quality = hero->base_info()->quality;
  const auto display = [&](int32_t level) { return HeroUtils::GetUpDisplayLevel(level, quality); };
  const Weak<SceneObject> levelbox = mygui_ext::FindChild(tupogo, "tupolevelbox", false, false);
  // Released before the cards part ways, so that every redraw drops the old loop. Otherwise each
  // draw would add one more glow to the box.
  ReleaseTupoGlow();
  // The college's card prints the stored levels and the plain attributes. The other card turns the
  // caps into display levels by the hero's quality and adds the gain of one level.
  if (_college_card) {
    mygui_ext::SetText(tupogo, "lv_info/info1/value", Format("{0}/{1}", hero->hero_level(), row->tupo_level));
    mygui_ext::SetText(tupogo, "lv_info/info2/value", Format("{0}/{1}", hero->hero_level(), row->next_tupo_level));
    mygui_ext::SetActive(levelbox, false);
    const Ref<entity::Effects> attrs = AttrsOf(hero);
    mygui_ext::SetText(tupogo, "act_info/value", attrs->attack);
    mygui_ext::SetText(tupogo, "def_info/value", attrs->defence);
    mygui_ext::SetText(tupogo, "hp_info/value", attrs->max_hp);
  } else {
    const Weak<SceneObject> box = HeroUtils::updateTupoLevelBox(levelbox, hero);
    const int32_t step = hero->level_upinfo() ? hero->level_upinfo()->tupo_id : 0;
    // A hero at the last step has no next one to light. Below it the glow belongs to the step
    // after the present one: with a tupo_id of 2 the node is "item3_glow", and without level
    // information it is "item1_glow".
    if (box && step < hero->qualityinfo()->max_tupo_id) {
      if (const auto glow = mygui_ext::FindChild(box, Format("item{0}_glow", step + 1), false, false)) {
        glow->SetActive(true);
        _tupo_glow = BaseMM::partical->PlayLoopEffect(kNextStepGlow, glow->transform());
      }
    }
    mygui_ext::SetText(tupogo, "lv_info/info1/value",
                       Format("{0}/{1}", hero->hero_client_level(), display(row->tupo_level)));
    // The cap after the breakthrough is paired with level 1, not with the hero's present level as
    // in the line above.
    mygui_ext::SetText(tupogo, "lv_info/info2/value", Format("1/{0}", display(row->next_tupo_level)));
    ShowAttributeGain(tupogo, hero, row->upgrade_attr, 1);
  }
  // Also refreshes the shortage flags that CanTupo and OnClickTupo read, so a full draw leaves
  // them in step with the bag and the silver.
  updateTupoItem(tupogo, row);
  const Weak<SceneObject> button = mygui_ext::FindChild(tupogo, "btn_tupo");
  button->SetActive(true);
  mygui_ext::SetData(button, hero);
  mygui_ext::SetCommButtonGray(button, !can);
  const std::string tips =
      can ? std::string()
          : Format(Lang::GetString("heroup_tip10"), _college_card ? row->tupo_level : display(row->tupo_level));
  mygui_ext::SetTextAndActive(tupogo, "tips", tips);
}

void HeroGrowthCard::updateTupoItem(const Weak<SceneObject>& tupogo, const Ref<entity::HeroTuPoBase>& row) {
  // Drawn too at the bag's updates and as a level-up effect ends, which may outlive the showing, and only while the
  // box shows the area.
  if (!Visible() || !row || !tupogo || !tupogo->IsActiveInHierarchy()) return;
  const auto items = ItemUtils::GetItemList(row->need_equips);
  if (items.empty()) {
    return Log::LogDebug("tupoinfo :{0} heroid:{1} have not equip", row->id, row->hero_id);
  }
  // The entries' ids, which the box of an item that the table lacks does not carry.
  std::map<const ItemBoxInfo*, int32_t> ids;
  // Pairs boxes and table entries by index, so GetItemList must keep their number and order. The
  // key is the box's address, which keeps two entries of the same item apart.
  for (int index = 0; index < items.size(); ++index) {
    ids.emplace(items[index].get(), row->need_equips[index][0].To<int32_t>());
  }
  const Weak<List> list = mygui_ext::FindChild<List>(tupogo, "itemlist");
  // Cleared before the rows are drawn, since the row callback only ever sets it. If several
  // materials are short, m_shortitemid ends up as the one drawn last.
  m_tupoItemShort = false;
  list->UpdateItems(items, {this, [this, ids](Weak<SceneObject> go, Ref<ItemBoxInfo> item) {
    if (updateitemGO(go, item)) {
      // The id comes from the map and not from the box, so that a material without baseinfo can
      // still be named to ShowItemGet.
      m_tupoItemShort = true;
      m_shortitemid = ids.at(item.get());
    }
  }});
  const int64_t silver = PluginMM::character->model->Character->silver;
  mygui_ext::SetText(tupogo, "btn_tupo/price",
                     Format(silver < row->need_silver ? "#571<color=red1>{0}</color>" : "#571<color=white2>{0}</color>",
                            row->need_silver));
  m_needsilver = row->need_silver;
  // Uses the same comparison as the red price above, so colour and flag agree. Exactly the needed
  // silver is enough: 500 held against 500 is not short.
  m_tupoSiverShort = silver < row->need_silver;
}

bool HeroGrowthCard::updateitemGO(const Weak<SceneObject>& go, const Ref<ItemBoxInfo>& item) {
  // Puts the box on the node as its data, the type that OnSharedClick looks for when a node is
  // tapped.
  mygui_ext::SetData(go, item);
  ItemUtils::UpdateItemBoxBase(go, item);
  // An item that the table lacks (its look-up logged it) draws a blank box and counts as short: nothing held can be
  // told to be it.
  const int64_t owned = item->baseinfo ? PluginMM::package->model->GetEquipNumberByID(item->baseinfo->id) : 0;
  mygui_ext::SetActive(go, "bottombox", true);
  mygui_ext::SetActive(go, "bottom1", true);
  // Holding 3 of 5 draws a red 3 before /5 and returns true; holding 5 of 5 draws plain text and
  // returns false.
  const bool is_short = !item->baseinfo || owned < item->num;
  mygui_ext::SetText(go, "bottombox/bottom1/num",
                     Format(is_short ? "<color=red1>{0}</color>/{1}" : "{0}/{1}", owned, item->num));
  return is_short;
}

bool HeroGrowthCard::CanTupo() const {
  // The two flags date from the last updateTupoItem and are not worked out again here. Asking
  // first whether the area is active keeps flags of a hidden area from counting.
  return m_tupoboxGo && m_tupoboxGo->IsActiveInHierarchy() && HeroUtils::NeedTupo(m_heroinfo) && !m_tupoItemShort &&
         !m_tupoSiverShort;
}

void HeroGrowthCard::OnClickTupo() {
  // Taps within 300 ms of an accepted one are dropped, so a double tap does not send two requests.
  if (!TimeUtils::CheckFreq("herotupo", kClickGapMs)) return;
  // Materials come before silver: while one is short, the tap opens its sources and no coin is
  // asked for.
  if (m_tupoItemShort) {
    GMControl::NeedItemId = ToText(m_shortitemid);
    return ShowItemGet(m_shortitemid);
  }
  // The callback holds this copy and not the card, so the request goes to the hero shown at the
  // tap even if the card has since taken another.
  const Ref<HeroInfo> hero = m_heroinfo;
  TipsUtils::BuyCoin(static_cast<int32_t>(m_needsilver),
                     Unowned([hero](int32_t gold) { PluginMM::hero->model->Sendtupo(hero, {}, gold); }), "hero_tupo");
}

}  // namespace dravik
