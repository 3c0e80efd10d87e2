/*
 * Tests the bridge between the game and the Lua fight engine, with one-line script functions in
 * place of the engine. Define installs a method on the global Interface table that stores its
 * argument in last, so a test can check both the value returned to C++ and what the script
 * received. The tests cover what scripts may reach, how numbers and records are converted, how
 * errors surface and when replies are dispatched.
 */
#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/protocol/fight_messages.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "tests/battle/headless_board.h"
#include "tests/battle/sample_engine.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using namespace PackFight;

class LuaHost : public testing::Test {
 protected:
  LuaHost() {
    // The Interface table has to exist before BindInterface looks it up.
    Run("Interface = { GetVersion = function() return 42 end, loadCsv = function() end }");
    lua->BindInterface();
  }
  // Runs after each test here, so calls that throw must leave the Lua stack balanced too.
  ~LuaHost() override { EXPECT_EQ(lua->luaEnv->StackSize(), 0); }

  std::string Run(std::string_view text) { return lua->luaEnv->DoString(text).value_or("nil"); }
  // The input is stored by reference, so changes that the body makes to it are visible in last
  // afterwards.
  void Define(std::string_view method, std::string_view body) {
    Run(Format("function Interface:{0}(input) last = input; {1} end", method, body));
  }
  // The script answers with the given table text. Passing "input" sends the record out and reads
  // the same table back, which makes a round trip.
  template <class T>
  Ref<T> Convert(std::string_view table, const Ref<Record>& input = nullptr) {
    Define("convert", Format("return true, {0}", table));
    return Cast<T>(lua->d3->Call("convert", input, RecordTypeOf<T>()).reply);
  }

  const Ref<LuaManager> lua = NewLuaHost();
};

TEST_F(LuaHost, ScriptsReachNeitherFilesNorBytecode) {
  // The chain yields the first name that exists, so "nil" proves that none of them does.
  EXPECT_EQ(Run("return io or package or require or debug or dofile or loadfile or os.execute or os.remove or "
                "os.getenv or os.exit"),
            "nil");
  EXPECT_EQ(Run("return os.clock() >= 0 and os.time() > 0"), "True");
  // Bytecode is refused even when the mode asks for it. Source text still loads, and the sum below
  // is 1 from the global x plus 2 from the given environment.
  EXPECT_EQ(Run("return load(string.dump(function() end), 'x', 'b')"), "nil");
  EXPECT_EQ(Run("x = 1; return load('return x')() + load('return x', 'x', 'bt', { x = 2 })()"), "3");
  // These bytes are the signature that opens a compiled Lua chunk.
  EXPECT_THROW(Run("\x1bLua"), LuaError);
}

TEST_F(LuaHost, ScriptsListOnlyTheirOwnFolder) {
  const std::string path = LuaHostUtils::GetLuaPath();
  for (const char* name : {"dao/a.lua.gz", "dao/b.lua", "../secret.gz"}) Files::Write(path + name, "");
  const auto list = [&](std::string_view function, std::string_view folder) {
    // The file names are the keys of the returned table, and next gives the first one, or nil for
    // an empty table.
    return Run(Format("return next(LuaHostUtils.{0}(LuaHostUtils.GetLuaPath() .. '{1}'))", function, folder));
  };
  EXPECT_EQ(list("getAllLuaFileCompressed", "dao"), "a.lua.gz");
  EXPECT_EQ(list("getAllLuaFile", "dao"), "b.lua");
  // A folder that does not exist and paths that climb out of the script folder both list nothing,
  // so secret.gz stays out of reach.
  for (const char* folder : {"missing", "..", "dao/../.."}) EXPECT_EQ(list("getAllLuaFileCompressed", folder), "nil");
}

TEST_F(LuaHost, QueriesReadNumbersAndLogAnythingElse) {
  const struct {
    std::string_view answer;
    bool yes;
    // 1 << 32 would become 0 if it were cut to 32 bits, but it is reported with its full value.
    // Returning nothing counts as no, without an error.
    std::string_view error;
  } cases[] = {{"1", true}, {"1.0", true},           {"2", false},
               {"", false}, {"true", false, "True"}, {"1 << 32", false, "4294967296"}};
  for (const auto& [answer, yes, error] : cases) {
    const ExpectedErrors errors;
    Define("isCanUserSkill", Format("return {0}", answer));
    EXPECT_EQ(lua->IsCanUserSkill(3), yes) << answer;
    EXPECT_EQ(errors.Has(Format("Get isCanUserSkill error ret {0}", error)), !error.empty()) << answer;
  }
  Run("function Interface:getAttrib(id, name) return name == 'attack' and id + 0.5 or error('broken') end");
  EXPECT_EQ(lua->GetAttackWithBuffer(3), 3.5F);
  EXPECT_THROW(lua->GetDefenceWithBuffer(3), LuaError);
}

