/*
 * Runs the main looper and the HTTP client on Qt's event loop, against a server that the tests
 * script themselves. The fixture is the client's delegate: it turns each completion into a pair of
 * status and body and appends it to one list, in the order of arrival. The tests send their
 * requests, wait until the list is long enough and then compare it. Waiting has to keep the event
 * loop running, as the client reports through the main looper. A failed exchange shows up as
 * status 0 with an empty body.
 */
#include <thread>

#include <QEventLoop>
#include <QTest>
#include <gmock/gmock.h>

#include "base/http_client.h"
#include "base/looper.h"
#include "support/log_capture.h"
#include "support/qt/http_server.h"

namespace kelmar::test {
namespace {

using base::threading::LooperThread;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

// The posted task stays inside exec until another post quits the dialog. If posts had to wait for
// the running task to return, neither would ever finish.
TEST(MainLooperTest, RunsPostsOfOtherThreadsAlsoInsideANestedEventLoop) {
  bool done = false;
  LooperThread::MainLooper()->Post([&] {
    QEventLoop dialog;
    // The quit runs on the main thread, which gets to it only once exec is running, so it cannot
    // come too early. The worker is declared after the dialog and is thus joined before the dialog
    // is destroyed.
    const std::jthread worker(
        [&] { LooperThread::MainLooper()->PostDelayed([&] { dialog.quit(); }, 1); });
    dialog.exec();
    done = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return done; }));
}

class HttpClientTest : public testing::Test, public base::net::HttpClient::Delegate {
 protected:
  void OnComplete(base::net::HttpClient*, base::net::HttpResponse* response) override {
    // A missing body is recorded like an empty one.
    const auto body = response->body ? *response->body : std::vector<uint8_t>();
    answers_.emplace_back(response->status_code, std::string(body.begin(), body.end()));
  }

