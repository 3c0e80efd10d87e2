/*
 * Runs any bytes through the INI, URL and line readers.
 */
#include "data/text/fast_line_reader.h"
#include "data/text/text_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  TextParser::SaveIni(TextParser::ParseIni(AsText({data, size})));
  TextParser::ParseUrl(AsText({data, size}));
  Bytes bytes(data, data + size);
  FastLineReader reader(bytes);
  for (int start = 0, count = 0; reader.ReadLine(start, count);) {
    // A line stays inside the buffer: of 10 bytes, start 8 allows count 2.
    if (start + count > std::ssize(bytes)) std::abort();
  }
  return 0;
}
