#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Invites the player to follow the game's social page.
class SocialLikePanel : public MyPanel2 {
 public:
  explicit SocialLikePanel(std::string layout);

  /// Null when the server configuration names no page.
  static Ref<SocialLikePanel> ShowPanel();

 private:
  void OpenPage();
};

}  // namespace dravik
