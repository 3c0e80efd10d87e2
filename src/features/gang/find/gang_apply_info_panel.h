#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackGang {
struct B2C_GANG_GET_GANG_LIST;
struct GangData;
}  // namespace PackGang

// TODO(gang): the window's own drawing and its taps.
/// A guild's card with its members, stepping through the list it was opened from. The game keeps one.
class GangApplyInfoPanel : public MyPanel2 {
 public:
  GangApplyInfoPanel()
      : MyPanel2({.tree = "gang_application_info_panel",
                  .mode = ShowMode::Modal,
                  .background = BackgroundMode::SolidColor}) {}
  /// One guild alone, from a card answer.
  void OpenWith(const Ref<PackGang::GangData>& gang) {
    gang_list = nullptr;
    _gang_data = gang;
  }
  /// The guild at `index` of the list it was opened from.
  void OpenWith(const Ref<PackGang::B2C_GANG_GET_GANG_LIST>& list, int32_t at) {
    gang_list = list;
    index = at;
  }
  /// Shows the guild of `gang_list` and `index`, or `_gang_data` without a list.
  void ShowInfo() {}

  /// The list the card was opened from, null for one guild alone.
  Ref<PackGang::B2C_GANG_GET_GANG_LIST> gang_list;
  int32_t index = 0;
  /// The last card answer's guild, with its members.
  Ref<PackGang::GangData> _gang_data;
};

}  // namespace dravik
