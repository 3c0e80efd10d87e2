#pragma once

#include "resource/loading/base_bundle.h"

namespace dravik {

class SceneObject;
class UIState;
class UITree;

/// A UI-tree file with the atlases, textures and clips that it names. It loads the file first and then the rest,
/// and moves on only while `IsDone` is asked.
class UIBundle3 final : public BaseBundle2 {
 public:
  UIBundle3(std::string key, ResUser user, LoadingSpeed speed);

  /// Only the tree's own file can fail the bundle; what else is missing is reported by the build.
  bool IsDone() override;
  /// The sub-tree of that name, or for "" the screen; inactive. A failure is logged and gives null.
  Weak<SceneObject> Build(std::string_view name, const Weak<UIState>& parent) const;
  void Prealloc(int multiple) const;
  static void Free(const Weak<SceneObject>& root);

 private:
  using Items = Array<Ref<DownloadItem2>>;

  void OnRelease() override;
  Ref<DownloadItem2> Request(const std::string& name);
  bool LoadTree();
  void RequestResources();
  void HandOverResources();

  /// The tree's file, until it has been read.
  Ref<DownloadItem2> _item;
  Ref<UITree> _tree;
  Items _atlas_list;
  Items _tex_list;
  Items _clip_list;
  bool _is_done = false;
};

}  // namespace dravik