TEST_F(LuaHost, RecordsKeepTheirShapeBothWays) {
  const auto effect = New<SkillEffect>();
  effect->target_id = 6;
  // This needs more than the 53 bits a double holds exactly, so it survives only if it crosses as
  // an integer.
  effect->hp_change = -(int64_t{1} << 62) - 1;
  effect->play_effects.Ensure();
  const auto back = Convert<SkillEffect>("input", effect);
  // Three fields were set, so three keys arrive. The empty list is one of them and comes back
  // present but empty, unlike the unset fields.
  EXPECT_EQ(Run("local keys = 0; for _ in pairs(last) do keys = keys + 1 end; return keys"), "3");
  EXPECT_EQ(*back->hp_change, *effect->hp_change);
  EXPECT_TRUE(back->play_effects && back->play_effects.empty());
  EXPECT_FALSE(back->mp_change || back->buffer);

  // 7 / 2 is 3.5 in Lua and is cut to 3. The enemies end at the gap at index 3, so the 9 is
  // dropped. reward_equips crosses in neither direction: it is unset here, and the value set below
  // reaches the script as nil.
  const auto wave = Convert<Wave>(
      "{ wave_id = 7 / 2, enemies = { 6, 7, [4] = 9 }, is_boss = false, "
      "is_first_hand = true, reward_equips = { 1 } }");
  EXPECT_EQ(*wave->wave_id, 3);
  EXPECT_EQ(Join(wave->enemies, " "), "6 7");
  EXPECT_FALSE(*wave->is_boss || wave->reward_equips);
  wave->reward_equips.Ensure().Set(1, 2);
  Convert<Wave>("input", wave);
  EXPECT_EQ(Run("return last.reward_equips"), "nil");
}

TEST_F(LuaHost, NonsenseFromTheEngineIsReported) {
  // Values of the wrong shape or range raise CastError, among them 1 << 40, which is too large for
  // the field, and 0 / 0, which is not a number. Failures in the script itself, or no table at
  // all, raise LuaError.
  for (const char* table : {"5", "{ err_id = {} }", "{ err_id = 1 << 40 }", "{ err_id = 0 / 0 }",
                            "{ err_id = 1, err_params = 'x' }", "{ err_id = 1, err_params = { {} } }"}) {
    EXPECT_THROW(Convert<FightError>(table), CastError) << table;
  }
  for (const char* table : {"nil", "error({})", "setmetatable({}, { __index = error })"}) {
    EXPECT_THROW(Convert<FightError>(table), LuaError) << table;
  }
  EXPECT_THROW(Convert<FightError>("input", New<FightError>()), NullError);

  // err_id is required on the way in, but when a reply lacks it the gap is just logged and the
  // other fields are still read.
  const ExpectedErrors errors;
  EXPECT_EQ(Convert<FightError>("{ err_params = { 'a' } }")->err_params[0], "a");
  EXPECT_TRUE(errors.Has("Field err_id Not Exist in LuaTable From Service!!"));
}

TEST_F(LuaHost, ARequestsReplyIsDispatchedInsideTheCall) {
  App::config = New<Config>();
  PluginMM::fight = New<FightControl>();
  Array<int32_t> replies;
  FightModel& model = *PluginMM::fight->model;
  // Both events write into one list, so its order shows when each reply was dispatched.
  model.EventFightUnit.AddLisenter(Unowned([&](const Ref<FightUnit>& unit, int32_t id) { replies.push_back(id); }));
  model.EventServerAction.AddLisenter(
      Unowned([&](Ref<M2C_FIGHT_OP_FIN> turn) { replies.push_back(turn->packet_seq_id); }));

  // The first result becomes the return value. The reply is dispatched even when that is false, so
  // 1 is in the list at the end.
  Define("C2M_GAME_START", "return false, { packet_seq_id = 1, is_next_wave = false }");
  EXPECT_FALSE(lua->FightStart(1));
  EXPECT_EQ(Run("return next(last)"), "nil");
  for (const char* method : {"CHECK", "USE_SKILL", "OP_FIN", "NEXT_WAVE", "REVIVE"}) {
    // The input is sent back as the reply, so the sequence number passed to each call below
    // returns as the reply's id.
    Define(Format("C2M_FIGHT_{0}", method), "input.is_next_wave = false; return true, input");
  }
  const auto unit = Pluzzles::HeadlessBoard::NewUnit(FightDefs::OP_MY_XIPAI);
  unit->fight_sequence_id = 9;
  EXPECT_TRUE(lua->CheckTrimatchUnit(unit, 2));
  // The unit was given 9, but the script receives 0.
  EXPECT_EQ(Run("return last.op_unit.fight_sequence_id"), "0");
  EXPECT_TRUE(lua->HeroPlaySkill(3, 2001, 0, 1, nullptr));
  EXPECT_EQ(Run("return last.attacked_aoi_ids or last.equip_id"), "0");
  EXPECT_TRUE(lua->SelfOperationgEnd(4, nullptr));
  EXPECT_TRUE(lua->StartNextWave(5));
  EXPECT_TRUE(lua->ReliveSelfTeam(6, 1, 1, 9'007'199'254'740'993, 1));
  // This is 2^53 + 1, which a double would round.
  EXPECT_EQ(Run("return last.skill_random"), "9007199254740993");

  const ExpectedErrors errors;
  Define("C2M_FIGHT_CHECK", "return false");
  EXPECT_FALSE(lua->CheckTrimatchUnit(unit, 7));
  EXPECT_TRUE(errors.Has("LUA : C2M_FIGHT_CHECK return error outdata is null"));
  Run("Interface.C2M_GAME_START = nil");
  EXPECT_THAT([&] { lua->FightStart(8); },
              testing::ThrowsMessage<LuaError>(testing::StrEq("no such function C2M_GAME_START")));
  // Calls 7 and 8 produced no reply. The others arrived without a frame being stepped, so they
  // were dispatched inside their calls.
  EXPECT_EQ(Join(replies, " "), "1 2 3 4 5 6");
}

}  // namespace
}  // namespace dravik
