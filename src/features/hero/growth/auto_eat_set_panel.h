#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The quality tiers that the automatic feeding may take, as the player's saved settings hold them.
class AutoEatSetPanel : public MyPanel2 {
 public:
  enum class ConfigType { HERO_UPDATE_CONF = 0 };

  explicit AutoEatSetPanel(ConfigType config_type);

  static Ref<AutoEatSetPanel> ShowPanel(ConfigType config_type);

  const ConfigType config_type;

 private:
  void OnShow() override;
  void Save();
  void FillTier(const Weak<SceneObject>& item, const Value& tier);
};

}  // namespace dravik
