/*
 * Loads one file as raw bytes or as an opened bundle and holds it until its release. An urgent
 * item loads inside `OnConstructed`; another joins the manager's queue, where `UpdateLoading`
 * advances `LoadAsync` step by step and runs the callbacks at its end. Failures end up as text in
 * `_error` on an item that still becomes done, so users have to ask for the error.
 */
#include "resource/loading/download_item.h"

#include "core/time/app_time.h"
#include "platform/http/http_request.h"
#include "resource/files/addresses.h"
#include "resource/files/cache_manager.h"
#include "resource/files/file_list_parser.h"
#include "resource/files/file_manager.h"
#include "resource/loading/download_helper.h"
#include "resource/loading/download_item_manager.h"
#include "util/scene/objcleaner.h"

namespace dravik {
namespace {

Ref<HttpRequest> StartReading(const std::string& url, const FileInfo& info) {
  // A packaged file is requested by its relative path under the package's own scheme, not by the
  // given url.
  const bool in_package = url.starts_with(kPackageAddress);
  Ref<HttpRequest> request = HttpRequest::Get(in_package ? "package://local_assets/" + info.rel_pathname : url);
  request->Send();
  return request;
}

}  // namespace

DownloadItem2::DownloadItem2(std::string key, ResUser user, Ref<FileInfo> info, LoadingSpeed speed, LoadingOpt opt)
    : RefObj(std::move(key), user), _info(std::move(info)), _speed(speed), _opt(opt) {}

DownloadItem2::~DownloadItem2() = default;

void DownloadItem2::OnConstructed() {
  RefObj::OnConstructed();
  if (IsLost()) return;
  if (!IsSpeedLoadNow()) {
    _loading = LoadAsync();
    return DownloadItemManager::AddLoading(this);
  }
  // Thrown out of here, an error would leave the creator without an item; kept as text, it is read
  // like other failures.
  try {
    LoadNow();
  } catch (const std::exception& error) {
    _error = Format("LoadNow failed! info:{0}, err:{1}", _info->rel_pathname, error.what());
  }
}

// `Check` needs the bytes to look at, so with it even a bundle that could be opened from disk is
// read into memory.
bool DownloadItem2::CanOpenDirectly() const { return _info->is_ab && _opt != LoadingOpt::Check; }

bool DownloadItem2::IsBundleFile() const { return FileManager::IsAssetBundle(_info->ext); }

void DownloadItem2::LoadNow() {
  const std::string url = FileManager::GetDownloadUrl(_info);
  if (!FileManager::IsValidUrl(url)) return FailWithoutCopy();
  if (CanOpenDirectly()) {
    const std::string path = FileManager::GetDeskPathname(_info);
    _ab = Bundle::OpenFile(path);
    if (!_ab) SetError("AssetBundle.LoadFromFile failed! fname:{0}", path);
    return;
  }

  Optional<dravik::Bytes> bytes = FileManager::ReadAllBytes(url, _info->rel_pathname, true);
  // A copy that is gone fails as the queued read of it does, and is fetched again by the next update: left valid,
  // it would never be downloaded again.
  if (!bytes) return SetError("LoadNow failed! info:{0}, err:{1}", _info->rel_pathname, "the file is missing");
  if (_opt == LoadingOpt::Check && !Check(*bytes)) return SetError("LoadNow, uncheck");
  if (!IsBundleFile()) {
    _raw_bytes = std::move(bytes);
    return;
  }
  // The bytes are moved into the decoding and must not be used after this line.
  _ab = DownloadHelper::LoadFromMemory(FileManager::DecodeBytes(std::move(*bytes), _info), *_info);
  if (!_ab) SetError("AssetBundle.LoadFromMemory failed! url:{0}", url);
}

Routine DownloadItem2::LoadAsync() {
  // Stops before any work, so that queueing an item does not start its read.
  co_yield 0;

  _state = LoadingState::File;
  const std::string url = FileManager::GetDownloadUrl(_info);
  if (!FileManager::IsValidUrl(url)) co_return FailWithoutCopy();

  if (!CanOpenDirectly()) {
    _www = StartReading(url, *_info);
    co_yield 0;
    while (!_www->IsDone() && !IsSpeedLoadNow()) co_yield 0;
    // The wait above also ends when the speed is raised in the middle of a read.
    if (!TakeReadBytes(url)) co_return;
  } else if (LoadFileSync || IsSpeedLoadNow()) {
    _ab = Bundle::OpenFile(FileManager::GetDeskPathname(_info));
  } else {
    while (!DownloadItemManager::CanLoadAsync()) co_yield 0;
    _req = New<BundleRequest>(Files::Path(FileManager::GetDeskPathname(_info)));
  }

  if (_req) {
    // Advancing the inner routine by hand turns each of its pauses into one of this routine.
    for (Routine wait = WaitForBundle(); wait.Advance();) co_yield 0;
  }
  if (IsBundleFile()) {
    _bytes.reset();
    if (!_ab) SetError("AssetBundleCreateRequest failed! rel_pathname:{0}", _info->rel_pathname);
  }
  // Puts the end of the routine, and with it the callbacks, one step after the opening of the
  // bundle.
  co_yield 0;
  _state = LoadingState::Done;
}

bool DownloadItem2::TakeReadBytes(const std::string& url) {
  const Ref<HttpRequest> request = std::exchange(_www, nullptr);
  // Blocks the frame for the rest of the read; this happens when the item became urgent before the
  // request was done.
  if (!request->IsDone()) request->Wait();
  if (!request->ErrorText().empty()) {
    SetError("load WWW failed! url:{0}, err:{1}", url, request->ErrorText());
    return false;
  }
  if (_opt == LoadingOpt::Check && !Check(request->Body())) {
    SetError("LoadAsync, uncheck");
    return false;
  }

  _raw_bytes = request->TakeBody();
  if (!IsBundleFile()) return true;
  if (IsSpeedLoadNow()) {
    _ab = DownloadHelper::LoadFromMemory(Bytes(), *_info);
  } else {
    _req = New<BundleRequest>(Bytes());
  }
  return true;
}

// Waits for the asynchronous opening and falls back to a blocking one if it yields no bundle.
Routine DownloadItem2::WaitForBundle() {
  _state = LoadingState::Bundle;
  const std::string path = FileManager::GetDeskPathname(_info);
  float deadline = AppTime::time + LOAD_ASYNC_TIMEOUT;
  float last_progress = 0;
  bool reported = false;
  while (!_req->IsDone() && !IsSpeedLoadNow()) {
    if (const float progress = _req->Progress(); progress > last_progress) {
      last_progress = progress;
      // The limit is on standstill, not on the whole load: progress made at time 40 moves the
      // deadline to 40 plus the timeout.
      deadline = AppTime::time + LOAD_ASYNC_TIMEOUT;
    } else if (AppTime::time >= deadline && !std::exchange(reported, true)) {
      // Reported once per wait, and the wait goes on: the timeout does not cancel the request.
      EventIOError(Format("load {0} time out, progress {1}\n", path, progress));
    }
    co_yield 0;
  }

  _ab = std::exchange(_req, nullptr)->Result();
  if (_ab) co_return;
  _ab = _bytes ? DownloadHelper::LoadFromMemory(*_bytes, *_info) : Bundle::OpenFile(path);
  // Logged whether or not the second attempt worked; the last argument shows which.
  Log::LogError("LoadAsync, reload ab, rel_pathname:{0}, _ab:{1}", _info->rel_pathname, _ab);
}

void DownloadItem2::UpdateLoading() {
  if (IsDone()) return;
  // A step that throws fails this item rather than the frame's whole pass over the queue, and a callback that
  // throws keeps the later ones from missing the item's end.
  try {
    // True means that steps remain. A finished routine and one that threw both go on to the end
    // below.
    if (_loading.Advance()) return;
  } catch (const std::exception& error) {
    // An error that is already set is kept, as it lies closer to the cause.
    if (!HasError()) SetError("LoadAsync failed! info:{0}, err:{1}", RelPathname(), error.what());
  }
  _loading = nullptr;
  // The list is emptied and `_loading` cleared before the first callback, so one that calls
  // `SetCallback` again does not change the list being walked.
  for (const Item2LoadedCallback& callback : std::exchange(_callback, {})) Guarded([&] { callback(this); });
}

void DownloadItem2::SetCallback(Item2LoadedCallback callback) {
  // On a finished item the callback runs before `SetCallback` returns, so the caller's own state
  // has to be ready by then.
  if (IsDone()) return callback(this);
  _callback.push_back(std::move(callback));
}

void DownloadItem2::SetSpeed(LoadingSpeed speed) {
  if (std::exchange(_speed, speed) != speed) DownloadItemManager::OnSpeedChanged();
}

// Reading and opening make up half each: a read at 0.6 gives 0.3, an opening at 0.6 gives 0.8.
float DownloadItem2::CalcProgress() const {
  if (!_loading) return 1;
  switch (_state) {
    case LoadingState::None: return 0;
    case LoadingState::File: return _www ? _www->DownloadProgress() / 2 : 0;
    case LoadingState::Bundle: return (1 + (_req ? _req->Progress() : 0)) / 2;
    case LoadingState::Done: return 1;
  }
}

void DownloadItem2::GetProgress(ProgressInfo& progress) const {
  // The product is taken in `double` because a `float` cannot hold every whole number above
  // 16,777,216, which would blur the byte count of big files.
  if (_info) progress.Add(TruncToInt(double{CalcProgress()} * _info->size), _info->size, _info->rel_pathname);
}

std::string DownloadItem2::ToString() const {
  return Format("fname:{0}, error:{1}, is_done:{2}", FileName(), _error, !_loading);
}

bool DownloadItem2::Check(ByteView bytes) const {
  if (std::ssize(bytes) == _info->size && FileListParser::CheckVersion(_info->version, _info->size)) return true;
  Log::LogError("Check failed! name:{0}, version:{1}", _info->name_ext, _info->version);
  return false;
}

// Gives up the local copy together with the load, so that a later update can replace it.
void DownloadItem2::Fail(std::string error) {
  SetInvalidCache();
  _error = std::move(error);
  Log::LogError("DownloadItem2.SetError, err:{0}", _error);
}

// Unlike `Fail`, this leaves the cache record alone, since there is no copy to invalidate.
void DownloadItem2::FailWithoutCopy() {
  Log::LogError("ReadAllBytes 失败, 未知的 url:{0}, fname:{1}", _info->GetDownloadUrl(), _info->rel_pathname);
  _error = Format("no local copy! rel_pathname:{0}", _info->rel_pathname);
}

void DownloadItem2::SetInvalidCache() const {
  // A file that is still to be downloaded needs its version, which is part of its address.
  if (_info && !FileManager::GetDownloadUrl(_info).empty()) CacheManager::InvalidCache(_info);
}

void DownloadItem2::AddWaitItem(const Ref<DownloadItem2>& item) {
  // This hold keeps the other item loaded for as long as this one lives; `OnRelease` gives it
  // back.
  item->AddRef(this);
  _wait_items.push_back(item);
  // A slower item would hold this one up. Its speed is raised to match, but a faster one is not
  // slowed down.
  if (item->Speed() < _speed) item->SetSpeed(_speed);
}

void DownloadItem2::AddWaitItem(const Array<Ref<DownloadItem2>>& items) {
  for (const Ref<DownloadItem2>& item : items) AddWaitItem(item);
}

void DownloadItem2::OnRelease() {
  try {
    // The handlers are taken out before they run, so they cannot run twice, and one that throws
    // does not keep the cleanup below from happening.
    std::exchange(OnReleaseEvent, {}).Invoke();
  } catch (const std::exception& error) {
    Log::LogError("OnRelease, err:{0}", error);
  }

  _info = nullptr;
  _loading = nullptr;
  _callback.clear();
  _state = LoadingState::None;
  _www = nullptr;
  _req = nullptr;
  // With the routine gone the item looks finished, so this text tells late holders that there is
  // nothing to use.
  _error = "released";

  if (const Ref<Bundle> bundle = std::exchange(_ab, nullptr)) bundle->Unload(true);
  _raw_bytes.reset();
  ClearObjs();
  // Parsed data that does not implement `IRelease` is simply let go. A `Release` that throws must
  // not keep the waited items below from being given back.
  if (const auto parsed = As<IRelease>(std::exchange(parsed_data, nullptr))) Guarded([&] { parsed->Release(); });
  for (const Ref<DownloadItem2>& item : std::exchange(_wait_items, {})) item->Release(this);
}

}  // namespace dravik
