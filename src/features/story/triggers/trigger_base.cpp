/*
 * Reads the text fields of one trigger-file row on demand. The argument strings are parsed into
 * name and value pairs when a getter first asks for one, and `cmd` into an action kind in the same
 * way. Both results are kept in the row, so a later change to those strings goes unnoticed. The
 * typed getters share one lookup by name and fall back to the caller's default. EventArg writes
 * the same name=value form that the parser reads.
 */
#include "features/story/triggers/trigger_base.h"

#include "core/log/log.h"
#include "util/convert/enum_utils.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SCENARIO_TRIGGER_RECORDS);

namespace dravik::scenario {
namespace {

constexpr int kArgCount = 16;

ParamInfo ParseParam(const std::string& arg) {
  const size_t equals = arg.find('=');
  // With nothing before the "=" there is no name, so "=5" stays whole as a flag. Only the first
  // "=" splits: "text=a=b" has the value "a=b", and "text=" an empty value, not an absent one.
  if (equals == std::string::npos || equals == 0) return {.name = arg, .value = std::nullopt, .str = arg};
  return {.name = arg.substr(0, equals), .value = arg.substr(equals + 1), .str = arg};
}

}  // namespace

Optional<int32_t> ParseKind(const EnumInfo& info, std::string_view cmd) {
  // The shared parser combines names joined by commas, as flag sets want; a row names one kind.
  if (cmd.find(',') != std::string_view::npos) {
    Log::LogError("Enum.Parse failed! type:{0}, str:{1}, err:{2}", info.Name(), cmd, "one kind only");
    return std::nullopt;
  }
  return EnumUtils::ParseValue(info, cmd);
}

// `index` counts from 0 (arg1) to 15 (arg16) and must stay in that range, as the array access does
// not check it.
const std::string* TriggerBase::ArgAt(int index) const {
  const std::array<const std::string*, kArgCount> args{&arg1, &arg2,  &arg3,  &arg4,  &arg5,  &arg6,  &arg7,  &arg8,
                                                       &arg9, &arg10, &arg11, &arg12, &arg13, &arg14, &arg15, &arg16};
  return args[index];
}

scenario::ActionCommand TriggerBase::ActionCommand() {
  // None doubles as "not parsed yet". A failed parse is stored as Invalid, so a bad name is logged
  // once and not at each call.
  if (_action == scenario::ActionCommand::None) {
    const Optional<int32_t> value = ParseKind(DescribeEnum(_action), cmd);
    _action = value ? static_cast<scenario::ActionCommand>(*value) : scenario::ActionCommand::Invalid;
  }
  return _action;
}

void TriggerBase::CheckParams() {
  if (_params) return;
  Array<ParamInfo> params;
  for (int i = 0; i < kArgCount; ++i) {
    const std::string& arg = *ArgAt(i);
    // Empty columns are left out, so a place in the list is not a column number: with only arg1
    // and arg3 filled, arg3 is entry 1.
    if (!arg.empty()) params.push_back(ParseParam(arg));
  }
  _params = std::move(params);
}

const Array<ParamInfo>& TriggerBase::GetParams() {
  CheckParams();
  return *_params;
}

const ParamInfo* TriggerBase::FindParam(std::string_view name) {
  for (const ParamInfo& param : GetParams()) {
    if (param.name == name) return &param;
  }
  return nullptr;
}

bool TriggerBase::HasArg(std::string_view name) { return FindParam(name) != nullptr; }

Optional<std::string> TriggerBase::GetArg(std::string_view name, bool raise_error) {
  const ParamInfo* param = FindParam(name);
  // A bare flag is found but has no value, so it comes back absent without the error, and GetInt
  // then gives `def`.
  if (param) return param->value;
  if (raise_error) Log::LogError("GetArg, cant find param! name:{0}, cmd:{1}", name, cmd);
  return std::nullopt;
}

int TriggerBase::GetInt(std::string_view name, int def) {
  const Optional<std::string> value = GetArg(name);
  return value ? TryParse<int32_t>(*value).value_or(def) : def;
}

float TriggerBase::GetFloat(std::string_view name, float def) {
  const Optional<std::string> value = GetArg(name);
  return value ? TryParse<float>(*value).value_or(def) : def;
}

std::string TriggerBase::GetString(std::string_view name, std::string def) { return GetArg(name).value_or(def); }

std::string TriggerBase::GetText() { return GetString("text"); }

std::string TriggerBase::DumpArgs(bool has_cmd) {
  std::string text = has_cmd ? cmd : "";
  for (const ParamInfo& param : GetParams()) {
    if (!text.empty()) text += ", ";
    // An empty value prints like a bare flag: "text=" shows as "text".
    text += param.value && !param.value->empty() ? Format("{0}={1}", param.name, *param.value) : param.name;
  }
  return text;
}

std::string TriggerBase::ToString() const {
  return Format("cmd_type:{0}, cmd:{1}, arg1:{2}, arg2:{3}, arg3:{4}, arg4:{5}", cmd_type, cmd, arg1, arg2, arg3, arg4);
}

std::string EventArg(std::string_view name, int64_t value) { return Format("{0}={1}", name, value); }
std::string EventArg(std::string_view name, std::string_view value) { return Format("{0}={1}", name, value); }

}  // namespace dravik::scenario
