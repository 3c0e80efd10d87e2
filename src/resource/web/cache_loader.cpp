#include "resource/web/cache_loader.h"

#include "core/task/task.h"
#include "core/time/app_time.h"
#include "resource/files/cache_manager.h"
#include "resource/web/www_loader.h"
#include "util/math/math_utils.h"
#include "util/text/string_utils.h"

namespace dravik {
namespace {

constexpr int kMaxListedErrors = 8;
constexpr int kTooManyErrors = 10;
constexpr float kKilobyte = 1024;
constexpr float kMegabyte = kKilobyte * kKilobyte;

/// Why the finished request did not end as a stored file; empty if it did. A body of the wrong size or one that
/// could not be saved fails like a failed request, and is asked of the next server: passing it as loaded would end
/// the run as if the file had arrived while it is still missing.
std::string Store(const FileInfo& file, const WWWLoader& loader) {
  if (loader.HasError()) return loader.GetSimpleInfo();
  std::string error;
  CacheManager::UpdateToCache(file.rel_pathname, loader.Bytes(), error);
  return error;
}

}  // namespace

DownloadRun::DownloadRun(FileInfos lost_list) : LostedNum(lost_list.size()), _lost_list(std::move(lost_list)) {
  for (const Ref<FileInfo>& file : _lost_list) LostedSize += file->size;
}

std::string DownloadRun::GetError() const {
  std::string text = Format("\nerror count {0}\n", ErrorCount);
  for (int i = 0; i < std::min(ErrorFiles.size(), kMaxListedErrors); ++i) {
    text += Format("{0},version:{1}\n", ErrorFiles[i]->rel_pathname, ErrorFiles[i]->version);
  }
  return ErrorFiles.size() < kMaxListedErrors ? text : text + "......\n";
}

Ref<FileInfo> DownloadRun::TakeNextLostFile() {
  while (_next_index < _lost_list.size()) {
    Ref<FileInfo> file = _lost_list[_next_index++];
    if (CacheManager::IsLosted(file->rel_pathname)) return file;
  }
  return nullptr;
}

Routine CacheLoader::Load2Cache(std::string phase) {
  Phase = std::move(phase);
  Task::SetLeave({this, [this] { IsDone = true; }});

  Array<LoaderInfo> slots(BatchCount);
  int64_t speed_last_loaded = 0;
  float speed_time_end = AppTime::time + 1;
  while (!_skip && StepSlots(slots)) {
    if (AppTime::time >= speed_time_end) {
      Speed = static_cast<float>(LoadedSize - std::exchange(speed_last_loaded, LoadedSize));
      speed_time_end = AppTime::time + 1;
    }
    co_yield 0;
  }
}

bool CacheLoader::StepSlots(Array<LoaderInfo>& slots) {
  bool active = false;
  int failures_in_a_row = 0;
  int64_t partial_size = 0;
  for (LoaderInfo& slot : slots) {
    if (!slot.loader) {
      slot = {.file_info = TakeNextLostFile()};
      if (!slot.file_info) continue;
      Request(slot);
    }
    active = true;
    if (!slot.loader->IsDone()) {
      partial_size += TruncToInt(slot.loader->GetLoaded());
      continue;
    }

    const std::string failure = Store(*slot.file_info, *slot.loader);
    slot.loader = nullptr;
    if (!failure.empty() && ++slot.cur_cdn_idx < CdnList.size()) {
      Request(slot);
      continue;
    }

    ++LoadedNum;
    _loaded_size_commit += slot.file_info->size;
    failures_in_a_row = failure.empty() ? 0 : failures_in_a_row + 1;
    if (!failure.empty()) RecordFailure(slot.file_info, failure);
    if (QuitIfErrorToMuch && failures_in_a_row >= kTooManyErrors) return false;
  }
  LoadedSize = _loaded_size_commit + partial_size;
  return active;
}

void CacheLoader::Request(LoaderInfo& slot) const {
  // A file's second download is not shown as progress. Without any server the request fails like any other.
  const int expected_size = slot.cur_cdn_idx == 0 ? slot.file_info->size : 0;
  const std::string server = CdnList.empty() ? std::string() : CdnList[slot.cur_cdn_idx];
  slot.loader = New<WWWLoader>(slot.file_info->GetDownloadUrl(server + CdnDirInfo), expected_size);
}

void CacheLoader::RecordFailure(const Ref<FileInfo>& file, std::string_view reason) {
  ++ErrorCount;
  ErrorFiles.push_back(file);
  LastError = Format("{0}\n{1}", file->rel_pathname, reason);
  Guarded([&] { Load2CacheFailedEvent.Invoke(this, file); });
}

std::string CacheLoader::GetPercentStr() const {
  return StringUtils::GetPercent(MathUtils::GetRate(GetLoaded(), GetTotal()), 2);
}

std::string CacheLoader::GetSpeedStr() const {
  if (Speed < kKilobyte) return Format("{0:f0}B/s", Speed);
  if (Speed < kMegabyte) return Format("{0:f3}KB/s", Speed / kKilobyte);
  return Format("{0:f3}MB/s", Speed / kMegabyte);
}

std::string CacheLoader::GetSizeStr() const {
  return Format("{0:f0}/{1:f0}M", GetLoaded() / kMegabyte, GetTotal() / kMegabyte);
}

}  // namespace dravik
