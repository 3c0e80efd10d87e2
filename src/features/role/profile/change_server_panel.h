#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
struct ServerInfoRegion;

/// Moves the account to another game server: those it has played on, the newest and the current one.
class ChangeServerPanel : public MyPanel2 {
 public:
  ChangeServerPanel();

  /// The open servers, newest first; at one opening time the current one first, the others by id.
  static Array<Ref<ServerInfoRegion>> SortedServers();
  /// Of those, the ones the window lists.
  static Array<Ref<ServerInfoRegion>> ListedServers();

  /// The server marked new, or null.
  Ref<ServerInfoRegion> m_newserver;

 private:
  void OnRefresh() override;
  void UpdateItem(Weak<SceneObject> go, Ref<ServerInfoRegion> server);
  /// Asks before the game starts again on the tapped server; the current one asks nothing.
  void Choose(const Ref<ServerInfoRegion>& server);

  Node<List> _servers{this, "content"};
};

}  // namespace dravik
