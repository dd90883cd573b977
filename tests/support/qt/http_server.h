#pragma once

#include <map>
#include <string>

#include <QTcpServer>

namespace kelmar::test {

// A real HTTP server on loopback. It answers while the test runs Qt's event loop, with 404 for a
// path that it was not given.
class HttpServer {
 public:
  HttpServer();

  void Serve(const std::string& path, const std::string& body);
  // Sends these bytes as they are, header and all, and closes the connection.
  void ServeRaw(const std::string& path, std::string response);
  // Takes requests for the path and never answers them.
  void Stall(const std::string& path) { ServeRaw(path, {}); }
  // Refuses connections from now on.
  void Stop() { server_.close(); }

  std::string UrlOf(const std::string& path) const { return origin_ + path; }
  int RequestCount(const std::string& path) const;

 private:
  void Answer(QTcpSocket& socket);

  std::string origin_;
  std::map<std::string, std::string> responses_;
  std::map<std::string, int> request_counts_;
  QTcpServer server_;
};

}  // namespace kelmar::test
