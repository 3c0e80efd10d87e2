#pragma once

#include <set>

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
class List;
namespace PackGang {
struct B2C_GANG_ACCEPT_APPLY;
struct B2C_GANG_DELETE_JOIN_APPLY;
struct B2C_GANG_GET_GANG_LIST;
struct B2C_GANG_JOIN_APPLY;
struct B2C_GANG_REFUSE_APPLY;
struct B2C_GANG_SIMPLE_INFO;
struct GangSimpleData;
}  // namespace PackGang

/// The guilds to join, page by page, with a search by name, quick join and founding. The game keeps one, so that its
/// lists outlive a hide; each showing asks again for the last page, which merges into the kept list.
class GangListPanel : public MyPanel2 {
 public:
  GangListPanel();
  /// A window of its own, apart from the one that the guild control keeps.
  static Ref<GangListPanel> ShowPanel() { return ShowNew<GangListPanel>(); }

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

 private:
  void OnShow() override;
  void OnScrollReachEdge(const std::string& id, MoveDirection dir) override;

  void HandleRecvGangList(const Ref<PackGang::B2C_GANG_GET_GANG_LIST>& data);
  void HandleRecvGangJoinApply(const Ref<PackGang::B2C_GANG_JOIN_APPLY>& data);
  void HandleRecvDeleteJoinApply(const Ref<PackGang::B2C_GANG_DELETE_JOIN_APPLY>& data);
  void HandleRecvGangQuickJoin(int32_t gang_id);
  void HandleRecvGangCreate();
  void HandleRecvRefuseApply(const Ref<PackGang::B2C_GANG_REFUSE_APPLY>& data);
  void HandleRecvAcceptApply(const Ref<PackGang::B2C_GANG_ACCEPT_APPLY>& data);
  void HandleRecvGangSimpleInfo(const Ref<PackGang::B2C_GANG_SIMPLE_INFO>& data);

  void UpdateUI();
  void UpdateGangInfo(Weak<SceneObject> item, Ref<PackGang::GangSimpleData> gang);
  void ShowButtons(bool pages);
  // A tapped row's guild: apply to it, take the application back, or open its card.
  void Apply();
  void WithdrawApplication();
  void ShowCard();
  /// The entry of that id in the list on show, null when it has none.
  Ref<PackGang::GangSimpleData> ShownEntry(int32_t gang_id) const;
  void Redraw();
  void JoinedAGuild();
  void Search();
  void AskForPage();

  Node<List> _list{this, "scroll_gang_list/content"};
  /// The ids of `gang_list`, so that a page appends only the guilds not listed yet.
  std::set<int32_t> _listed;
  /// The list widget shows `gang_list`'s rows since this showing, so that a page only appends to it.
  bool _pages_drawn = false;
};

}  // namespace dravik
