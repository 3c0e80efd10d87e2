/*
 * Chooses the font file from the configured language code, waits over frames for it to load, and
 * makes its first font the UI's default. The static text switches that depend on the same code are
 * set before the load starts, so they hold even if the load fails. The loaded item is kept in a
 * member once it has succeeded.
 */
#include "resource/managers/font_manager.h"

#include "battle/scenery/partical_localize.h"
#include "core/config/builder_config.h"
#include "platform/font/font.h"
#include "resource/files/file_manager.h"
#include "resource/loading/game_res_pool.h"
#include "resource/managers/start_up_file.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/text/text.h"
#include "ui/text/text_style_utils.h"
#include "ui/text/text_wrapper.h"

namespace dravik {
namespace {

void ApplyLanguage(const std::string& lang) {
  ParticalLocalize::Lang = lang;

  const bool is_chinese = lang == "cn1" || lang == "cn" || lang == "tw";
  // An adjustment already registered for font_cn is left as it is.
  if (!TextStyleUtils::HasFontAdjust("font_cn")) TextStyleUtils::SetFontAdjust("font_cn", is_chinese, 0);

  const bool wraps_anywhere = is_chinese || lang == "jp" || lang == "hr" || lang == "th";
  TextWrapper2::WrapBySpace = Text::EnableBestFit = !wraps_anywhere;
}

}  // namespace

std::string FontManager::FontName() {
  return "font_" + (BuilderConfig::lang_id == "cn1" ? "cn" : BuilderConfig::lang_id);
}

Routine FontManager::InitFont() {
  ApplyLanguage(BuilderConfig::lang_id);

  // Both "cn1" and "cn" look for font_cn; a name the file manager doesn't list falls back to
  // font_en.
  const std::string name = FileManager::HasFileInfo(FontName()) ? FontName() : std::string(DefaultFontName);
  const Ref<DownloadItem2> item = GameResPool::GetItem(name, USER, LoadingSpeed::Fast);
  while (!item->IsDone()) co_yield 0;
  if (!StartUpFileLoaded(item, USER, "Init font Error,{0}")) co_return;

  _font_item = item;
  const Array<Ref<Font>> fonts = item->all_objs<Font>();
  if (!fonts.empty()) UIResPool::instance->SetDefaultFont(fonts.front());
}

}  // namespace dravik
