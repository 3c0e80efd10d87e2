#pragma once

#include "base/base.h"

namespace dravik {

class Canvas;
class ParticalInstance;
class SceneObject;

/// A place for one looping effect, which is started at most once and given back at most once.
class HeldEffect {
 public:
  /// Under `parent`, or without one at that place in the world. False, and no change, when it plays already.
  bool Play(int32_t effect_id, const Weak<SceneObject>& parent, Vector3 offset = {},
            const Weak<Canvas>& canvas = nullptr);
  /// Takes over an effect that plays, in place of the one held.
  void Hold(Weak<ParticalInstance> instance);
  /// Until it is given back.
  void SetLayer(int layer);
  void Release();
  /// Lets it end with that clip of its own.
  void Close(std::string_view clip);

  explicit operator bool() const { return static_cast<bool>(_instance); }
  /// Null while none plays.
  Weak<SceneObject> sceneObject() const;

 private:
  Weak<ParticalInstance> Take();

  Weak<ParticalInstance> _instance;
  Optional<int> _own_layer;
};

}  // namespace dravik
