/*
 * Turns the career selected in the list and the variant stored for it into two weapon pictures.
 * Both are read afresh on each call, so the pictures follow a change only once
 * `UpdateWeapondIcons` runs again.
 */
#include "features/guide/panels/task_job_guide_panel.h"

#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"

namespace dravik::task_guide {

namespace {

constexpr std::string_view kWeaponSprite = "jobs_guide/job_weapon";

}  // namespace

TaskJobGuidePanel::TaskJobGuidePanel()
    : MyPanel2({.tree = "jobs_guide",
                .depth = PanelDepth::Float,
                .effect = ShowEffect::Alpha | ShowEffect::Slide,
                .hide_flag = HideFlag::HideUI}) {}

void TaskJobGuidePanel::UpdateWeapondIcons() {
  const Value selected = _career_lt ? _career_lt->GetFirstSelectedData() : Value();
  // No list, or a selection that isn't a number, counts as career 0, which passes the check below.
  const int32_t key = selected.IsNumber() ? selected.To<int32_t>() : 0;
  if (key > kLastCareerWithWeapons) return SetActive("info_panel/equips", false);
  SetActive("info_panel/equips", true);
  const auto chosen = _select_weapond_type.find(key);
  // A career with no stored variant shows its first weapon as chosen; `find` adds no entry for it.
  const bool first = chosen == _select_weapond_type.end() || chosen->second == 0;
  // Exactly one picture gets the "_on" sprite: career 2 with variant 1 gives
  // "jobs_guide/job_weapon2a" and "jobs_guide/job_weapon2b_on".
  mygui_ext::SetSprite(_img1.get(), Format("{0}{1}{2}", kWeaponSprite, key, first ? "a_on" : "a"));
  mygui_ext::SetSprite(_img2.get(), Format("{0}{1}{2}", kWeaponSprite, key, first ? "b" : "b_on"));
}

void TaskJobGuidePanel::UpdateBottom(bool is_init) {
  // `is_init` is captured by value, since the parameter is gone once this method returns.
  DelayCall("DelayUpdateBottom", {this, [this, is_init] { DelayUpdateBottom(is_init); }});
}

Routine TaskJobGuidePanel::UpdateModel() { co_yield 0; }

TaskJobGuideTipPanel::TaskJobGuideTipPanel()
    : MyPanel2(Dialog("jobs_guide_tips", {.effect = ShowEffect::Alpha | ShowEffect::Slide})) {}

}  // namespace dravik::task_guide
