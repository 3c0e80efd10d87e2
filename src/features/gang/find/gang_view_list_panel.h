#pragma once

#include <set>

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
class List;
namespace PackGang {
struct B2C_GANG_GET_GANG_LIST;
struct B2C_GANG_SIMPLE_INFO;
struct GangSimpleData;
}  // namespace PackGang

/// A guild member's browser of the other guilds, page by page and by name, whose rows open the guilds' cards. Every
/// opening starts again from an empty list and page 1.
class GangViewListPanel : public MyPanel2 {
 public:
  GangViewListPanel();
  static Ref<GangViewListPanel> ShowPanel() { return ShowNew<GangViewListPanel>(); }

  const Ref<GangModel> _model;
  /// Every guild of the pages received, once each, in order of first arrival; `page_id` the page last asked for.
  Ref<PackGang::B2C_GANG_GET_GANG_LIST> gang_list;
  /// The last search that found a guild.
  Ref<PackGang::B2C_GANG_GET_GANG_LIST> search_gang_list;
  /// 1 while the pages show, 2 while a search result does.
  int32_t show_type = 1;

 private:
  void OnInit() override;
  void OnShow() override { AskForPage(); }
  void OnClick(const std::string& id) override;
  void OnScrollReachEdge(const std::string& id, MoveDirection dir) override;

  void HandleRecvGangList(const Ref<PackGang::B2C_GANG_GET_GANG_LIST>& data);
  void HandleRecvGangSimpleInfo(const Ref<PackGang::B2C_GANG_SIMPLE_INFO>& data);
  void UpdateUI();
  void UpdateGangInfo(Weak<SceneObject> item, Ref<PackGang::GangSimpleData> gang);
  /// Only "btn_search" on the pages, only "btn_return" on a search.
  void ShowButtons(bool pages);
  const Ref<PackGang::B2C_GANG_GET_GANG_LIST>& Shown() const;
  void AskForPage();
  void Search();

  Node<List> _list{this, "scroll_gang_list/content"};
  /// The ids of `gang_list`, so that a page appends only the guilds not listed yet.
  std::set<int32_t> _listed;
  /// The list widget shows `gang_list`'s rows since this showing.
  bool _pages_drawn = false;
};

}  // namespace dravik
