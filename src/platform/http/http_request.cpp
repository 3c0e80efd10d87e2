/*
 * Runs HTTP requests on curl's multi interface, without blocking the frame loop. Sending creates a
 * transfer that lives until the request is finished, cancelled or destroyed; addresses that stand
 * for a local file are read from disk instead. A hook at the start of each frame drives all
 * running transfers together, and curl's callbacks write body, headers and progress straight into
 * the request during that call. Every ending goes through HttpRequest::Finish, which deletes the
 * transfer, so nothing may touch a transfer after that.
 */
#include "platform/http/http_request.h"

#include <curl/curl.h>

#include "platform/host/folders.h"
#include "platform/host/host.h"

namespace dravik {
namespace {

constexpr int kStatusOk = 200;
constexpr long kMostRedirects = 16;
constexpr int kWaitMilliseconds = 50;
/// A download of unknown size counts as half done at this many bytes.
constexpr double kTypicalSize = 1 << 20;

// Carries the free function in the type, so that the pointer needs no deleter stored beside it.
template <auto kFree>
struct Freeing {
  void operator()(auto* pointer) const { kFree(pointer); }
};
template <class T, auto kFree>
using Owned = std::unique_ptr<T, Freeing<kFree>>;

CURLM* g_multi = nullptr;

// Created on first use and shared by all transfers, which is what lets one call drive them all.
CURLM* Multi() {
  if (!g_multi) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    g_multi = curl_multi_init();
  }
  return g_multi;
}

std::string Escaped(std::string_view text) {
  // curl takes a length of zero to mean "measure the string", and a view need not end in a null
  // character.
  if (text.empty()) return "";
  return Owned<char, curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

}  // namespace

/// The running part of a request.
class HttpTransfer {
 public:
  // Joins the running list last: if StartExchange throws, the destructor does not run and no
  // dangling pointer is left behind.
  explicit HttpTransfer(HttpRequest& request) : _request(request) {
    if (const Optional<Files::Path> file = Folders::FileOfAddress(request._url)) {
      _file = *file;
    } else {
      StartExchange();
    }
    running.push_back(this);
  }
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer() {
    // The handle must leave the shared multi handle before the member's destructor cleans it up. A
    // file transfer has no handle.
    if (_handle) curl_multi_remove_handle(Multi(), _handle.get());
    running.Remove(this);
  }

