/*
 * Puts buttons on the screen and holds start-up until a developer has pressed one. Ask hooks Draw
 * into the app's GUI event and waits frame by frame until Draw has stored the pressed index in
 * `chosen`. `names` must be filled before that, as its indices are the answers. PlatformChooser
 * adds toggle lists below the buttons; these change indices inside the chooser alone, and nothing
 * reaches the configuration until ApplySettings is called.
 */
#include "startup/loader/developer_choosers.h"

#include "battle/director/battle.h"
#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/config/local_lang.h"
#include "core/task/task.h"
#include "platform/host/screen.h"
#include "util/gui/gui_scale.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

constexpr int kButtonsPerColumn = 8;
constexpr int kTogglesPerRow = 8;
constexpr std::string_view kStyleKey = "game_theme_id";

const Array<std::string> kLanguages{"cn", "en", "ru", "de", "fr", "it", "pt", "es", "tr", "cn1"};
const Array<std::string> kStyles{"样式0", "样式1", "样式2", "样式3"};
const Array<std::string> kLoadingModes{"单线程", "多线程"};
constexpr int kThreadedLoading = 1;

/// Draws one choice out of several, centred, and returns the lower edge.
float DrawToggleList(float top, int& selected, const Array<std::string>& names, Vector2 size, float gap) {
  constexpr float kMargin = 2;
  const Vector2 cell{size.x + gap, size.y};
  // Rounds up: ten languages take (10 + 7) / 8 = 2 rows.
  const int rows = (names.size() + kTogglesPerRow - 1) / kTogglesPerRow;
  const Vector2 group = cell * Vector2(std::min(names.size(), kTogglesPerRow), rows);
  const float left = (Screen::Size().x - group.x) / 2;
  Gui::Box({left - kMargin, top - kMargin, group.x + 2 * kMargin, group.y + 2 * kMargin});
  for (int i = 0; i < names.size(); ++i) {
    const Vector2 place = cell * Vector2(i % kTogglesPerRow, i / kTogglesPerRow);
    const bool was_on = i == selected;
    // Pressing the entry that is already on changes nothing, so a click cannot leave the list
    // without a choice.
    if (Gui::Toggle({left + place.x, top + place.y, size.x, size.y}, was_on, names[i]) && !was_on) selected = i;
  }
  return top + group.y;
}

}  // namespace

Routine DeveloperChooser::Ask() {
  App::OnGUIEvent.Add(this, &DeveloperChooser::Draw);
  // Undoes the Add above; otherwise Draw would still be called once the choice is made.
  Task::SetLeave({this, [this] { App::OnGUIEvent.Remove(this, &DeveloperChooser::Draw); }});
  while (!chosen) co_yield 0;
}

void DeveloperChooser::Draw() {
  // Further columns share the first one's width.
  const int rows = std::min(names.size(), kButtonsPerColumn);
  const int columns = Divide(names.size() + rows - 1, rows);
  const Vector2 size = GUIScale::Scale(600 / columns, 150);
  const Vector2 cell{size.x, size.y + GUIScale::Scale(30.0F)};
  const Vector2 corner = (Screen::Size() - cell * Vector2(columns, rows)) / 2.0F;
  for (int i = 0; i < names.size() && !chosen; ++i) {
    // Fills downwards first: with eight rows, index 9 lands in column 1, row 1.
    const Vector2 place = corner + cell * Vector2(i / rows, i % rows);
    if (Gui::Button({place.x, place.y, size.x, size.y}, names[i])) chosen = i;
  }
  // The group is centred, so the gap below it equals corner.y.
  DrawBelow(Screen::Size().y - corner.y);
}

PlatformChooser::PlatformChooser()
    : _language(kLanguages.IndexOf(BuilderConfig::lang_id)),
      _style(std::max(0, kStyles.IndexOf(MyPlayerPrefs::GetString(kStyleKey)))) {}

void PlatformChooser::DrawBelow(float top) {
  top = DrawToggleList(top + GUIScale::Scale(10.0F), _language, kLanguages, {80, 50}, 0);
  top = DrawToggleList(top + GUIScale::Scale(30.0F), _style, kStyles, {180, 50}, 20);
  DrawToggleList(top + GUIScale::Scale(30.0F), _loading_mode, kLoadingModes, {180, 50}, 20);
}

void PlatformChooser::ApplySettings() const {
  // The language in use may be absent from kLanguages and then has no valid index; it is left
  // alone unless a toggle was pressed.
  if (kLanguages.HasIndex(_language) && kLanguages[_language] != BuilderConfig::lang_id) {
    BuilderConfig::lang_id = kLanguages[_language];
    App::SaveLangCofnig(BuilderConfig::lang_id);
    LocalLang::Load();
  }
  App::config->csv_load_use_thread = _loading_mode == kThreadedLoading;
  fight::Battle::PANEL_STYLE = _style;
  // Stored by name, which the constructor looks up again.
  MyPlayerPrefs::SetString(kStyleKey, kStyles[_style]);
}

}  // namespace dravik
