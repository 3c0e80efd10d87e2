#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class Text;

namespace entity {
struct EquipItem;
}

/// The modal help window.
class CommonTipPanel : public MyPanel2 {
 public:
  /// An empty title stands for "Help". `tip` is one line under the text.
  CommonTipPanel(std::string title, std::string tip, std::string content, TextAnchor ali);

  static Ref<CommonTipPanel> ShowTip(std::string title, std::string tip, std::string content,
                                     TextAnchor ali = TextAnchor::MiddleCenter);
  static Ref<CommonTipPanel> ShowTip(std::string str, TextAnchor ali = TextAnchor::MiddleCenter) {
    return ShowTip("", "", std::move(str), ali);
  }

  const std::string text;
  const std::string title;
  const std::string tip;

 private:
  void OnRefresh() override;

  const TextAnchor _alignment;
  Node<Text> _content{this, "content"};
};

/// The one tip bubble (`ShowOne`), beside what the player tapped. A new tip replaces the last, and any tap closes it.
class CommonTipPanel2 : public MyPanel2 {
 public:
  using Bubble = Ref<CommonTipPanel2>;
  using Items = SharedArray<Ref<entity::EquipItem>>;

  CommonTipPanel2();

  /// An `align_order` that is not empty also holds for later tips.
  static Bubble ShowTip(std::string panelname, std::string title, std::string content, std::string btn1text,
                        Items equiplist, Action<> btn1callback, Weak<SceneObject> align_go, std::string align_order,
                        TextAnchor textalign = TextAnchor::UpperCenter);
  // Centred.
  static Bubble ShowTip(std::string content, Weak<SceneObject> align_go);
  static Bubble ShowTip(std::string title, std::string content, Weak<SceneObject> align_go);
  static Bubble ShowTip(std::string title, std::string content, std::string align_order, Weak<SceneObject> align_go);
  // Flush left.
  static Bubble ShowTipLeft(std::string content, Weak<SceneObject> align_go);
  static Bubble ShowTip1(std::string title, std::string content, Weak<SceneObject> align_go);
  static Bubble ShowPrestigeTip(std::string title, std::string content, Weak<SceneObject> align_go);
  static Bubble ShowZhenrongEquipTip(std::string content, Weak<SceneObject> align_go);
  static void HideTip();

  /// The arguments of the full `ShowTip`, for `ShowOne`; the tip takes the tree of each.
  void OpenWith(std::string panelname, std::string title, std::string content, std::string btn1text, Items equiplist,
                Action<> btn1callback, Weak<SceneObject> align_go, std::string align_order, TextAnchor textalign);
  /// The text that the next `updateview` draws.
  void set_text(std::string content) { text = std::move(content); }
  const std::string& content() const { return text; }
  /// Draws and places a shown tip again.
  void updateview();
  static void UpdateReward(Weak<SceneObject> item, Ref<entity::EquipItem> data);

  // Its placement beside `align_go`, as for `CommonMenuPanel::SetMenuPos`.
  Rect align_rc;
  std::string align_order = "abcdefgi";

 private:
  /// Lifts the bubble over the UI and places it again once its size is known.
  void OnShow() override;
  void OnRefresh() override { updateview(); }
  void OnClick(const std::string& id) override;
  void ShowRewardTip();
  void Place();

  // What is empty is not shown.
  std::string title;
  std::string text;
  std::string btn1text;
  Items equiplist;
  Action<> Btn1Callback;
  TextAnchor intro_align = TextAnchor::UpperCenter;
  Weak<SceneObject> align_go;
};

}  // namespace dravik
