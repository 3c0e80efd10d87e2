/*
 * Draws a boss's health and the damage dealt to it into widgets found by path, keeping no state of
 * its own. Both health displays take their fill from the same share, so a maximum of zero or less
 * empties either one instead of dividing by it.
 */
#include "features/boss/boss_hp_bar.h"

#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"

namespace dravik::BossHpBar {

// The casts come before the division, as whole numbers would give 0 for any partial health: 250 of
// 1000 gives 0.25.
float Share(int64_t hp, int64_t max_hp) { return max_hp > 0 ? static_cast<float>(hp) / static_cast<float>(max_hp) : 0; }

void Start(const UILogic& bar, const Weak<SceneObject>& harm_text, int32_t color, int64_t hp, int64_t max_hp) {
  bar.SetSprite("progress_bar/slider", AtlasNameUtils::GetWorldBossBar(color));
  SetHp(bar, hp, max_hp);
  mygui_ext::SetText(harm_text, "0");
}

void SetHp(const UILogic& bar, int64_t hp, int64_t max_hp) {
  bar.SetText("progress_bar/value1", LangUtils::GetNumStr(hp));
  bar.SetText("progress_bar/value2", LangUtils::GetNumStr(max_hp));
  if (const auto slider = bar.FindChild<Image>("progress_bar/slider")) {
    slider->set_fillAmount(Share(hp, max_hp));
  }
}

void SetHarm(const UILogic& bar, const Weak<SceneObject>& harm_text, int32_t harm) {
  bar.PlayAnim("progress_bar/turn_info");
  mygui_ext::SetText(harm_text, ToText(harm));
}

void ShowKill(const UILogic& bar, const std::string& killer) {
  bar.SetActive("taofa_sucess", true);
  // The killer's name is escaped so that markup characters in it are shown as text and not parsed
  // as rich text.
  bar.SetText("taofa_sucess/item/Text", Lang::GetString("world_boss_finish_end", RichTextParser::Escape(killer)));
}

void DrawBlock(const Weak<SceneObject>& block, int64_t hp, int64_t max_hp) {
  mygui_ext::SetText(block, "Text", Format("{0}/{1}", LangUtils::GetNumStr(hp), LangUtils::GetNumStr(max_hp)));
  if (const auto slider = mygui_ext::FindChild<ClipSlider>(block, "bar")) slider->SetValues(0, Share(hp, max_hp));
}

}  // namespace dravik::BossHpBar
