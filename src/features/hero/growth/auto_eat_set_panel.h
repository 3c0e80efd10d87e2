#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// The quality tiers that the automatic feeding may take, as the player's saved settings hold them.
class AutoEatSetPanel : public MyPanel2 {
 public:
  enum class ConfigType { HERO_UPDATE_CONF = 0 };

  explicit AutoEatSetPanel(ConfigType config_type);

  static Ref<AutoEatSetPanel> ShowPanel(ConfigType config_type);

  const ConfigType config_type;

 private:
  void OnRefresh() override;
  void Save();
  void FillTier(const Weak<SceneObject>& item, const Value& tier);
  Node<List> _tiers{this, "scroll/list"};
};

}  // namespace dravik
