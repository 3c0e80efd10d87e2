#pragma once

#include "platform/render/textures/sprite.h"
#include "ui/widgets/core/ui_behaviour.h"

namespace dravik {

/// Shows an integer as child images, one a digit, behind an optional sign. What has no sprite is left out.
class ArtNumber : public UIBehaviour {
 public:
  struct ItemInfo {
    Ref<Sprite> sprite;
    /// The digit, "+" or "-".
    std::string name;
  };

  // These are in templates, but not in UI-tree files.
  RECORD(ArtNumber, UIBehaviour);
  MEMBER(Array<Ref<Sprite>>, digit_list);
  MEMBER(Ref<Sprite>, sprite_negative);
  MEMBER(Ref<Sprite>, sprite_positive);
  MEMBER(int32_t, value_);

  int value() const { return value_; }
  void set_value(int value);
  void UpdateUI();
  /// From left to right.
  Array<ItemInfo> GetItemList() const;

  void SaveProperties(const ValueTable& table) const;
  void LoadProperties(const ValueTable& table);
};

}  // namespace dravik
