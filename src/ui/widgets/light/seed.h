#pragma once

#include "ui/widgets/core/ui_root.h"
#include "ui/widgets/graphic/graphic.h"

namespace dravik {

class Button;
class Font;
class LayoutGroup;
class SeedRoot;
class Text;

/// One node of a seed: the hidden copy of a template that light graphics fill and draw from. A seed is never active,
/// so showing and hiding an element only sets its state's flag.
class SeedElement : public Component, public IUIRoot {
 public:
  using IUIRoot::GetComponent;

  /// Binds the node and makes an element of each below it. `all` receives them, parents first.
  void Init(SeedElement* parent, Array<Weak<SeedElement>>& all);
  void ReloadResources();

  const std::string& id() const { return _id; }
  bool IsShown() const;
  void SetShown(bool shown);
  /// Showing it shows those above it too.
  void SetEnableAndUps(bool shown);
  void RestoreInitialState() { SetShown(_init_active); }

  /// By an id or a path of ids, each the shallowest of its name, shown or not. "" is the element itself.
  SeedElement* FindElement(std::string_view id);
  /// Breadth first, from this element. It goes below those for which `visit` answers true.
  void ForeachElement(const std::function<bool(SeedElement&)>& visit);
  void RebuildLayout();
  /// Adds its graphic's geometry, with that of its modifiers, at `builder_offset`.
  void FillVBO(VertexHelper& vh) const;

  const Array<Weak<SeedElement>>& children() const { return _children; }
  const Weak<Graphic>& graphic() const { return _graphic; }
  const Weak<Text>& text() const { return _text; }
  const Weak<Button>& button() const { return _button; }

  Weak<SceneObject> sceneObject() const override;
  Weak<SceneObject> node() const override { return Component::sceneObject(); }
  Weak<IUIRoot> Find(std::string_view id) override;
  int childrenCount() const override { return _children.size(); }
  Weak<IUIRoot> GetChild(int index) const override { return _children[index]; }
  void SetActive(bool active) override { SetEnableAndUps(active); }
  void SetActive(std::string_view id, bool active) override { SetActives(id, 1, active); }
  void SetActives(std::string_view id, int count, bool active) override;
  void HideChildren() override;
  void ForeachGraphic(const std::function<void(Graphic&)>& visit) override;

  /// Its origin in the outermost light graphic, as of the last build.
  Vector3 builder_offset;

 private:
  SeedElement* FindInChildren(std::string_view id);

  std::string _id;
  bool _init_active = false;
  bool _is_layout_root = true;
  Weak<SeedElement> _parent;
  Array<Weak<SeedElement>> _children;
  Weak<UIState> _state;
  Weak<Graphic> _graphic;
  Weak<Text> _text;
  Weak<Button> _button;
  Array<Ref<IVertexModifier>> _vms;
};

class SeedRoot final : public SeedElement {
 public:
  void Init();
  /// Before a filler runs: every element shows as it does in the template.
  void SetInitStatus_before();
  /// After it: the toggles' marks show the selection, and the button of that id looks pressed.
  void SetInitStatus_after(bool selected, std::string_view press_id);
  void InvalidateTexts();

  /// A build has borrowed it.
  bool is_used = false;

 private:
  Array<Weak<SeedElement>> _ele_list;
  Array<Weak<SeedElement>> _toggle_targets;
};

/// The seeds, by their templates' names. They lie under an inactive root of the active scene, and go with it.
namespace SeedCache {

inline constexpr std::string_view ROOT_NAME = "seed_cache";

/// One that is not in use, which it then is until it is released. Null for null.
Weak<SeedRoot> GetSeed(const Weak<SceneObject>& original);
void ReleaseSeed(const Weak<SeedRoot>& seed);
void DiscardCache();

}  // namespace SeedCache
}  // namespace dravik
