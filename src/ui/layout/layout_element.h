/*
 * Holds one object's layout settings and applies them to the sizes that the layout pass found.
 * `OnInitState` enters the component in its object's state, and the `GetBest` and `GetFlexible`
 * methods then replace or limit a size, or hand it back where nothing is set. A changed setting,
 * an animation or a new parent marks the layout dirty.
 */
#pragma once

#include "ui/widgets/core/ui_state.h"

namespace dravik {

/// Overrides or limits the sizes that the layout pass finds for its object. A negative value is not set.
class LayoutElement : public UIBehaviour {
 public:
  RECORD(LayoutElement, UIBehaviour);
  // The tests are for `>= 0`, so 0 is a real setting: a preferred width of 0 makes the best width
  // 0, while -1 leaves it alone.
  MEMBER(float, minWidth_, -1);
  MEMBER(float, minHeight_, -1);
  MEMBER(float, maxWidth_, -1);
  MEMBER(float, maxHeight_, -1);
  MEMBER(float, preferredWidth_, -1);
  MEMBER(float, preferredHeight_, -1);
  MEMBER(float, flexibleWidth_, -1);
  MEMBER(float, flexibleHeight_, -1);

  float minWidth() const { return minWidth_; }
  void set_minWidth(float size) { Change(minWidth_, size); }
  float minHeight() const { return minHeight_; }
  void set_minHeight(float size) { Change(minHeight_, size); }
  float maxWidth() const { return maxWidth_; }
  void set_maxWidth(float size) { Change(maxWidth_, size); }
  float maxHeight() const { return maxHeight_; }
  void set_maxHeight(float size) { Change(maxHeight_, size); }
  float preferredWidth() const { return preferredWidth_; }
  void set_preferredWidth(float size) { Change(preferredWidth_, size); }
  float preferredHeight() const { return preferredHeight_; }
  void set_preferredHeight(float size) { Change(preferredHeight_, size); }
  float flexibleWidth() const { return flexibleWidth_; }
  void set_flexibleWidth(float size) { Change(flexibleWidth_, size); }
  float flexibleHeight() const { return flexibleHeight_; }
  void set_flexibleHeight(float size) { Change(flexibleHeight_, size); }
  void SetDirty() { SetLayoutDirty(); }

  // Each gets the size that the pass found, and returns the one to use.
  float GetBestWidth(float best) const;
  // Best sizes can be limited as well as replaced; flexible ones can only be replaced.
  float GetBestHeight(float best) const;
  // A found value of 2 stays 2 with a setting of -1, and becomes 0 with a setting of 0.
  float GetFlexibleWidth(float flexible) const { return flexibleWidth_ >= 0 ? flexibleWidth_ : flexible; }
  float GetFlexibleHeight(float flexible) const { return flexibleHeight_ >= 0 ? flexibleHeight_ : flexible; }

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void SaveProperties(const ValueTable& table) const;
  void LoadProperties(const ValueTable& table);
  // Marks the layout without a comparison, since no old value is at hand here.
  void OnAnimated() override { SetDirty(); }

 protected:
  // The state has one `element`, so the component initialised last is the one it holds.
  void OnInitState() override { OwnState().element = this; }
  void OnTransformParentChanged() override { SetDirty(); }

 private:
  // `field` must be a member of this object, since it is compared and overwritten in place.
  void Change(float& field, float size);
};

}  // namespace dravik
