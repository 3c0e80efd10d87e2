/*
 * Races one request per content server for the shared file list and rebuilds the server list in
 * order of arrival. `Run` polls `CollectAnswers` until the race is over; `Finish` then appends the
 * servers that failed or were too slow.
 */
#include "resource/update/cdn_race.h"

#include "core/config/path_utils.h"
#include "core/task/task.h"
#include "platform/host/clock.h"
#include "resource/update/file_list_loader.h"
#include "resource/web/www_loader.h"
#include "startup/loader/game_loader_model.h"

namespace dravik {
namespace {

/// How long the slower servers get, from the start, once one has delivered.
constexpr double kGraceSeconds = 5;

}  // namespace

Routine CdnTest::Run() {
  for (const std::string& url : _cdn->cdn_url_list) {
    _probes.push_back({url, New<WWWLoader>(FileListLoader::GetListUrl(url, PathUtils::ShareAssetPath, _version))});
  }
  _cdn->cdn_url_list.Ensure().clear();
  Task::SetLeave({this, &CdnTest::Finish});

  // The limit counts from the start, not from the first answer: a list read at 2 s leaves the
  // others until 5 s, while a first list at 7 s ends the wait in the same pass.
  const double start = HostClock::RealTime();
  while (CollectAnswers() && !(filelist_data && HostClock::RealTime() - start > kGraceSeconds)) co_yield 0;
}

bool CdnTest::CollectAnswers() {
  for (Probe& probe : _probes) {
    if (!probe.www || !probe.www->IsDone()) continue;
    const Ref<WWWLoader> answer = std::exchange(probe.www, nullptr);
    if (answer->HasError()) continue;
    if (!filelist_data) filelist_data = FileListLoader::DecompressFilelist(answer->Bytes());
    _cdn->cdn_url_list->push_back(probe.cdn_url);
  }
  return _probes.Any([](const Probe& probe) { return probe.www != nullptr; });
}

void CdnTest::Finish() {
  for (const Probe& probe : std::exchange(_probes, {})) {
    if (!_cdn->cdn_url_list->Contains(probe.cdn_url)) _cdn->cdn_url_list->push_back(probe.cdn_url);
  }
}

}  // namespace dravik
