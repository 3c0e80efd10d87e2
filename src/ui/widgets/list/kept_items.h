#pragma once

#include "ui/widgets/core/fast_comp.h"

namespace dravik {

/// Keeps the items that a list frees, whole and built, and gives them back before it builds new ones, so that a window
/// that is shown again and again builds the rows of its list once, and a scroll takes rows from here. The window holds
/// it and hands it to each new tree's list by `List::KeepFreedItems`; a list of another tree frees what it kept.
/// An item comes back as a freed one would: inactive, without its data or marks; its filler draws the rest.
class KeptItems final : public Object, public IItemCreator {
 public:
  ~KeptItems() override;

  /// Builds the items that it does not keep from `source`.
  void Serve(Ref<IItemCreator> source);
  int KeptCount() const { return _kept.size(); }

  const std::string& name() const override;
  Weak<SceneObject> CreateItem(std::string_view proto_key, const Weak<UIState>& parent) override;
  void FreeItem(const Weak<SceneObject>& item) override;

 private:
  void FreeKept();

  Ref<IItemCreator> _source;
  /// The template that the kept items were built from.
  std::string _proto_key;
  Weak<SceneObject> _holder;
  Array<Weak<SceneObject>> _kept;
};

}  // namespace dravik
