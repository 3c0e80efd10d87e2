#include "util/collections/dict_utils.h"

#include "data/text/text_parser.h"
#include "util/text/string_utils.h"

namespace dravik {

StringDict DictUtils::ParseIni(std::string_view text, char split, StringDict dict) {
  for (const std::string_view line : StringUtils::ParseLines(text)) {
    const size_t separator = line.find(split);
    if (TextParser::IsCommentLine(line) || separator == 0 || separator == line.npos) continue;
    dict.Set(line.substr(0, separator), Replace(Replace(line.substr(separator + 1), "\\n", "\n"), "\\t", "\t"));
  }
  return dict;
}

}  // namespace dravik
