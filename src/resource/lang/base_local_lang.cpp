/*
 * Parses the built-in table of the configured language at the first lookup and answers later ones
 * from that result.
 */
#include "resource/lang/base_local_lang.h"

#include "core/config/builder_config.h"
#include "data/text/text_parser.h"
#include "platform/bundle/asset.h"

namespace dravik::BaseLocalLang {

std::string GetLocalLang(std::string_view id) {
  static Optional<TextParser::Dict> langs;
  if (!langs) {
    const auto table = BuiltinAssets::Get<BytesAsset>("lang/local_lang--l" + BuilderConfig::lang_id);
    // `langs` stays unset here, so the next call tries again.
    if (!table) return {};
    langs = TextParser::ParseIni(table->Text());
  }
  return langs->Get(id);
}

}  // namespace dravik::BaseLocalLang
