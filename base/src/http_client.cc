/*
 * Fetches HTTP URLs on one shared network thread and hands the results to a delegate through the
 * caller's executor. A request passes from `QtHttpClient` to `Exchanges::Start`, which posts
 * `Send` to `NetworkThread`. `Send` starts the transfer and attaches a `Bounds`, which may abort
 * it; when the reply finishes, `Deliver` posts the response. The posted calls share ownership of
 * `Exchanges`, and the client's destructor closes it, after which the delegate is no longer
 * called.
 */
#include "base/http_client.h"

#include <functional>
#include <mutex>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "base/log.h"
#include "queued_call.h"

namespace base::net {
namespace {

// The thread on which every exchange runs, from the first request to the end of the application.
class NetworkThread {
 public:
  using Task = std::function<void(QNetworkAccessManager&)>;

  // Returns false when there is no application to run it in.
  static bool Post(Task task) {
    // Held from the check to the post, so that `Stop` cannot end the thread and its manager in
    // between.
    const std::lock_guard lock(mutex_);
    if (!QCoreApplication::instance() || QCoreApplication::closingDown()) return false;
    if (!instance_) {
      instance_ = new NetworkThread;
      qAddPostRoutine(Stop);
    }
    QNetworkAccessManager* manager = instance_->manager_;
    return PostQueuedCall(manager, [manager, task = std::move(task)] { task(*manager); });
  }

 private:
  NetworkThread() {
    // Qt deletes a reply once it has finished, which is why `replies_` holds pointers that turn
    // null by themselves.
    manager_->setAutoDeleteReplies(true);
    manager_->moveToThread(&thread_);
    // The deferred deletion is carried out by the ending thread itself, so the manager dies on the
    // thread it lives on.
    QObject::connect(&thread_, &QThread::finished, manager_, &QObject::deleteLater);
    thread_.start();
  }

  static void Stop() {
    const std::lock_guard lock(mutex_);
    const std::unique_ptr<NetworkThread> network(std::exchange(instance_, nullptr));
    network->thread_.quit();
    // A QThread must not be destroyed while it runs, so this wait has to come before `network`
    // goes out of scope.
    network->thread_.wait();
  }

  static inline std::mutex mutex_;
  static inline NetworkThread* instance_ = nullptr;

