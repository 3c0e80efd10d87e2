#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class MoneyBarLogic;
class SceneObject;
namespace PackArena {
struct ArenaPkChInfo;
struct ArenaPkLog;
struct ArenaPkResult;
}  // namespace PackArena

/// One fight of the arena's log: the player's side against the other, each with its head, power, score and heroes.
class ArenaRecordTipsPanel : public MyPanel2 {
 public:
  explicit ArenaRecordTipsPanel(Ref<PackArena::ArenaPkLog> data);
  static Ref<ArenaRecordTipsPanel> ShowPanel(const Ref<PackArena::ArenaPkLog>& data);

  const Ref<PackArena::ArenaPkLog> data;

 private:
  void OnShow() override;
  void OnRefresh() override;
  void DrawSide(const Weak<SceneObject>& node, const Ref<PackArena::ArenaPkChInfo>& info,
                const Ref<PackArena::ArenaPkResult>& result);

  Ref<MoneyBarLogic> _money_bar;
  Node<SceneObject> _self{this, "state_vs/self"};
  Node<SceneObject> _other{this, "state_vs/other"};
  Node<SceneObject> _effect{this, "state_vs/effect"};
};

}  // namespace dravik