  static void PollAll() {
    // Counts down because finishing a file removes its entry from the list. A file is thus read at
    // the next poll or in Wait, not inside Send.
    for (int i = running.size() - 1; i >= 0; --i) running[i]->FinishIfFile();
    if (running.empty()) return;
    int unused = 0;
    curl_multi_perform(Multi(), &unused);
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &unused)) {
      const auto is_meant = [&](HttpTransfer* transfer) { return transfer->_handle.get() == message->easy_handle; };
      // The result is passed by value, as it must be: finishing removes the handle from the multi
      // handle, and the message is not valid after that.
      if (message->msg == CURLMSG_DONE) running.Find(is_meant)->FinishExchange(message->data.result);
    }
  }

  /// Finishing deletes the transfer.
  bool FinishIfFile() {
    // Having no handle is what marks a transfer as a file's.
    if (_handle) return false;
    std::string error;
    try {
      _request._body = Files::ReadBytes(_file);
      _request._status = kStatusOk;
    } catch (const IoError&) {
      error = "Couldn't open file " + _file.string();
    }
    _request.Finish(error);
    return true;
  }

 private:
  template <class Setting>
  void Set(CURLoption option, Setting setting) {
    curl_easy_setopt(_handle.get(), option, setting);
  }

  void StartExchange() {
    // Comes before curl_easy_init, because the first call also does curl's global setup.
    CURLM* multi = Multi();
    _handle.reset(curl_easy_init());
    if (!_handle) throw IoError("Cannot start an HTTP request");
    Set(CURLOPT_URL, _request._url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // What was asked for over a verified connection never arrives over a plain one.
    if (_request._url.starts_with("https:")) Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // The empty host and port before the colons match any, so every connection goes to the given
    // place, while the address's own host name is still used for the Host header and the
    // certificate check.
    if (!_request._connect_to.empty()) {
      _connect_to.reset(curl_slist_append(nullptr, Format("::{0}", _request._connect_to).c_str()));
      Set(CURLOPT_CONNECT_TO, _connect_to.get());
    }
    if (const Files::Path& file = HttpRequest::trusted_certificates_file; !file.empty())
      Set(CURLOPT_CAINFO, file.c_str());
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_USERAGENT, "Dravik");
    // curl keeps this pointer and does not copy the text, so the buffer must outlive the handle;
    // the lists and the form parts must too.
    Set(CURLOPT_ERRORBUFFER, _reason.data());
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, &_request);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_HEADERDATA, &_request);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Set(CURLOPT_XFERINFODATA, &_request);
    // curl calls the progress function only when this is switched off.
    Set(CURLOPT_NOPROGRESS, 0L);
    // A proxy cannot reach this machine's own servers.
    if (!std::getenv("no_proxy") && !std::getenv("NO_PROXY")) Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");

    // Without the empty "Expect", a large POST would first wait for the server's leave.
    _headers.reset(curl_slist_append(nullptr, "Expect:"));
    // Appending to a list that has an entry returns the same head, so the result can be ignored.
    for (const std::string& header : _request._request_headers) curl_slist_append(_headers.get(), header.c_str());
    Set(CURLOPT_HTTPHEADER, _headers.get());
    if (_request._form) SetForm(_request._form->fields);
    curl_multi_add_handle(multi, _handle.get());
  }

  // Without a file the fields go out as one URL-encoded text, such as "a=1&b=x%20y"; a single file
  // makes the whole form multipart. Either setting also turns the request into a POST.
  void SetForm(const Array<HttpForm::Field>& fields) {
    if (!fields.Any([](const HttpForm::Field& field) { return !field.file_name.empty(); })) {
      Array<std::string> pairs;
      for (const HttpForm::Field& field : fields) pairs.push_back(Escaped(field.name) + "=" + Escaped(field.content));
      // The joined text is a temporary, so curl has to take its own copy. Escaping leaves no null
      // characters in it that would cut it short.
      return Set(CURLOPT_COPYPOSTFIELDS, Join(pairs, "&").c_str());
    }
    _parts.reset(curl_mime_init(_handle.get()));
    for (const HttpForm::Field& field : fields) {
      curl_mimepart* part = curl_mime_addpart(_parts.get());
      curl_mime_name(part, field.name.c_str());
      // The length is passed along because a file's content may hold null characters.
      curl_mime_data(part, field.content.data(), field.content.size());
      if (field.file_name.empty()) continue;
      curl_mime_filename(part, field.file_name.c_str());
      curl_mime_type(part, field.media_type.c_str());
    }
    Set(CURLOPT_MIMEPOST, _parts.get());
  }

  void FinishExchange(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    _request._status = static_cast<int>(status);
    // Copied out of the transfer, whose buffer goes away in Finish. curl's detailed text is
    // preferred; the general one stands in when the buffer is empty.
    const std::string reason = _reason[0] ? _reason.data() : curl_easy_strerror(result);
    if (result == CURLE_COULDNT_RESOLVE_HOST) return _request.Finish("Host not found: " + reason);
    if (result != CURLE_OK) return _request.Finish(reason);
    _request.Finish(_request.IsHttpError() ? Format("HTTP error {0}", status) : "");
  }

  // curl takes any return value other than the size it passed as a failure and ends the transfer.
  static size_t OnBody(char* data, size_t /*one*/, size_t size, HttpRequest* request) {
    request->_body.insert(request->_body.end(), data, data + size);
    return size;
  }

  static size_t OnHeader(char* data, size_t /*one*/, size_t size, HttpRequest* request) {
    const std::string_view line(data, size);
    // A redirection brings a new status line and new headers.
    if (line.starts_with("HTTP/")) {
      request->_response_headers.clear();
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
      // The line still ends in its line break, which Trim removes along with the space after the
      // colon.
      request->_response_headers.Set(line.substr(0, colon), std::string(Trim(line.substr(colon + 1))));
    }
    return size;
  }

  static int OnProgress(HttpRequest* request, curl_off_t to_receive, curl_off_t received, curl_off_t to_send,
                        curl_off_t sent) {
    const auto share = [](double part, double whole) { return whole > 0 ? static_cast<float>(part / whole) : 0; };
    // With 50 of 200 bytes this gives 0.25. With the size unknown, 1 MiB received gives 1 / (1 +
    // 1) = 0.5, and the share keeps growing without reaching 1 until Finish sets it.
    request->_download_progress = share(received, to_receive > 0 ? to_receive : received + kTypicalSize);
    request->_upload_progress = share(sent, to_send);
    return 0;
  }

  // Raw pointers that own nothing: the constructor adds one and the destructor removes it.
  static inline Array<HttpTransfer*> running;

  HttpRequest& _request;
  // Holds a fixed time step for as long as the transfer exists, so that a slow server costs no
  // game time.
  PendingIo _pending;
  Files::Path _file;
  std::array<char, CURL_ERROR_SIZE> _reason{};
  Owned<curl_slist, curl_slist_free_all> _headers;
  Owned<curl_slist, curl_slist_free_all> _connect_to;
  Owned<curl_mime, curl_mime_free> _parts;
  /// Last, so that it goes before what it points to.
  Owned<CURL, curl_easy_cleanup> _handle;
};

