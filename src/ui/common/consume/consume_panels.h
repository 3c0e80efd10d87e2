#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// Asks before something is spent. With a dialog id it offers not to ask again: later dialogs of that class and id
/// confirm at once, and are not shown.
class ConsumeDialog : public MyPanel2 {
 protected:
  using Flags = OrderedMap<std::string, bool>;

  ConsumeDialog(std::string res_name, Flags& skipped);

  /// Shows the dialog, or confirms at once. Hence the dialogs are made by `New`, not `ShowNew`.
  void StartShowPanel(std::string desc, Action<> fn_ok, std::string dialogId);
  void OnRefresh() override;

 private:
  void OnChange(const std::string& id) override;
  void Confirm();

  Flags& _skipped;
  std::string _dialog_id;
  std::string _intro;
  Action<> _call_back;
  Node<SceneObject> _intro_text{this, "intro"};
  Node<SceneObject> _skip{this, "toggle_item"};
};

/// For one or two things, each with the amount held (left) and the amount that remains (right).
class CommonConsumePanel : public ConsumeDialog {
 public:
  using Dialog = Ref<CommonConsumePanel>;

  CommonConsumePanel() : ConsumeDialog("common_cunsume_panel", DialogFlagDic) {}

  /// The premium currency.
  static Dialog ShowPanel(std::string desc, int32_t left_value, int32_t right_value, Action<> fn_ok,
                          std::string dialogId = {});
  static Dialog ShowPanel(std::string desc, int32_t equip_id, int32_t left_value, int32_t right_value, Action<> fn_ok,
                          std::string dialogId = {});
  /// An item id of 0 hides its row.
  static Dialog ShowPanel(std::string desc, int32_t equip_id1, int32_t equip1_left_value, int32_t equip1_right_value,
                          int32_t equip_id2, int32_t equip2_left_value, int32_t equip2_right_value, Action<> fn_ok,
                          std::string dialogId = {});
  /// With the icons' textures in place of item ids.
  static Dialog ShowPanel2(std::string desc, std::string equip_id_res1, int32_t equip1_left_value,
                           int32_t equip1_right_value, std::string equip_id_res2, int32_t equip2_left_value,
                           int32_t equip2_right_value, Action<> fn_ok, std::string dialogId = {});
  /// Asks again what the player chose to be asked no more, as a new process does.
  static void ForgetAll() { DialogFlagDic.clear(); }

 private:
  struct Row {
    int32_t equip_id = 0;
    /// Empty for the item's own icon.
    std::string res_id;
    int32_t left_value = 0;
    int32_t right_value = 0;
  };

  static Dialog Ask(std::string desc, Row first, Row second, Action<> fn_ok, std::string dialogId);
  static void SetEquipInfo(const Weak<SceneObject>& item, const Row& row);

  void OnRefresh() override;

  static inline Flags DialogFlagDic;

  Row _first;
  Row _second;
  Node<SceneObject> _first_row{this, "gold_info"};
  Node<SceneObject> _second_row{this, "equip_info"};
};

/// For any number of things.
class CommonConsume2Panel : public ConsumeDialog {
 public:
  struct ConsumeEquip : Object {
    int32_t equip_id = 0;
    std::string res_id;  ///< The icon's texture.
    int64_t left = 0;
    int64_t right = 0;
  };

  CommonConsume2Panel() : ConsumeDialog("common_cunsume2_panel", DialogFlagDic) {}

  static Ref<CommonConsume2Panel> ShowPanel(std::string desc, Array<Ref<ConsumeEquip>> equips, Action<> fn_ok,
                                            std::string dialogId = {});
  /// Asks again what the player chose to be asked no more, as a new process does.
  static void ForgetAll() { DialogFlagDic.clear(); }

 private:
  static void SetEquipInfo(Weak<SceneObject> item, Ref<ConsumeEquip> equip);

  void OnRefresh() override;

  static inline Flags DialogFlagDic;

  Array<Ref<ConsumeEquip>> _equips;
  Node<List> _rows{this, "arrtir_list"};
};

}  // namespace dravik
