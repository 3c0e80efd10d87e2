/*
 * Keeps the fighters' retinues in step with the server and plays a retinue's skill. The skill runs
 * from the icon's animation through a shot at the first target to the hits themselves, and the
 * hits are applied even when there is no icon to animate.
 */
#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "battle/view/fighter_appear.h"
#include "core/module/base_mm.h"
#include "platform/scene/rect_transform.h"
#include "resource/managers/effects/partical_manager.h"

namespace dravik::fight {
namespace {

constexpr int32_t kShotEffect = 403224;
// The shot's effect lives for 3 seconds, well beyond the short wait before the hits.
constexpr float kShotSeconds = 3;
constexpr int kShotTravelTime = 200;

// The shot hangs two levels above the icon, so it has to be moved to the icon's place by hand.
Weak<Transform> PlayShot(const Weak<Transform>& icon) {
  const Weak<Transform> shot =
      BaseMM::partical->PlayOnceEffect(kShotEffect, icon->Parent()->Parent(), {}, kShotSeconds)->transform();
  shot->SetPosition(icon->Position());
  return shot;
}

/// The shot is drawn pointing up. `marker` turns the screen point into a place in the shot's world.
void Aim(const Weak<Transform>& shot, const Weak<SceneObject>& marker, Vector2 screen_point, bool downward) {
  // Without a marker there is no target place in the shot's world, so the shot keeps pointing up.
  if (!marker) return;
  marker->rectTransform()->SetAnchoredPosition(screen_point);
  const Vector3 way = marker->transform()->Position() - shot->Position();
  // The quotient loses the sign of way.y, so a downward shot needs the half turn added. For a way
  // of (1, 1) the angle is 45; for (1, -1) the arctangent gives -45, and with 180 added it is 135.
  // It is negated below because positive turns about z go counterclockwise.
  const float angle = std::atan(way.x / way.y) * kRadToDeg + (downward ? 180.0F : 0.0F);
  // Only 0/0 gives NaN, when target and shot coincide on both axes. A zero way.y alone still gives
  // 90 degrees.
  if (std::isnan(angle)) return;
  const Vector3 angles = shot->EulerAngles();
  shot->SetEulerAngles({angles.x, angles.y, -angle});
}

}  // namespace

void Battle::SysServerFighterRetinue(const Ref<PackRetinue::RetinueChange>& retinue_change, bool refresh_ui) {
  if (!retinue_change) return;
  // Entries whose host is not found are skipped. The notice follows the change, so listeners see
  // the new retinues.
  const auto for_each_host = [&](const auto& entries, const auto& change) {
    for (const auto& entry : entries) {
      const Ref<Fighter> host = GetFighter(entry->host_aoi_id);
      if (!host) continue;
      change(*host, *entry);
      if (refresh_ui) host->Notice(FighterNotice::UpdateRetinue);
    }
  };
  for_each_host(retinue_change->insert_retinues, [](Fighter& host, const PackRetinue::Retinue& added) {
    host.AddRetinue(New<FighterRetinue>(added.id, added.retinue_id, added.life, added.hp, added.max_hp));
  });
  for_each_host(retinue_change->update_retinues, [](Fighter& host, const PackRetinue::Retinue& updated) {
    host.UpdateRetinue(updated.id, updated.life, updated.hp);
  });
  for_each_host(retinue_change->remove_retinues,
                [](Fighter& host, const PackRetinue::RetinueRemove& removed) { host.RemoveRetinue(removed.id); });
}

Routine Battle::_PlayRetinueSkill(Ref<PackFight::FightOpUseSkill> use_skill_data) {
  const Repeated<PackFight::SkillEffect> hits = use_skill_data->between;
  const int32_t retinue_id = use_skill_data->retinue_aoi_id.value_or(0);
  // Without hits or without a valid retinue id the whole skill is skipped.
  if (hits.empty() || retinue_id < 1) co_return;

  const Ref<Fighter> host = GetFighter(use_skill_data->fighter_aoi_id);
  if (const Weak<SceneObject> icon = host ? host->GetRetinueObj(retinue_id) : nullptr) {
    const bool by_enemy = IsEnemyId(host->id);
    PlayAnimClip(icon->Find("icon"), by_enemy ? "shicong_sc_anim" : "shicong_ui_anim");
    const Ref<Fighter> target = GetFighter(hits[0]->target_id);
    // One shot flies, at the target of the first hit, however many hits there are. It needs a
    // target on the other side with an appearance to aim at.
    if (target && target->appear && IsEnemyId(target->id) != by_enemy) {
      Aim(PlayShot(icon->transform()), _panel->GetTempUseEquipGameObject(), target->appear->GetCenterUIPostion(false),
          by_enemy);
      // Holds the hits back until the shot has had time to arrive. With no shot they follow at
      // once.
      co_yield kShotTravelTime;
    }
  }
  for (const auto& hit : hits) TargetOnEffect(GetFighter(hit->target_id), hit);
}

}  // namespace dravik::fight