  std::unique_ptr<base::net::HttpClient> NewClient() {
    return base::net::CreateHttpClient(LooperThread::MainLooper(), this);
  }
  void Get(const std::string& url) { client_->Request(base::net::CreateHttpRequest(url)); }
  // Accepts more answers than asked for, so that a surplus shows up in the comparison of the list
  // and not as a wait that times out.
  bool WaitForAnswers(size_t count) {
    return QTest::qWaitFor([&] { return answers_.size() >= count; }, 30'000);
  }

  HttpServer server_;
  std::unique_ptr<base::net::HttpClient> client_ = NewClient();
  std::vector<std::pair<int, std::string>> answers_;
};

TEST_F(HttpClientTest, EveryRequestCompletesExactlyOnce) {
  HttpServer gone;
  gone.Stop();
  server_.Serve("/ok", "hello");
  // Promises 100 bytes but sends 9, so the exchange has to fail and not pass for a short success.
  server_.ServeRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly this");
  server_.Stall("/slow");

  for (const char* path : {"/ok", "/missing", "/cut"}) Get(server_.UrlOf(path));
  Get(gone.UrlOf("/ok"));
  Get("file:///etc/passwd");
  auto impatient = base::net::CreateHttpRequest(server_.UrlOf("/slow"));
  impatient->timeout_ms = 50;
  client_->Request(std::move(impatient));
  ASSERT_TRUE(WaitForAnswers(6));

  // A second completion of any of them would arrive before this one.
  Get(server_.UrlOf("/ok"));
  ASSERT_TRUE(WaitForAnswers(7));
  // The four failures are the cut answer, the stopped server, the file URL and the timeout. Their
  // order is open, as the requests run side by side.
  const auto ok = Pair(200, "hello");
  const auto failed = Pair(0, "");
  EXPECT_THAT(answers_,
              UnorderedElementsAre(ok, ok, Pair(404, "not found"), failed, failed, failed, failed));
}

TEST_F(HttpClientTest, AnExchangeIsGivenUpWhenItBreaksABoundOfItsRequest) {
  constexpr int64_t kMaxBody = 1 << 20;
  constexpr int64_t kFlood = 64 << 20;
  // An announced length can be refused before the body is read; without one, the client has to
  // count what arrives.
  server_.Flood("/announced", kFlood, true);
  server_.Flood("/unannounced", kFlood, false);
  // A thousand bytes 20 ms apart take 20 seconds. The 200 ms limit leaves time for about ten of
  // them, well below the 100 checked later.
  server_.Trickle("/trickle", 1000, 20);
  const LogCapture log;
  for (const char* path : {"/announced", "/unannounced", "/trickle"}) {
    // The query is there for the last check, that the log messages leave it out.
    auto request = base::net::CreateHttpRequest(server_.UrlOf(path) + "?token=secret");
    request->max_body_bytes = kMaxBody;
    if (path == std::string_view("/trickle")) request->total_timeout_ms = 200;
    client_->Request(std::move(request));
  }
  ASSERT_TRUE(WaitForAnswers(3));

  EXPECT_THAT(answers_, ElementsAre(Pair(0, ""), Pair(0, ""), Pair(0, "")));
  // Little more than the limit came, and the trickle was cut off long before its end.
  EXPECT_LT(server_.BodyBytesSent("/announced") + server_.BodyBytesSent("/unannounced"),
            16 * kMaxBody);
  EXPECT_LT(server_.BodyBytesSent("/trickle"), 100);
  EXPECT_EQ(log.Count("is above the limit of 1048576"), 2);
  EXPECT_EQ(log.Count("/trickle: it took longer than 200 ms"), 1);
  EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(HttpClientTest, AnswersThatTrickleHoldTheirHostOnlyUntilTheirTimeOut) {
  // Qt opens no more than six connections to one host.
  constexpr int kConnectionsPerHost = 6;
  // In full, each answer would take 50 seconds, longer than the test waits. The last request can
  // get a connection only because the trickles are given up after 200 ms.
  server_.Trickle("/trickle", 1000, 50);
  server_.Serve("/ok", "hello");
  for (int i = 0; i < kConnectionsPerHost; ++i) {
    auto request = base::net::CreateHttpRequest(server_.UrlOf("/trickle"));
    request->total_timeout_ms = 200;
    client_->Request(std::move(request));
  }
  Get(server_.UrlOf("/ok"));
  ASSERT_TRUE(WaitForAnswers(kConnectionsPerHost + 1));
  EXPECT_THAT(answers_, testing::Contains(Pair(200, "hello")));
  EXPECT_EQ(server_.RequestCount("/trickle"), kConnectionsPerHost);
}

TEST_F(HttpClientTest, AQuickAnswerBehindTricklesOnItsHostIsNotStarved) {
  constexpr int kConnectionsPerHost = 6;
  // One byte every 50 ms, for minutes.
  server_.Trickle("/trickle", 10'000, 50);
  server_.Serve("/ok", "hello");
  const LogCapture log;
  for (int i = 0; i < kConnectionsPerHost; ++i) {
    auto request = base::net::CreateHttpRequest(server_.UrlOf("/trickle"));
    // The trickles bring 20 bytes a second, so each is given up after about 1000 ms. That is twice
    // the timeout of the quick request, whose time in the queue must therefore not count.
    request->min_bytes_per_second = 100;
    request->low_speed_time_ms = 1000;
    client_->Request(std::move(request));
  }
  // It waits for a connection longer than it may stay idle once it has one, yet has time enough
  // for its answer on a busy machine.
  auto quick = base::net::CreateHttpRequest(server_.UrlOf("/ok"));
  quick->timeout_ms = 500;
  client_->Request(std::move(quick));
  ASSERT_TRUE(WaitForAnswers(kConnectionsPerHost + 1));

  EXPECT_EQ(answers_.back(), std::pair(200, std::string("hello")));
  EXPECT_EQ(server_.RequestCount("/trickle"), kConnectionsPerHost);
  EXPECT_EQ(log.Count("/trickle: it received less than 100 bytes a second for 1000 ms"),
            kConnectionsPerHost);
}

TEST_F(HttpClientTest, ADestroyedClientReportsNothing) {
  server_.Stall("/slow");
  server_.Serve("/ok", "hello");
  Get(server_.UrlOf("/slow"));
  // Makes sure that the exchange is under way, not merely queued, when its client is destroyed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server_.RequestCount("/slow") == 1; }, 30'000));

  // The assignment destroys the old client while its delegate lives on. The new client's answer
  // gives a late report time to arrive, and it would be a second entry in the list.
  client_ = NewClient();
  Get(server_.UrlOf("/ok"));
  ASSERT_TRUE(WaitForAnswers(1));
  EXPECT_THAT(answers_, ElementsAre(Pair(200, "hello")));
}

}  // namespace
}  // namespace kelmar::test
