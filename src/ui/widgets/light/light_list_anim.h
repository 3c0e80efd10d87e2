#pragma once

#include "ui/widgets/list/stagger.h"

namespace dravik {

class LightItem;

/// The fly-in of the `LightList` on its object: each item fades, grows and slides in, on a grid in diagonal waves.
class LightListAnim : public UIBehaviour {
 public:
  RECORD(LightListAnim, UIBehaviour);
  // Seconds between two starts, and of one item's flight.
  MEMBER(float, DelayTime, 0.05F);
  MEMBER(float, Duration, 0.2F);
  MEMBER(float, InitAlpha);
  MEMBER(float, InitScale, 0.8F);
  // Items slide sideways in a column, and else up or down; not at all when these two are equal.
  MEMBER(int32_t, InitPos);
  MEMBER(int32_t, EndPos);

  void PlayAnim();
  void StopAinm() { _flights.clear(); }

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override { StopAinm(); }

 private:
  struct Flight {
    Weak<LightItem> item;
    int index;
    Optional<float> start;
  };

  void OnLateUpdate() override { Step(); }
  void Step();
  /// True once the flight is over.
  bool Advance(Flight& flight) const;
  bool Fades() const;
  bool Grows() const;

  Stagger _stagger;
  Array<Flight> _flights;
  int _slide_axis = 1;
};

}  // namespace dravik
