#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// One choice of a menu.
struct SimpleMenuItem : Object {
  explicit SimpleMenuItem(std::string title = {}, Value data = {}) : title(std::move(title)), data(std::move(data)) {}

  std::string title;
  /// The caller's own.
  Value data;
  /// False greys it out.
  bool btn_active = true;
  /// A sprite; empty for none.
  std::string icon;
  bool select_flag = false;
};

using SimpleMenuItems = Array<Ref<SimpleMenuItem>>;
using SimpleMenuSelectHandler = Action<Ref<SimpleMenuItem>>;

/// A panel that closes on the first choice, and reports only that one.
class ChoicePanel : public MyPanel2 {
 public:
  ChoicePanel(PanelSettings settings, SimpleMenuItems item_list, SimpleMenuSelectHandler callback);

  const SimpleMenuItems item_list;

 protected:
  void Choose(const Ref<SimpleMenuItem>& item);

 private:
  Multicast<Ref<SimpleMenuItem>> OnSelectdEvent;
};

/// A pop-up menu beside what the player tapped. A tap elsewhere closes it.
class CommonMenuPanel : public ChoicePanel {
 public:
  /// Beside `align_go`, or without it beside `align_rc`, in screen pixels.
  CommonMenuPanel(SimpleMenuItems item_list, SimpleMenuSelectHandler callback, Weak<SceneObject> align_go,
                  Rect align_rc);

  using MyPanel2::Show;
  static void Show(SimpleMenuItems item_list, SimpleMenuSelectHandler callback, Weak<SceneObject> align_go);
  /// Beside a rectangle in screen pixels.
  static void Show(SimpleMenuItems item_list, SimpleMenuSelectHandler callback, Vector2 align_pos, Vector2 align_size);
  /// For developers.
  static void ShowTest();

  /// Puts any panel beside the object, or without one beside the screen rectangle. `align_order` holds the letters of
  /// `RectUtils::GetDropDownRect`.
  static void SetMenuPos(const Weak<MyPanel2>& panel, const Weak<SceneObject>& align_go, const Rect& align_rc,
                         std::string_view align_order);
  static void UpdateItem(Weak<SceneObject> go, Ref<SimpleMenuItem> data);
  static void setItemIcon(const Weak<SceneObject>& parentgo, const Ref<SimpleMenuItem>& data);

  const Weak<SceneObject> align_go;
  const Rect align_rc;

 private:
  /// The choices, and the menu placed beside its anchor by the size that they give it.
  void OnRefresh() override;
  /// Marks the tapped choice, for a caller that shows the same items again, and reports it.
  void Pick(const Ref<SimpleMenuItem>& item);
};

/// A modal column of choices, with a title and a hint.
class CommonMenuPanel2 : public ChoicePanel {
 public:
  CommonMenuPanel2(std::string title, std::string tips, SimpleMenuItems item_list, SimpleMenuSelectHandler callback);

  using MyPanel2::Show;
  static void Show(std::string title, std::string tips, SimpleMenuItems item_list, SimpleMenuSelectHandler callback);
  static void Show(std::string title, SimpleMenuItems item_list, SimpleMenuSelectHandler callback) {
    Show(std::move(title), "", std::move(item_list), std::move(callback));
  }
  /// For developers.
  static void ShowTest();

  const std::string title;
  const std::string tip;

 private:
  void OnRefresh() override;
  Node<List> _buttons{this, "btnlist"};
};

/// A menu inside another panel, on the layout part "menu_list". It stays, and reports every choice.
class CommonMenuLogic : public UILogic {
 public:
  CommonMenuLogic() { ClickOnData(&CommonMenuLogic::Pick); }
  /// The mark moves with the next `updateview`.
  void SelectItem(const Ref<SimpleMenuItem>& data);
  void updateview();

  SimpleMenuItems item_list;
  Multicast<Ref<SimpleMenuItem>> OnSelectdEvent;

 private:
  void OnRefresh() override { updateview(); }
  void Pick(const Ref<SimpleMenuItem>& item);
};

}  // namespace dravik
