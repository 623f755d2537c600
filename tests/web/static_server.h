#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quillomar {

// Serves the files of one folder over HTTP on 127.0.0.1 as a static web host
// does, each connection from a thread of its own, so that a connection the
// browser opens ahead and leaves idle holds up no other.
class StaticServer {
 public:
  // Listens at `port`, or at one of the system's choosing if 0. Throws
  // std::runtime_error if it cannot.
  explicit StaticServer(std::string folder, int port = 0);
  ~StaticServer() { Stop(); }
  StaticServer(const StaticServer&) = delete;
  StaticServer& operator=(const StaticServer&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int Port() const { return port_; }
  // Stops listening; afterwards the page's address refuses connections.
  void Stop();
  // The files sent so far, as paths within the folder.
  std::vector<std::string> Sent() const;

 private:
  void Serve();
  void Answer(int client);

  std::string folder_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  std::vector<std::thread> answering_;  // one for each connection
  mutable std::mutex sentLock_;
  std::vector<std::string> sent_;
};

}  // namespace quillomar
