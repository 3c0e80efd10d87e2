#pragma once

#include "data/entity/item.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// What the tip of a piece shows besides the piece, given anew at each showing.
struct EquipTipSetup {
  Ref<entity::ChEquip> chinfo;
  /// For a fragment, the piece that it makes.
  Ref<entity::EquipBase> mix_baseinfo;
  /// The action button's caption; empty, no button.
  std::string Button_text1;
  /// Not empty: the action button is the buy button, with this price.
  std::string Button_pricetext;
  bool ShowShare = false;
  Action<Ref<entity::ChEquip>> Button_callback1;
  /// Hides after the action button.
  bool AutoHide = true;
  std::string lock_text;
  /// Shows the line-up mark beside the name.
  bool zhenrongFlag = false;
};

/// One piece, or one fragment with the piece it makes: its box, name, attributes, an action button, the share button,
/// the line-ups that wear it and a lock notice. The game keeps one, opened by `ShowOne<EquipTipPanel>(setup)`.
class EquipTipPanel : public MyPanel2, public EquipTipSetup {
 public:
  EquipTipPanel();
  void OpenWith(EquipTipSetup setup) { static_cast<EquipTipSetup&>(*this) = std::move(setup); }

  void updateview();
  /// Plays the synthesis of a piece while the panel is shown.
  void MixOk(int32_t ch_equipid, int32_t equipid);

 private:
  void OnRefresh() override { updateview(); }
  void PressButton();
  void Share();
  void ShowWearers();
  Routine mixeffect(int32_t ch_equipid, int32_t equipid);
  bool IsMixing();

  Node<SceneObject> m_contentgo{this, "content"};
  Node<SceneObject> m_buttonList{this, "buttonlist"};
  Node<SceneObject> m_btn1_go{this, "buttonlist/btn1"};
  Node<SceneObject> m_btnbuy_go{this, "buttonlist/btn_buy"};
  Node<SceneObject> m_extattr_go{this, "content/ext_attrib"};
  Node<SceneObject> m_intro_go{this, "topbox/intro"};
  Node<SceneObject> m_power_go{this, "content/powerbox"};
};

}  // namespace dravik
