#include "features/guide/panels/guide_arrow_panel.h"

#include "core/module/base_mm.h"
#include "core/time/app_time.h"
#include "features/guide/guide_base.h"
#include "features/guide/guide_id.h"
#include "features/guide/register_click_info.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/materials/material.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/partical_def.h"
#include "ui/framework/anim/ui_anim.h"
#include "ui/framework/rect_ext.h"
#include "ui/layout/fitters.h"
#include "ui/layout/layout_element.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/graphic/graphic.h"

namespace dravik::task_guide {

namespace {

constexpr std::string_view kDialogShow = "guide_dialog_show";
constexpr std::string_view kDialogHide = "guide_dialog_hide";
constexpr int32_t kDialogHideMs = 500;
constexpr int32_t kTypeCHoleDelayMs = 500;
/// The darkening's shader takes the hole's centre in 0..1 of a 4096 units square around the screen's centre.
constexpr float kHoleSpace = 4096;
constexpr float kHoleSeconds = 1;
/// Between the dialog and the control it was moved off.
constexpr float kDialogGap = 16;
/// How often the dialog looks again for the buttons beside the control.
constexpr float kObstaclesSeconds = 0.5F;
/// The pointer's turn when it points up at its control, which stands too near the screen's top for it to come down.
constexpr float kFromBelowDegrees = 180;
// The two characters with pictures of their own.
constexpr std::string_view kNpcDrawn = "11308";
constexpr std::string_view kNpcPlain = "21010107";

bool CopiesTarget(GuideShowType type) { return type == GuideShowType::SHOWTYPE_C || type == GuideShowType::SHOWTYPE_E; }

void PlayDialogAnim(const Weak<SceneObject>& dialog, std::string_view clip) {
  const Weak<SceneObject> item = dialog ? dialog->Find("item") : nullptr;
  const Weak<ClipPlayer> player = item && item->IsActiveInHierarchy() ? item->GetComponent<ClipPlayer>() : nullptr;
  if (player) player->Play(clip);
}

}  // namespace

GuideArrowPanel::GuideArrowPanel(bool is_lock, int32_t depth)
    : MyPanel2({.tree = "arrow_tip_panel",
                .depth = depth,
                .mode = is_lock ? ShowMode::Modal : ShowMode::Effect,
                .uncheck_show_hide_time = true}) {
  ClickOn("btn_click", &GuideArrowPanel::PressTarget);
  RefreshOn(MyPanel2::OnStartHideEvent, &GuideArrowPanel::HandleHide);
  ClickOn("dialog1", &GuideArrowPanel::TapDialog);
}

void GuideArrowPanel::SetInfo(Weak<SceneObject> target, Ref<RegisterClickInfo> info, Ref<IPanel> panel, int32_t height,
                              GuideId id) {
  _target = std::move(target);
  _register_info = std::move(info);
  _target_panel = std::move(panel);
  _height = height;
  guideid = id;
  IsPlay = true;
  const bool lineup_effect = id == GuideId::TaskGuide_Zhenrong_41_2 || id == GuideId::TaskGuide_Zhenrong_41_4;
  eft_id = lineup_effect ? ParticalDef::ID_TASK_GUIDE_ZHENRONG : ParticalDef::ID_TASK_GUIDE_ARROW;
}

void GuideArrowPanel::OnInit() { _root = sceneObject(); }

// The pointer draws nothing from a model: a showing points once at the target that its guide gave, copying the control
// over the dark screen where it must, and starts the pointer's effect.
void GuideArrowPanel::OnShow() {
  UpdateUI();
  switch (_register_info->showtype) {
    case GuideShowType::SHOWTYPE_B:
    case GuideShowType::SHOWTYPE_E:
    case GuideShowType::SHOWTYPE_F: PlayPointerEffect(); break;
    case GuideShowType::SHOWTYPE_A: StartTask("_StartShowTypeA", _StartShowTypeA()); break;
    case GuideShowType::SHOWTYPE_C: StartTask("_StartShowTypeC", _StartShowTypeC()); break;
    default: break;
  }
  const Weak<SceneObject> mark = UIManager::CreateEmptyGo(GuideBase::GetGuideName(ToInt(guideid)));
  mark->SetParent(sceneObject(), Keep::kLocal);
}

void GuideArrowPanel::OnHide() {
  // A closing by any other way than the copy's press would leave the real control invisible.
  if (_register_info && CopiesTarget(_register_info->showtype)) SetTargetAlpha(1);
}

void GuideArrowPanel::PlayPointerEffect() {
  _eft = BaseMM::partical->PlayLoopEffect(eft_id, _effect->transform());
  if (_eft && _info) _eft->SetCanvas(_info->canvas);
}

void GuideArrowPanel::PlaceOnTarget(const Weak<SceneObject>& node) const {
  const Vector3 target = _target->transform()->Position();
  node->transform()->SetPosition({target.x, target.y, _bg->transform()->Position().z});
}

void GuideArrowPanel::SetTargetAlpha(float alpha) const {
  if (_target) mygui_ext::SetAlpha(_target, alpha, true);
}

void GuideArrowPanel::MakeCopyOfTarget() {
  const Weak<SceneObject> copy = _target->Clone(_select_area);
  SetTargetAlpha(0);
  const Weak<RectTransform> rect = copy->rectTransform();
  // The control's size, which its row may have given it: the holder takes it, for a copy that its layout sizes by
  // its parent's.
  const Vector2 size = _target->rectTransform()->Size();
  _select_area->rectTransform()->SetSizeDelta(size);
  rect->SetAnchorMin({0.5F, 0.5F});
  rect->SetAnchorMax({0.5F, 0.5F});
  rect->SetAnchoredPosition({0, 0});
  rect->SetPivot({0.5F, 0.5F});
  rect->SetSizeDelta(size);
  if (const Weak<LayoutElement> element = copy->GetComponent<LayoutElement>()) {
    element->set_minWidth(size.x);
    element->set_minHeight(size.y);
  }
  if (const Weak<ClipPlayer> anim = copy->GetComponent<ClipPlayer>()) anim->DestroyNow();
  if (const Weak<UIAnim> anim = copy->GetComponent<UIAnim>()) anim->DestroyNow();
  // A fitter would size the copy from its content, away from the control's own size.
  if (const Weak<ContentSizeFitter> fitter = copy->GetComponent<ContentSizeFitter>()) fitter->DestroyNow();
  if (const Weak<CanvasGroup> group = copy->GetComponent<CanvasGroup>()) group->alpha = 1;
  copy->name = "btn_click";
}

void GuideArrowPanel::UpdateUI() {
  const RegisterClickInfo& info = *_register_info;
  _bg->SetActive(false);
  _dialog1->SetActive(true);
  _effect->SetActive(true);
  if (CopiesTarget(info.showtype)) {
    PlaceOnTarget(_select_area);
    MakeCopyOfTarget();
  }
  _dialog1->SetActive(!info.dialog_id.empty());
  _dialog2->SetActive(!info.dialog_id2.empty());
  if (!info.dialog_id.empty()) {
    PlaceOnTarget(_dialog1);
    const Weak<RectTransform> dialog = _dialog1->rectTransform();
    if (_height != 0) {
      const float height = static_cast<float>(_height);
      switch (info.dialog_dir) {
        case 0: dialog->SetAnchoredPosition({0, height}); break;
        case 1:
          dialog->SetAnchorMin({0.5F, 1});
          dialog->SetAnchorMax({0.5F, 1});
          dialog->SetAnchoredPosition({0, -height});
          break;
        case 2:
          dialog->SetAnchorMin({0.5F, 0.5F});
          dialog->SetAnchorMax({0.5F, 0.5F});
          dialog->SetAnchoredPosition({0, height});
          break;
        default: break;
      }
      _dialog_home = dialog->AnchoredPosition();
      if (KeepsDialogOffTarget()) KeepDialogOffTarget();
    }
    mygui_ext::SetText(_dialog1.get(), "item/text", Lang::GetString(info.dialog_id));
    if (info.res_id == kNpcDrawn) {
      mygui_ext::SetActive(_dialog1.get(), "item/img_npc", true);
      mygui_ext::SetRawImage(_dialog1.get(), "item/img_npc", "draw_" + info.res_id);
      mygui_ext::SetActive(_dialog1.get(), "item/img_npc2", false);
    } else if (info.res_id == kNpcPlain) {
      mygui_ext::SetActive(_dialog1.get(), "item/img_npc2", true);
      mygui_ext::SetRawImage(_dialog1.get(), "item/img_npc2", info.res_id);
      mygui_ext::SetActive(_dialog1.get(), "item/img_npc", false);
    }
    PlayDialogAnim(_dialog1, kDialogShow);
  }
  PlaceOnTarget(_effect);
  const bool pressable = UIManager::IsCanInput(_target) || info.showtype != GuideShowType::SHOWTYPE_F;
  _effect->SetActive(_target->IsActiveInHierarchy() && pressable);
  _bg->SetActive(false);
}

bool GuideArrowPanel::KeepsDialogOffTarget() const {
  return _height != 0 && _register_info->showtype != GuideShowType::SHOWTYPE_D && _dialog1->IsActiveSelf();
}

namespace {

bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

}  // namespace

Array<Bounds> GuideArrowPanel::DialogObstacles(const Bounds& control, float reach) const {
  Array<Bounds> obstacles{control};
  const Ref<MyPanel2> panel = As<MyPanel2>(_target_panel);
  const Weak<SceneObject> tree = panel ? panel->sceneObject() : nullptr;
  if (!tree) return obstacles;
  const Transform& root = *_root->transform();
  // The buttons about the control, whose neighbours they are: those further than the dialog's height are left to it.
  for (const Weak<Button>& button : tree->GetComponentsInChildren<Button>()) {
    if (!button || !button->IsActive() || !button->IsInteractable() || button->sceneObject() == _target ||
        _target->IsChildOf(button->sceneObject())) {
      continue;
    }
    const Weak<RectTransform> rect = button->sceneObject()->rectTransform();
    if (!rect) continue;
    const Bounds box = rect_ext::CalculateRelativeRectTransformBounds(root, *rect);
    if (box.min().y - control.max().y < reach && control.min().y - box.max().y < reach) obstacles.push_back(box);
  }
  return obstacles;
}

void GuideArrowPanel::KeepDialogOffTarget() {
  const Weak<RectTransform> target = _target ? _target->rectTransform() : nullptr;
  const Weak<RectTransform> dialog = _dialog1->rectTransform();
  const Weak<RectTransform> screen = _root->rectTransform();
  if (!target || !screen) return;
  // From where the height puts it, so that a control that moves away gets the dialog back there.
  const Vector2 now = dialog->AnchoredPosition();
  const Bounds box = rect_ext::CalculateRelativeRectTransformBounds(*_root->transform(), *target);
  Bounds own = rect_ext::CalculateRelativeRectTransformBounds(*_root->transform(), *dialog);
  own.center.y += _dialog_home.y - now.y;
  const Rect area = screen->LocalRect();
  // The nearest place, up or down from home, where the whole dialog is on the screen and covers neither the control
  // nor the buttons beside it; failing one, the nearest that leaves the control alone.
  const auto nearest = [&](const Array<Bounds>& obstacles) -> std::optional<float> {
    Array<float> shifts{0};
    for (const Bounds& obstacle : obstacles) {
      shifts.push_back(obstacle.max().y + kDialogGap - own.min().y);
      shifts.push_back(obstacle.min().y - kDialogGap - own.max().y);
    }
    std::optional<float> best;
    for (const float shift : shifts) {
      Bounds moved = own;
      moved.center.y += shift;
      if (moved.max().y > area.yMax() || moved.min().y < area.yMin()) continue;
      if (std::ranges::any_of(obstacles, [&](const Bounds& obstacle) { return Overlap(moved, obstacle); })) continue;
      if (!best || std::abs(shift) < std::abs(*best) || (std::abs(shift) == std::abs(*best) && shift > *best)) {
        best = shift;
      }
    }
    return best;
  };
  // The window's buttons are looked for again when the control moves, and twice a second for those that show or hide.
  if (box.center != _obstacles_box.center || AppTime::time - _obstacles_time > kObstaclesSeconds) {
    _obstacles = DialogObstacles(box, own.size.y);
    _obstacles_box = box;
    _obstacles_time = AppTime::time;
  }
  std::optional<float> shift = nearest(_obstacles);
  // A control too tall to leave room on either side keeps the dialog where its height puts it.
  if (!shift) shift = nearest(Array<Bounds>{box});
  const Vector2 wanted = _dialog_home + Vector2(0, shift.value_or(0));
  if (wanted != now) dialog->SetAnchoredPosition(wanted);
}

void GuideArrowPanel::OnUpdate() {
  if (!_target || !_target->IsActiveInHierarchy()) return ChangeNode(false);
  const GuideShowType type = _register_info->showtype;
  const bool stays_when_covered = type == GuideShowType::SHOWTYPE_B || type == GuideShowType::SHOWTYPE_C ||
                                  type == GuideShowType::SHOWTYPE_D || type == GuideShowType::SHOWTYPE_E;
  if (!UIManager::IsCanInput(_target) && (!stays_when_covered || _register_info->updatevisible)) {
    return ChangeNode(false);
  }
  ChangeNode(true);
  if (CopiesTarget(type)) PlaceOnTarget(_select_area);
  const Weak<RectTransform> rect = _target->rectTransform();
  if (!rect) return;
  const Bounds box = rect_ext::CalculateRelativeRectTransformBounds(*_root->transform(), *rect);
  _effect->transform()->SetLocalPosition({box.center.x, box.center.y, 0});
  KeepPointerOnScreen(box);
  if (KeepsDialogOffTarget()) KeepDialogOffTarget();
}

void GuideArrowPanel::KeepPointerOnScreen(const Bounds& box) {
  const Weak<RectTransform> screen = _root->rectTransform();
  if (!screen) return;
  const Matrix4 to_root = _root->transform()->WorldToLocal();
  // The furthest that its look has reached from the control's middle, whichever way it points, as it bobs; the look is
  // found once it stands, so that a pointer at rest allocates nothing a frame.
  if (_pointer_looks.empty() || !_pointer_looks[0]) _pointer_looks = _effect->GetComponentsInChildren<SpriteRenderer>();
  for (const Weak<SpriteRenderer>& drawn : _pointer_looks) {
    if (!drawn) continue;
    const Bounds bounds = drawn->WorldBounds().Transformed(to_root);
    _pointer_reach = std::max({_pointer_reach, bounds.max().y - box.center.y, box.center.y - bounds.min().y});
  }
  const bool from_below = box.center.y + _pointer_reach > screen->LocalRect().yMax();
  _effect->transform()->SetLocalEulerAngles({0, 0, from_below ? kFromBelowDegrees : 0});
}

void GuideArrowPanel::ChangeNode(bool show) {
  _dialog1->SetActive(show && !_register_info->dialog_id.empty());
  _effect->SetActive(show);
  if (_register_info->showtype == GuideShowType::SHOWTYPE_C && !show) PlayHideAnim();
}

Routine GuideArrowPanel::_StartShowTypeA() {
  co_yield kTypeADelayMs;
  PlayPointerEffect();
}

Routine GuideArrowPanel::_StartShowTypeC() {
  PlayPointerEffect();
  co_yield kTypeCHoleDelayMs;
  _bg->SetActive(true);
  co_yield 0;
  const Weak<Graphic> darkening = _bg->GetComponent<Graphic>();
  const auto material = New<Material>(Shader::Find("UI/GUIDE"));
  const Vector2 centre = _select_area->rectTransform()->AnchoredPosition();
  material->SetFloat("_CenterX", (centre.x + kHoleSpace / 2) / kHoleSpace);
  material->SetFloat("_CenterY", (centre.y + kHoleSpace / 2) / kHoleSpace);
  material->SetFloat("_Radius", 0);
  if (darkening) darkening->set_material(material);
  const float start = AppTime::realtimeSinceStartup;
  for (;;) {
    const float rate = std::clamp((AppTime::realtimeSinceStartup - start) / kHoleSeconds, 0.0F, 1.0F);
    material->SetFloat("_Radius", kHoleStartRadius + (kHoleEndRadius - kHoleStartRadius) * rate);
    if (darkening) darkening->SetMaterialDirty();
    co_yield 0;
    if (rate >= 1) co_return;
  }
}

void GuideArrowPanel::PressTarget() {
  copy_pressed = true;
  StopTask("_StartShowTypeC");
  SetTargetAlpha(1);
  if (_register_info->callback && guideid != GuideId::TaskGuide_Zhenrong_41_4) {
    _register_info->callback(_target ? _target->name : std::string());
  }
  _bg->SetActive(false);
  PlayHideAnim();
}

void GuideArrowPanel::TapDialog() {
  if (_register_info->showtype == GuideShowType::SHOWTYPE_D) PlayHideAnim();
}

void GuideArrowPanel::HandleHide(const Ref<MyPanel2>& panel) {
  if (_register_info && !_register_info->panelid.empty() && panel->res_name() == _register_info->panelid) {
    PlayHideAnim();
  }
}

void GuideArrowPanel::HideEffect() {
  if (!_eft && _effect) BaseMM::partical->ClearEffect(_effect->transform());
}

void GuideArrowPanel::PlayHideAnim() {
  IsPlay = false;
  if (_dialog1 && _dialog1->IsActiveSelf()) {
    StartTask("PlayEndAnimation", PlayEndAnimation());
  } else {
    PlayHide();
  }
}

Routine GuideArrowPanel::PlayEndAnimation() {
  if (_dialog1 && _dialog1->IsActiveSelf()) {
    PlayDialogAnim(_dialog1, kDialogHide);
    co_yield kDialogHideMs;
  }
  PlayHide();
}

// The tip dialog.

GuideTipPanel::GuideTipPanel(std::string langid, std::string res_id, float height, int32_t dialog_type)
    : MyPanel2({.tree = "guide_dialog", .mode = ShowMode::Effect, .uncheck_show_hide_time = true}),
      langid(std::move(langid)),
      res_id(std::move(res_id)),
      dialog_type(dialog_type),
      _height(height) {}

Ref<GuideTipPanel> GuideTipPanel::ShowPanel(std::string langid, std::string res_id, float height, int32_t dialog_type) {
  return ShowNew<GuideTipPanel>(std::move(langid), std::move(res_id), height, dialog_type);
}

// The dialog draws nothing from a model: a showing lays out the text that its step gave and plays the dialog's rise.
void GuideTipPanel::OnShow() {
  // The girl tip's nodes of the shared tree.
  SetActive("content", false);
  SetActive("npc", false);
  if (langid.empty()) {
    _dialog1->SetActive(false);
    _dialog2->SetActive(false);
    return;
  }
  if (dialog_type == 1) {
    _dialog1->SetActive(true);
    _dialog2->SetActive(false);
    _dialog1->rectTransform()->SetAnchoredPosition({0, _height});
    mygui_ext::SetText(_dialog1.get(), "item/text", Lang::GetString(langid));
    if (!res_id.empty()) mygui_ext::SetRawImage(_dialog1.get(), "item/img_npc", "draw_" + res_id);
    PlayDialogAnim(_dialog1, kDialogShow);
  } else {
    _dialog1->SetActive(false);
    _dialog2->SetActive(true);
    mygui_ext::SetText(_dialog2.get(), "text", Lang::GetString(langid));
  }
}

void GuideTipPanel::PlayAnimation() {
  if (_dialog1 && _dialog1->IsActiveSelf()) PlayDialogAnim(_dialog1, kDialogHide);
}

}  // namespace dravik::task_guide
