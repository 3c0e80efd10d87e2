/*
 * Keeps one table of built-in texts, which Load replaces as a whole and the lookups read. Load has
 * to run after the language id is settled and before the first lookup.
 */
#include "core/config/local_lang.h"

#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "data/text/text_parser.h"
#include "platform/bundle/asset.h"
#include "util/bytes/byte_utils.h"
#include "util/collections/string_dict_utils.h"

namespace dravik::LocalLang {
namespace {

StringDict g_langs;

}  // namespace

void Load() {
  const Ref<BytesAsset> table = BuiltinAssets::Get<BytesAsset>("lang/local_lang--l" + BuilderConfig::lang_id);
  if (!table) return HostLog::Error(Format("cant load local-lang:{0}", BuilderConfig::lang_id));
  g_langs = TextParser::ParseIni(ByteUtils::DecodeText(table->bytes));
}

std::string GetString(std::string_view id) {
  if (const std::string* text = g_langs.Find(id)) return *text;
  Log::LogError("GetLang, lost id:{0}", id);
  // The outer braces are escaped ones, so a missing id "abc" shows as "{abc}".
  return Format("{{{0}}}", id);
}

std::string GetStringList(std::string_view id, std::span<const FormatArg> args) {
  const std::string* text = g_langs.Find(id);
  // A missing id goes through GetString for its logging and braces; the arguments are then
  // dropped.
  return text ? FormatList(*text, args) : GetString(id);
}

}  // namespace dravik::LocalLang
