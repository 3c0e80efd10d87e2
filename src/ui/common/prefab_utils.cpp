/*
 * Fills interface pieces that many layouts share: progress bars, skill boxes and player heads. It
 * keeps no state about them; the caller passes a piece's root, and the parts are found by name
 * below it, so renaming a child in a layout breaks the link. The bar functions share one rule for
 * text, fill and sprite, and the main skill functions end in the general skill box one.
 */
#include "ui/common/prefab_utils.h"

#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "data/entity/hero.h"
#include "data/entity/skill.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_utils.h"
#include "net/records/character.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/core/ui_root.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"

namespace dravik::PrefabUtils {
namespace {

using mygui_ext::FindChild;
using mygui_ext::SetText;
using Node = Weak<SceneObject>;

struct BarSprites {
  std::string_view Of(bool is_full) const { return is_full ? full : filling; }

  std::string_view filling;
  std::string_view full;
};

constexpr BarSprites kPlainBar = {"common/img_progress_green_2", "common/img_progress_blue_2"};
constexpr BarSprites kGuoshiBar = {"hero_card/progress_bar_gs2", "hero_card/progress_bar_gs2max"};

// A need of 0 means that there is no goal, so the value stands alone: "35" instead of "35/0".
std::string ExpText(int64_t value, int64_t need) { return need == 0 ? ToText(value) : Format("{0}/{1}", value, need); }

float ExpFill(int64_t value, int64_t need) {
  // Without a goal the bar counts as full, which also avoids dividing by zero. Otherwise 35 of 120
  // fills about 0.29, and 150 of 120 is held at 1.
  return need < 1 ? 1 : std::min(static_cast<float>(value) / static_cast<float>(need), 1.0F);
}

// Null `sprites` leaves the bar's sprite alone.
void ShowExp(const Node& bar, int64_t value, int64_t need, const BarSprites* sprites) {
  SetText(bar, "percent", ExpText(value, need));
  SetFill(bar, ExpFill(value, need));
  if (sprites) mygui_ext::SetSprite(bar, "slider", sprites->Of(value >= need));
}

}  // namespace

void SetFill(const Node& bar, float fill) {
  // A bar without a slider is skipped, so this also serves layouts that show only the text.
  if (const auto slider = FindChild<ClipSlider>(bar, "slider")) slider->SetValue(fill);
}

void UpdateExp(const Node& go, int64_t value, int64_t need, bool bg_nochange) {
  ShowExp(go, value, need, bg_nochange ? nullptr : &kPlainBar);
}

void UpdateExp(const Weak<IUIRoot>& go, int64_t value, int64_t need) {
  // Unlike the version for scene objects, this one uses the parts without checking, so the item
  // has to have both "slider" and "percent".
  const Node slider = go->Find("slider")->node();
  SetText(go->Find("percent")->node(), ExpText(value, need));
  slider->GetComponent<ClipSlider>()->SetValue(ExpFill(value, need));
  mygui_ext::SetSprite(slider, kPlainBar.Of(value >= need));
}

void UpdateGuoshiExp(const Node& go, int64_t value, int64_t need) { ShowExp(go, value, need, &kGuoshiBar); }

void UpdateExp4(const Node& go, int64_t value, int64_t need) {
  SetText(go, "value", value);
  // The need shows in the fill only, as the text holds just the value.
  SetFill(go, ExpFill(value, need));
}

void UpdateExp2(const Node& go, float value) {
  UpdateExp3(go, value);
  // Chosen by the unrounded value: 0.999 reads "100%" but keeps the sprite of a bar that is still
  // filling.
  mygui_ext::SetSprite(go, "slider", kPlainBar.Of(value >= 1));
}

void UpdateExp3(const Node& go, float value) {
  // The cap holds for text and slider alike, so 1.3 shows as "100%" and a full bar.
  const float fill = std::min(value, 1.0F);
  SetText(go, "percent", Format("{0}%", RoundToInt(fill * 100)));
  SetFill(go, fill);
}

// Draws the present state in one bar and the state after the gain in another. Going from level 10
// to 12, the level text stays at 10 with "+2" beside it, the second bar is full, and the label
// reads "100%", or "MAX" if 12 is the highest level and its experience is full.
void updateLevelupExp(const Node& lvboxgo, int qulity, const LevelExpAddInfo& addinfo) {
  const int gained = addinfo.new_level - addinfo.before_level;
  const bool levelled = gained >= 1;
  const Node value_up = FindChild(lvboxgo, "lv_info/value_up");
  SetText(value_up, levelled ? Format("+{0}", gained) : "");
  if (levelled) value_up->SetActive(true);
  SetText(lvboxgo, "lv_info/value",
          HeroUtils::GetUpDisplayLevel(levelled ? addinfo.before_level : addinfo.new_level, qulity));

  const bool adds = addinfo.add_exp != 0;
  const Node bar = FindChild(lvboxgo, "exp_bar");
  const Node add_bar = FindChild(lvboxgo, "exp_add_bar");
  // Each bar carries the experience and level that it stands for, so code that holds the bar can
  // read them back.
  mygui_ext::SetData(bar, New<ExpInfo>(addinfo.before_exp, addinfo.before_level));
  mygui_ext::SetData(add_bar, New<ExpInfo>(addinfo.new_exp, addinfo.new_level));
  bar->SetActive(true);
  add_bar->SetActive(adds);
  // The preview lies behind the bar, and shows through once the bar's own background is off.
  bar->GetComponent<Image>()->set_enabled(!adds);
  // Has to come before the label part below, which empties this bar's percent text when the label
  // takes over.
  UpdateExp3(bar, addinfo.before_exp);

  // Judged by the state after the gain when experience is being added, and by the present state
  // otherwise. Reaching the highest level is not enough; its experience has to be full as well.
  const bool is_max = adds ? addinfo.new_level >= addinfo.max_level && addinfo.new_exp >= 1
                           : addinfo.before_level >= addinfo.max_level && addinfo.before_exp >= 1;
  const Node label = FindChild(lvboxgo, "max");
  label->SetActive(adds || is_max);
  if (!adds && !is_max) return;
  // Cut off and not rounded, so 0.996 reads "99%" and does not look finished too early. A gained
  // level counts as 100, because `new_exp` then belongs to the new level.
  SetText(label, is_max ? "MAX" : Format("{0}%", levelled ? 100 : TruncToInt(addinfo.new_exp * 100)));
  SetText(bar, "percent", "");
  // With nothing added the second bar is hidden, so its contents do not matter.
  if (!adds) return;
  SetText(add_bar, "percent", "");
  SetFill(add_bar, levelled ? 1 : std::min(addinfo.new_exp, 1.0F));
}

void UpdateNewSkillbox(const Node& go, const Ref<entity::SkillDetail>& info, int subindex, int level) {
  // Starts at 2 because sub index 1 is the main skill, which shows no numeral.
  static const OrderedMap<int, std::string> kNumerals = {{2, "i"}, {3, "ii"}, {4, "iii"}, {5, "iV"}, {6, "V"}};
  const bool is_main = subindex == 1;
  const auto upgrade = is_main ? nullptr : PluginMM::hero->model->GetSkillUpgradeInfo(info->id, level, subindex);
  // Without upgrade data the skill counts as an ordinary sub skill.
  const bool is_leader = upgrade && upgrade->is_zhenying_skill == 1;
  // Exactly one of the three boxes ends up active. All three are set each time, so a reused piece
  // does not keep the box of its last skill.
  mygui_ext::SetActive(go, "skill_box", is_main);
  mygui_ext::SetActive(go, "skill_box2", !is_main && !is_leader);
  mygui_ext::SetActive(go, "leader_skill", is_leader);

  if (is_main) {
    mygui_ext::SetRawImage(go, "skill_box/icon", AtlasNameUtils::GetSkillIcon(info->pic_id));
    SetText(go, "skill_box/level/Text", level);
  } else if (is_leader) {
    // The leader box gets an icon by skill and sub index, and no level text.
    mygui_ext::SetRawImage(go, "leader_skill/icon", AtlasNameUtils::GetLeaderSkillIcon(info->id, subindex));
  } else {
    SetText(go, "skill_box2/sublevel", kNumerals.Get(subindex));
    SetText(go, "skill_box2/level/Text", level);
  }
}

void UpdateMainSkillbox(const Node& go, const Ref<HeroInfo>& info) {
  // A hero sent without its skills' levels shows level 0, as the hero card does.
  const SharedArray<int32_t>& levels = info->ch_info->skill_levels;
  // The first entry of the list is the main skill's level.
  UpdateMainSkillbox(go, info->base_info()->skillinfo(), levels.empty() ? 0 : levels[0]);
}

void UpdateMainSkillbox(const Node& go, const Ref<entity::SkillDetail>& info, int level) {
  UpdateNewSkillbox(go, info, 1, level);
}

void UpdateHeadPin(const Node& go, int pin_id, int64_t expire) {
  mygui_ext::SetSpriteAndActive(go, AtlasNameUtils::GetRoleHeadPin(pin_id, expire));
}

void UpdateRoleHead(const Node& node, const entity::Character& role) {
  mygui_ext::SetRawImage(FindChild(node, "icon"), AtlasNameUtils::GetRoleHeadPic(role.head_id));
  mygui_ext::SetSprite(FindChild(node, "border"),
                       AtlasNameUtils::GetRoleHeadFrame(role.gender, role.head_frame_id, role.head_frame_id_time));
  UpdateHeadPin(FindChild(node, "icon_pin"), role.head_drawing_pin_id, role.head_drawing_pin_id_time);
}

namespace {

// The two appearance records name the same values by different field ids.
template <class Appear>
void DrawPlayerHead(const Node& node, const Appear& appear) {
  // Both appearance types go through this body, so they have to keep the same member names. An
  // absent value becomes 0 before the sprite lookups.
  mygui_ext::SetRawImage(FindChild(node, "icon"), AtlasNameUtils::GetRoleHeadPic(appear.head_id.value_or(0)));
  mygui_ext::SetSprite(FindChild(node, "border"),
                       AtlasNameUtils::GetRoleHeadFrame(appear.gender.value_or(0), appear.head_frame_id.value_or(0),
                                                        appear.head_frame_id_time.value_or(0)));
  UpdateHeadPin(FindChild(node, "icon_pin"), appear.head_drawing_pin_id.value_or(0),
                appear.head_drawing_pin_id_time.value_or(0));
}

}  // namespace

void UpdatePlayerHead(const Node& node, const Ref<PackCharacter::CharacterAppearBase>& appear) {
  if (appear) DrawPlayerHead(node, *appear);
}

void UpdatePlayerHead(const Node& node, const Ref<PackCharacter::CharacterAppearBreif>& appear) {
  if (appear) DrawPlayerHead(node, *appear);
}

}  // namespace dravik::PrefabUtils
