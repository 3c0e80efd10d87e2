#pragma once

#include "platform/scene/component.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ClipSlider;
class ParticalInstance;

/// Over the airship: whether the town's advert is ready, and the wait before the next one.
class AdsHeadPanel : public MyPanel2 {
 public:
  AdsHeadPanel();

  void UpdateUI();
  /// Opens the advert's tip.
  void Play();

 private:
  void OnRefresh() override { UpdateUI(); }
  Routine UpdateAds();

  Node<SceneObject> _btn{this, "btn"};
  Node<SceneObject> _times{this, "times"};
};

/// The town's advert: watch one for a reward, and after ten claim the chest.
class AdsRewardTipsPanel : public MyPanel2 {
 public:
  /// Adverts towards the chest.
  static constexpr int kChestTimes = 10;

  AdsRewardTipsPanel();

 private:
  /// The effects, the pictures' turns and the countdown.
  void OnShow() override;
  /// The adverts watched towards the chest.
  void OnRefresh() override;
  void OnHide() override;
  void PlayAdvert();
  /// After ten adverts claims the chest, before them shows what it holds.
  void ClaimChest();
  Routine UpdateImg();
  Routine UpdateAds();

  Weak<ParticalInstance> _effect;
  Weak<ParticalInstance> _effect2;
  Node<SceneObject> _times{this, "times"};
  Node<SceneObject> _times_text{this, "times/Text"};
  Node<SceneObject> _btn_play{this, "btn_play"};
  Node<ClipSlider> _slider{this, "reward_info/slider"};
  Node<SceneObject> _chest_icon{this, "btn_reward/icon"};
};

/// On the airship's anchor: keeps the overlay over it.
class AdsBehavior : public Component {
 public:
  RECORD(AdsBehavior, Component);

  void UpdateAdsInfo();
  void Play();
  void Release();

 protected:
  void OnUpdate() override;

 private:
  /// Shown once and kept, not by `ShowOne`: the anchor moves it over itself every frame, and lets it go on release.
  Ref<AdsHeadPanel> _panel;
};

}  // namespace dravik
