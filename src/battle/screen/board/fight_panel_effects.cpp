/*
 * Plays the panel's effects for energy, combos and loot, each as a routine with a leave handler
 * that cleans up after it. Energy orbs and loot icons start alike: a world point becomes a panel
 * point, and a clone of a template node is moved from there. Energy is added when the orb arrives,
 * while loot is counted in the leave handler, together with the icon's removal.
 */
#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "battle/screen/screen_flight.h"
#include "battle/view/fighter_appear.h"
#include "core/app/app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/render/camera.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_def.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/common_equip_list_info_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/text/art/art_text.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

/// From the point above a card to its energy bar.
constexpr Vector2 kEnergyBarOffset{0, -200};
constexpr int kEnergyOfHit = 20;
constexpr int kEnergyOfMiss = 40;

constexpr int kFirstShownCombo = 2;
constexpr int kComboGlows = 6;
constexpr int kComboTime = 2010;
/// Each combo after the first adds this part of the attack.
constexpr int kCombosToDouble = 20;

constexpr Vector2 kLootRise{0, 100};
constexpr float kLootSeconds = 0.8F;

}  // namespace

// The object camera may fill just a strip of the screen's height, so y is mapped into that strip:
// with a viewport y of 0.25 and a height of 0.5, a point at 0.5 lands at 0.25 + 0.5 * 0.5 = 0.5. x
// is used as it is, which holds while the viewport spans the full width.
Vector2 FightPanel::WorldPosToPanel(Vector3 world_pos) {
  const Camera& camera = *PluginMM::camera->ObjCamera();
  const Vector3 seen = camera.WorldToViewportPoint(world_pos);
  return Vector2(seen.x, camera.viewport.y + seen.y * camera.viewport.height) * App::ScreenSize;
}

void FightPanel::InitAddMpEffectSceneObject() {
  _add_mp_effect_node = FindChild("add_mp_node/node");
  _steal_buffer_node = FindChild("add_mp_node/buffer_node");
}

// The caller has to destroy the clone; the template itself is left in place for the next flight.
Weak<SceneObject> FightPanel::CloneFlightNode(const Weak<SceneObject>& node) {
  const Weak<SceneObject> clone = node->Clone(node->Parent());
  clone->transform()->ResetLocal();
  clone->SetActive(true);
  return clone;
}

Routine FightPanel::_PlayTrimatchAddMpEffect(Vector3 world_pos, int color_id, Ref<fight::Fighter> hero, bool miss) {
  const Vector2 start = WorldPosToPanel(world_pos);
  const Weak<RectTransform> node = CloneFlightNode(_add_mp_effect_node)->rectTransform();
  node->SetAnchoredPosition(start);
  const auto orb = BaseMM::partical->PlayLoopEffect(ParticalDef::GetAddMpEffect(color_id, miss), node);
  Task::SetLeave([node, orb] {
    if (orb) orb->Release();
    if (node) node->sceneObject()->DestroyLater();
  });
  co_yield Task::Call(ScreenFlight::Swing(node, start, hero->appear->GetHeadUIPostion() + kEnergyBarOffset));
  BaseMM::sound->PlayUISound(SoundDef::ID_MP_RECV);
  // Comes after the flight, so the bar does not change before the orb reaches it.
  hero->ChangeUIMp(miss ? kEnergyOfMiss : kEnergyOfHit);
}

void FightPanel::ShowCombo(int combo) { StartTask("combo_effect", _ShowCombo(combo)); }

Routine FightPanel::_ShowCombo(int combo) {
  if (combo < kFirstShownCombo) co_return;
  const Weak<SceneObject> box = FindChild("combo_node");
  Task::SetLeave({box, [box] { box->SetActive(false); }});
  box->SetActive(true);
  BaseMM::sound->PlayUISound(SoundDef::GetComboSound(combo));
  BaseMM::partical->PlayOnceEffect(ParticalDef::ID_COMBO_COVER_EFFECT, box->transform(), {}, 1);

  // Combo 2 takes glow_1, combo 7 takes glow_6, and longer combos stay at glow_6.
  mygui_ext::SetSprite(box, "bg", Format("{1}/glow_{0}", std::min(combo - 1, kComboGlows), GetAtlas()));
  // Combo 2 gives 21 / 20 = 1.05 and combo 21 gives 40 / 20 = 2. The cast keeps the division from
  // dropping the fraction.
  const float multiplier = static_cast<float>(kCombosToDouble + combo - 1) / kCombosToDouble;
  mygui_ext::FindChild<ArtText>(box, "combo_val")->set_text(ToText(combo));
  mygui_ext::FindChild<ArtText>(box, "attck_val")->set_text(Format("{0}", multiplier));
  const Weak<ClipPlayer> player = box->GetComponent<ClipPlayer>();
  player->Stop();
  player->Play();
  co_yield kComboTime;
}

Routine FightPanel::PlayDropItemEffect(Vector3 world_pos, int32_t equip_id, int32_t num) {
  const Weak<SceneObject> icon = CloneFlightNode(FindChild("drop_node/node"));
  // Captures what it needs instead of the panel, and checks the icon and the battle, as either may
  // be gone by then.
  Task::SetLeave([icon, battle = _battle, equip_id, num] {
    if (icon) icon->DestroyLater();
    if (battle) battle->AddDropEquip(equip_id, num);
  });
  mygui_ext::SetRawImage(icon, AtlasNameUtils::GetEquipIcon(equip_id));
  const Vector2 start = WorldPosToPanel(world_pos);
  TweenUtils::Progress progress(kLootSeconds, false, nullptr);
  while (true) {
    icon->rectTransform()->SetAnchoredPosition(progress.Step(start, start + kLootRise));
    icon->GetComponent<CanvasRenderer>()->set_alpha(progress.At(1.0F, 0));
    // Checked after the icon is placed, so the last step is applied before the routine ends.
    if (progress.Done()) co_return;
    co_yield 0;
  }
}

void FightPanel::SetDropEquipNum(int num) {
  SetText("btn_view_drop/Text", num);
  SetActive("number_info", num > 0);
}

// Without a battle there is no drop list to read, so a plain notice is shown instead.
void FightPanel::ShowDropTips() {
  if (!_battle) return BaseMM::notice->ShowTip(Lang::GetString("fight_drop_none"));
  CommonEquipListInfoPanel::ShowTip(Lang::GetString("fight_drop_title"), _battle->GetDropInfo());
}

}  // namespace dravik
