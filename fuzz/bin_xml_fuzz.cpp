/*
 * Reads any bytes as binary XML; only an Error may stop it.
 */
#include "data/binary/bin_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  try {
    for (bin_xml::XmlReader reader({data, size}); reader.Read();) {
    }
  } catch (const Error&) {
  }
  return 0;
}
