#pragma once

#include "platform/http/http_request.h"
#include "resource/loading/loading.h"
#include "util/collections/string_dict_utils.h"

namespace dravik {

/// An HTTP exchange that tries again after a failure or a stall, and then tries a backup IP address. Nothing is sent
/// before the first poll, and dropping the loader cancels it:
///
///     const Ref<WWWLoader> www = New<WWWLoader>(url);
///     while (!www->IsDone()) co_yield 0;
class WWWLoader : public Object, public ILoading, public IProgress {
 public:
  /// A GET. The expected size only serves the progress.
  explicit WWWLoader(std::string url, int total_size = 0, std::string backup_ip = {});
  /// A POST.
  WWWLoader(std::string url, std::string backup_ip, HttpForm form);
  WWWLoader(std::string url, std::string backup_ip, const StringDict& fields);

  /// Polls.
  bool IsDone() override;
  std::string Error() const override { return _error; }
  /// Ends the load.
  void SetError(std::string text);

  const dravik::Bytes& Bytes() const { return _loaded_bytes; }
  const std::string& Text();
  /// The address of the current attempt.
  const std::string& Url() const { return _cur_url; }

  float GetLoaded() const override;
  float GetTotal() const override { return static_cast<float>(_raw_size); }
  float DownloadProgress() const { return _req && !HasError() ? _req->DownloadProgress() : 0; }

  /// Cancels the request and drops the body.
  void Dispose();
  void DisposeRequest() { _req = nullptr; }

  std::string GetSimpleInfo() const;
  std::string GetDetailInfo() const;
  std::string ToString() const override { return Format("WWWLoader, url:{0}", _cur_url); }

  /// What a new loader starts with: the unscaled seconds without progress after which an attempt is given up, and
  /// the attempts on each form of the address.
  static inline int TimeOut = 8;
  static inline int MaxRetry = 5;
  static inline Action<const std::string&> OnLoadError;

  int time_out = TimeOut;
  int max_retry = MaxRetry;

 private:
  void CheckIsDone();
  void CheckForStall();
  /// Starts the next attempt, or fails the loader with the reason if none is left.
  void RetryOrFail(std::string reason);
  bool TakeNextAddressForm();
  void StartLoad();

  std::string _raw_url;
  std::string _raw_ip;
  Optional<HttpForm> _raw_form;
  int _raw_size = 0;
  float _time_start;

  bool _has_use_ip = false;
  bool _has_use_url = false;
  bool _is_on_ip = false;
  /// Attempts on the current form.
  int _retry = 0;
  float _last_time = 0;
  float _last_prog = 0;
  std::string _cur_url;
  Ref<HttpRequest> _req;

  bool _is_done = false;
  std::string _error;
  dravik::Bytes _loaded_bytes;
  std::string _loaded_text;
};

/// Waits for a loader and hands its answer to the derived class.
class WWWLoaderWraper : public Object, public ILoading {
 public:
  Routine Load();

  bool IsDone() override { return _is_done; }
  std::string Error() const override { return _error; }

 protected:
  virtual Ref<WWWLoader> GetLoader() = 0;
  /// An exception becomes the `Error`.
  virtual void ProcessResult(const Ref<WWWLoader>& loader) = 0;

 private:
  bool _is_done = false;
  std::string _error;
};

}  // namespace dravik
