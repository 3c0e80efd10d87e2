#pragma once

#include "platform/scene/transform.h"

namespace dravik {

/// Makes its object follow another, after each frame's updates.
class AlignBase : public Component {
 public:
  RECORD(AlignBase, Component);

  void SetAlign(const Weak<Transform>& followed, bool follow_pos, bool follow_dir, bool follow_scale);
  /// Becomes the sibling right after `other`.
  void SetSideByside(const Weak<Transform>& other);

  MEMBER(Weak<Transform>, target);
  MEMBER(bool, pos);
  MEMBER(bool, dir);
  /// The target's world scale becomes the local one.
  MEMBER(bool, scale);

 protected:
  void OnLateUpdate() override;
};

}  // namespace dravik