[[maybe_unused]] static const bool g_hooked = Host::AddHook(Host::Stage::kBegin, &HttpTransfer::PollAll);

void HttpForm::AddFile(std::string_view name, ByteView content, std::string_view file_name,
                       std::string_view media_type) {
  // A missing file name is replaced by the field's name, because SetForm tells files from plain
  // fields by that name.
  fields.push_back({std::string(name), std::string(AsText(content)), std::string(file_name.empty() ? name : file_name),
                    std::string(media_type)});
}

HttpRequest::HttpRequest(std::string_view url, Optional<HttpForm> form) : _url(url), _form(std::move(form)) {}

// Defined here, where HttpTransfer is a complete type. Destroying a request that is still running
// ends its transfer.
HttpRequest::~HttpRequest() = default;

// Has an effect only before Send, which copies the headers into curl's list. A line break in the
// value would end the header and begin another.
void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
  std::string header = Format("{0}: {1}", name, value);
  if (header.find_first_of("\r\n") != header.npos) throw UsageError("An HTTP header cannot hold a line break");
  _request_headers.push_back(std::move(header));
}

// A request is good for one use. If starting it throws, neither mark is set and it can be sent
// again.
void HttpRequest::Send() {
  if (_transfer || _done) throw UsageError("The request has been sent already");
  _transfer = std::make_unique<HttpTransfer>(*this);
}

// Also works before Send: the request then counts as done, and sending it throws.
void HttpRequest::Cancel() {
  if (!_done) Finish("Request aborted");
}

// Returns at once if the request was not sent or is already done. While it waits, the other
// running requests advance and may finish too.
void HttpRequest::Wait() {
  if (!_transfer || _transfer->FinishIfFile()) return;
  while (!_done) {
    // Wakes early when a connection has something to do; the limit only bounds an idle wait.
    curl_multi_poll(Multi(), nullptr, 0, kWaitMilliseconds, nullptr);
    HttpTransfer::PollAll();
  }
}

void HttpRequest::Finish(std::string error) {
  _transfer.reset();
  _done = true;
  _error = std::move(error);
  // After a failure the progress stays where it stopped.
  if (_error.empty()) _download_progress = _upload_progress = 1;
}

std::string HttpRequest::ResponseHeader(std::string_view name) const {
  for (const auto& [key, value] : _response_headers) {
    if (EqualsIgnoreCase(key, name)) return value;
  }
  return "";
}

}  // namespace dravik
