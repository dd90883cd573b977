#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/runnable_executor.h"

namespace base::net {

enum class HttpMethod { kGet = 1 };

inline constexpr int kHttpOk = 200;

inline constexpr int kDefaultIdleTimeoutMs = 30'000;
inline constexpr int kDefaultTotalTimeoutMs = 120'000;
inline constexpr int64_t kDefaultMaxBodyBytes = 32 << 20;
inline constexpr int64_t kDefaultMinBytesPerSecond = 1024;
inline constexpr int kDefaultLowSpeedTimeMs = 10'000;

// What to fetch. A URL that is neither HTTP nor HTTPS fails.
struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::kGet;
  // The exchange fails when no byte arrives for this long once it has a connection (a request
  // that waits for one of the host's connections is not idle),
  int timeout_ms = kDefaultIdleTimeoutMs;
  // when, once the header has come, less than `min_bytes_per_second` of the body arrives in any
  // `low_speed_time_ms`, so that a trickle does not hold one of the host's connections,
  int64_t min_bytes_per_second = kDefaultMinBytesPerSecond;
  int low_speed_time_ms = kDefaultLowSpeedTimeMs;
  // when it takes longer than this from start to end,
  int total_timeout_ms = kDefaultTotalTimeoutMs;
  // or when the body is, or is announced to be, larger than this.
  int64_t max_body_bytes = kDefaultMaxBodyBytes;
};

// The outcome of a request.
struct HttpResponse {
  // As requested, also after a redirect.
  std::string url;
  // 0 when no complete answer came.
  int status_code = 0;
  // Null when there is none. The receiver may take it.
  std::unique_ptr<std::vector<uint8_t>> body;
};

// Makes HTTP and HTTPS requests, with certificates checked. It needs a Qt application object.
// Destroying the client cancels its requests: once that returns, the delegate is not called.
class HttpClient {
 public:
  class Delegate {
   public:
    virtual ~Delegate() = default;
    // Called exactly once for each request, also for one that failed. It may destroy the client.
    virtual void OnComplete(HttpClient* client, HttpResponse* response) = 0;
  };

  virtual ~HttpClient() = default;
  virtual void Request(std::unique_ptr<HttpRequest> request) = 0;
};

// The delegate is called on `executor`, never from inside `Request`.
std::unique_ptr<HttpClient> CreateHttpClient(RunnableExecutor* executor,
                                             HttpClient::Delegate* delegate);
std::unique_ptr<HttpRequest> CreateHttpRequest(std::string url,
                                               HttpMethod method = HttpMethod::kGet);

// An HTTP or HTTPS URL as log lines show it: without the user name, password, query and fragment,
// which may hold secrets. Any other text is returned as it is.
std::string PrintableUrl(const std::string& url);

}  // namespace base::net
