#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// What a breakthrough gave: the spent materials, the skill points, the caps and attributes before and after, in a
/// timed sequence that ends on the new badge. One instance serves the whole run.
class HeroTupoResPanel : public MyPanel2 {
 public:
  HeroTupoResPanel();

  /// The hero after and before its breakthrough.
  static void ShowPanel(const Ref<HeroInfo>& info, const Ref<HeroInfo>& old_info);
  /// Developer previews on two sample heroes.
  static void TestShow();
  static void Test2Show();

  static inline Ref<HeroTupoResPanel> m_tupopanel;

  Ref<HeroInfo> old_info;
  Ref<HeroInfo> now_info;
};

}  // namespace dravik
