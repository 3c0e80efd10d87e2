#pragma once

#include "base/records/record_tables.h"
#include "platform/scene/scene_object.h"
#include "ui/widgets/core/fast_comp.h"
#include "ui/widgets/events/ui_event.h"

namespace dravik {

class Canvas;
class Graphic;
class IVertexModifier;

/// The base of every widget. It binds to the `UIState` that its object must have, marks that state dirty, and
/// raises widget events.
///
/// A widget's saved settings are `MEMBER` fields, so layouts and templates set them by name. Where a setting has a
/// setter, the field is `name_`, and other code uses `name()` and `set_name()`, which mark what has to be redrawn.
class UIBehaviour : public Component, public IFastComp {
 public:
  RECORD(UIBehaviour, Component);

  /// Sees every widget event, before its listener does.
  static inline Multicast<UIBehaviour&, std::string_view, const Ref<UIEventData>&> BordcastEvent;

  /// Binds once, to the given state or to the object's own.
  void InitState(UIState* state = nullptr);
  bool has_init() const { return _state != nullptr; }
  /// Bound, enabled and on an active object.
  virtual bool IsActive() const { return _state && IsActiveAndEnabled(); }

  Weak<UIState> state() const;
  const Value& data() const;
  void set_data(Value data);
  /// The nearest canvas, on this object or above.
  Weak<Canvas> canvas() const;
  Weak<Graphic> graphic() const;
  bool IsLayoutRoot() const;

  // These do nothing while the widget is unbound.
  void SetAllDirty();
  void SetLayoutDirty();
  void SetGraphicDirty();
  virtual void SetVerticesDirty();
  void SetMaterialDirty();
  void RebuildSelfLayout(bool force);

  /// Tells `BordcastEvent`, then the nearest listener on this object or above. A receiver may free the widget.
  void FireBroadcastEvent(std::string_view type, const Ref<UIEventData>& data = nullptr);
  /// Raises an event whose only argument is the pointer that caused it.
  void FirePointerEvent(std::string_view type, const Ref<PointerEventData>& pointer);
  /// The one shared record, reset.
  static const Ref<UIEventData>& GetUIEventData();

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void PostLoad() override {}
  void Clear() override {}

  /// This widget, if it is one: a rebuild asks every widget of its object, and a cast would be slow.
  virtual IVertexModifier* AsVertexModifier() { return nullptr; }

  void DebugMeLog(std::string_view format, const auto&... args) const {
    if (DebugMe) WriteDebugLine(Format(format, args...));
  }
  bool DebugMe = false;

 protected:
  void OnCreate() override { InitState(); }
  void OnEnable() override { SetAllDirty(); }
  void OnDisable() override { SetAllDirty(); }

  /// Called once, when the widget binds.
  virtual void OnInitState() {}
  // The scene's notices, which the state passes on once its own caches are up to date.
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnBeforeTransformParentChanged() {}
  virtual void OnTransformParentChanged() {}
  /// The canvas or the mask that the object lies under may be another one.
  virtual void OnSurroundingsChanged() {}

  // Without a reference, for hot paths. They throw `NullError` when there is none.
  UIState& OwnState() const;
  RectTransform& OwnRect() const;

 private:
  friend class UIState;

  void WriteDebugLine(std::string_view message) const;

  /// The state holds its widgets, and resets this when it goes.
  UIState* _state = nullptr;
};

}  // namespace dravik

// The field table of this record is built once, in ui_behaviour.cpp.
// clang-format off
#define DRAVIK_UI_BEHAVIOUR_RECORDS(R) \
  R(dravik::UIBehaviour)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_UI_BEHAVIOUR_RECORDS);
