/*
 * Runs HttpClient against an httplib server on a free local port and checks the status and body
 * that reach its callbacks. The server answers on threads of its own, while the callbacks wait in
 * the queue of UI calls, so the test thread has to keep running that queue until pending() falls.
 * The client is one shared instance, so a test that changes its time-outs or leaves a request open
 * settles that before it ends.
 */
#include "engine/io/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "engine/io/files.h"
#include "engine/io/ui_thread.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

/// A second of connect and of read time-out; the trickle takes three in all.
constexpr std::chrono::seconds kTimeout{1};
// Ten bytes with 300 ms before each take 3 s in all, yet no silence between them comes near the
// limit of 1 s.
constexpr size_t kTrickleBytes = 10;
constexpr std::chrono::milliseconds kTricklePause{300};

class HttpClientTest : public testing::Test {
 protected:
  void SetUp() override {
    server_.Get("/hello", [](const auto&, auto& answer) { answer.body = "hello"; });
    server_.Get("/huge", [](const auto&, auto& answer) {
      // One byte more than the client accepts.
      answer.body.assign(HttpClient::kMaxAnswerBytes + 1, 'x');
    });
    server_.Get("/go", [](const auto& request, auto& answer) {
      answer.set_redirect(request.get_param_value("to"));
    });
    // Holds the request until the test sets release_. A promise gives out its future once, so a
    // test can ask for this address a single time.
    server_.Get("/held", [this](const auto&, auto&) { release_.get_future().wait(); });
    server_.Get("/trickle", [](const auto&, auto& answer) {
      answer.set_chunked_content_provider("text/plain", [](size_t sent, httplib::DataSink& sink) {
        if (sent == kTrickleBytes) {
          sink.done();
        } else {
          std::this_thread::sleep_for(kTricklePause);
          sink.write("t", 1);
        }
        return true;
      });
    });
    server_.Post("/form", [](const auto& request, auto& answer) {
      answer.body = request.get_file_value("uid").content + request.get_file_value("head").content;
    });
    // An idle connection would delay the end of the server.
    server_.set_keep_alive_max_count(1);
    base_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    // The port is bound before this thread starts, so base_ is already settled.
    listener_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  void TearDown() override {
    server_.stop();
    // A thread that is still joinable when destroyed ends the program. The join also waits for
    // handlers at work, so a held one must be released first.
    listener_.join();
  }

  // Stands in for the frame loop. It has no limit of its own and relies on each request being
  // answered, released or timed out.
  static void RunFramesUntilPending(int count) {
    while (HttpClient::instance().pending() > count) {
      engine::runQueuedUiCalls();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  static HttpResponse Fetch(const HttpRequest& request) {
    // Requests already open are not waited for: with one held, the loop ends when the count is
    // back at 1.
    const int others = HttpClient::instance().pending();
    HttpResponse result{.status = -1};
    HttpClient::instance().send(request, [&](const HttpResponse& response) { result = response; });
    RunFramesUntilPending(others);
    return result;
  }

  httplib::Server server_;
  std::thread listener_;
  std::promise<void> release_;
  std::string base_;
};

TEST_F(HttpClientTest, AnswersOnlyWhatIsHttpAndOfBoundedSize) {
  const struct {
    std::string url;
    int status;
    std::string body;
  } cases[] = {
      {base_ + "/hello", 200, "hello"},
      {base_ + "/go?to=/hello", 200, "hello"},
      {base_ + "/absent", 404, ""},
      {base_ + "/huge", HttpResponse::kNoAnswer, ""},
      {"file:///etc/passwd", HttpResponse::kNoAnswer, ""},
      {base_ + "/go?to=file:///etc/passwd", HttpResponse::kNoAnswer, ""},
      {"", HttpResponse::kNoAnswer, ""},
  };
  // A redirect is judged like a first address: the one to /hello is followed, the one to a file:
  // address gets no answer.
  for (const auto& expected : cases) {
    const HttpResponse response = Fetch({expected.url});
    EXPECT_EQ(response.status, expected.status) << expected.url;
    EXPECT_EQ(response.body, expected.body) << expected.url;
  }
}

TEST_F(HttpClientTest, PostsTextAndFilePartsOfAForm) {
  const std::string photo = testing::TempDir() + "photo-" + std::to_string(getpid());
  ASSERT_TRUE(engine::files::write(photo, "-bytes"));
  const HttpRequest upload{base_ + "/form",
                           {{.name = "uid", .text = "9"}, {.name = "head", .file = photo}}};
  EXPECT_EQ(Fetch(upload).body, "9-bytes");

  engine::files::remove(photo);
  // The same form with its file gone counts as unanswered instead of being sent without that part.
  EXPECT_EQ(Fetch(upload).status, HttpResponse::kNoAnswer);
}

TEST_F(HttpClientTest, AnAnswerEndsWhenItFallsSilentNotWhileItsBytesKeepComing) {
  HttpClient& client = HttpClient::instance();
  client.setConnectTimeout(kTimeout);
  client.setReadTimeout(kTimeout);
  EXPECT_EQ(Fetch({base_ + "/trickle"}).body, std::string(kTrickleBytes, 't'));
  EXPECT_EQ(Fetch({base_ + "/held"}).status, HttpResponse::kNoAnswer);
  // The client has given up, but the handler still waits and would keep TearDown() from returning.
  release_.set_value();
  // Later tests use the same client and should not be held to one second.
  client.setConnectTimeout(std::chrono::seconds{30});
  client.setReadTimeout(std::chrono::seconds{60});
}

TEST_F(HttpClientTest, ASlowAnswerHoldsUpNoOther) {
  HttpClient::instance().send({base_ + "/held"}, [](const HttpResponse&) {});
  EXPECT_EQ(Fetch({base_ + "/hello"}).body, "hello");
  EXPECT_EQ(HttpClient::instance().pending(), 1);
  release_.set_value();
  RunFramesUntilPending(0);
}

}  // namespace
