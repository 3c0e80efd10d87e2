/*
 * Flies copies of a template icon to a target, reusing the icons of earlier flights from a pool. A
 * flight takes an icon, sets a leave action that calls back and returns the icon, and then moves
 * it with tweens. The pool exists only between OpenPool and ClosePool: outside that span a new
 * flight gets no icon and just calls back.
 */
#include "ui/common/effects/icon_fly_effect.h"

#include "core/app/app.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/render/camera.h"
#include "ui/widgets/graphic/graphic.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

constexpr float kFlyUnitsPerSecond = 2000;
constexpr int32_t kMaxBend = 60;

Routine Pop(Weak<Transform> icon, Vector3 scale) {
  co_yield Task::Call(TweenUtils::Scale(icon, scale * 1.1F, 0.16F, nullptr, false));
  co_yield 80;
  co_yield Task::Call(TweenUtils::Scale(icon, scale, 0.42F, nullptr, false));
}

}  // namespace

Vector2 FlyingIcons::ToPanelPos(const Weak<SceneObject>& ui_obj) {
  // The viewport point runs from 0 to 1 across the screen, so the multiplication turns (0.5, 0.5)
  // into the middle of the design area.
  return Vector2(UIManager::RootCamera()->WorldToViewportPoint(ui_obj->transform()->Position())) * App::ScreenSize;
}

void FlyingIcons::FindNodes(const UILogic& owner) {
  _item = owner.FindChild("item");
  _num_node = owner.FindChild("node_num");
  // The template itself stays hidden; only its clones fly.
  if (_item) _item->SetActive(false);
  HideNumber();
}

void FlyingIcons::OpenPool() {
  _item_list = SharedArray<Weak<SceneObject>>::Make();
  _fly_index = 0;
}

Weak<SceneObject> FlyingIcons::TakeIcon(std::string_view img, Vector2 start_pos, Vector3 scale,
                                        const Weak<SceneObject>& to) {
  if (!to || !to->IsActiveInHierarchy() || img.empty() || !_item_list || !_item) return nullptr;
  const Weak<SceneObject> icon = _item_list.empty() ? _item->Clone(_item->Parent()) : _item_list->RemoveAt(0);
  icon->name = Format("item_{0}", ++_fly_index);
  icon->SetActive(true);
  icon->transform()->ResetLocal();
  icon->transform()->SetLocalScale(scale);
  icon->rectTransform()->SetAnchoredPosition(start_pos);
  // A flight of IconFlyEffectLogic leaves its icon faded out, so a reused one would be invisible
  // without this.
  icon->GetComponent<Graphic>()->canvasRenderer().set_alpha(1);
  mygui_ext::SetSprite(icon, img);
  return icon;
}

void FlyingIcons::ReturnIcon(const Weak<SceneObject>& icon) {
  if (!icon) return;
  icon->SetActive(false);
  if (_item_list) _item_list->push_back(icon);
}

void FlyingIcons::PlayAddNumber(Vector2 pos, int32_t num) const {
  if (!_num_node) return;
  _num_node->SetActive(true);
  _num_node->rectTransform()->SetAnchoredPosition(pos);
  mygui_ext::SetText(_num_node, "add_num", num);
  if (const auto player = mygui_ext::FindChild<ClipPlayer>(_num_node, "add_num")) player->Play("icon_fly_effect_num");
}

void FlyingIcons::HideNumber() const {
  if (_num_node) _num_node->SetActive(false);
}

Routine IconFlyEffectPanel::ShowFlyEffect(std::string img, Vector2 start_pos, Weak<SceneObject> to,
                                          Action<> call_back) {
  const Weak<SceneObject> icon = TakeIcon(img, start_pos, Vector3(1), to);
  // The leave action is not set yet, so the callback has to be run here.
  if (!icon) co_return call_back();
  // The action holds a reference to the panel, which therefore outlives the flight. The icon goes
  // back only after the callback has run.
  Task::SetLeave([self = Ref(this), icon, call_back] {
    Guarded(call_back);
    self->ReturnIcon(icon);
  });

  const Weak<RectTransform> rect = icon->rectTransform();
  const Vector2 target = ToPanelPos(to);
  const Vector2 offset(Random::Range(-kMaxBend, kMaxBend), Random::Range(-kMaxBend, kMaxBend));
  // The time is that of the straight line, halved for the two legs: 1000 units take 0.5 s, 0.25 s
  // for each leg. The bend lengthens the path but not the time.
  const float leg_seconds = glm::distance(start_pos, target) / kFlyUnitsPerSecond / 2;
  co_yield Task::Call(TweenUtils::MovePos(rect, (start_pos + target) / 2.0F + offset, leg_seconds, false, nullptr));
  co_yield Task::Call(TweenUtils::MovePos(rect, target, leg_seconds, false, nullptr));
}

Routine IconFlyEffectLogic::ShowFlyEffect(std::string img, Vector2 start_pos, Vector3 srcsize_scale,
                                          Weak<SceneObject> to, Action<> call_back) {
  const Weak<SceneObject> icon = TakeIcon(img, start_pos, srcsize_scale, to);
  if (!icon) co_return call_back();
  Task::SetLeave([self = Ref(this), icon, call_back] {
    if (!self->Visible()) return;
    Guarded(call_back);
    self->ReturnIcon(icon);
  });

  // The pop, the move and the fade have no leave actions of their own: a flight cut short hides its icon (or, with
  // the view hidden, leaves it), and the next flight that takes it sets its scale, place and alpha anew.
  const Weak<RectTransform> rect = icon->rectTransform();
  const Weak<CanvasRenderer> drawing = icon->GetComponent<CanvasRenderer>();
  const Vector2 target = ToPanelPos(to);
  // The three subtasks overlap and end together. The pop takes 160 + 80 + 420 = 660 ms; the move
  // starts at 240 ms, as the icon begins to shrink back, and lasts 420 ms; the fade starts at 570
  // ms and lasts 90 ms.
  Task::RunSubTask(Pop(rect, srcsize_scale));
  co_yield 240;
  Task::RunSubTask(TweenUtils::MovePos(rect, target, 0.42F, false, nullptr));
  co_yield 330;
  Task::RunSubTask(TweenUtils::ChangeAlpha(drawing, 1, 0, 0.09F, false, nullptr));
  while (Task::IsSubTaskRuning()) co_yield 0;
}

}  // namespace dravik
