#pragma once

#include "core/event/my_event.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class ParticalInstance;
class RectTransform;

namespace mainui {

/// What the bars share whatever their enum.
namespace detail {
/// For the bar's life.
void OnUnlockChange(Action<> update);
void LogMissingIcon(const std::string& name);
Weak<RectTransform> ShakeChild(const Weak<SceneObject>& icon);
void ResetShake(const Weak<RectTransform>& shake);
void SetShake(const Weak<RectTransform>& shake, float angle);
float ShakeAngle(float max_angle, float cycle);
/// Loops the icon's effect, on the campaign map's canvas for a bar of the map, else on the main screen's.
Weak<ParticalInstance> StartIconEffect(const Weak<SceneObject>& bar, const Weak<SceneObject>& icon);
void ClearIconEffects(const Weak<SceneObject>& icon);
/// Among the direct children of `root` that are active; -1 for another object.
int ActiveChildIndex(const Weak<SceneObject>& root, const Weak<SceneObject>& go);
}  // namespace detail

/// A row of icon buttons keyed by a menu enum: each value binds the descendant of its name in lower case, shows
/// while the bar's own switch is on and its feature is unlocked, and may loop an effect and wobble. A concrete bar
/// declares its icons in `InitInfos` and says what a click does.
template <NamedEnum T>
class MenuBar_Base : public UILogic {
 public:
  static constexpr float SHAKE_ANGLE = 15.0F;  ///< Degrees.
  static constexpr float SHAKE_CYCLE = 0.5F;   ///< Seconds.

  struct MenuInfo : Object {
    T type{};
    bool visible = false;
    bool logic_open = false;
    int func_id = 0;  ///< Below 1 for none.
    bool play_effect = false;
    bool play_shake = false;
    Weak<ParticalInstance> eft;
    Weak<SceneObject> go;
    Weak<RectTransform> shake_rt;  ///< The child "icon".
  };

  void SetLogicOpen(T type, bool bOpen) {
    if (GetInfo(type)->logic_open == bOpen) return;
    GetInfo(type)->logic_open = bOpen;
    UpdateState();
  }
  bool IsLogicOpen(T type) { return GetInfo(type)->logic_open; }
  void ToggleLogicOpen(T type) {
    GetInfo(type)->logic_open = !GetInfo(type)->logic_open;
    UpdateState();
  }
  void PlayEffect(T type, bool play) {
    if (std::exchange(GetInfo(type)->play_effect, play) != play) UpdateUI();
  }
  bool IsPlayEffect(T type) { return GetInfo(type)->play_effect; }
  void ToggleEffect(T type) { PlayEffect(type, !IsPlayEffect(type)); }
  void PlayShake(T type, bool play) {
    if (std::exchange(GetInfo(type)->play_shake, play) != play) UpdateUI();
  }
  bool IsPlayShake(T type) { return GetInfo(type)->play_shake; }
  void ToggleShake(T type) { PlayShake(type, !IsPlayShake(type)); }
  bool GetIconVisible(T type) { return GetInfo(type)->visible; }
  /// Null while the icon is switched off, shown or not.
  Weak<SceneObject> GetIconObject(T type) {
    const Ref<MenuInfo> info = GetInfo(type);
    return info->logic_open ? info->go : nullptr;
  }
  /// Among the active direct children of the bar's root; -1 for another object.
  int GetVisibleIndex(const Weak<SceneObject>& go) const;
  int GetVisibleCount() const { return _visible_count; }

  /// Some icon was shown or hidden.
  MyEvent<> IconChangeEvent;

 protected:
  /// `InitMenu(count)`, then `AddMenu` for every value.
  virtual void InitInfos() = 0;
  virtual int GetIndex(T type) { return ToInt(type); }
  virtual void OnClick(T type) = 0;
  /// After every visual update while the bar is visible.
  virtual void OnUpdateUI() {}

