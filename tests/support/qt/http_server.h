#pragma once

#include <cstdint>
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
  // Answers with `size` bytes, as fast as the client takes them, with or without announcing the
  // length first.
  void Flood(const std::string& path, int64_t size, bool announced);
  // Announces `size` bytes and sends one of them every `interval_ms`.
  void Trickle(const std::string& path, int64_t size, int interval_ms);
  // Refuses connections from now on.
  void Stop() { server_.close(); }

  std::string UrlOf(const std::string& path) const { return origin_ + path; }
  int RequestCount(const std::string& path) const;
  // How many bytes of the body have been sent, to every client of the path.
  int64_t BodyBytesSent(const std::string& path) const;

 private:
  struct Stream {
    int64_t size = 0;
    bool announced = true;
    int interval_ms = 0;  // 0 for as fast as the client takes it.
  };

  void Answer(QTcpSocket& socket);
  void StartStream(QTcpSocket& socket, const std::string& path, const Stream& stream);

  std::string origin_;
  std::map<std::string, std::string> responses_;
  std::map<std::string, Stream> streams_;
  std::map<std::string, int64_t> body_bytes_sent_;
  std::map<std::string, int> request_counts_;
  QTcpServer server_;
};

}  // namespace kelmar::test
