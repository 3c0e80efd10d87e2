/*
 * Lets the player switch feeding tiers on and off. OnRefresh lists the configured tiers by id,
 * FillTier sets each toggle from hero_up_set, and Save writes the toggles back to the same list
 * and sends the settings. The list is positional: tier id 1 is element 0, and 1 means on.
 */
#include "features/hero/growth/auto_eat_set_panel.h"

#include "core/module/plugin_mm.h"
#include "features/hero/utils/eat_item_utils.h"
#include "features/role/system_model.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"

namespace dravik {

AutoEatSetPanel::AutoEatSetPanel(ConfigType config_type) : MyPanel2(Dialog("add_set_panel")), config_type(config_type) {
  ClickOn("btn_sure", &AutoEatSetPanel::Save);
}

Ref<AutoEatSetPanel> AutoEatSetPanel::ShowPanel(ConfigType config_type) {
  return ShowNew<AutoEatSetPanel>(config_type);
}

void AutoEatSetPanel::OnRefresh() {
  Array<Value> tiers;
  for (const Value& tier : HeroUtils::EatConfigList()) tiers.push_back(tier);
  // The order matters to Save as well, which appends missing entries in list order.
  tiers.Sort([](const Value& a, const Value& b) { return a["id"].To<int>() < b["id"].To<int>(); });
  _tiers->UpdateItems(tiers, {this, &AutoEatSetPanel::FillTier});
  SetText("tip", "");
}

void AutoEatSetPanel::FillTier(const Weak<SceneObject>& item, const Value& tier) {
  const int index = tier["id"].To<int>() - 1;
  // Save reads this index back from the item, so it does not depend on the tier table again.
  mygui_ext::SetData(item, index);
  const std::string name = Lang::GetString(tier["lang_name"].ToString());
  const ValueTable qualities = tier["qualitys"].AsTable();
  // The tier's name takes the colour of the quality stored under key 1; a tier without that key
  // keeps the plain style.
  if (qualities && qualities->Contains("1")) {
    mygui_ext::SetTextAndStyle(item, "name", name, LangUtils::GetColorStyleByQuality((*qualities)["1"].To<int32_t>()));
  } else {
    mygui_ext::SetText(item, "name", name);
  }
  const auto& selection = PluginMM::system->model->sys_config->hero_up_set;
  // A tier beyond the end of the saved list, such as one the player has never saved, shows as off.
  mygui_ext::FindChild<Toggle>(item, "toggle")->set_isOn(index < selection.size() && (*selection)[index] == 1);
}

void AutoEatSetPanel::Save() {
  // Ensure provides a list to write to when the settings have none yet.
  auto& selection = PluginMM::system->model->sys_config->hero_up_set.Ensure();
  const Weak<List> list = _tiers.get();
  for (int i = 0; i < list->ItemCount(); ++i) {
    const Weak<SceneObject> item = list->GetItem(i);
    const int index = mygui_ext::GetData(item).To<int>();
    const int32_t on = mygui_ext::FindChild<Toggle>(item, "toggle")->isOn() ? 1 : 0;
    // With two saved entries and tiers 1 to 4, indexes 0 and 1 are overwritten and 2 and 3
    // appended. Appending lands on the right index only while the ids run from 1 without gaps and
    // the items are visited in ascending order.
    if (index < selection.size()) selection[index] = on;
    else selection.push_back(on);
  }
  // Sent once, after all toggles are in the model; the panel closes without waiting for an answer.
  PluginMM::system->model->SendSaveSysConfig();
  PlayHide();
}

}  // namespace dravik
