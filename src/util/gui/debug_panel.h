#pragma once

#include "platform/gui/gui.h"
#include "platform/scene/component.h"
#include "util/gui/debug_layout.h"

namespace dravik::imgui {

class UIStage;

/// An element of a developer panel: a container, or a leaf that draws one widget.
class UIRect : public Object, public ILayoutable {
 public:
  using DrawHandler = void (*)(UIRect& element, const Rect& screen_rect);

  explicit UIRect(std::string id) : _id(std::move(id)) {}

  Ref<UIRect> AddChild(Ref<UIRect> child);
  void RemoveChild(const Ref<UIRect>& child);
  Ref<UIRect> AddBox(bool is_horz, Align align, int gap);
  Ref<UIRect> AddGrid(bool is_horz, int columns, Align align, int gap);
  Ref<UIRect> AddButton(std::string id, std::string text);
  Ref<UIRect> AddLabel(std::string id, std::string text);
  Ref<UIRect> AddTextField(std::string id, std::string text);
  Ref<UIRect> AddToggleGroup(std::string id, int selected, Array<std::string> texts);

  const std::string& id() const { return _id; }
  Weak<UIRect> parent() const { return _parent; }
  Weak<UIStage> stage();
  /// This element or a descendant, breadth first.
  Ref<UIRect> Find(std::string_view id);
  /// Empty without a selection.
  std::string sel_text() const { return sel_idx < 0 ? "" : sel_texs[sel_idx]; }

  const Layout& layout() const { return _layout; }
  /// The settings, to be changed; the stage is laid out again.
  Layout::Settings& EditLayout();
  void SetLayoutDirty();
  Array<Layout*> GetLayoutChildren() override;

  void Dump() const { HostLog::Info(Describe("")); }

  static void DrawBox(UIRect& element, const Rect& rect);
  static void DrawButton(UIRect& element, const Rect& rect);
  static void DrawLabel(UIRect& element, const Rect& rect);
  static void DrawTextField(UIRect& element, const Rect& rect);
  static void DrawToggleGroup(UIRect& element, const Rect& rect);

  DrawHandler handler = nullptr;
  std::string text;
  Value data;
  Array<std::string> sel_texs;
  int sel_idx = -1;

 protected:
  /// With `draw_frame`, boxes with the ids stand in for the widgets.
  void Draw(Vector2 offset, bool draw_frame);

  Layout _layout{*this};

 private:
  Ref<UIRect> AddLeaf(std::string id, std::string text, DrawHandler draw);
  std::string Describe(const std::string& indent) const;

  std::string _id;
  Weak<UIRect> _parent;
  Array<Ref<UIRect>> _children;
};

/// The root, which covers the screen.
class UIStage : public UIRect {
 public:
  UIStage() : UIRect("stage") {}

  /// Returns the element that the user activated, or null.
  Ref<UIRect> DrawAll(bool draw_frame);
  void SetHit(UIRect* hit) { _hit = hit; }

 private:
  friend class UIRect;

  Weak<UIRect> _hit;
  int _layout_count = 0;  ///< The scale's change count at the last layout; 0 asks for a new one.
};

namespace UIStyle {

GuiStyle BoxStyle();

}  // namespace UIStyle

/// Builds a stage once and draws it in every GUI pass.
class UIPanel : public Component {
 public:
  bool DebugDrawFrame = false;

 protected:
  virtual Ref<UIStage> OnBuildUI() { return nullptr; }
  virtual void OnClick(const Ref<UIRect>& hit) {}

 private:
  void OnGui() override;

  Ref<UIStage> _stage;
};

}  // namespace dravik::imgui
