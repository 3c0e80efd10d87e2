#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Slides announcements across a banner. Those with priority go first, on a banner of their own, and stay longer.
class BroadCastPanel : public MyPanel2 {
 public:
  static constexpr int32_t NOMAR_NOTICE = 1;
  static constexpr int32_t ACTIVE_NOTICE = 3;

  BroadCastPanel();

  void AddBroadCast(std::string tip, int32_t messagetype = NOMAR_NOTICE);

 private:
  struct Banner {
    Node<SceneObject> back;
    int hold_ms;
    Array<std::string> waiting;
  };

  /// Blanks both banners for the announcements to come; the banner draws nothing from a model.
  void OnShow() override;

  Routine showBroadcast();
  /// Fades the banner in, shows its announcements for as long as it is their turn, and fades it out.
  Routine PlayBanner(bool has_priority);
  void Blank(const Banner& banner) const;

  Banner _normal{{this, "nomralback"}, 2000};
  Banner _active{{this, "activeback"}, 10000};
};

}  // namespace dravik
