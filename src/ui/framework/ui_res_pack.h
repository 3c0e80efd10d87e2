#pragma once

#include "resource/loading/parsing/res_pack.h"
#include "ui/framework/ui_res_loader.h"
#include "ui/framework/ui_res_pool.h"

namespace dravik {

/// The extra files that a panel needs. Once all are loaded, the atlases among them go to the `UIResPool`.
class UIResPack final : public ResPack {
 public:
  using ResPack::ResPack;

  void AddItem(const std::string& name) {
    ResPack::AddItem(UIResPool::instance->res_loader->GetUIItem(name, _user, _speed));
  }

 private:
  void OnLoaded() override {
    for (const Ref<DownloadItem2> item : _items) {
      if (item->RelPathname().starts_with("atlas/")) UIResPool::instance->AddAtlas(item);
    }
  }
};

}  // namespace dravik
