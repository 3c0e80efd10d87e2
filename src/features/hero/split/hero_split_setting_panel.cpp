/*
 * Edits the per-quality switches for automatic splitting. updateview copies the hero model's
 * settings into the toggles, and Save reads the toggles back into a new list and sends it. Both
 * find a quality's row by its node name, so the names in the prefab tie the two together.
 */
#include "features/hero/split/hero_split_setting_panel.h"

#include "core/module/plugin_mm.h"
#include "features/hero/hero_messages.h"
#include "features/hero/roster/hero_control.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/controls/toggle.h"

namespace dravik {

namespace {

constexpr int32_t kQualities = 5;
// A row's node name is this prefix and the quality, such as "item3" for quality 3.
constexpr std::string_view kItem = "item";

}  // namespace

HeroSplitSettingPanel::HeroSplitSettingPanel()
    : MyPanel2(Dialog("hero_disband_setup", {.closes_on = {CompId::OUTSIDE}})) {
  // A refresh sets the toggles from the model again, replacing choices not yet saved.
  RefreshOn(PluginMM::hero->model->OnHeroSplitSetUpdate);
  ClickOn("btn_ok", &HeroSplitSettingPanel::Save);
}

Ref<HeroSplitSettingPanel> HeroSplitSettingPanel::showPanel() {
  UIManager::HidePanel<HeroSplitSettingPanel>();
  return ShowNew<HeroSplitSettingPanel>();
}

void HeroSplitSettingPanel::updateview() {
  const Weak<SceneObject>& setup = _setup.get();
  const auto& settings = PluginMM::hero->model->heroSplitSetlist;
  for (int32_t quality = 1; quality <= kQualities; ++quality) {
    const Weak<SceneObject> item = mygui_ext::FindChild(setup, Format("{0}{1}", kItem, quality), false, false);
    if (!item) continue;
    const auto entry = settings.Find([&](const auto& set) { return set->hero_quality == quality; });
    // A quality without an entry in the settings shows as off.
    mygui_ext::FindChild<Toggle>(item, "side_grid")->set_isOn(entry && *entry->set_enable);
  }
}

void HeroSplitSettingPanel::Save() {
  Array<Ref<PackHero::HeroDecomposeSet>> list;
  const Weak<SceneObject>& setup = _setup.get();
  for (int i = 0; i < setup->ChildCount(); ++i) {
    const Weak<SceneObject> item = setup->Child(i);
    const std::string_view name = item->name;
    if (!name.starts_with(kItem)) continue;
    // The quality is read back from the name: "item4" gives 4. Children with another prefix or
    // without a number after it are skipped, so the list holds only rows that the window really
    // has.
    const auto quality = TryParse<int32_t>(name.substr(kItem.size()));
    if (!quality) continue;
    list.push_back(Make<PackHero::HeroDecomposeSet>([&](auto& set) {
      set.hero_quality = *quality;
      set.set_enable = mygui_ext::FindChild<Toggle>(item, "side_grid")->isOn();
    }));
  }
  PluginMM::hero->model->SendSpitHeroSet(list);
}

}  // namespace dravik
