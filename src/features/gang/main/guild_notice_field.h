#pragma once

#include "base/base.h"

namespace dravik {

class UILogic;

/// The guild's notice in a tab's field "gang_notice", which the master and the deputy edit: drawn without counting as
/// an edit, and sent once the player has paused typing, or at once when the tab goes. The info tab and the war tab
/// share it.
class GuildNoticeField {
 public:
  /// Shows the notice, of at most the tab's own limit of characters.
  void Draw(UILogic& tab, std::string_view notice);
  /// The field changed: an edit, unless it is being drawn.
  void Changed(UILogic& tab);
  /// Sends an edit that still waits for its pause.
  void Flush(UILogic& tab);

 private:
  struct Pending : Object {
    /// Server seconds; the notice goes once the server's second is past it.
    int64_t send_at = 0;
    bool waiting = false;
  };
  static Routine _SendModifyNotice(Weak<UILogic> tab, Ref<Pending> pending);
  static void Send(UILogic& tab);

  bool _drawing = false;
  const Ref<Pending> _pending = New<Pending>();
};

}  // namespace dravik
