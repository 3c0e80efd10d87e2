#include "features/arena/arena_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/mode.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/mode.h"
#include "features/arena/arena_messages.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {

void ArenaControl::OnAppInit() {
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_AREA, {this, [this](int32_t) { ShowArenaPanel(); }});
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_AREA_SEASON,
                                    {this, [](int32_t) { WanfaMainPanel::ShowPanel(Wanfa_Arena); }});
}

// TODO(arena): the arena's window.
void ArenaControl::ShowArenaPanel() { NoticeControl::ShowComingTip(); }

// TODO(arena): the arena's unlock notice.
void ArenaControl::ShowArenaNoticePanel() {}

// TODO(arena): the versus window.
void ArenaControl::ShowArenaVsPanel() {}

Ref<entity::ArenaLevel> ArenaControl::GetPlayerArenaLevel() const {
  if (!model->arena_info || !model->arena_info->arena) return nullptr;
  return DB::ArenaLevelMap[model->arena_info->arena->arena_level];
}

int32_t ArenaControl::GetLevelMaxScore(int32_t arena_level) {
  if (const auto next = DB::ArenaLevelMap.Find(arena_level + 1)) return next->min;
  return DB::ArenaLevelMap[arena_level]->max;
}

void ArenaControl::UpdateArenaIcon(const Weak<SceneObject>& item, int32_t arena_level, bool showtext) {
  if (arena_level >= 1) return UpdateArenaIcon(item, DB::ArenaLevelMap[arena_level], showtext, false);
  mygui_ext::SetRawImage(item, "icon_class1");
  mygui_ext::SetChildsActive(item, false);
}

void ArenaControl::UpdateArenaIcon(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data, bool showtext,
                                   bool showscore) {
  if (!data) return item->SetActive(false);
  item->SetActive(true);
  mygui_ext::SetRawImage(item, AtlasNameUtils::GetArenaLevelIcon(data->id));
  mygui_ext::SetChildsActive(item, false);
  if (showtext) {
    mygui_ext::SetActive(item, "title", true);
    mygui_ext::SetText(item, "title/text", data->title);
  } else if (showscore) {
    mygui_ext::SetActive(item, "title", true);
    mygui_ext::SetText(item, "title/text", Format("{0}#578{1}+", data->title, data->min));
  }
}

void ArenaControl::UpdateArenaSmallIcon(const Weak<SceneObject>& item, int32_t arena_level, bool showtext) {
  if (arena_level >= 1) return UpdateArenaSmallIcon(item, DB::ArenaLevelMap[arena_level], showtext);
  mygui_ext::SetRawImage(item, "icon_class1");
  mygui_ext::SetChildsActive(item, false);
}

void ArenaControl::UpdateArenaSmallIcon(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data,
                                        bool showtext) {
  mygui_ext::SetRawImage(item, AtlasNameUtils::GetArenaLevelIcon(data->id));
  mygui_ext::SetChildsActive(item, false);
  if (showtext) mygui_ext::SetTextAndActive(item, "text", data->title);
}

std::string ArenaControl::GetLatinNumber(int32_t num) {
  static constexpr std::array<std::string_view, 6> kLatin = {"", "V", "IV", "III", "II", "I"};
  if (num >= 0 && num < std::ssize(kLatin)) return std::string(kLatin[num]);
  Log::LogError(Format("转换错误 {0}", num));
  return "";
}

bool ArenaControl::IsBaseAttacked() const {
  const auto& log = model->arena_log_base;
  return log && log->readed_pklog < log->last_attacked;
}

}  // namespace dravik
