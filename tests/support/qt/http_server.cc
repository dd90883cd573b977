/*
 * Answers HTTP requests from tables keyed by path, all on the thread that runs the event loop.
 * Each new connection gets a handler that waits for a full request header, counts the request and
 * then picks a stream, a fixed response or a 404, in that order. Streams are fed piece by piece
 * from socket or timer signals, and every answer closes its connection when done.
 */
#include "support/qt/http_server.h"

#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace kelmar::test {
namespace {

std::string Response(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status +
         "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
         body;
}

}  // namespace

HttpServer::HttpServer() {
  EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
  origin_ = "http://127.0.0.1:" + std::to_string(server_.serverPort());
  QObject::connect(&server_, &QTcpServer::newConnection, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(*socket); });
    }
  });
}

void HttpServer::Serve(const std::string& path, const std::string& body) {
  ServeRaw(path, Response("200 OK", body));
}

void HttpServer::ServeRaw(const std::string& path, std::string response) {
  responses_[path] = std::move(response);
}

void HttpServer::Flood(const std::string& path, int64_t size, bool announced) {
  streams_[path] = {size, announced, 0};
}

void HttpServer::Trickle(const std::string& path, int64_t size, int interval_ms) {
  streams_[path] = {size, true, interval_ms};
}

int64_t HttpServer::BodyBytesSent(const std::string& path) const {
  return body_bytes_sent_.contains(path) ? body_bytes_sent_.at(path) : 0;
}

void HttpServer::StartStream(QTcpSocket& socket, const std::string& path, const Stream& stream) {
  const std::string length =
      stream.announced ? "Content-Length: " + std::to_string(stream.size) + "\r\n" : "";
  socket.write(
      QByteArray::fromStdString("HTTP/1.1 200 OK\r\nConnection: close\r\n" + length + "\r\n"));
  // Shared because the sending lambda is copied into a signal connection, and all copies must
  // count down the same number.
  auto left = std::make_shared<int64_t>(stream.size);
  // Keeps a little in the socket's own buffer, so that the client sets the pace.
  const auto send = [this, &socket, path, left](int64_t most) {
    constexpr int64_t kQueued = 1 << 20;
    const bool is_open = socket.state() == QAbstractSocket::ConnectedState;
    if (*left == 0 || !is_open || socket.bytesToWrite() >= kQueued) return;
    // At most 1 MiB is added while less than 1 MiB is queued, so under 2 MiB waits in the socket
    // at any time.
    const int64_t count = std::min({*left, most, kQueued});
    socket.write(QByteArray(count, 'x'));
    *left -= count;
    // Counts what was handed to the socket, which can be ahead of what the client has read.
    body_bytes_sent_[path] += count;
    // Qt closes the connection only after the queued bytes are written.
    if (*left == 0) socket.disconnectFromHost();
  };
  if (stream.interval_ms == 0) {
    // Each write that drains the buffer triggers the next piece; the direct call below starts the
    // chain.
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [send] { send(INT64_MAX); });
    return send(INT64_MAX);
  }
  // The socket owns the timer, so the ticks end with it and the captured reference stays valid.
  auto* timer = new QTimer(&socket);
  QObject::connect(timer, &QTimer::timeout, &socket, [send] { send(1); });
  timer->start(stream.interval_ms);
}

int HttpServer::RequestCount(const std::string& path) const {
  return request_counts_.contains(path) ? request_counts_.at(path) : 0;
}

void HttpServer::Answer(QTcpSocket& socket) {
  // Peeking leaves the bytes in place, so a header that arrives in parts is looked at again with
  // the next part.
  if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n")) return;
  // From "GET /a?b=1 HTTP/1.1" this takes "/a?b=1" and then "/a", so queries don't matter to the
  // tables.
  const std::string path = socket.readAll().split(' ').value(1).split('?').value(0).toStdString();
  ++request_counts_[path];
  if (streams_.contains(path)) return StartStream(socket, path, streams_.at(path));

  const std::string response =
      responses_.contains(path) ? responses_.at(path) : Response("404 Not Found", "not found");
  // An empty response marks a stalled path: the connection stays open without an answer.
  if (response.empty()) return;
  socket.write(QByteArray::fromStdString(response));
  socket.disconnectFromHost();
}

}  // namespace kelmar::test
