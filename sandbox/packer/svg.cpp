/*
 * Turns SVG documents into pictures through librsvg and Cairo, turns an emoji into a PNG data
 * address that an SVG image can use, and pastes sprites into a sheet with a margin. Cairo's pixels
 * are converted to plain colours before the clear ones are filled in, since that step copies
 * finished colours.
 */
#include "sandbox/packer/svg.h"

#include <librsvg/rsvg.h>

namespace dravik::sandbox {
namespace {

// Takes over the error. The message is built before the guard frees it.
[[noreturn]] void Fail(GError* error) {
  const ScopeExit release([error] { g_error_free(error); });
  throw FormatError(Format("bad SVG: {0}", std::string_view(error->message)));
}

// Cairo stores colours multiplied by alpha. With alpha 128 a stored 64 becomes 64 * 255 / 128 =
// 127; alpha 0 returns early, as it would divide by zero.
Color32 WithoutPremultiplication(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) { return static_cast<uint8_t>((argb >> shift & 0xFF) * 255 / alpha); };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

/// Clear pixels take a visible neighbour's colour; left black, they would darken every filtered edge.
void BleedColors(Picture& picture) {
  Color32* const pixels = picture.pixels().data();
  const int count = picture.width() * picture.height();
  for (int i = 0; i < count; ++i) {
    if (pixels[i].a != 0) continue;
    for (const int neighbour : {i - 1, i + 1, i - picture.width(), i + picture.width()}) {
      if (neighbour < 0 || neighbour >= count || pixels[neighbour].a == 0) continue;
      pixels[i] = pixels[neighbour];
      // Staying clear keeps the pixel from being a source itself, so colours spread by one pixel
      // only.
      pixels[i].a = 0;
    }
  }
}

}  // namespace

Picture RasterizeSvg(std::string_view document, int width, int height) {
  Picture picture(width, height);
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_data(AsBytes(document).data(), document.size(), &error);
  if (!svg) Fail(error);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* context = cairo_create(surface);
  const ScopeExit release([&] {
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    g_object_unref(svg);
  });

  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(svg, context, &viewport, &error)) Fail(error);
  // Cairo asks for this before its pixels are read directly.
  cairo_surface_flush(surface);
  // Rows of 32-bit pixels have no padding.
  const auto* drawn = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  std::transform(drawn, drawn + picture.pixels().size(), picture.pixels().data(), WithoutPremultiplication);
  picture.FlipVertically();
  BleedColors(picture);
  return picture;
}

std::string EmojiAddress(std::string_view emoji) {
  // The font's pictures are 136 x 128 pixels at this size.
  constexpr int kSide = 136;
  constexpr int kFontSize = 109;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_t* context = cairo_create(surface);
  const ScopeExit release([&] {
    cairo_destroy(context);
    cairo_surface_destroy(surface);
  });

  // Cairo's simple text calls do no shaping, so the variation selector could be drawn as a glyph
  // of its own.
  const std::string character = Replace(emoji, "\uFE0F", "");
  cairo_select_font_face(context, "Noto Color Emoji", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(context, kFontSize);
  cairo_text_extents_t box;
  cairo_text_extents(context, character.c_str(), &box);
  // The bearing is the way from the pen to the ink. A box 100 wide with bearing 4 puts the pen at
  // 18 - 4 = 14, so the ink starts at 18, with 18 left on the other side.
  cairo_move_to(context, (kSide - box.width) / 2 - box.x_bearing, (kSide - box.height) / 2 - box.y_bearing);
  cairo_show_text(context, character.c_str());

  std::string png;
  // Cairo hands over the PNG in pieces. Without captures the lambda can serve as a C callback.
  const auto append = [](void* text, const unsigned char* data, unsigned int size) {
    static_cast<std::string*>(text)->append(AsText({data, size}));
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surface, append, &png);
  const std::unique_ptr<char, void (*)(void*)> base64(g_base64_encode(AsBytes(png).data(), png.size()), g_free);
  return std::string("data:image/png;base64,") + base64.get();
}

void PasteWithMargin(Picture& sheet, const Picture& sprite, int x, int y) {
  // Later pastes cover earlier ones: corners, then sides, then the sprite itself. A sprite 4 wide
  // at x 10 fills 10 to 13 and its margin 9 and 14, so the sheet needs that pixel free on each
  // side.
  for (const auto& [dx, dy] : {std::pair(-1, -1), {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}}) {
    sheet.Paste(sprite, x + dx, y + dy);
  }
}

}  // namespace dravik::sandbox
