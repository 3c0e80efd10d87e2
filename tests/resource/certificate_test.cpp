/*
 * Posts a login to a host name that cannot resolve, by way of a backup address on loopback, and
 * checks when the answer is believed. The server listens on its own thread under a certificate for
 * one name, and Trust() makes that certificate the trusted one for the whole process. Post()
 * follows the first try only, and the server's request count tells whether the login reached the
 * handler.
 */
#include <httplib.h>

#include "platform/http/http_request.h"
#include "resource/web/www_loader.h"
#include "tests/support/resources.h"

namespace dravik {
namespace {

/// Answers "/login" on loopback under a fresh self-signed certificate for one host name.
class TlsServer {
 public:
  explicit TlsServer(const std::string& host) {
    constexpr long kHour = 3600;
    X509_NAME* name = X509_get_subject_name(_certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes(host).data(), static_cast<int>(host.size()), -1, 0);
    X509_set_issuer_name(_certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(_certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(_certificate.get()), kHour);
    X509_set_pubkey(_certificate.get(), _key.get());
    X509_sign(_certificate.get(), _key.get(), EVP_sha256());

    _server.emplace(_certificate.get(), _key.get());
    _server->set_keep_alive_max_count(1);
    _server->Post("/login", [this](const httplib::Request&, httplib::Response& response) {
      ++requests;
      response.set_content("welcome", "text/plain");
    });
    // The port is fixed before the thread starts, and the wait below keeps tests from connecting,
    // or stopping the server, before it listens.
    port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
  }
  // Makes listen_after_bind() return; otherwise the join by _thread, which is destroyed before
  // _server, would wait forever.
  ~TlsServer() { _server->stop(); }

  void Trust() const {
    HttpRequest::trusted_certificates_file = TestFolder() / "trusted.pem";
    FILE* file = std::fopen(HttpRequest::trusted_certificates_file.c_str(), "w");
    PEM_write_X509(file, _certificate.get());
    std::fclose(file);
  }

  int port = 0;
  std::atomic<int> requests = 0;

 private:
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  const std::unique_ptr<X509, decltype(&X509_free)> _certificate{X509_new(), X509_free};
  std::optional<httplib::SSLServer> _server;
  std::jthread _thread;
};

class BackupAddress : public ResourceTest {
 protected:
  BackupAddress() { setenv("no_proxy", "*", 1); }

  /// The answer to the first try of a POST to "login.invalid", which goes to the backup address; "" when it fails.
  static std::string Post(const TlsServer& server) {
    const std::string url = Format("https://login.invalid:{0}/login", server.port);
    const auto www = New<WWWLoader>(url, "127.0.0.1", StringDict{{"token", "secret"}});
    // A changed Url() means that the first try failed and the loader went on to another address.
    EXPECT_TRUE(RunUntil([&] { return www->IsDone() || www->Url() != url; }));
    return www->Text();
  }
};

TEST_F(BackupAddress, IsBelievedOnlyWithATrustedCertificateOfTheOriginalHost) {
  const TlsServer genuine("login.invalid");
  EXPECT_EQ(Post(genuine), "") << "nobody vouches for it yet";
  genuine.Trust();
  EXPECT_EQ(Post(genuine), "welcome");
  // One, not two: the untrusted first post broke off before the handler saw its token.
  EXPECT_EQ(genuine.requests, 1);

  // Both certificates are trusted here, so the name alone decides; one made out to the backup
  // address does not pass either.
  for (const char* name : {"other.invalid", "127.0.0.1"}) {
    const TlsServer impostor(name);
    impostor.Trust();
    EXPECT_EQ(Post(impostor), "") << name;
    EXPECT_EQ(impostor.requests, 0) << name;
  }
}

}  // namespace
}  // namespace dravik
