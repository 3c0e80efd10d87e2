#pragma once

#include "util/collections/string_dict_utils.h"

namespace dravik {

class Bundle;

/// Lines of key=value whose values are JSON. Each is decoded when it is first asked for.
class ConfigFile {
 public:
  explicit ConfigFile(std::string_view text) { Init(text); }
  /// Throws when the bundle has no such text.
  explicit ConfigFile(const Ref<Bundle>& bundle, std::string_view name = "config.txt");

  void Init(std::string_view text);
  bool Contains(std::string_view name) const { return _texts.Contains(name); }

  /// The value as a record of the class `T`. A missing key is logged once and gives null; bad JSON throws.
  template <std::derived_from<Record> T>
  Ref<T> Get(std::string_view name) {
    return As<T>(Get(name, RecordTypeOf<T>()));
  }

 private:
  Ref<Record> Get(std::string_view name, const RecordType& type);

  StringDict _texts;
  OrderedMap<std::string, Ref<Record>> _decoded;
};

}  // namespace dravik
