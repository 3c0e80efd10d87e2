#pragma once

#include "ui/widgets/core/ui_behaviour.h"

namespace dravik {

class LayoutCalculate;
class LayoutElement;
class LayoutGroup;
class ProtoCache;
class RectMask2D;
class Toggle;

/// Which sizes follow the content. Bit 1 is the width, bit 2 the height, and bit 4 takes them from the parent.
NAMED_ENUM(UseContentSize, None = 0, Width = 1, Height = 2, Both = 3, ParentWidth = 5, ParentHeight = 6,
           ParentBoth = 7);
/// Where a layout group puts the object across its main axis.
NAMED_ENUM(KeepSide, None = 0, LeftOrTop = 1, Center = 2, RightOrBottom = 3, FullSize = 4, FreePos = 5);

inline constexpr int kVerticesDirty = 1;
inline constexpr int kMaterialDirty = 2;
inline constexpr int kGraphicDirty = kVerticesDirty | kMaterialDirty;

/// The hub of one UI object: its widgets, what it lies under, its layout settings and results, and its dirty marks,
/// which `CanvasUpdateRegistry` serves once a frame. Axis 0 is the width and axis 1 the height.
class UIState final : public Component, public IFastComp {
 public:
  using StateList = Array<Weak<UIState>>;

  RECORD(UIState, Component);
  MEMBER(bool, ignoreLayout_);
  MEMBER(UseContentSize, useContentSize_);
  MEMBER(KeepSide, keepSide_);

  UIState();
  ~UIState() override;

  /// Binds the object's widgets and fills the parent cache, as far as that is not done yet.
  void CheckInit();
  bool HasInit() const { return _has_init; }
  const Array<Ref<UIBehaviour>>& behaviours() const { return _bhv_list; }
  void InitParentCache();
  void ClearParentCache();
  const Weak<UIState>& parent() const { return _parent; }
  /// On this object or above.
  const Weak<Canvas>& firstCanvas() const { return _first_canvas; }
  /// Above this object only.
  const Weak<RectMask2D>& firstMask() const { return _first_mask; }
  Weak<Canvas> FindRootCanvas() const;
  const Weak<UIState>& layoutRoot() const { return _layout_root; }
  bool IsLayoutRoot() const { return _layout_root == this; }

  /// Follows the object's activity. The light widgets' seeds, which are never active, set it themselves.
  bool IsEnabled() const { return _enabled; }
  void SetEnabledFlag(bool enabled) { _enabled = enabled; }

  bool ignoreLayout() const { return ignoreLayout_; }
  void set_ignoreLayout(bool ignore);
  UseContentSize useContentSize() const { return useContentSize_; }
  void set_useContentSize(UseContentSize use);
  KeepSide keepSide() const { return keepSide_; }
  void set_keepSide(KeepSide side);

  // Marks are dropped while the state is disabled; enabling it marks everything.
  void SetLayoutDirty();
  void SetGraphicDrity(int flags);
  void SetAllDirty();
  bool IsLayoutDirty() const;
  bool IsGraphicDirty() const;
  /// Each takes its batch and begins the next. The list lasts until either is called again.
  static const StateList& GetLayoutRebuildList();
  static const StateList& GetGraphicRebuildList();

  /// Lays the subtree out now, outside the cycle.
  void RebuildSelfLayout(bool force);
  static bool IsRebuildLayoutSelf();
  void RebuildLayout();
  void RebuildLayoutNow();
  void RebuildGraphic();
  /// The enabled children that take part in this object's layout group; none without an enabled group.
  const StateList& GetChildrenLayout();
  /// Takes the child out of that list, for the present layout only.
  void DropFromChildrenLayout(const Weak<UIState>& child) { _children_layout.Remove(child); }
  /// Works its own sizes out from those that are stored for its children.
  void CalculateSelfLayout(int axis);
  bool hasLayoutControl() const { return static_cast<bool>(group); }
  Vector2 GetBestSize() const { return _best_size; }
  float GetBestSize(int axis) const;
  void SetBestSize(Vector2 size) { _best_size = size; }
  void SetBestSize(int axis, float size);
  float GetFlexibleSize(int axis) const;
  std::string DumpLayout();

  /// Hands the node an object, such as a red dot, that `ClearTmpGo` destroys.
  void AddTmpGo(Weak<SceneObject> object) { _tmp_go_list.push_back(std::move(object)); }
  /// Drops `data` and `tips` too.
  void ClearTmpGo();
  static void ClearTmpGo(const Weak<SceneObject>& root);

  /// How often a record was loaded into this node: it tells the uses of a pooled node apart.
  int id_count() const { return _id_count; }
  /// Gives the object's canvas a sorting of its own, which then takes the place of the record's until a record is
  /// loaded again: enabling the object would otherwise bring the record's back.
  void OverrideCanvasSorting(int32_t order);
  /// The record also carries the sorting of the object's canvas, which each enabling applies to the canvas again.
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void PostLoad() override {}
  void Clear() override;

  void OnSizeChanged() override;
  void OnBeforeParentChanged() override;
  void OnParentChanged() override;
  void OnCanvasChanged() override;

  /// What panels attach to the node.
  Value data;
  Value tips;
  /// The pool that made the object, if one did. Pools last for the whole run.
  ProtoCache* proto_cache = nullptr;
  bool SortByName = false;
  bool DebugLayout = false;

  // The object's own, each filled by the widget of that kind as it binds.
  Weak<Canvas> canvas() const;
  Ref<Graphic> graphic;
  Ref<LayoutCalculate> calculate;
  Ref<LayoutElement> element;
  Ref<LayoutGroup> group;
  Ref<Toggle> toggle;
  Ref<RectMask2D> mask2d;

 private:
  friend class UIBehaviour;

  struct CanvasSorting {
    bool override_sorting;
    int32_t order;
  };

  void OnCreate() override { CheckInit(); }
  void OnEnable() override;
  void OnDisable() override;

  void AddBehaviour(Ref<UIBehaviour> widget) { _bhv_list.push_back(std::move(widget)); }
  void OnWidgetAdded(const UIBehaviour& widget);
  void DropDestroyedWidgets();
  void Forward(void (UIBehaviour::*notice)());

  void CalculateLayout(int axis);
  float ContentSize(int axis, float group_size) const;
  void SetLayout(int axis);
  void SetChildrenLayout(int axis);
  void CacheChildrenLayout();
  /// Puts its layout root in the batch, during a rebuild too.
  void MarkLayout();
  void MarkResized();
  void DumpLayout(std::string& text, const std::string& indent);
  void TraceLayout(std::string_view message) const;

  Array<Ref<UIBehaviour>> _bhv_list;
  Array<Weak<SceneObject>> _tmp_go_list;
  Ref<Canvas> _canvas;
  Optional<CanvasSorting> _canvas_sorting;
  int _id_count = 0;
  bool _has_init = false;
  bool _enabled = false;

  bool _has_init_parent = false;
  Weak<UIState> _parent;
  Weak<Canvas> _first_canvas;
  Weak<RectMask2D> _first_mask;
  Weak<UIState> _layout_root;

  // A node is queued while its count equals that of the current batch; 0 is never current.
  int _layout_rebuild_count = 0;
  int _graphic_rebuild_count = 0;
  int _graphic_dirty_flags = 0;
  int _children_layout_count = 0;
  StateList _children_layout;
  Vector2 _best_size;
  Vector2 _flexible_size;
};

/// The object's state, or null. Quicker than `GetComponent`, for the walks over whole trees.
UIState* StateOf(const SceneObject* object);

}  // namespace dravik
