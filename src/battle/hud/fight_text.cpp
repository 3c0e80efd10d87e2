/*
 * Runs one floating text from its start until its panel takes it back, and turns a number with its
 * titles into sprites. PlayOnce activates the object, which enters all_list, and sets its
 * deadline; OnUpdate hands the text to the panel once that has passed. all_list is shared by the
 * texts, and DoSort walks it to push older ones out of the way.
 */
#include "battle/hud/fight_text.h"

#include "battle/hud/fight_text_panel.h"
#include "core/log/log.h"
#include "platform/animation/clip_player.h"
#include "platform/host/clock.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/text/string_list_builder.h"
#include "ui/widgets/image/sprite_list.h"
#include "util/scene/scene_object_utils.h"

namespace dravik {
namespace {

constexpr float kStackTime = 1;
constexpr Vector2 kStackStep{0, 20};
constexpr float kTimeWithoutClip = 1;
constexpr int kMaxSprites = 32;

// A root without such a child is left as it is, with no message.
void ShowSprites(const Weak<SceneObject>& root, std::string_view path, const FightText::Sprites& sprites) {
  if (const auto list = mygui_ext::FindChild<SpriteList>(root, path, false, false)) list->SetSpriteList(sprites);
}

}  // namespace

void FightText::SetText(std::string_view text) const { mygui_ext::SetText(this, "Text", text); }

void FightText::SetSpriteList(const Sprites& list) const { ShowSprites(sceneObject(), "Text", list); }

void FightText::SetSpriteList(const Sprites& list1, const Sprites& list2) const {
  ShowSprites(sceneObject(), "Text/Text1", list1);
  ShowSprites(sceneObject(), "Text/Text2", list2);
}

void FightText::PlayOnce(int sort_id, int sort_type) {
  const Weak<ClipPlayer> anim = SceneObjectUtils::FindAnimWithClip(sceneObject());
  if (!anim) {
    Log::LogInfo(SceneObjectUtils::DumpTree(transform()));
    Log::LogError("PlayOnce, cant find anim, go:{0}", sceneObject()->name);
  }
  sceneObject()->SetActive(true);
  // A reused text would otherwise show the last pose of its clip for a frame.
  if (anim) anim->Sample();
  _time_start = HostClock::Time();
  _time_end = _time_start + (anim ? anim->default_clip->length : kTimeWithoutClip);
  _sort_id = sort_id;
  _sort_type = sort_type;
  if (sort_id != 0) DoSort();
}

// Moves the others, not this one. With matching texts started at 10.0, 10.4 and 10.9, the first is
// pushed twice and ends 40 higher, the second 20. One that started more than kStackTime earlier
// stays where it is.
void FightText::DoSort() const {
  for (const Weak<FightText> other : all_list) {
    if (other == this || other->_sort_id != _sort_id || other->_sort_type != _sort_type) continue;
    if (_time_start - other->_time_start > kStackTime) continue;
    other->pos += kStackStep;
    other->UpdatePos();
  }
}

void FightText::UpdatePos() const { sceneObject()->rectTransform()->SetAnchoredPosition(pos); }

void FightText::OnEnable() {
  UIBehaviour::OnEnable();
  all_list.push_back(this);
}

void FightText::OnDisable() {
  all_list.Remove(this);
  UIBehaviour::OnDisable();
}

void FightText::OnUpdate() {
  if (_time_end <= 0 || HostClock::Time() < _time_end) return;
  // Cleared first, so that no later update hands the same text back again.
  if (!panel->DebugMode()) _time_end = 0;
  panel->DestroyFightText(*this);
}

// If num_type is still set, the next Build spells 0 unless num is set anew.
void FightTextBuilder::Reset() {
  num = 0;
  has_plus = false;
  title2 = title1 = tail = "";
}

// The order is title2, title1, number, tail. With title1 "a", num_type "n" and num 25 in the atlas
// "common", the sprites are common/a, common/n2 and common/n5.
FightText::Sprites FightTextBuilder::Build() const {
  StringListBuilder names(kMaxSprites);
  if (!title2.empty()) names.AppendString(title2);
  if (!title1.empty()) names.AppendString(title1);
  if (!num_type.empty()) names.AppendNumber(num_type + "{0}", has_plus, num);
  if (!tail.empty()) names.AppendString(tail);
  return names.ConvertAll(
      [&](const std::string& name) { return UIResPool::instance->LoadSprite(_atlas_prefix + name); });
}

}  // namespace dravik
