/*
 * Runs an HTTP exchange as a state machine that moves only when IsDone is polled. Each poll starts
 * the first attempt, checks the running one for an answer or a stall, or passes a failure to
 * RetryOrFail. That method repeats the current form of the address, switches between host name and
 * backup IP, or ends the load with an error. WWWLoaderWraper polls such a loader to its end and
 * turns the answer over to a derived class.
 */
#include "resource/web/www_loader.h"

#include "platform/host/clock.h"
#include "resource/files/addresses.h"
#include "util/address/network_utils.h"
#include "util/bytes/byte_utils.h"

namespace dravik {
namespace {

constexpr int kOk = 200;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

HttpForm FormOf(const StringDict& fields) {
  HttpForm form;
  for (const auto& [name, value] : fields) form.Add(name, value);
  return form;
}

bool IsSecure(std::string_view url) { return url.starts_with("https:"); }

/// Asking the same address again would fail the same way.
bool IsFinalFailure(const HttpRequest& request) {
  const std::string& error = request.ErrorText();
  return request.Status() == kNotFound || request.Status() == kForbidden || error.starts_with("Couldn't open file") ||
         Contains(error, "Host not found");
}

}  // namespace

WWWLoader::WWWLoader(std::string url, int total_size, std::string backup_ip)
    : _raw_url(std::move(url)),
      _raw_ip(std::move(backup_ip)),
      _raw_size(total_size),
      _time_start(HostClock::UnscaledTime()) {}

WWWLoader::WWWLoader(std::string url, std::string backup_ip, HttpForm form)
    : WWWLoader(std::move(url), 0, std::move(backup_ip)) {
  // The presence of a form, even an empty one, is what makes this a POST; it also affects the
  // order of addresses and the stall check.
  _raw_form = std::move(form);
}

WWWLoader::WWWLoader(std::string url, std::string backup_ip, const StringDict& fields)
    : WWWLoader(std::move(url), std::move(backup_ip), FormOf(fields)) {}

bool WWWLoader::IsDone() {
  if (!_is_done) CheckIsDone();
  return _is_done;
}

void WWWLoader::CheckIsDone() {
  // The first poll lands here and starts the first attempt.
  if (!_req) return RetryOrFail("no req");
  if (!_req->IsDone()) return CheckForStall();
  if (!_req->ErrorText().empty()) {
    // Uses up the attempts on this form of the address only; the other form, if there is one left,
    // is still tried.
    if (IsFinalFailure(*_req)) _retry = max_retry;
    return RetryOrFail(_req->ErrorText());
  }
  _is_done = true;
  _loaded_bytes = _req->TakeBody();
  DisposeRequest();
}

// Measures the time since the last progress, not the length of the download, so a slow but moving
// transfer goes on. With a time-out of 8, an attempt that last moved at second 3 is cancelled at
// the first poll from second 11 on.
void WWWLoader::CheckForStall() {
  const float now = HostClock::UnscaledTime();
  // The answer to a POST counts too: it may take longer to arrive than the time-out.
  const float progress = _req->DownloadProgress() + (_raw_form ? _req->UploadProgress() : 0);
  if (progress > _last_prog) {
    _last_prog = progress;
    _last_time = now;
  } else if (now - _last_time >= static_cast<float>(time_out)) {
    _req->Cancel();
    RetryOrFail(Format("time out, time_start:{0:f3}, time_last:{1:f3}, time_now:{2:f3}, time_pass:{3:f3}, time_out:{4}",
                       _time_start, _last_time, now, now - _last_time, time_out));
  }
}

void WWWLoader::RetryOrFail(std::string reason) {
  // At the first poll _retry is 0, so an address form is chosen first. With max_retry 5, a form is
  // given up after its fifth attempt, which makes at most ten requests when there is a backup IP.
  const bool can_stay = _retry > 0 && _retry < max_retry;
  if (!can_stay && !TakeNextAddressForm()) return SetError(std::move(reason));
  try {
    StartLoad();
  } catch (const std::exception& error) {
    SetError(error.what());
  }
}

// Each form is used once. A GET over https tries the host name first and the backup IP second; a
// POST or a plain http address goes the other way round. Without a backup IP only the host name is
// tried.
bool WWWLoader::TakeNextAddressForm() {
  const bool ip_is_left = !_raw_ip.empty() && !_has_use_ip;
  if (!ip_is_left && _has_use_url) return false;
  const bool prefers_url = !_raw_form && IsSecure(_raw_url);
  _is_on_ip = ip_is_left && (_has_use_url || !prefers_url);
  (_is_on_ip ? _has_use_ip : _has_use_url) = true;
  _retry = 0;
  return true;
}

void WWWLoader::StartLoad() {
  ++_retry;
  _last_time = HostClock::UnscaledTime();
  _last_prog = 0;

  std::string host;
  const std::string by_ip = _is_on_ip ? NetworkUtils::ReplaceHost2Ip(_raw_url, _raw_ip, host) : _raw_url;
  // An https address keeps its host, which the certificate is checked against; only the connection goes to the IP.
  _cur_url = IsSecure(_raw_url) ? _raw_url : by_ip;
  // Makes a repeated request differ from the one before: on the second attempt "a.txt" becomes
  // "a.txt?_retry=2", and "a.txt?v=1" becomes "a.txt?v=1&_retry=2".
  if (_retry > 1 && IsServerAddress(_cur_url)) {
    _cur_url += Format("{0}_retry={1}", Contains(_cur_url, "?") ? '&' : '?', _retry);
  }

  _req = New<HttpRequest>(_cur_url, _raw_form);
  if (!host.empty() && IsSecure(_raw_url)) {
    _req->ConnectTo(*NetworkUtils::GetHostNameByUrl(by_ip));
  } else if (!host.empty()) {
    // The address now names the IP, so the header has to tell the server which host is meant.
    _req->SetHeader("host", host);
  }
  _req->Send();
}

void WWWLoader::SetError(std::string text) {
  _error = std::move(text);
  // Set before the callback, so a handler that looks at the loader finds it finished with its
  // error in place.
  _is_done = true;
  OnLoadError(_error);
}

const std::string& WWWLoader::Text() {
  // Decoded on first use and kept; the returned reference sees the text cleared by Dispose.
  if (_loaded_text.empty()) _loaded_text = ByteUtils::DecodeText(_loaded_bytes);
  return _loaded_text;
}

// A finished load reports its full expected size, even if it failed. Without an expected size this
// is 0 throughout.
float WWWLoader::GetLoaded() const { return _is_done ? GetTotal() : Clamp01(DownloadProgress()) * GetTotal(); }

void WWWLoader::Dispose() {
  DisposeRequest();
  _loaded_bytes = dravik::Bytes();
  _loaded_text.clear();
}

std::string WWWLoader::GetSimpleInfo() const {
  return Format("url:{0}\nip:{1}\ncur:{2}\nerr:{3}\n", _raw_url, _raw_ip, _cur_url, _error);
}

// After a success this ends at "req is null", because the request is dropped once its body is
// taken. A failed load keeps its last request, so the status and headers can still be read.
std::string WWWLoader::GetDetailInfo() const {
  std::string text = Format("raw_url:{0}\n", _raw_url);
  if (!_raw_ip.empty()) text += Format("raw_ip:{0}\n", _raw_ip);
  if (HasError()) text += Format("error:{0}\n", _error);
  if (!_req) return text + "req is null\n";
  if (!_req->IsDone()) return text + "req not done\n";

  text += Format("req.url:{0}\ncode:{1}\n", _req->Url(), _req->Status());
  if (_req->Status() != kOk) text += Format("error:{0}\n", _req->ErrorText());
  text += Format("progress:{0}\n", _req->DownloadProgress());
  for (const auto& [name, value] : _req->ResponseHeaders()) text += Format("{0}:{1}\n", name, value);
  return text;
}

Routine WWWLoaderWraper::Load() {
  const Ref<WWWLoader> loader = GetLoader();
  while (!loader->IsDone()) co_yield 0;
  _error = loader->Error();
  try {
    if (_error.empty()) ProcessResult(loader);
  } catch (const std::exception& error) {
    _error = error.what();
  }
  // Set last, so whoever polls IsDone sees the final error and a fully processed result.
  _is_done = true;
}

}  // namespace dravik
