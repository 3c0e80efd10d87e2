/*
 * Splits a text into raw values by key, and decodes each into a record at its first `Get`.
 */
#include "resource/loading/parsing/config_file.h"

#include "core/log/log.h"
#include "data/json/json_decoder.h"
#include "data/text/text_parser.h"
#include "platform/bundle/bundle.h"

namespace dravik {

ConfigFile::ConfigFile(const Ref<Bundle>& bundle, std::string_view name) {
  Init(bundle->Load<BytesAsset>(name)->Text());
}

void ConfigFile::Init(std::string_view text) {
  _texts = TextParser::ParseIni(text);
  _decoded.clear();
}

Ref<Record> ConfigFile::Get(std::string_view name, const RecordType& type) {
  // Records are kept by name alone, so the first request's type decides which class is built for a
  // key.
  if (const Ref<Record>* known = _decoded.Find(name)) return *known;
  Ref<Record> value;
  if (const std::string* text = _texts.Find(name)) {
    value = type.Create();
    // Bad JSON throws before the record is stored, so the next `Get` decodes again.
    myjson::JsonDecoder::Decode(*text, value);
  } else {
    Log::LogError("cant find config! type:{0}, key:{1}", type.Name(), name);
  }
  _decoded.Set(name, value);
  return value;
}

}  // namespace dravik
