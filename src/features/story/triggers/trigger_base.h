#pragma once

#include "base/base.h"

/// The rows of a scene's trigger file and what they name.
namespace dravik::scenario {

/// What a row of a trigger file is, by its `cmd_type`. Any other number is skipped.
NAMED_ENUM(CommandType, None = 0, Trigger = 1, Event = 2, Action = 4);

/// The kind of a trigger row; only `Trigger` is run.
NAMED_ENUM(TriggerCommand, None = 0, Invalid = 1, Trigger = 2);

/// The moments that start a trigger. An event row names one exactly, letter case included.
NAMED_ENUM(EventCommand, None = 0, Invalid = 1, TriggerTest = 2, PrepareScene = 3, SceneEnter = 4, PassTollgate = 5,
           FightWin = 6, FightTurn = 7, FightWave = 8, BeforeAction = 9, AssistAppear = 10, AfterTrigger = 11);

/// What an action row does. An action row names one in any letter case.
NAMED_ENUM(ActionCommand, None = 0, Invalid = 1, Wait = 2, BlackScreen = 3, WhiteScreen = 4, Blackout = 5, OldFilm = 6,
           Time = 7, SetNpcRes = 8, NpcTalk = 9, FocusNpc = 10, ShockNpc = 11, ShowText = 12, ShowUI = 13,
           ShowImage = 14, PlayEffect = 15, StopEffect = 16, PlayWorldEffect = 17, CameraAnim = 18, FilmCamera = 19,
           FilmCameraEnd = 20, ObjAdd = 21, ObjAdd_Pos = 22, ObjAnim = 23, ObjShadow = 24, ObjAnimSpeed = 25,
           ObjMove = 26, ObjMove_Pos = 27, ObjDel = 28, SceneRoom = 29, CloseRoom = 30, SoundPlay = 31, BGMPlay = 32,
           BGMStop = 33, Naming = 34, ChooseSex = 35, BeginRune = 36, GetRune = 37, EndRune = 38, HideRole = 39,
           SetSkip = 40, FightStudy_UseSkill = 41, FightStudy_Trimatch = 42, FightStudy_Combo = 43,
           FightStudy_MulXiao = 44, FightStudy_Attrib = 45, FightStudy_Buffer = 46, FightStudy_UseEquip = 47);

/// One argument of a row: "name=value", or a bare flag, whose value is absent.
struct ParamInfo {
  std::string name;
  Optional<std::string> value;
  std::string str;  ///< The argument as written.
};

/// One row of a trigger file: a trigger, an event or an action, with up to sixteen name=value arguments. No blank of
/// an argument is trimmed: "top " is another flag than "top", and "turn=03" another value than "turn=3".
struct TriggerBase : Record {
  RECORD(TriggerBase);
  MEMBER(std::string, cmd_type);
  MEMBER(std::string, cmd);
  MEMBER(std::string, arg1);
  MEMBER(std::string, arg2);
  MEMBER(std::string, arg3);
  MEMBER(std::string, arg4);
  MEMBER(std::string, arg5);
  MEMBER(std::string, arg6);
  MEMBER(std::string, arg7);
  MEMBER(std::string, arg8);
  MEMBER(std::string, arg9);
  MEMBER(std::string, arg10);
  MEMBER(std::string, arg11);
  MEMBER(std::string, arg12);
  MEMBER(std::string, arg13);
  MEMBER(std::string, arg14);
  MEMBER(std::string, arg15);
  MEMBER(std::string, arg16);
  MEMBER(std::string, comment);  ///< The designers' own; never read.

  /// `cmd` as an action's name, parsed once; Invalid when it names none.
  scenario::ActionCommand ActionCommand();
  /// Parses the arguments, once.
  void CheckParams();
  const Array<ParamInfo>& GetParams();

  /// The first argument of that name, or null.
  const ParamInfo* FindParam(std::string_view name);
  bool HasArg(std::string_view name);
  /// The first argument of that name's value; absent without one, or when it has no "=".
  Optional<std::string> GetArg(std::string_view name, bool raise_error = false);
  /// A whole decimal number, else `def` ("12.0" is not one).
  int GetInt(std::string_view name, int def = 0);
  float GetFloat(std::string_view name, float def = 0);
  std::string GetString(std::string_view name, std::string def = {});
  std::string GetText();
  /// "cmd, name, name=value": for the logs.
  std::string DumpArgs(bool has_cmd);
  std::string ToString() const override;

 private:
  const std::string* ArgAt(int index) const;

  Optional<Array<ParamInfo>> _params;
  scenario::ActionCommand _action = scenario::ActionCommand::None;
};

/// The names of a story's event arguments: "id=" of a stage or a trigger, "turn=", "wave=", "monsterappear=".
std::string EventArg(std::string_view name, int64_t value);
std::string EventArg(std::string_view name, std::string_view value);

/// A row's kind from its `cmd`: one member's name in any case, blanks around it ignored, or a decimal value; anything
/// else, names joined by commas among them, is absent and logged.
Optional<int32_t> ParseKind(const EnumInfo& info, std::string_view cmd);

}  // namespace dravik::scenario

// The field table of this record is built once, in trigger_base.cpp.
// clang-format off
#define DRAVIK_SCENARIO_TRIGGER_RECORDS(R) \
  R(dravik::scenario::TriggerBase)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SCENARIO_TRIGGER_RECORDS);
