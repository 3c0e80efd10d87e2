#include "util/address/url_utils.h"

namespace dravik::UrlUtils {

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    const auto byte = static_cast<uint8_t>(character);
    if ((byte < 0x80 && std::isalnum(byte)) || Contains("-_.~", {&character, 1})) {
      escaped += character;
    } else {
      escaped += Format("%{0:X2}", byte);
    }
  }
  return escaped;
}

std::string AppendGetParams(std::string_view url, const StringDict& data) {
  const size_t query = url.find('?');
  char separator = query == 0 || query == url.npos ? '?' : '&';
  std::string result(url);
  for (const auto& [key, value] : data) {
    result += Format("{0}{1}={2}", std::exchange(separator, '&'), Escape(key), Escape(value));
  }
  return result;
}

}  // namespace dravik::UrlUtils
