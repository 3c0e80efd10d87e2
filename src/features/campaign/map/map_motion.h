#pragma once

#include "base/base.h"
#include "platform/scene/component.h"

namespace dravik {

class RectTransform;

/// Where the map picture should be: its anchored position and its uniform scale.
struct BgTrans : Object {
  BgTrans(float x, float y, float scale) : bg_anchor_x(x), bg_anchor_y(y), bg_scale(scale) {}
  float bg_anchor_x;
  float bg_anchor_y;
  float bg_scale;
};

/// The map picture's bounds and motion tuning. Inside the soft bounds a drag meets no resistance; the hard bounds,
/// `floatvalue` further out, stop it. Every refresh of the map recomputes the bounds.
class MapConfig final : public Component {
 public:
  RECORD(MapConfig, Component);
  MEMBER(float, anchorpositionmaxx, 1100);
  MEMBER(float, anchorpositionminx, -1100);
  MEMBER(float, anchorpositionmaxy, 700);
  MEMBER(float, anchorpositionminy, -700);
  MEMBER(float, maxwidth, 1500);
  MEMBER(float, minwidth, -1500);
  MEMBER(float, maxheight, 1100);
  MEMBER(float, minheight, -1100);
  MEMBER(float, floatvalue, 250);
  MEMBER(float, screenheight);
  MEMBER(float, screenwidth);
  MEMBER(float, bginitscale);  ///< The picture's scale in the world view.
  MEMBER(float, bgwidth);
  MEMBER(float, bgheight);
  MEMBER(float, transrate, 0.9F);        ///< The resistance beyond the soft bounds.
  MEMBER(float, returnrate, 0.1F);       ///< The share of an overshoot taken back each frame.
  MEMBER(float, dragflowdistance, 200);  ///< A fling needs a longer drag.
  MEMBER(float, dragflowspeed, 1);       ///< A fling needs a faster drag, in units a second.
  MEMBER(float, scaletime, 0.3F);        ///< Seconds to zoom into or out of an island.
};

/// Copies the map view's target onto the picture once a frame, after the frame's updates.
class MoveUtiles final : public Component {
 public:
  RECORD(MoveUtiles, Component);
  Ref<BgTrans> _bgtrans;
  Weak<RectTransform> _bg;
  bool isopen = false;  ///< Set by the view's first refresh, and never cleared.

  /// Puts the picture where the target says; the late update of each frame.
  void Follow();

 protected:
  /// Takes the target of the town's map.
  void OnStart() override;

 private:
  void OnLateUpdate() override;
};

}  // namespace dravik
