#include "util/gui/debug_panel.h"

#include "util/gui/gui_scale.h"

namespace dravik::imgui {
namespace {

const Vector2 kLeafSize(200, 50);

}  // namespace

Ref<UIRect> UIRect::AddChild(Ref<UIRect> child) {
  if (child->_parent) child->_parent->RemoveChild(child);
  child->_parent = this;
  _children.push_back(child);
  SetLayoutDirty();
  return child;
}

void UIRect::RemoveChild(const Ref<UIRect>& child) {
  if (child->_parent != this) return;
  child->_parent = nullptr;
  _children.Remove(child);
  SetLayoutDirty();
}

Ref<UIRect> UIRect::AddBox(bool is_horz, Align align, int gap) {
  const auto box = AddChild(New<UIRect>("box"));
  box->EditLayout() = {.arrange = is_horz ? Arrange::Horz : Arrange::Vert, .align = align, .gap = gap};
  return box;
}

Ref<UIRect> UIRect::AddGrid(bool is_horz, int columns, Align align, int gap) {
  const auto grid = AddChild(New<UIRect>("grid"));
  const Arrange arrange = is_horz ? Arrange::GridHorz : Arrange::GridVert;
  grid->EditLayout() = {.arrange = arrange, .align = align, .gap = gap, .columns = columns};
  return grid;
}

Ref<UIRect> UIRect::AddLeaf(std::string id, std::string text, DrawHandler draw) {
  const auto leaf = AddChild(New<UIRect>(std::move(id)));
  leaf->text = std::move(text);
  leaf->handler = draw;
  leaf->EditLayout().bsize = kLeafSize;
  return leaf;
}

Ref<UIRect> UIRect::AddButton(std::string id, std::string text) {
  return AddLeaf(std::move(id), std::move(text), DrawButton);
}

Ref<UIRect> UIRect::AddLabel(std::string id, std::string text) {
  return AddLeaf(std::move(id), std::move(text), DrawLabel);
}

Ref<UIRect> UIRect::AddTextField(std::string id, std::string text) {
  return AddLeaf(std::move(id), std::move(text), DrawTextField);
}

Ref<UIRect> UIRect::AddToggleGroup(std::string id, int selected, Array<std::string> texts) {
  const auto group = AddLeaf(std::move(id), "", DrawToggleGroup);
  group->EditLayout() = {.bsize = kLeafSize * Vector2(texts.size(), 1), .arrange = Arrange::Horz, .align = Align::Left};
  group->sel_idx = selected;
  group->sel_texs = std::move(texts);
  return group;
}

Weak<UIStage> UIRect::stage() { return _parent ? _parent->stage() : dynamic_cast<UIStage*>(this); }

Ref<UIRect> UIRect::Find(std::string_view id) {
  Array<Ref<UIRect>> queue{this};
  for (const auto& element : queue) {
    if (element->_id == id) return element;
    queue.Append(element->_children);
  }
  return nullptr;
}

Layout::Settings& UIRect::EditLayout() {
  SetLayoutDirty();
  return _layout.settings;
}

void UIRect::SetLayoutDirty() {
  if (const auto root = stage()) root->_layout_count = 0;
}

Array<Layout*> UIRect::GetLayoutChildren() {
  Array<Layout*> layouts;
  for (const auto& child : _children) layouts.push_back(&child->_layout);
  return layouts;
}

std::string UIRect::Describe(const std::string& indent) const {
  std::string lines =
      Format("{0}{1}, pos:{2}, size:{3}, csize:{4}\n", indent, _id, _layout.pos(), _layout.size(), _layout.csize());
  for (const auto& child : _children) lines += child->Describe(indent + "  ");
  return lines;
}

void UIRect::Draw(Vector2 offset, bool draw_frame) {
  const Vector2 corner = offset + _layout.pos();
  const Rect rect = UIScale::Scale(Rect::FromMinMax(corner, corner + _layout.size()));
  if (draw_frame) {
    Gui::Box(rect, _id, UIStyle::BoxStyle());
  } else if (handler) {
    handler(*this, rect);
  }
  for (const auto& child : _children) child->Draw(corner, draw_frame);
}

void UIRect::DrawBox(UIRect& element, const Rect& rect) { Gui::Box(rect); }

void UIRect::DrawButton(UIRect& element, const Rect& rect) {
  if (Gui::Button(rect, element.text)) element.stage()->SetHit(&element);
}

void UIRect::DrawLabel(UIRect& element, const Rect& rect) { Gui::Box(rect, element.text); }

void UIRect::DrawTextField(UIRect& element, const Rect& rect) { element.text = Gui::TextField(rect, element.text); }

void UIRect::DrawToggleGroup(UIRect& element, const Rect& rect) {
  for (int i = 0; i < element.sel_texs.size(); ++i) {
    const float width = rect.width / static_cast<float>(element.sel_texs.size());
    const Rect cell{rect.x + width * static_cast<float>(i), rect.y, width, rect.height};
    const bool selected = i == element.sel_idx;
    if (Gui::Toggle(cell, selected, element.sel_texs[i]) && !selected) {
      element.sel_idx = i;
      element.stage()->SetHit(&element);
    }
  }
}

Ref<UIRect> UIStage::DrawAll(bool draw_frame) {
  _hit = nullptr;
  UIScale::UpdateScale(false);
  if (std::exchange(_layout_count, UIScale::ChangeCount) != UIScale::ChangeCount) {
    _layout.settings.bsize = UIScale::GetUnscaledFullScreenSize();
    _layout.RebuildLayout();
  }
  SkinUtils::SetupSkin();
  Draw({}, draw_frame);
  return _hit;
}

GuiStyle UIStyle::BoxStyle() {
  GuiStyle style = Gui::Skin().box;
  style.alignment = TextAnchor::MiddleCenter;
  return style;
}

void UIPanel::OnGui() {
  if (!_stage) _stage = OnBuildUI();
  if (!_stage) return;
  if (const Ref<UIRect> hit = _stage->DrawAll(DebugDrawFrame)) OnClick(hit);
}

}  // namespace dravik::imgui
