/*
 * Keeps the one table of interface languages and answers lookups in it. The table is built at the
 * first call and lives until the program ends; the filters and the search hand out references to
 * its rows, never new ones, so callers can compare languages by reference. The configured language
 * and the platform's list of supported codes come from outside and only select among these rows.
 */
#include "features/role/system/lang_config.h"

#include "core/config/builder_config.h"
#include "startup/loader/game_loader_model.h"

namespace dravik::LangConfig {

const Array<Ref<LangInfo>>& s_lang_list() {
  // A function-local static: the lambda runs once, at the first call, and later calls return the
  // same array.
  static const Array<Ref<LangInfo>> list = [] {
    // The order here is the order players see, since the filters keep it. Codes must be unique,
    // because a search returns a single row; titles need not be, as "cn" and "cn1" share one.
    Array<Ref<LangInfo>> rows;
    // The Russian name begins with a Latin capital P, as the platform has always shown it.
    for (const auto& [id, title] : std::initializer_list<std::pair<const char*, const char*>>{{"cn", "简体中文"},
                                                                                              {"de", "Deutsch"},
                                                                                              {"en", "English"},
                                                                                              {"es", "Español"},
                                                                                              {"fr", "Français"},
                                                                                              {"id", "Indonesia"},
                                                                                              {"it", "Italiano"},
                                                                                              {"ja", "日本語"},
                                                                                              {"ko", "한국어"},
                                                                                              {"nl", "De Nederlandse"},
                                                                                              {"pl", "Polski"},
                                                                                              {"pt", "Português"},
                                                                                              {"ru", "Pусский"},
                                                                                              {"th", "ภาษาไทย"},
                                                                                              {"vi", "Tiếng Việt"},
                                                                                              {"tr", "Türkçe"},
                                                                                              {"tw", "繁體中文"},
                                                                                              {"ar", "Arabic"},
                                                                                              {"cn1", "简体中文"}}) {
      rows.push_back(New<LangInfo>(id, title));
    }
    return rows;
  }();
  return list;
}

Array<Ref<LangInfo>> GetValidLangs(bool check_support) {
  if (!check_support) return s_lang_list();
  // There may be no loader at the moment; that counts as no list, so the whole table is offered
  // and the choice does not come up empty.
  const Ref<GameLoaderModel> loader = GameLoaderModel::Current();
  return LangsOf(loader ? loader->supported_langs : nullptr);
}

Array<Ref<LangInfo>> LangsOf(const SharedArray<std::string>& supported) {
  if (!supported) return s_lang_list();
  // Walks the table and not the given list, so {"fr", "de"} yields de and then fr, and a code that
  // the table lacks is ignored. A list that exists but is empty yields no rows, unlike a null one.
  return s_lang_list().Where([&](const Ref<LangInfo>& row) { return supported->Contains(row->lang_id); });
}

// The code must match exactly, including case: "en" finds English, "EN" finds nothing.
Ref<LangInfo> GetLang(std::string_view lang_id) {
  return s_lang_list().Find([&](const Ref<LangInfo>& row) { return row->lang_id == lang_id; });
}

// Looked up anew at each call, so it follows the configured code; null if the table has no such
// row.
Ref<LangInfo> GetCurrentLang() { return GetLang(BuilderConfig::lang_id); }

}  // namespace dravik::LangConfig
