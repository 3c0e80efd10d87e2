/*
 * Builds scroll views and lists for widget tests. A list is first assembled by hand, then written
 * out as a UI tree and built again from it, so tests work on a loaded copy and not on the
 * hand-made objects.
 */
#pragma once

#include "platform/animation/clip_player.h"
#include "tests/support/widget_stage.h"
#include "ui/framework/tree/ui_tree_writer.h"
#include "ui/layout/linear_layout_group.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/list/list_anim.h"
#include "ui/widgets/mask/rect_mask_2d.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik::widget_stage {

/// A scroll view that moves along one axis. Its content hangs from the top left corner.
inline Weak<ScrollRect> AddScrollView(const Weak<SceneObject>& parent, const Rect& area, Vector2 content_size,
                                      bool horizontal = false) {
  Weak<ScrollRect> view = AddWidget<ScrollRect>(parent, "view", area);
  view->AddComponent<RectMask2D>();
  view->horizontal = horizontal;
  view->vertical = !horizontal;
  view->content = AddNode(view->sceneObject(), "content", {})->rectTransform();
  view->content->SetPivot({0, 1});
  // Axis 0 is docked to the left side and axis 1 to the top, each with no offset and the content's
  // own size.
  for (const int axis : {0, 1}) view->content->DockToSide(axis, axis == 1, 0, content_size[axis]);
  return view;
}

struct ListOptions {
  bool dynamic = false;
  bool horizontal = false;
  bool toggles = false;
  bool animated = false;
  Rect area{100, 100, 200, 200};
};

/// A list in a scroll view, saved and built from a UI tree. Items are 40 x 40, with 10 between them.
inline Weak<List> BuildList(const Weak<SceneObject>& parent, const ListOptions& options) {
  // This view is only a pattern to be saved, so it gets no parent; the caller's parent is used for
  // the built copy.
  const Weak<ScrollRect> view = AddScrollView(nullptr, options.area, options.area.size(), options.horizontal);
  const Weak<SceneObject> content = view->content->sceneObject();
  content->GetComponent<UIState>()->set_useContentSize(UseContentSize::Both);
  if (options.horizontal) content->AddComponent<HorizontalLayoutGroup>()->set_spacing(10);
  else content->AddComponent<VerticalLayoutGroup>()->set_spacing(10);
  const Weak<List> list = content->AddComponent<List>();
  list->set_isDynamic(options.dynamic);
  // Must match the name under which the row is saved in the tree below.
  list->item_proto_id = "row";
  const Weak<SceneObject> row = AddWidget(content, "row", {0, 0, 40, 40})->sceneObject();
  // The group sits on the content, so the rows' toggles share it.
  if (options.toggles) row->AddComponent<Toggle>()->set_group(content->AddComponent<ToggleGroup>());
  if (options.animated) {
    content->AddComponent<ListAnim>();
    row->AddComponent<ClipPlayer>()->play_automatically = false;
  }

  const Ref<UITree> tree = UIHelper::Load(WriteUITree({{"screen", view->sceneObject()}, {"row", row}}));
  // The tree has been written by now. Destroying the pattern also takes the row, which hangs under
  // its content.
  view->sceneObject()->DestroyNow();
  const Weak<SceneObject> screen = UIHelper::Build(tree, "", parent->GetComponent<UIState>());
  screen->SetActive(true);
  // The list is looked up in the built screen, since the one assembled above is gone.
  return screen->GetComponentInChildren<List>();
}

/// 0, 1, 2 and so on.
inline Array<int> Numbers(int count) {
  Array<int> numbers(count);
  std::iota(numbers.span().begin(), numbers.span().end(), 0);
  return numbers;
}

}  // namespace dravik::widget_stage
