#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// Lists the head pictures that the player has just gained.
class HeadGetPanel : public MyPanel2 {
 public:
  explicit HeadGetPanel(Array<int32_t> head_ids);

  /// A new window each time.
  static Ref<HeadGetPanel> Showpanel(Array<int32_t> headlist);

  const Array<int32_t> headids;

 private:
  void OnRefresh() override;
  Node<List> _heads{this, "rewards/list"};
};

}  // namespace dravik
