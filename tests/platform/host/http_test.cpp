/*
 * Sends requests to a local server and to files, and checks their text, headers and errors. The
 * fixture has the server listening on its own thread before a test's body runs. A test gets a
 * result through Done, which runs frames until the request has finished, or through Wait, which
 * needs no frames from the test.
 */
#include <httplib.h>

#include "platform/host/folders.h"
#include "platform/http/http_request.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

struct HttpTest : FrameTest {
  HttpTest() {
    server.Get("/host", [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("X-Answer", "42");
      response.set_content(request.get_header_value("Host"), "text/plain");
    });
    server.Get("/escape",
               [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/hostname"); });
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      // Returns a multipart upload's file as it came, and otherwise the raw body, so that a test
      // sees the form's encoding.
      response.set_content(request.has_file("log") ? request.get_file_value("log").content : request.body,
                           "text/plain");
    });
    // So that stopping waits for no idle connection.
    server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known here, whichever one the system picked.
    address = Format("http://127.0.0.1:{0}", server.bind_to_any_port("127.0.0.1"));
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~HttpTest() override { server.stop(); }

  static Ref<HttpRequest> Done(const Ref<HttpRequest>& request) {
    request->Send();
    // Holds for failing and file requests too: the outcome shows in a later frame, not within
    // Send.
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
    return request;
  }

  httplib::Server server;
  std::string address;
  // Declared last and so destroyed first: it joins while the server still exists, and the join
  // returns because the destructor's body has stopped the server.
  std::jthread thread;
};

TEST_F(HttpTest, GetsAndPosts) {
  const auto get = HttpRequest::Get(address + "/host");
  get->SetHeader("host", "content.example");
  // A line break in a value would start a second header, so it is refused, and the request stays
  // usable.
  EXPECT_THROW(get->SetHeader("a", "b\r\nc: d"), UsageError);
  EXPECT_EQ(Done(get)->Text(), "content.example");
  EXPECT_EQ(get->ResponseHeader("x-answer"), "42");
  EXPECT_EQ(get->DownloadProgress(), 1);

  HttpForm form;
  form.Add("a&b", "1=é");
  form.Add("empty", "");
  EXPECT_EQ(Done(HttpRequest::Post(address + "/echo", form))->Text(), "a%26b=1%3D%C3%A9&empty=");
  // A file turns the same form from URL encoding into multipart. The zero byte shows that the body
  // is not cut as a C string would be.
  form.AddFile("log", Hex("00 ff"), "crash.txt");
  const auto upload = HttpRequest::Post(address + "/echo", form);
  upload->Send();
  upload->Wait();
  EXPECT_EQ(upload->Body(), Hex("00 ff"));
}

TEST_F(HttpTest, ReportsFailures) {
  const auto missing = Done(HttpRequest::Get(address + "/missing"));
  EXPECT_EQ(missing->Status(), 404);
  EXPECT_TRUE(missing->IsHttpError() && !missing->ErrorText().empty());
  // The redirect leads from HTTP to a local file, and must end as an error rather than deliver
  // that file.
  EXPECT_TRUE(Done(HttpRequest::Get(address + "/escape"))->IsNetworkError());
  EXPECT_TRUE(Done(HttpRequest::Get("http://127.0.0.1:1/"))->IsNetworkError());

  const auto canceled = HttpRequest::Get(address + "/host");
  canceled->Send();
  canceled->Cancel();
  // The test keeps no reference to this request. Neither it nor the canceled one may leave work
  // pending, which would hold the clock.
  HttpRequest::Get(address + "/host")->Send();
  EXPECT_EQ(canceled->ErrorText(), "Request aborted");
  EXPECT_FALSE(PendingIo::Any());
}

TEST_F(HttpTest, ReadsFilesAndThePackage) {
  Folders::SetPackage(TestFolder() / "package");
  Files::Write(TestFolder() / "package/a b.txt", "text");
  Files::Write(TestFolder() / "secret", "text");
  EXPECT_EQ(Done(HttpRequest::Get("file:///" + (Folders::Package() / "a b.txt").string()))->Text(), "text");
  EXPECT_EQ(Done(HttpRequest::Get("package://a b.txt"))->Text(), "text");
  // The file exists, so the failure comes from the path leaving the package.
  EXPECT_TRUE(Done(HttpRequest::Get("package://../secret"))->IsNetworkError());
  EXPECT_THAT(Done(HttpRequest::Get("package://none"))->ErrorText(), testing::StartsWith("Couldn't open file"));
}

}  // namespace
}  // namespace dravik
