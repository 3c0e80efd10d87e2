/*
 * Each call resumes at the saved position and scans to the next terminator.
 */
#include "data/text/fast_line_reader.h"

namespace dravik {

bool FastLineReader::ReadLine(int& start, int& count) {
  const int size = static_cast<int>(_data.size());
  start = _pos;
  count = 0;
  if (_pos >= size) return false;

  int end = _pos;
  while (end < size && _data[end] != 0 && _data[end] != '\r' && _data[end] != '\n') ++end;
  count = end - start;
  _pos = end + 1;
  if (end == size) return true;

  // In "a\r\nb" the line feed is consumed too, so the next call starts at b and gives no empty
  // line.
  if (_data[end] == '\r' && _pos < size && _data[_pos] == '\n') _data[_pos++] = 0;
  _data[end] = 0;
  return true;
}

}  // namespace dravik
