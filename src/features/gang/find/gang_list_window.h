#pragma once

#include <set>

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
namespace PackGang {
struct B2C_GANG_GET_GANG_LIST;
struct B2C_GANG_SIMPLE_INFO;
struct GangSimpleData;
}  // namespace PackGang

/// The guild lists' window, page by page with a search by name: the guilds to join and a member's browser of the
/// other guilds. Each list binds its own rows and buttons.
class GangListWindow : public MyPanel2 {
 public:
  /// Every guild of the pages received, once each, in order of first arrival; `page_id` the page last asked for.
  const Ref<PackGang::B2C_GANG_GET_GANG_LIST> gang_list;
  /// The last search that found a guild.
  const Ref<PackGang::B2C_GANG_GET_GANG_LIST> search_gang_list;
  /// 1 while the pages show, 2 while a search result does.
  int32_t show_type = kShowPages;
  /// The list on show.
  const Ref<PackGang::B2C_GANG_GET_GANG_LIST>& Shown() const;

  static constexpr int32_t kShowPages = 1;
  static constexpr int32_t kShowSearch = 2;

 protected:
  GangListWindow();

  void OnScrollReachEdge(const std::string& id, MoveDirection dir) override;

  virtual void UpdateGangInfo(Weak<SceneObject> item, Ref<PackGang::GangSimpleData> gang) = 0;
  /// The buttons of the pages, or of a search.
  virtual void ShowButtons(bool pages) = 0;

  void AskForPage();
  /// The entry of that id in the list on show, null when it has none.
  Ref<PackGang::GangSimpleData> ShownEntry(int32_t gang_id) const;
  /// Draws the list on show again, after a change to its entries.
  void Redraw();

  Node<List> _list{this, "scroll_gang_list/content"};
  /// The ids of `gang_list`, so that a page appends only the guilds not listed yet.
  std::set<int32_t> _listed;
  /// The list widget shows `gang_list`'s rows since this showing, so that a page only appends to it.
  bool _pages_drawn = false;

 private:
  void HandleRecvGangList(const Ref<PackGang::B2C_GANG_GET_GANG_LIST>& data);
  void HandleRecvGangSimpleInfo(const Ref<PackGang::B2C_GANG_SIMPLE_INFO>& data);
  void UpdateUI();
  void Search();
};

}  // namespace dravik
