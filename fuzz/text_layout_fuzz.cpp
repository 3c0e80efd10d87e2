// Chat lines come from other players: their faces, links and markup go through the whole line layout.

#include <bitset>

#include "tests/support/widget_stage.h"
#include "ui/text/rich/rich_text_render.h"
#include "ui/text/text.h"
#include "ui/text/text_wrapper.h"

namespace dravik {
namespace {

/// Only the even faces exist.
class Faces final : public Object, public IRichTextManager {
 public:
  Ref<Sprite> GetSprite(int face_id, float time_start) override { return face_id % 2 == 0 ? _sprite : nullptr; }
  Ref<Sprite> GetUnderLineSprite(bool has_anim) override { return _sprite; }
  bool HasAnim(int face_id) const override { return face_id % 4 == 0; }

 private:
  Ref<Sprite> _sprite = New<Sprite>(ImageTexture::White());
};

Weak<Text> MakeText() {
  static const Ref<Faces> faces = New<Faces>();
  RichTextRender::manager = faces;
  TextStyleUtils::SetColorType(DescribeEnum(TextStyleId{}));
  Text::EnableBestFit = true;
  // Small glyphs are quick to draw.
  Text::defaultPixelsPerUnit = 0.5F;
  return widget_stage::AddWidget<Text>(nullptr, "text");
}

/// The lines follow each other, and only line breaks lie between them.
void CheckLines(const Array<MyLineInfo>& lines, std::u16string_view text) {
  if (lines.empty()) return;
  int next = 0;
  for (const MyLineInfo& line : lines) {
    if (line.char_start != next && (line.char_start != next + 1 || text[next] != u'\n')) std::abort();
    if (line.char_end < line.char_start || !std::isfinite(line.align_left + line.align_top)) std::abort();
    next = line.char_end;
  }
  if (next != std::ssize(text)) std::abort();
}

}  // namespace
}  // namespace dravik

/// The first byte is the width, and the second holds switches.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  if (size < 2) return 0;
  static const Weak<Text> text = MakeText();
  const DeferredRelease frame;
  const std::bitset<8> switches(data[1]);
  TextWrapper2::WrapBySpace = switches[0];
  text->rectTransform()->SetSize(0, data[0]);
  text->set_fontData({.font = Font::Default(),
                      .font_size = 18,
                      .best_fit = switches[1],
                      .alignment = switches[2] ? TextAnchor::MiddleCenter : TextAnchor::UpperLeft,
                      .rich_text = true,
                      .horizontal_overflow = HorizontalOverflow::Wrap,
                      .vertical_overflow = VerticalOverflow::Truncate});
  text->SetFaceSize(switches[3] ? 24 : 0);
  text->SetText(AsText({data + 2, size - 2}));

  text->Rebuild(kGraphicDirty);
  CheckLines(text->LineLayout().AlignedLines(), text->DisplayText());
  if (const Ref<RichTextInfo> info = text->richTextInfo()) info->TestHit({}, 18);
  return 0;
}
