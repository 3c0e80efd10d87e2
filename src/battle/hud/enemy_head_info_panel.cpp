/*
 * Provides the head nodes that enemies borrow, and moves or hides the panels they sit on. The
 * enemy panel builds a fixed pool when a battle starts and lends it out through `GetNode` and
 * `ReleaseNode`, while the boss panel wraps its single item anew for each request.
 * `SetInFight(true)` must come before `GetNode` on the enemy panel, whose pool is empty outside a
 * battle.
 */
#include "battle/hud/enemy_head_info_panel.h"

#include "battle/director/battle.h"
#include "battle/hud/enemy_head_info_node.h"
#include "ui/common/obj_layer.h"
#include "ui/common/ui_utils.h"
#include "ui/framework/panel/panel_info.h"
#include "util/scene/scene_object_utils.h"

namespace dravik {
namespace {

constexpr int kHeadCount = 5;

}  // namespace

HeadInfoPanel::HeadInfoPanel(std::string res_name)
    : MyPanel2({.tree = std::move(res_name),
                .depth = PanelDepth::HeadInfo,
                .hide_when_leave_scene = false,
                .uncheck_show_hide_time = true}) {
  RefreshOn(fight::Battle::EventSkillCameraFocus, &HeadInfoPanel::OnCameraFocus);
}

void HeadInfoPanel::OnCameraFocus(bool focused) {
  // Changes the layer and not the active state, so each head's own `Visible` stays true to its
  // scene object.
  SceneObjectUtils::SetLayerRecursively(info()->go, focused ? ObjLayer::Hidden : ObjLayer::UI_Fight);
}

void HeadInfoPanel::SetHeadInfoHightLight_FightTest(bool highlight) {
  highlight ? UIUtils::SetPanelOnUIOverLayer(this) : UIUtils::SetPanelOnUIFightLayer(this);
}

void EnemyHeadInfoPanel::SetInFight(bool in_fight) {
  // Heads still handed out are taken back too, so that none of them runs its tasks past the battle.
  for (const Ref<EnemyHeadInfoNode> node : std::exchange(_all_node, {})) node->OnRelease();
  if (in_fight) {
    UIUtils::SetPanelOnUIFightLayer(this);
    for (int i = 1; i <= kHeadCount; ++i)
      _all_node.push_back(New<EnemyHeadInfoNode>(FindChild(Format("head_node{0}", i)), false));
  }
  // All nodes start out free; later `_cache_list` holds those not lent out.
  _cache_list = _all_node;
  sceneObject()->SetActive(in_fight);
}

// Hands out the node at the front of the queue, and null once all five are lent or no battle runs.
Ref<EnemyHeadInfoNode> EnemyHeadInfoPanel::GetNode() { return _cache_list.empty() ? nullptr : _cache_list.RemoveAt(0); }

void EnemyHeadInfoPanel::ReleaseNode(const Ref<EnemyHeadInfoNode>& node) {
  // One from an earlier battle has been taken back already.
  if (!_all_node.Contains(node)) return;
  node->OnRelease();
  // Goes to the back of the queue. A node must be released once per loan, or it would be listed
  // twice.
  _cache_list.push_back(node);
}

void BossHeadInfoPanel::OnShow() { SetActive("buffer_info", false); }

void BossHeadInfoPanel::SetInFight(bool in_fight) {
  if (in_fight) {
    UIUtils::SetPanelOnUIFightLayer(this);
    SetActive("item", false);
  }
  sceneObject()->SetActive(in_fight);
}

// Each call binds a new node to the same scene object, so it serves one boss at a time.
Ref<EnemyHeadInfoNode> BossHeadInfoPanel::GetNode() { return New<EnemyHeadInfoNode>(FindChild("item"), true); }

void BossHeadInfoPanel::ReleaseNode(const Ref<EnemyHeadInfoNode>& node) { node->OnRelease(); }

}  // namespace dravik
