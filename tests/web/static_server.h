#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace quillomar {

// Serves the files of one folder over HTTP on 127.0.0.1, at a port of the
// system's choosing, as a static web host does, from a thread of its own.
class StaticServer {
 public:
  // Throws std::runtime_error if it cannot listen.
  explicit StaticServer(std::string folder);
  ~StaticServer() { Stop(); }
  StaticServer(const StaticServer&) = delete;
  StaticServer& operator=(const StaticServer&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // Stops listening; afterwards the page's address refuses connections.
  void Stop();

 private:
  void Serve();
  void Answer(int client) const;

  std::string folder_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace quillomar
