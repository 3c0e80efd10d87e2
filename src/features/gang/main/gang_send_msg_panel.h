#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
class InputField;

/// A guild command (type 1) or a mass message (type 2), with its free count; the master and deputy send it.
class GangSendMsgPanel : public MyPanel2 {
 public:
  explicit GangSendMsgPanel(int32_t show_type);
  static Ref<GangSendMsgPanel> ShowPanel(int32_t show_type) { return ShowNew<GangSendMsgPanel>(show_type); }

  const Ref<GangModel> _model;
  /// 1 a command to the guild; any other value a mass message.
  const int32_t show_type;

 private:
  void OnRefresh() override;
  void Send();

  Node<InputField> _notice{this, "gang_notice"};
};

}  // namespace dravik
