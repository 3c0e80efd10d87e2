#pragma once

#include "util/collections/string_dict_utils.h"

namespace dravik::UrlUtils {

/// Percent-encodes everything but letters, digits and "-_.~".
std::string Escape(std::string_view text);
/// Continues the address's query, or starts one.
std::string AppendGetParams(std::string_view url, const StringDict& data);
inline bool IsLocalUrl(std::string_view url) { return url.starts_with("file:///"); }

}  // namespace dravik::UrlUtils
