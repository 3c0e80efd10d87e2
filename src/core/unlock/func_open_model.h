#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackOpenFunc {
struct M2C_OPENFUNC_BASE_INFO;
struct M2C_OPENFUNC_CHARACTER_UPDATE;
struct OpenFuncInfo;
}  // namespace PackOpenFunc

/// One feature's lock.
struct FuncOpenInfo : Object {
  /// The task that never unlocks anything.
  static constexpr int32_t kNever = 999;

  std::string ToString() const override;

  int32_t id = 0;
  bool is_open = false;
  /// The player level that opens it; the server's messages never fill it.
  int32_t level_limit = 0;
  // The task or the campaign stage that unlocks it, or 0.
  int32_t task_limit = 0;
  int32_t guanka_limit = 0;
  int32_t condition = 0;
  /// What the server last pushed.
  bool server_isopen = false;
};

/// Keeps the features' locks as the server sends them, and opens those that the campaign has reached.
class FuncOpenModel : public Model {
 public:
  static constexpr int32_t MAX_FUNC_OPEN = 1024;

  void OnAppInit() override;
  void OnRestart() override { _func_infos.clear(); }

  bool HasInfo() const { return !_func_infos.empty(); }
  /// Null for 0 and until the server has sent the locks; after that, an unknown id is logged too.
  Ref<FuncOpenInfo> GetInfo(int32_t id) const;
  static Ref<FuncOpenInfo> ParseInfo(const PackOpenFunc::OpenFuncInfo& entry);
  const Array<Ref<FuncOpenInfo>>& Infos() const { return _func_infos; }

  MyEvent<> OpenChangeEvent;
  /// After `OpenChangeEvent`, once for each feature that the server has just said is open.
  MyEvent<int32_t> EventServerOpened;

 private:
  void RecAllInfo(Ref<PackOpenFunc::M2C_OPENFUNC_BASE_INFO> push);
  void RecvChUpdate(Ref<PackOpenFunc::M2C_OPENFUNC_CHARACTER_UPDATE> push);
  void OnGuankaUp(int32_t old, int32_t now);
  /// Whether a lock changed.
  bool UpdateGuankaLimit(int32_t now);

  /// By id.
  Array<Ref<FuncOpenInfo>> _func_infos;
};

}  // namespace dravik
