/*
 * Writes and reads font settings in one fixed order, which both methods must share.
 */
#include "ui/text/font_data.h"

#include "ui/widgets/core/record_io.h"

namespace dravik {

void FontData::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  saver.WriteFont(font);
  // The sizes take one byte each, so the record has room for 0 to 255.
  WriteNarrow<uint8_t>(writer, font_size);
  WriteFields(writer, font_style, best_fit);
  if (best_fit) {
    WriteNarrow<uint8_t>(writer, min_size);
    WriteNarrow<uint8_t>(writer, max_size);
  }
  WriteFields(writer, alignment, rich_text, horizontal_overflow, vertical_overflow, line_spacing);
}

void FontData::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  font = loader.ReadFont();
  font_size = ReadField<uint8_t>(reader);
  ReadFields(reader, font_style, best_fit);
  // `best_fit` has to be read before this test: it tells whether two more bytes follow, and a
  // wrong branch would shift every later field.
  if (best_fit) {
    min_size = ReadField<uint8_t>(reader);
    max_size = ReadField<uint8_t>(reader);
  }
  ReadFields(reader, alignment, rich_text, horizontal_overflow, vertical_overflow, line_spacing);
}

}  // namespace dravik
