#include "resource/screens/loading_screen_panel.h"

#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/task/task.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/host/clock.h"
#include "platform/host/screen.h"
#include "platform/scene/scene.h"
#include "resource/update/local_file_updater.h"
#include "resource/web/cache_loader.h"
#include "startup/loader/game_loader_model.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/raw_image.h"
#include "util/diagnostics/my_expception.h"

namespace dravik {
namespace {

constexpr std::string_view kBar = "info/progress_info/progress";
constexpr std::string_view kBarFill = "info/progress_info/progress/img";
constexpr float kFadeSeconds = 0.5F;
/// A scene that loads faster shows no progress.
constexpr float kQuietSeconds = 2;

bool UsesEuLogo() { return BuilderConfig::IsWorldEu() || BuilderConfig::ly_name == "world2_gg"; }

Ref<PlatformInfo> EnteredPlatform() { return MM::game_loader ? GameLoaderModel::Current()->Platform : nullptr; }

/// The number between the first "(", or the start, and the first "%".
Optional<float> PercentageIn(std::string_view text) {
  const size_t end = text.find('%');
  const size_t bracket = text.find('(');
  const size_t start = bracket == text.npos ? 0 : bracket + 1;
  if (end == text.npos || start > end) return std::nullopt;
  return TryParse<float>(text.substr(start, end - start));
}

/// Any thread may report an exception.
void OnException(const std::exception& error) {
  Task::NextCall([text = std::string(error.what())] { LoadingScreenPanel::Instance()->SetError(text); });
}

}  // namespace

LoadingScreenPanel::LoadingScreenPanel()
    : SimplePanel2("panel/full_screen_panel", PanelDepth::BigLoading),
      _bar_task(New<Task>(true)),
      _loading_task(New<Task>(true)) {}

Ref<LoadingScreenPanel> LoadingScreenPanel::Instance() {
  // Kept unshown: the start-up writes its status and errors before it is shown.
  return KeptOne<LoadingScreenPanel>();
}

void LoadingScreenPanel::OnShow() {
  MyExpception::OnExceptionEvent.Add(&OnException);
  for (const char* path : {"error", "bangshu_info", "start_box"}) SetActive(path, false);
  SetActive("info/shenhe_info", BuilderConfig::isShenhe());
  SetPicture("bg", "bg_loading.png");
  if (UsesEuLogo()) SetPicture("logo", "logo_eu");
  else if (BuilderConfig::isShenhe()) SetPicture("logo", "logo_cn");
  PlaceLogo();
  SetStatus("");
  _bar_task->Start(SmoothBar());
}

void LoadingScreenPanel::OnHide() {
  MyExpception::OnExceptionEvent.Remove(&OnException);
  _bar_task->Stop();
  // Once the start is over it may not show again for the rest of the run: the package's bundle goes, with its bytes
  // and the pictures read from it, and the next showing opens it again.
  UnloadAssetBundle();
}

void LoadingScreenPanel::SetActive(std::string_view path, bool active) const {
  if (sceneObject()) FindChild(path)->SetActive(active);
}

void LoadingScreenPanel::SetPicture(std::string_view path, std::string_view picture) const {
  if (sceneObject()) FindChild<RawImage>(path)->set_texture(LoadTexture(picture));
}

void LoadingScreenPanel::PlaceLogo() const {
  const float permille = Clamp01(Screen::Size().x / Screen::Size().y) * 1000;
  const bool is_tablet = permille > 680 && permille < 760;
  if (!is_tablet) return;
  const Weak<RectTransform> logo = FindChild("logo")->rectTransform();
  logo->SetAnchorMin({1, 1});
  logo->SetAnchorMax({1, 1});
  logo->SetPivot({0.5F, 0.5F});
  logo->SetAnchoredPosition({-328, -168});
}

// Status

void LoadingScreenPanel::SetStatus(std::string_view str, float rate) {
  if (!IsShow()) Show();
  if (!sceneObject()) return;
  SetText("info/progress_info/status", Format("{0}({1})", str, ToUpper(BuilderConfig::area_id)));
  const Optional<float> percentage = PercentageIn(str);
  _rate = percentage ? *percentage / 100 : rate;
  SetActive(kBar, _rate != 0);
  if (_rate != 0) return;
  _nowrate = 0;
  FindChild<ClipSlider>(kBarFill)->SetValue(0);
}

Routine LoadingScreenPanel::SmoothBar() {
  while (sceneObject()) {
    if (_nowrate < _rate) {
      _nowrate = std::min(_nowrate + (_rate - _nowrate) * 0.5F + 0.01F, 1.0F);
      FindChild<ClipSlider>(kBarFill)->SetValue(_nowrate);
    }
    co_yield 0;
  }
}

void LoadingScreenPanel::SetError(std::string_view error) {
  const Ref<PlatformInfo> platform = EnteredPlatform();
  if (sceneObject() && (!platform || platform->IsTest())) SetText("error/Text", error, true, 1);
}

bool LoadingScreenPanel::OnTaskException(const std::exception& error) {
  if (EnteredPlatform()) SetError(Format("{0}, tmplog:{1}", error.what(), Log::GetTempLog()));
  return true;
}

// The start screen

void LoadingScreenPanel::ShowStartScreen() {
  SetActive("start_box", true);
  SetPicture("start_box/info2", GetLogoStr());
  SetActive("logo", false);
}

void LoadingScreenPanel::HideStartScreen() {
  SetActive("start_box", false);
  SetActive("logo", true);
}

void LoadingScreenPanel::ShowBanshuScreen() {
  if (!BuilderConfig::isShenhe() || std::exchange(_hasshow, true)) return;
  SetActive("info/shenhe_info", true);
  SetPicture("logo", "logo_cn");
  SetActive("bangshu_info", true);
}

std::string_view LoadingScreenPanel::GetLogoStr() {
  if (BuilderConfig::isShenhe()) return "logo_cn";
  return UsesEuLogo() ? "logo_eu" : "logo";
}

// Loading a scene

Routine LoadingScreenPanel::StartShow() {
  // The tree stands when `Show` returns.
  Show();
  const Weak<CanvasRenderer> background = FindChild<CanvasRenderer>("bg");
  const float start = HostClock::Time();
  for (float alpha = 0; background && alpha < 1;) {
    alpha = Clamp01((HostClock::Time() - start) / kFadeSeconds);
    background->color.a = alpha;
    co_yield 0;
  }
}

void LoadingScreenPanel::StartHide() {
  _loading_task->Stop();
  Hide();
}

void LoadingScreenPanel::SetResLoadingStatuse(Ref<CacheLoader> loader, std::string text) {
  _loading_task->Start(FollowDownload(std::move(loader), std::move(text)));
}

void LoadingScreenPanel::SetLoadingHandle(Ref<SceneRequest> op, std::string prefix) {
  _loading_task->Start(FollowSceneLoad(std::move(op), std::move(prefix)));
}

Routine LoadingScreenPanel::FollowDownload(Ref<CacheLoader> loader, std::string text) {
  Task::SetLeave({this, [this] {
    if (IsShow()) SetStatus("");
  }});
  while (loader && !loader->IsDone) {
    const float rate = loader->LostedSize > 0 ? loader->GetLoaded() / loader->GetTotal() : 0;
    SetStatus(Format("{0}/{1}", text, LocalFileUpdater::GetProgressInfo(*loader)), rate);
    co_yield 0;
  }
}

Routine LoadingScreenPanel::FollowSceneLoad(Ref<SceneRequest> op, std::string prefix) {
  const float start = HostClock::Time();
  while (!op->IsDone()) {
    if (HostClock::Time() - start >= kQuietSeconds) SetStatus(prefix, op->Progress());
    co_yield 0;
  }
}

}  // namespace dravik
