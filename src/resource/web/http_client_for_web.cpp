/*
 * Downloads the lost files strictly one at a time, then gives the failed ones further rounds.
 * GetAndCacheFile reports through the inherited counters and ErrorFiles, and Load2Cache feeds that
 * list back into it.
 */
#include "resource/web/http_client_for_web.h"

#include "core/log/log.h"
#include "core/report/report_manager.h"
#include "core/task/task.h"
#include "resource/files/cache_manager.h"
#include "resource/web/www_loader.h"

namespace dravik {
namespace {

constexpr int kRetryRounds = 3;

}  // namespace

Routine HttpClientForWeb::Load2Cache() {
  ReportManager::Instance()->LogToFile(Format("start cache loader count {0}, Time:{1}\n", LostedNum, DateTime::Now()),
                                       false);
  while (const Ref<FileInfo> file = TakeNextLostFile()) co_yield Task::Call(GetAndCacheFile(file));
  for (int round = 0; round < kRetryRounds; ++round) {
    // The list is taken out before the loop because GetAndCacheFile appends to ErrorFiles; a file
    // that fails again thus waits for the next round.
    for (const Ref<FileInfo>& file : std::exchange(ErrorFiles, {})) co_yield Task::Call(GetAndCacheFile(file));
  }
}

Routine HttpClientForWeb::GetAndCacheFile(Ref<FileInfo> file) {
  const Ref<WWWLoader> request = New<WWWLoader>(file->GetDownloadUrl());
  // One request per call, as no backup IP is given. A file that never arrives is asked for four
  // times: once at first and once in each of three rounds.
  request->max_retry = 1;
  while (!request->IsDone()) co_yield 0;

  std::string error = request->Error();
  if (error.empty() && CacheManager::UpdateToCache(file->rel_pathname, request->Bytes(), error)) {
    ++LoadedNum;
    LoadedSize += std::ssize(request->Bytes());
  } else {
    Log::LogError("HttpRequestException {0}", error);
    ErrorFiles.push_back(file);
    // Counts failed attempts and is not lowered when a retry succeeds; ErrorFiles tells what is
    // still missing.
    ++ErrorCount;
  }
}

}  // namespace dravik
