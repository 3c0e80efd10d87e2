#pragma once

#include "ui/widgets/controls/toggle.h"

namespace dravik {

/// A tab container: of its children it shows the one that is named like the selected toggle of a group.
class ViewStack : public UIBehaviour, public IInitComps {
 public:
  RECORD(ViewStack, UIBehaviour);
  MEMBER(Weak<ToggleGroup>, toggleGroup_);
  /// Only stored.
  MEMBER(ToggleTransition, toggleTransition, ToggleTransition::Fade);
  /// Pairs of a view and the sub-tree that is built into it when it is first shown.
  MEMBER(Array<std::string>, sub_name_arr);

  /// Called after a change of the selection of any view stack.
  static inline Multicast<> OnTabChange;

  const Weak<ToggleGroup>& toggleGroup() const { return toggleGroup_; }
  void set_toggleGroup(Weak<ToggleGroup> group);

  void UpdateView(bool play_effect);
  /// By a child's name or a path. One that is missing is reported.
  Weak<SceneObject> FindViewByName(std::string_view view_name) const;
  void ShowView(const Weak<SceneObject>& view, bool play_effect);
  static void PlayEffect(const Weak<SceneObject>& view, bool active, bool use_fade);
  /// Asks the panel for the view, through the event "LoadView". Null when nobody answers.
  Weak<SceneObject> LoadDynView(std::string_view view_name);

  void InitComps(int stage) override;
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool on);
  void OnSelectionChanged();
};

}  // namespace dravik
