#pragma once

#include "features/gang/find/gang_list_window.h"

namespace dravik {

/// A guild member's browser of the other guilds, page by page and by name, whose rows open the guilds' cards. Every
/// opening starts again from an empty list and page 1.
class GangViewListPanel : public GangListWindow {
 public:
  GangViewListPanel();
  static Ref<GangViewListPanel> ShowPanel() { return ShowNew<GangViewListPanel>(); }

 private:
  void OnInit() override;
  /// Draws nothing from a model: the list is drawn page by page as the server's answers come.
  void OnShow() override { AskForPage(); }
  void OnClick(const std::string& id) override;

  void UpdateGangInfo(Weak<SceneObject> item, Ref<PackGang::GangSimpleData> gang) override;
  /// Only "btn_search" on the pages, only "btn_return" on a search.
  void ShowButtons(bool pages) override;
};

}  // namespace dravik