  void InitMenu(int count) { _menu_infos = Array<Ref<MenuInfo>>(count); }
  void AddMenu(T type, bool logic_open, int func_id) {
    const auto info = New<MenuInfo>();
    info->type = type;
    info->logic_open = logic_open;
    info->func_id = func_id;
    _menu_infos[GetIndex(type)] = info;
  }
  Ref<MenuInfo> GetInfo(T type) { return _menu_infos[GetIndex(type)]; }
  Ref<MenuInfo> GetInfo(const Weak<SceneObject>& go) const { return mygui_ext::GetData(go).template As<MenuInfo>(); }

  /// Declares the icons before anything else, and follows unlocking for the bar's life: a hidden bar keeps its icons'
  /// state and tells of their changes too, and draws them at its next show.
  void PostConstruct() override {
    InitInfos();
    detail::OnUnlockChange({this, [this] { UpdateState(); }});
  }
  void OnInit() override { BindInfos(); }
  void OnShow() override { UpdateState(); }
  void OnHide() override { ClearEffect(); }
  void OnUpdate() override { UpdateShake(); }
  /// A click on an icon, not on the bar's other controls.
  void OnClick(const std::string& id) override {
    if (!_cur_sender) return;
    if (const Ref<MenuInfo> info = GetInfo(_cur_sender->sceneObject())) OnClick(info->type);
  }

  void BindInfos() {
    for (const Ref<MenuInfo>& info : _menu_infos) {
      const std::string name = ToLower(EnumName(info->type));
      info->go = FindChild(name, false, false);
      if (!info->go) {
        detail::LogMissingIcon(name);
        continue;
      }
      mygui_ext::SetData(info->go, Value(info));
      info->shake_rt = detail::ShakeChild(info->go);
    }
  }
  void UpdateState() {
    _visible_count = 0;
    bool changed = false;
    for (const Ref<MenuInfo>& info : _menu_infos) {
      const bool visible = info->logic_open && (info->func_id < 1 || IsFuncOpen(info->func_id));
      if (std::exchange(info->visible, visible) != visible) changed = true;
      if (visible) ++_visible_count;
    }
    UpdateUI();
    if (changed) IconChangeEvent.Invoke();
  }
  /// Only while the bar is on screen.
  void UpdateUI() {
    // The setters above call it at any time: the icons' state is kept whether or not the bar shows, and drawn only
    // while the bar stands on screen, not while a part above it is switched off, where an icon's effect would start
    // unseen. Its next show draws it.
    if (!Visible() || !sceneObject() || !sceneObject()->IsActiveInHierarchy()) return;
    for (const Ref<MenuInfo>& info : _menu_infos) {
      if (!info->go) continue;
      info->go->SetActive(info->visible);
      if (info->visible && !info->play_shake && info->shake_rt) detail::ResetShake(info->shake_rt);
      if (info->visible && info->play_effect) {
        if (!info->eft) info->eft = detail::StartIconEffect(sceneObject(), info->go);
      } else if (info->eft) {
        detail::ClearIconEffects(info->go);
        info->eft = nullptr;
      }
    }
    UpdateShake();
    OnUpdateUI();
  }
  /// Every wobbling icon of the bar turns by the same angle, computed once.
  void UpdateShake() {
    Optional<float> angle;
    for (const Ref<MenuInfo>& info : _menu_infos) {
      if (!info->visible || !info->play_shake || !info->shake_rt) continue;
      if (!angle) angle = detail::ShakeAngle(SHAKE_ANGLE, SHAKE_CYCLE);
      detail::SetShake(info->shake_rt, *angle);
    }
  }
  void ClearEffect() {
    for (const Ref<MenuInfo>& info : _menu_infos) {
      if (info->go) detail::ClearIconEffects(info->go);
      info->eft = nullptr;
    }
  }

  /// At the index that `GetIndex` gives.
  Array<Ref<MenuInfo>> _menu_infos;
  int _visible_count = 0;
};

template <NamedEnum T>
int MenuBar_Base<T>::GetVisibleIndex(const Weak<SceneObject>& go) const {
  return detail::ActiveChildIndex(sceneObject(), go);
}

}  // namespace mainui
}  // namespace dravik
