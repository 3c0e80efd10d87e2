#pragma once

#include "base/base.h"

namespace dravik {

/// The fields of a POST. It is sent URL-encoded, or as multipart data once it has a file.
struct HttpForm {
  struct Field {
    std::string name;
    std::string content;
    /// Empty for a plain field.
    std::string file_name;
    std::string media_type;
  };

  void Add(std::string_view name, std::string_view value) { fields.push_back({std::string(name), std::string(value)}); }
  void AddFile(std::string_view name, ByteView content, std::string_view file_name,
               std::string_view media_type = "application/octet-stream");

  Array<Field> fields;
};

/// One HTTP exchange, which the host loop moves on once a frame. It also reads "file:///" addresses and, as
/// "package://path", files of the package. Certificates are verified. Dropping the request cancels it.
class HttpRequest final : public Object {
 public:
  static Ref<HttpRequest> Get(std::string_view url) { return New<HttpRequest>(url, std::nullopt); }
  static Ref<HttpRequest> Post(std::string_view url, HttpForm form) { return New<HttpRequest>(url, std::move(form)); }
  HttpRequest(std::string_view url, Optional<HttpForm> form);
  ~HttpRequest() override;

  /// A PEM file of authorities to trust in place of the machine's bundle.
  static inline Files::Path trusted_certificates_file;

  /// Before `Send`. Throws `UsageError` for a line break in either text.
  void SetHeader(std::string_view name, std::string_view value);
  /// Before `Send`. Connects to this IP address, with or without a port, instead of looking the host up. The
  /// certificate must still be the host's.
  void ConnectTo(std::string address) { _connect_to = std::move(address); }
  void Send();
  /// Ends a running request with the error "Request aborted".
  void Cancel();
  /// Blocks until the request is done.
  void Wait();

  const std::string& Url() const { return _url; }
  std::string_view Method() const { return _form ? "POST" : "GET"; }
  bool IsDone() const { return _done; }
  /// From 0 to 1. While the size is unknown, the download's still rises with every byte.
  float DownloadProgress() const { return _download_progress; }
  float UploadProgress() const { return _upload_progress; }

  /// Empty unless the exchange failed or the status is 400 or more. A missing file gives "Couldn't open file ...",
  /// and an unknown host "Host not found ...".
  const std::string& ErrorText() const { return _error; }
  bool IsHttpError() const { return _status >= 400; }
  bool IsNetworkError() const { return !_error.empty() && !IsHttpError(); }
  /// 0 until there is an answer.
  int Status() const { return _status; }
  const OrderedMap<std::string, std::string>& ResponseHeaders() const { return _response_headers; }
  /// By name in any case; "" when it is missing.
  std::string ResponseHeader(std::string_view name) const;
  /// What has arrived so far.
  const Bytes& Body() const { return _body; }
  std::string_view Text() const { return AsText(_body); }
  Bytes TakeBody() { return std::exchange(_body, {}); }

 private:
  friend class HttpTransfer;

  void Finish(std::string error);

  std::string _url;
  std::string _connect_to;
  Optional<HttpForm> _form;
  Array<std::string> _request_headers;
  std::unique_ptr<class HttpTransfer> _transfer;
  bool _done = false;
  int _status = 0;
  float _download_progress = 0;
  float _upload_progress = 0;
  std::string _error;
  OrderedMap<std::string, std::string> _response_headers;
  Bytes _body;
};

}  // namespace dravik
