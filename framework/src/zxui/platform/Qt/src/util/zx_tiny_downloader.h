#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include <QByteArray>

#include "base/http_client.h"

class QUrl;

namespace zxui {

// Fetches one URL, starting at once. The callback gets the body, whatever the status was, or no
// bytes; it is not called after `Cancel` or destruction. It belongs to the GUI thread.
class ZXTinyDownloader final : public base::net::HttpClient::Delegate {
 public:
  using Callback = std::function<void(QByteArray&&)>;

  ZXTinyDownloader(const QUrl& url, Callback callback);
  ~ZXTinyDownloader() override { Cancel(); }

  void Cancel();

  void OnComplete(base::net::HttpClient* client, base::net::HttpResponse* response) override;

 private:
  void Deliver(QByteArray body);

  const Callback callback_;
  std::mutex job_mutex_;
  base::RunnableExecutor::TaskId job_id_ = 0;  // The delivery that is posted, if any.
  std::unique_ptr<base::net::HttpClient> client_;
};

}  // namespace zxui
