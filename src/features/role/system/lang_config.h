#pragma once

#include "base/base.h"

namespace dravik {

/// One language of the user interface.
struct LangInfo : Object {
  LangInfo(std::string id, std::string name) : lang_id(std::move(id)), title(std::move(name)) {}

  std::string lang_id;  ///< The code that settings and requests use.
  std::string title;    ///< In the language itself.
};

/// The languages the game can show, in a fixed order, narrowed to those the platform offers in the area.
namespace LangConfig {

const Array<Ref<LangInfo>>& s_lang_list();
/// The whole table without `check_support`, or when the platform names no languages; else its rows that it names.
Array<Ref<LangInfo>> GetValidLangs(bool check_support = true);
/// The rows that the list names, in the table's order; the whole table for no list.
Array<Ref<LangInfo>> LangsOf(const SharedArray<std::string>& supported);
/// Null for a code that the table lacks.
Ref<LangInfo> GetLang(std::string_view lang_id);
Ref<LangInfo> GetCurrentLang();

}  // namespace LangConfig
}  // namespace dravik
