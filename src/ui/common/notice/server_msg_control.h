#pragma once

#include "core/module/module.h"

namespace dravik {

namespace PackCommon {
struct M2C_COMMON_OK;
}

/// Shows the server's common answer, and fills in the parameters of the texts that the server names.
class ServerMsgModel : public Model {
 public:
  void OnAppInit() override;

  /// Puts the parameters in place of "[var1]", "[var2]" and so on. One that is none takes no number, and one with a
  /// reference that cannot be resolved counts as empty.
  template <class Params>
  static std::string ParseServerMessage(std::string_view str, const Params& param_list) {
    Array<std::string> values;
    for (const Value param : param_list) {
      if (!param.IsNone()) values.push_back(ParseServerMessage(param.ToString()).value_or_default());
    }
    return FillVars(str, values);
  }
  /// Puts `values[N - 1]` in place of each "[varN]" of the text, in one pass: a value's own "[varN]" stays as it is,
  /// or parameters that name each other would multiply the text's length with every one.
  static std::string FillVars(std::string_view str, const Array<std::string>& values);
  /// Resolves references such as "{hero_title:3}".
  static Optional<std::string> ParseServerMessage(std::string_view val);
  /// One reference, without its braces. Absent for an unknown kind; throws for a bad id.
  static Optional<std::string> ParseServerMessageParam(const std::string& str);
  std::string SetTipsValue(std::string_view strTips, const SharedArray<std::string>& strValList) const {
    return ParseServerMessage(strTips, strValList);
  }

 private:
  void RecvM2CCommonOK(Ref<PackCommon::M2C_COMMON_OK> reply);
};

class ServerMsgControl : public Control {
 public:
  const Ref<ServerMsgModel> model = NewModel<ServerMsgModel>(this);
};

}  // namespace dravik
