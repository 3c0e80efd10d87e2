#include "battle/control/panels/fight_result_panel.h"

#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas.h"
#include "ui/widgets/graphic/graphic.h"

namespace dravik {
namespace {

constexpr int32_t kVictoryEffect = 404068;
constexpr int32_t kDefeatEffect = 404069;
/// By `ResultType`.
constexpr std::array<std::string_view, 3> kBannerNames{"win", "lose", "end"};

}  // namespace

Ref<FightResultPanel> FightResultPanel::ShowResult(ResultType type, bool auto_close) {
  return ShowOne<FightResultPanel>(type, auto_close);
}

void FightResultPanel::CloseResult() {
  if (const auto panel = FindOne<FightResultPanel>()) panel->PlayHide();
}

void FightResultPanel::OnShow() {
  ShowShade();
  const std::string_view shown = kBannerNames.at(ToInt(_type));
  for (const std::string_view name : kBannerNames) SetActive(name, name == shown);

  const Weak<SceneObject> banner = FindChild(shown);
  // The lettering is drawn in front of its own particles, and they in front of the shade, by their depths alone: in the
  // sorting order of every window, a question asked over the banner, such as the revive's, is drawn whole above it.
  banner->GetOrAddComponent<Canvas>();
  MoveCanvasFront(shown, 0);
  const float particles_z = -banner->transform()->LocalPosition().z / 2;
  const bool is_defeat = _type == ResultType::lose;
  _effect.Play(is_defeat ? kDefeatEffect : kVictoryEffect, banner, {0, 0, particles_z});

  const Weak<ClipPlayer> anim = banner->GetComponent<ClipPlayer>();
  anim->Play(!is_defeat ? "victory_show" : _auto_close ? "defeat_show_always" : "defeat_show");
  StartTask("_wait_anim", _WaitClose(anim));
}

void FightResultPanel::ShowShade() {
  const Weak<Graphic> shade = FindChild<Graphic>("bg");
  shade->set_color(shade->color().WithAlpha(0.5F));
  const Weak<ClipPlayer> anim = shade->GetComponent<ClipPlayer>();
  if (_auto_close) {
    anim->Play("fight_bg_show");
  } else {
    anim->Stop();
  }
}

Routine FightResultPanel::_WaitClose(Weak<ClipPlayer> anim) {
  while (anim->IsPlaying()) co_yield 0;
  if (!_auto_close) co_return;
  _effect.Release();
  PlayHide();
}

}  // namespace dravik
