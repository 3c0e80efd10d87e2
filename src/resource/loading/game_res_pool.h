#pragma once

#include "platform/scene/component.h"
#include "resource/loading/download_item.h"
#include "ui/framework/ui_res_loader.h"

namespace dravik {

class DownloadItem2Cache;
class UIBundle3Cache;

/// Where the game asks for files and UI bundles by name. Every answer carries a hold that the user gives back:
///
///     const Ref<DownloadItem2> item = GameResPool::GetItem("skill_config.ab", USER, LoadingSpeed::Fast);
///     while (!item->IsDone()) co_yield 0;
///     ...
///     item->Release(USER);
class GameResPool : public Component, public IUIResLoader {
 public:
  static void Init();
  static inline Weak<GameResPool> instance;

  static Ref<DownloadItem2> GetItem(const std::string& name, ResUser user, LoadingSpeed speed);
  /// Gets the item at the speed `Fast`, and calls back when it is done: at once if it already is.
  static void WaitItem(const std::string& name, ResUser user, Item2LoadedCallback callback);
  /// Frees what no user holds.
  static void ClearUnused();

  Ref<DownloadItem2> GetUIItem(const std::string& name, ResUser user, LoadingSpeed speed) override;
  Ref<UIBundle3> GetUIBundle(const std::string& name, ResUser user, LoadingSpeed speed) override;

 private:
  void OnCreate() override;

  Ref<DownloadItem2Cache> _item_cache;
  Ref<UIBundle3Cache> _ui_cache;
};

}  // namespace dravik
