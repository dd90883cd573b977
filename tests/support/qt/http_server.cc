#include "support/qt/http_server.h"

#include <QTcpSocket>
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

int HttpServer::RequestCount(const std::string& path) const {
  return request_counts_.contains(path) ? request_counts_.at(path) : 0;
}

void HttpServer::Answer(QTcpSocket& socket) {
  if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n")) return;
  const std::string path = socket.readAll().split(' ').value(1).toStdString();
  ++request_counts_[path];

  const std::string response =
      responses_.contains(path) ? responses_.at(path) : Response("404 Not Found", "not found");
  if (response.empty()) return;
  socket.write(QByteArray::fromStdString(response));
  socket.disconnectFromHost();
}

}  // namespace kelmar::test
