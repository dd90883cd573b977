/*
 * Fetches a URL on the file looper and gives the body to a callback on the main looper.
 * `OnComplete` copies the body and posts `Deliver`; the id of that task, guarded by the mutex,
 * lets `Cancel` withdraw it.
 */
#include "zxui/platform/Qt/src/util/zx_tiny_downloader.h"

#include <QUrl>

#include "base/log.h"
#include "base/looper.h"

namespace zxui {

using base::threading::LooperThread;

ZXTinyDownloader::ZXTinyDownloader(const QUrl& url, Callback callback)
    : callback_(std::move(callback)),
      client_(base::net::CreateHttpClient(LooperThread::FileLooper(), this)) {
  client_->Request(base::net::CreateHttpRequest(url.url().toStdString()));
}

void ZXTinyDownloader::Cancel() {
  // This waits for an `OnComplete` that is under way, so no delivery is posted after it.
  client_.reset();
  const std::lock_guard lock(job_mutex_);
  if (job_id_) LooperThread::MainLooper()->Cancel(std::exchange(job_id_, 0));
}

// On the file looper.
void ZXTinyDownloader::OnComplete(base::net::HttpClient*, base::net::HttpResponse* response) {
  QByteArray body;
  if (response->body) body.append(QByteArrayView(*response->body));

  const std::lock_guard lock(job_mutex_);
  if (job_id_) {
    KLOG(kError) << "job id should not be non-zero here, please check!";
    LooperThread::MainLooper()->Cancel(job_id_);
  }
  // Posted with the lock held: `Deliver` takes the lock first, so it cannot clear the id before it
  // is stored here.
  job_id_ = LooperThread::MainLooper()->Post([this, body] { Deliver(body); });
}

void ZXTinyDownloader::Deliver(QByteArray body) {
  {
    const std::lock_guard lock(job_mutex_);
    job_id_ = 0;
  }
  // A copy is called, since the callback may destroy this object and `callback_` with it.
  if (const Callback callback = callback_) callback(std::move(body));
}

}  // namespace zxui
