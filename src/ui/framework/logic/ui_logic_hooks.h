#pragma once

#include "core/event/my_event.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/events/ui_event_handler.h"

namespace dravik {

/// The widget hooks of a `UILogic`, which its subclasses override, and what they read of the event that is being
/// handled. `id` is the name of the widget's object.
class UILogicHooks : public UIEventHandler {
 protected:
  // Beside `OnInit`, `OnShow`, `OnUpdate`, `OnHide` and `OnTerm`.
  virtual void OnClick(const std::string& id) {}
  virtual void OnRepeat(const std::string& id) {}
  virtual void OnHold(const std::string& id, bool is_start) {}
  virtual void OnDown(const std::string& id) {}
  virtual void OnUp(const std::string& id, bool is_same_go) {}
  /// `_cur_event_data->canceled` refuses the change.
  virtual void OnPreChange(const std::string& id) {}
  virtual void OnChange(const std::string& id) {}
  /// The only one that also reaches a hidden logic.
  virtual void OnInitComp(const std::string& id) {}
  virtual void OnScrollReachEdge(const std::string& id, MoveDirection dir) {}
  virtual void OnScrollStart(const std::string& id) {}
  virtual void OnScrollStop(const std::string& id) {}
  virtual void OnCountDownEnd(const std::string& id) {}
  virtual void OnBeginDrag(const std::string& id) {}
  virtual void OnDrag(const std::string& id) {}
  virtual void OnEndDrag(const std::string& id) {}
  virtual void OnDrop(const Weak<SceneObject>& from, const Weak<SceneObject>& to) {}
  virtual void OnGridLayout(const std::string& id, int horz_count) {}
  virtual void OnRectChange() {}
  /// True keeps the click from `OnClick`.
  virtual bool ProcessDefaultClick(const std::string& id) { return false; }

  /// From the constructor: a click on `id` runs the method and reaches neither `OnClick` nor the standard close, so
  /// that a window whose "btn_exit" asks first says so here. Clicks by a prefix stay in `OnClick`.
  template <class Self>
  void ClickOn(std::string id, void (Self::*method)()) {
    _clicks.push_back({std::move(id), Action<>{static_cast<Self*>(this), method}});
  }
  /// The same for what belongs to no view, a function or a lambda without captures:
  /// `ClickOn("btn_fb", [] { PluginMM::sdk->OpenFacebook(); })`.
  void ClickOn(std::string id, Action<> action) { _clicks.push_back({std::move(id), std::move(action)}); }
  /// From the constructor: a click on a widget that carries a `T`, or lies in a row that does, runs the action with
  /// it before any route by id, as a reward's cell shows its item's tip whatever its parts are named; a click that
  /// finds no `T` goes on by its id. The routes by data are tried in the order given. A function or a lambda names
  /// its `T`: `ClickOnData<entity::EquipItem>(&ShowRewardTip)`.
  template <class T>
  void ClickOnData(Action<const Ref<T>&> action) {
    _data_clicks.push_back(Callback<bool()>{this, [this, action] {
      const Ref<T> data = mygui_ext::FindData<T>(_cur_sender);
      if (data) action(data);
      return data != nullptr;
    }});
  }
  template <class T, class Self>
  void ClickOnData(void (Self::*method)(const Ref<T>&)) {
    ClickOnData<T>(Action<const Ref<T>&>{static_cast<Self*>(this), method});
  }
  /// Draws the view from its models: after `OnShow`, and at each event given to `RefreshOn` while it is shown.
  virtual void OnRefresh() {}
  /// From the constructor: the event runs `OnRefresh` while the view is shown, and is not heard while it is hidden. A
  /// view that must hear an event while hidden keeps a plain listener.
  template <class... Args>
  void RefreshOn(MyEvent<Args...>& event) {
    event.AddLisenter(ShownListeners(), [logic = this](const Args&...) { logic->OnRefresh(); });
  }
  /// The same, with a method of the view in place of `OnRefresh`, which takes the event's arguments or none.
  template <class... Args, class Self, class... Params>
  void RefreshOn(MyEvent<Args...>& event, void (Self::*method)(Params...)) {
    event.AddLisenter(ShownListeners(), [logic = static_cast<Self*>(this), method](const Args&... args) {
      if constexpr (sizeof...(Params) == 0) {
        (logic->*method)();
      } else {
        (logic->*method)(args...);
      }
    });
  }
  /// The same for a plain `Multicast` (a bill update, a tap, a zoom, another panel's hiding): its listener is added
  /// at each showing and removed at each hiding, so that the view neither hears it nor is kept alive by it while
  /// hidden.
  template <class... Args>
  void RefreshOn(Multicast<Args...>& event) {
    RefreshOn(event, &UILogicHooks::OnRefresh);
  }
  template <class... Args, class Self, class... Params>
  void RefreshOn(Multicast<Args...>& event, void (Self::*method)(Params...)) {
    const Action<Args...> listener(ShownListeners(),
                                   [logic = Weak<Self>(static_cast<Self*>(this)), method](Args... args) {
      const Ref<Self> shown = logic.Lock();
      if (!shown || !shown->Visible()) return;
      if constexpr (sizeof...(Params) == 0) {
        (shown.get()->*method)();
      } else {
        (shown.get()->*method)(std::forward<Args>(args)...);
      }
    });
    _shown_hooks.push_back({Unowned([&event, listener] {
      event.Remove(listener);
      event.Add(listener);
    }),
                            Unowned([&event, listener] { event.Remove(listener); })});
  }
  /// From `PostShow`: hears the `RefreshOn` events again and draws; from `PostHide`: stops hearing them.
  void AttachShownListeners();
  void DetachShownListeners();

  /// A click on `id` as a tap gives it: the method that `ClickOnData` gave the data it carries, or else the one that
  /// `ClickOn` gave the id, or else the standard click, or else `OnClick`.
  void RunClick(const std::string& id);

  /// Inside a hook: the `T` attached to the widget, or to the list item that it lies in.
  template <class T>
  auto SenderData() const {
    return mygui_ext::FindData<T>(_cur_sender);
  }
  /// Inside `OnChange`: the data of the toggle that changed, or none.
  Value OnChange_GetToggleData() const;
  /// Inside `OnChange`: the name of the tab that a change turned on, or empty for one turned off. A tabs' group raises
  /// the change under its own name and gives the tab as its item; a lone toggle raises it under its own.
  std::string OnChange_TurnedOnTab(const std::string& id) const;

  // Of the event that is being handled; null otherwise.
  Weak<UIBehaviour> _cur_sender;
  Ref<UIEventData> _cur_event_data;

 private:
  /// The owner of the listeners that `RefreshOn` adds: they are heard only while the view is shown.
  const Ref<Object>& ShownListeners();

  Ref<Object> _shown_listeners;
  /// What `RefreshOn` does to a `Multicast` at each showing and hiding.
  struct ShownHook {
    Action<> attach;
    Action<> detach;
  };
  Array<ShownHook> _shown_hooks;
  struct ClickRoute {
    std::string id;
    Action<> method;
  };

  Array<ClickRoute> _clicks;
  Array<Callback<bool()>> _data_clicks;
};

}  // namespace dravik
