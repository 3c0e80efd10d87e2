#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class ParticalInstance;
class ScrollRect;

/// The earlier hero detail screen: cards drawn by the panel itself, with a skill panel that opens by a drag or a tap.
class HeroInfoPanel_old : public MyPanel2 {
 public:
  HeroInfoPanel_old();

  void updateview();
  void skillupdateResp(int32_t usenum);

  /// The collapsed height of the skill panel.
  static constexpr float minh = 288;

  Array<Ref<HeroInfo>> Herolist;
  int32_t select_index = 0;
  bool ShowShare = false;

 private:
  Weak<ScrollRect> m_scrollview;
  Weak<List> m_herolistGo;
  Array<Weak<ParticalInstance>> _effects;
};

}  // namespace dravik
