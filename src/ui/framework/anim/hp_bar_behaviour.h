#pragma once

#include "platform/render/textures/sprite.h"
#include "ui/widgets/core/ui_behaviour.h"

namespace dravik {

class ClipSlider;
class Image;

/// The span of one layer that one image of a health bar shows.
struct BarValue {
  bool Valid() const { return index >= 0 && left < right; }

  int index = -1;
  float left = 0;
  float right = 0;
};

/// A health bar of many layers: the value's whole part counts the full ones, and its fraction fills the top one. What
/// is lost stays for a moment as a trail. Below the node lie four images with clip sliders: the full layer beneath,
/// the top layer, and two for the trail.
class HpBarBehaviour final : public UIBehaviour {
 public:
  static constexpr int kPartCount = 4;

  RECORD(HpBarBehaviour, UIBehaviour);
  /// The trail's sprite.
  MEMBER(Ref<Sprite>, bar_anim);
  /// The layers take these in turn.
  MEMBER(Array<Ref<Sprite>>, bar_list);
  /// Seconds that the trail takes to drain, and before it begins to.
  MEMBER(float, duration, 0.2F);
  MEMBER(float, delay, 0.2F);

  /// Another unit's value is shown without a trail.
  void SetValue(int aoi_id, float value);
  void PlayAnim(bool play_anim);
  void UpdateUI();
  /// False when the node does not have the four parts.
  bool InitComponents();
  static std::array<BarValue, kPartCount> CalculateBarValues(float value, float ani_value);

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

 private:
  static constexpr float kNothingShown = -1;

  void OnEnable() override;
  void OnLateUpdate() override;

  float _value = 0;
  int _aoi_id = 0;
  bool _has_examined = false;
  Array<Weak<Image>> _image_list;
  Array<Weak<ClipSlider>> _slider_list;
  // The trail.
  float _cur_value = kNothingShown;
  float _start_value = 0;
  float _time_start = 0;
};

}  // namespace dravik