  QThread thread_;
  QPointer<QNetworkAccessManager> manager_ = new QNetworkAccessManager;
};

bool IsHttp(const QUrl& url) { return url.scheme() == u"http" || url.scheme() == u"https"; }

HttpResponse ResponseOf(QNetworkReply& reply, std::string url) {
  HttpResponse response{std::move(url)};
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A transfer that breaks off still carries the status of its header.
  constexpr int kFirstErrorStatus = 400;
  // Qt reports a 404 as an error too, but it is passed on with its status and body. A 200 that
  // breaks off, or a refused connection with status 0, gives a response with only the URL set.
  if (reply.error() != QNetworkReply::NoError && status < kFirstErrorStatus) return response;

  response.status_code = status;
  if (const QByteArray body = reply.isOpen() ? reply.readAll() : QByteArray(); !body.isEmpty()) {
    response.body = std::make_unique<std::vector<uint8_t>>(body.begin(), body.end());
  }
  return response;
}

// Without what may hold a secret.
std::string Printable(const QUrl& url) {
  return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
      .toStdString();
}

// Gives up on an exchange that breaks a bound of its request, with one log line. Network thread
// only; it ends with the reply.
class Bounds : public QObject {
 public:
  Bounds(QNetworkReply& reply, const HttpRequest& request)
      : QObject(&reply),
        reply_(reply),
        max_body_bytes_(request.max_body_bytes),
        min_bytes_per_window_(request.min_bytes_per_second * request.low_speed_time_ms / 1000) {
    // Counts from the start of the exchange, including any wait for a connection. With `this` as
    // its context, the timer lapses when the reply is deleted.
    QTimer::singleShot(request.total_timeout_ms, this, [this, timeout = request.total_timeout_ms] {
      Refuse("it took longer than " + std::to_string(timeout) + " ms");
    });

    // Qt's own transfer time-out also counts while the request waits for a connection.
    idle_.setSingleShot(true);
    idle_.setInterval(request.timeout_ms);
    connect(&idle_, &QTimer::timeout, this, [this, timeout = request.timeout_ms] {
      Refuse("nothing came for " + std::to_string(timeout) + " ms");
    });
    connect(&reply, &QNetworkReply::socketStartedConnecting, this, &Bounds::RestartIdle);
    // A request on a reused connection opens no socket, so sending it must start the idle timer as
    // well.
    connect(&reply, &QNetworkReply::requestSent, this, &Bounds::RestartIdle);

    low_speed_.setInterval(request.low_speed_time_ms);
    connect(&low_speed_, &QTimer::timeout, this,
            [this, rate = request.min_bytes_per_second, time = request.low_speed_time_ms] {
              // The windows follow one another and do not slide. With a minimum of 500, going from
              // 1000 bytes at the last check to 1300 now is refused, since only 300 came.
              if (received_ - received_at_last_check_ < min_bytes_per_window_) {
                Refuse("it received less than " + std::to_string(rate) + " bytes a second for " +
                       std::to_string(time) + " ms");
              }
              received_at_last_check_ = received_;
            });

    connect(&reply, &QNetworkReply::metaDataChanged, this, [this] {
      RestartIdle();
      // Speed is measured from the first header on, so a server that is slow to answer is left to
      // the other two timers. The signal can come more than once, and a restart would stretch the
      // window.
      if (min_bytes_per_window_ > 0 && !low_speed_.isActive()) low_speed_.start();
      CheckBody(received_, reply_.header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(&reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
      RestartIdle();
      received_ = received;
      CheckBody(received, total);
    });
  }

  bool refused() const { return refused_; }

 private:
  // A time-out that is not positive is none.
  void RestartIdle() {
    if (idle_.interval() > 0) idle_.start();
  }

  void CheckBody(qint64 received, qint64 announced) {
    // An announced length refuses a body before it has arrived: with a limit of 1000, 10 bytes
    // received of 5000 is already too much. An unknown length comes as -1 or 0, and then only the
    // received bytes count.
    const qint64 size = std::max(received, announced);
    if (size > max_body_bytes_) {
      Refuse("its body of " + std::to_string(size) + " bytes is above the limit of " +
             std::to_string(max_body_bytes_));
    }
  }

  void Refuse(const std::string& reason) {
    if (refused_ || reply_.isFinished()) return;
    // Must be set before `abort`, which emits `finished` at once; the handler in `Send` reads it
    // to discard the partial response.
    refused_ = true;
    KLOG(kError) << "gave up on " << Printable(reply_.url()) << ": " << reason;
    reply_.abort();
  }

  QNetworkReply& reply_;
  const int64_t max_body_bytes_;
  // A rate of 100 bytes a second over 5000 ms gives 500. Fractions are dropped, and a result of 0
  // turns the speed check off.
  const int64_t min_bytes_per_window_;
  QTimer idle_;
  QTimer low_speed_;
  qint64 received_ = 0;
  qint64 received_at_last_check_ = 0;
  bool refused_ = false;
};

// The exchanges of one client, which may outlive it.
class Exchanges : public std::enable_shared_from_this<Exchanges> {
 public:
  Exchanges(HttpClient* client, RunnableExecutor* executor, HttpClient::Delegate* delegate)
      : client_(client), executor_(executor), delegate_(delegate) {}

  void Start(const HttpRequest& request) {
    const QUrl url(QString::fromStdString(request.url));
    const auto send = [self = shared_from_this(), url, request](QNetworkAccessManager& manager) {
      self->Send(manager, url, request);
    };
    started_ = true;
    // A URL that is not HTTP, or a missing application, still produces a response with only the
    // URL set, delivered through the executor like the others.
    if (!IsHttp(url) || !NetworkThread::Post(send)) Deliver({request.url});
  }

  void Close() {
    {
      const std::lock_guard lock(delegate_mutex_);
      delegate_ = nullptr;
    }
    // Without a request there is nothing to abort, and posting could start the network thread just
    // for this.
    if (!started_) return;
    NetworkThread::Post([self = shared_from_this()](QNetworkAccessManager&) {
      for (const auto& reply : std::exchange(self->replies_, {})) {
        // An aborted reply still finishes and is delivered, but `Deliver` then finds the delegate
        // cleared.
        if (reply) reply->abort();
      }
    });
  }

 private:
  void Send(QNetworkAccessManager& manager, const QUrl& url, const HttpRequest& request) {
    QNetworkReply* reply = manager.get(QNetworkRequest(url));
    // Drops replies that Qt has deleted since the last request, so the list does not grow with the
    // life of the client.
    std::erase(replies_, nullptr);
    replies_.emplace_back(reply);
    const auto* bounds = new Bounds(*reply, request);
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [self = shared_from_this(), reply, bounds, url = request.url] {
          self->Deliver(bounds->refused() ? HttpResponse{url} : ResponseOf(*reply, url));
        });
  }

  void Deliver(HttpResponse response) {
    // The response owns its body through a unique pointer and cannot be copied; sharing it keeps
    // the lambda copyable.
    executor_->Post([self = shared_from_this(),
                     response = std::make_shared<HttpResponse>(std::move(response))] {
      const std::lock_guard lock(self->delegate_mutex_);
      // The delegate may destroy the client in this call: the recursive mutex lets `Close` through
      // on the same thread, and `self` keeps the mutex alive. The response is valid only during
      // the call.
      if (self->delegate_) self->delegate_->OnComplete(self->client_, response.get());
    });
  }

  HttpClient* const client_;
  RunnableExecutor* const executor_;
  bool started_ = false;
  // Held during a call, so that `Close` on another thread waits for it.
  std::recursive_mutex delegate_mutex_;
  HttpClient::Delegate* delegate_;
  std::vector<QPointer<QNetworkReply>> replies_;  // Network thread only.
};

class QtHttpClient : public HttpClient {
 public:
  QtHttpClient(RunnableExecutor* executor, Delegate* delegate)
      : exchanges_(std::make_shared<Exchanges>(this, executor, delegate)) {}
  ~QtHttpClient() override { exchanges_->Close(); }

  void Request(std::unique_ptr<HttpRequest> request) override {
    // A null request is ignored, and the delegate hears nothing of it.
    if (request) exchanges_->Start(*request);
  }

 private:
  const std::shared_ptr<Exchanges> exchanges_;
};

}  // namespace

std::unique_ptr<HttpClient> CreateHttpClient(RunnableExecutor* executor,
                                             HttpClient::Delegate* delegate) {
  return std::make_unique<QtHttpClient>(executor, delegate);
}

std::unique_ptr<HttpRequest> CreateHttpRequest(std::string url, HttpMethod method) {
  return std::make_unique<HttpRequest>(HttpRequest{std::move(url), method});
}

std::string PrintableUrl(const std::string& url) {
  const QUrl parsed(QString::fromStdString(url));
  return IsHttp(parsed) ? Printable(parsed) : url;
}

}  // namespace base::net
