#pragma once

#include <mutex>

#include "battle/engine/lua_host_utils.h"
#include "battle/engine/lua_state.h"
#include "core/module/control_base.h"

namespace dravik {

namespace PackFight {
struct FightUnit;
struct M2C_FIGHT_INFO;
struct OtherPlayerHarm;
}  // namespace PackFight

/// The host of the local fight engine (`BaseMM::lua`): downloaded Lua scripts that compute what the server would
/// answer. A script's error reaches the caller as `LuaError`. Everything but `SetCsvCache` runs on the main thread.
class LuaManager : public ControlBase {
 public:
  /// The engine's global table "Interface".
  class IInterface {
   public:
    struct Answer {
      bool flag = false;
      bool has_data = false;
      Ref<Record> reply;
    };
    enum class Read { kNever, kOnSuccess, kAlways };

    /// Throws `LuaError` when there is no such table.
    explicit IInterface(LuaState& state);

    int32_t GetVersion();
    /// Calls the method with the input as a table, an empty one for null, and reads its output as a `reply_type`.
    Answer Call(std::string_view method, const Ref<Record>& input, const RecordType& reply_type,
                Read read = Read::kOnSuccess);

   private:
    LuaState* _state;
  };

  void Init() override;

  /// Keeps a configuration table's text until the engine has read it.
  void SetCsvCache(std::string_view name, std::string data);
  int CsvCacheCount() const { return _caching_csv.size(); }
  /// Runs the scripts and binds the engine; a failure to bind raises `PluginLoaderControl::LoadingException`.
  /// Until one run has succeeded with every script, the next starts afresh.
  Routine InitAllLuaFile();
  /// One step of the loading. An error is logged and gives false; a name that has run before is logged and skipped.
  bool RunScript(std::string_view file_name, std::string_view text);
  /// Its last step, which also has the engine read its tables.
  void BindInterface();

  /// A full garbage collection.
  void ClearLuaCache();
  /// In kilobytes.
  float GetLuaMemory() const;
  void PrintLuaCmd(std::string_view cmd);

  // Queries. An answer that is no number is logged and counts as 0; a yes is the number 1.
  int32_t GetTotalHarm();
  float GetAttackWithBuffer(int32_t aoiid);
  float GetDefenceWithBuffer(int32_t aoiid);
  /// `key` is "hp" or "mp"; the answer is a fraction.
  float GetReplayPerc(int32_t obj_id, std::string_view key);
  bool IsForbiddenMP(int32_t aoiid);
  bool IsCanUserSkill(int32_t aoiid);
  bool IsCanUseEquip(int32_t equip_id);

  // Requests. Each is queued for verification with the engine's reply, and the reply reaches the battle before the
  // call returns. False means that the engine refused: no reply will ever come, so the caller must end the battle.
  [[nodiscard]] bool InitFightInfo(const Ref<PackFight::M2C_FIGHT_INFO>& fight_info);
  /// The exception: the start's reply is played even with a false flag, and a missing one throws.
  bool FightStart(int32_t sequence_id);
  [[nodiscard]] bool CheckTrimatchUnit(const Ref<PackFight::FightUnit>& unit, int32_t pack_seq_id);
  [[nodiscard]] bool HeroPlaySkill(int32_t packet_seq_id, int32_t skill_id, int32_t equip_id, int32_t attacker_aoi_id,
                                   const SharedArray<int32_t>& targets);
  [[nodiscard]] bool SelfOperationgEnd(int32_t sequence_id,
                                       const SharedArray<Ref<PackFight::OtherPlayerHarm>>& other_harms);
  [[nodiscard]] bool StartNextWave(int32_t sequence_id);
  [[nodiscard]] bool ReliveSelfTeam(int32_t sequence_id, int32_t index, int32_t token, int64_t skill_random,
                                    int64_t supply_random);
  /// The engine is not told of story buffers.
  bool AddFightBufferByScenario(int32_t sequence_id, int32_t base_id, int32_t pos) { return true; }

  /// 0 until the engine is bound.
  int32_t luaversion = 0;
  std::unique_ptr<LuaState> luaEnv;
  /// Absent until the engine is bound.
  Optional<IInterface> d3;

 private:
  void ResetState();
  /// Runs the files in list order, whichever arrives first.
  Routine LoadLuaFiles(Array<std::string> names);
  template <class Number>
  Number Query(const std::string& command, std::string_view error_format);
  /// Stores the engine's reply in the request's `client`.
  template <class Request>
  bool Ask(const Ref<Request>& request);

  Array<std::string> _caching_list;  // The names of the scripts that have run.
  LuaHostUtils::CsvCache _caching_csv;
  std::mutex _lock_csv;
  bool _inited_lua = false;
  bool _script_failed = false;
};

}  // namespace dravik
