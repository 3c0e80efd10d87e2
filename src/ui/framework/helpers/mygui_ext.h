#pragma once

#include "platform/font/text_anchor.h"
#include "resource/loading/loading.h"
#include "ui/framework/helpers/any_node.h"

namespace dravik {

class Button;
class Camera;
class Image;
class Text;
class ToggleGroup;
struct UIEventData;

using GetDynTextHandler = Callback<std::string(Weak<Text> text, Value data)>;
/// Writes the label's text in place of `out`'s, a string that the label keeps between writes.
using WriteDynTextHandler = Callback<void(std::string& out, Weak<Text> text, Value data)>;

/// What screens do to their nodes, by name. `id` is searched below the node as `FindChild` does. A node or widget that
/// is missing is logged, and nothing changes.
namespace mygui_ext {

// Searches.

/// Each part of a path is searched breadth first among all descendants of the one before, so the shallowest namesake
/// wins. "." is the node itself. `check_visible` passes over what is not active.
Weak<SceneObject> FindChild(const AnyNode& node, std::string_view id, bool check_visible = false,
                            bool raise_error = true);
template <class T>
Weak<T> FindChild(const AnyNode& node, std::string_view id, bool check_visible = false, bool raise_error = true) {
  return AnyNode(FindChild(node, id, check_visible, raise_error)).Get<T>();
}
/// By an exact path.
inline Weak<SceneObject> FindChildDirect(const AnyNode& node, std::string_view name) { return node->Find(name); }
/// The first active child whose data is that number.
Weak<SceneObject> FindChildByData(const AnyNode& node, int data);
template <class T>
Weak<T> FindChildByData(const AnyNode& node, int data) {
  return AnyNode(FindChildByData(node, data)).Get<T>();
}
bool HaveChild(const AnyNode& node, std::string_view name);
/// A child named "group..." stands for its own children.
Array<Weak<SceneObject>> FindChildsByPrefix(const AnyNode& node, std::string_view name_prefix);
Array<Weak<RectTransform>> GetChildArr(const AnyNode& node);

// Visibility and input.

void SetActive(const AnyNode& node, std::string_view id, bool active, bool raise_error = true);
inline void SetActive(const AnyNode& node, bool active) { node->SetActive(active); }
void SetChildsActive(const AnyNode& node, bool active);
// Setting a flag to what it is costs nothing, so these two are the plain forms.
inline void SetActiveIfNeed(const AnyNode& node, bool active) { SetActive(node, active); }
inline void SetChildsActiveIfNeed(const AnyNode& node, bool active) { SetChildsActive(node, active); }
void SetInteractable(const AnyNode& node, std::string_view id, bool interactable);
void SetActiveAndInteractable(const AnyNode& node, std::string_view id, bool active, bool interactable);
void SetAlpha(const AnyNode& node, float alpha, bool include_children = true);
/// Greys and disables a button, and the glow of its "Text".
void SetCommButtonGray(const AnyNode& node, bool is_gray);

// What a node stands for, and the tips that a click on it shows.

void SetData(const AnyNode& node, Value data);
Value GetData(const AnyNode& node);
/// The first data on the node or above it that passes the test, or none.
Value FindData(const AnyNode& node, bool (*test)(const Value&));
/// The first that is a `T`: a `Ref<T>` for a class, else a number, enumerator, bool or text; null or zero for none.
template <class T>
auto FindData(const AnyNode& node) {
  if constexpr (std::is_polymorphic_v<T>) {
    return FindData(node, [](const Value& data) { return data.Is<T>(); }).template As<T>();
  } else {
    return FindData(node, [](const Value& data) { return data.GetKind() == Value(T{}).GetKind(); }).template To<T>();
  }
}
void SetTips(const AnyNode& node, Value tips);
Value GetTips(const AnyNode& node);
Value FindTips(const AnyNode& node);

// Texts. A node's text is its own or that of its child "Text". A value is anything that `Format` takes.

std::string GetText(const AnyNode& node);
void SetText(const AnyNode& node, const FormatArg& value);
void SetText(const AnyNode& node, std::string_view id, const FormatArg& value);
/// Fills the placeholders of the text that the layout gives the node.
void SetTextByArgList(const AnyNode& node, std::span<const FormatArg> args);
void SetTextByArgs(const AnyNode& node, const auto&... args) {
  SetTextByArgList(node, FormatArgs(std::array<FormatArg, sizeof...(args)>{FormatArg(args)...}));
}
void SetChildTextByArgs(const AnyNode& node, std::string_view id, const auto&... args) {
  SetTextByArgs(FindChild(node, id), args...);
}
// In these four an empty text hides the node, or its parent, and any other shows it.
void SetTextAndActive(const AnyNode& node, const FormatArg& value);
void SetTextAndActive(const AnyNode& node, std::string_view id, const FormatArg& value);
void SetTextAndActiveParent(const AnyNode& node, const FormatArg& value);
/// Style 0 keeps the colour.
void SetTextAndStyle(const AnyNode& node, const FormatArg& value, int color_id);
void SetTextAndStyle(const AnyNode& node, std::string_view id, const FormatArg& value, int color_id);
/// Adds a label in the default font to the node itself.
Weak<Text> AddText(const AnyNode& node, std::string_view text, int font_size, int color_id, TextAnchor alignment);
/// The label takes the handler's answer in the next update, and then every `time_wait` seconds while it is shown.
void SetDynText(const AnyNode& text, GetDynTextHandler handler, Value data = {}, float time_wait = 1);
/// `SetDynText` for a handler that writes the text: a countdown whose text stays within the room it had allocates
/// nothing.
void WriteDynText(const AnyNode& text, WriteDynTextHandler handler, Value data = {}, float time_wait = 1);
void SetChildsTextColor(const AnyNode& node, const Color& color);
void SetChildsStyle(const AnyNode& node, int color_id);
void SetChildsColor(const AnyNode& node, const Color& color);

// Sprites, as "atlas/sprite". Nothing is loaded: the layout or `OnCollectDepends` names the atlas.

void SetSprite(const AnyNode& node, std::string_view sprite_id);
void SetSprite(const AnyNode& node, std::string_view img_id, std::string_view sprite_id);
/// Skips the id that it was given last, which it keeps in the node's tips.
void CheckAndSetSprite(const AnyNode& node, std::string_view sprite_id);
/// An empty id hides the node.
void SetSpriteAndActive(const AnyNode& node, std::string_view sprite_id);
/// Empty without a sprite.
std::string GetSpriteName(const Weak<Image>& image);
std::string GetSpriteName(const Weak<Button>& button);

// Textures, which load in the background.

void SetRawImage(const AnyNode& node, std::string_view res_id, LoadingSpeed speed = LoadingSpeed::UI);
/// A template, so that no text is taken for the flag.
void SetRawImage(const AnyNode& node, std::string_view res_id, std::same_as<bool> auto is_fastest) {
  SetRawImage(node, res_id, is_fastest ? LoadingSpeed::UIFast : LoadingSpeed::UI);
}
void SetRawImage(const AnyNode& node, std::string_view id, std::string_view res_id);
void SetRawImage_Color(const AnyNode& node, std::string_view res_id, const Color& color);
void SetRawImage_Color(const AnyNode& node, std::string_view res_id, const Color& color, const Color& color2,
                       const Color& color3);
/// An empty id hides the node.
void SetRawImageAndActive(const AnyNode& node, std::string_view icon);
/// Cross-fades to the texture.
void SwitchRawImage(const AnyNode& node, std::string_view res_id);

// Geometry.

void AlignTopRight(const AnyNode& node, Vector2 offset);
void AlignCenter(const AnyNode& node);
void AlignFullSize(const AnyNode& node);
void SetAnchoredX(const AnyNode& node, float x, bool round_to_int = false);
/// What to add to a point in the space of `from` to have it in that of `to`.
Vector2 CalculateOffset(const AnyNode& from, const AnyNode& to, const Weak<Camera>& camera);
/// Pixels, through the UI camera.
Vector2 GetScreenPos(const AnyNode& node);

// Toggle groups.

/// Selects the member and scrolls to it.
void SelectAndMoveTo(const Weak<ToggleGroup>& group, std::string_view child_id);
void ClearToggleGroupSelection();
/// The node's toggle, if it has one, set without asking its group or telling its listeners.
void SetToggle(const AnyNode& node, bool on);
/// The list item whose toggle is about to change: a list's group raises the change, not the item. Null without one.
AnyNode ChangingItem(const Ref<UIEventData>& event);
/// What `FindData` finds from that item; null without one.
template <class T>
Ref<T> ChangingItemData(const Ref<UIEventData>& event) {
  const AnyNode item = ChangingItem(event);
  return item ? FindData<T>(item) : nullptr;
}

}  // namespace mygui_ext
}  // namespace dravik
