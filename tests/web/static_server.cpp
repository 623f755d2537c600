#include "tests/web/static_server.h"

#include <arpa/inet.h>
#include <cstdint>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace quillomar {
namespace {

std::string ContentType(const std::string& path) {
  const auto dot = path.rfind('.');
  const std::string extension = dot == std::string::npos ? "" : path.substr(dot + 1);
  if (extension == "html") return "text/html; charset=utf-8";
  if (extension == "js") return "text/javascript";
  if (extension == "wasm") return "application/wasm";
  if (extension == "webmanifest") return "application/manifest+json";
  if (extension == "png") return "image/png";
  if (extension == "jpg") return "image/jpeg";
  if (extension == "woff2") return "font/woff2";
  return "text/plain; charset=utf-8";
}

void SendAll(int socket, const std::string& data) {
  for (std::size_t sent = 0; sent < data.size();) {
    const ssize_t wrote = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) return;
    sent += static_cast<std::size_t>(wrote);
  }
}

}  // namespace

StaticServer::StaticServer(std::string folder, int port) : folder_(std::move(folder)) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  const int reuse = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

void StaticServer::Stop() {
  if (stopping_.exchange(true)) return;
  thread_.join();
  close(listener_);
}

void StaticServer::Serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, 50) <= 0) continue;
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    // An idle connection is given up after a while.
    const timeval patience{2, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    answering_.emplace_back([this, client] {
      Answer(client);
      close(client);
    });
  }
  for (std::thread& answer : answering_) answer.join();
}

std::vector<std::string> StaticServer::Sent() const {
  const std::lock_guard lock(sentLock_);
  return sent_;
}

void StaticServer::Answer(int client) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  std::istringstream line(request);
  std::string method, target;
  line >> method >> target;
  std::string path = target.substr(0, target.find('?'));
  if (path.back() == '/') path += "index.html";
  std::ifstream file(folder_ + path, std::ios::binary);
  if (method != "GET" || path.find("..") != std::string::npos || !file) {
    SendAll(client, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    return;
  }
  std::ostringstream body;
  body << file.rdbuf();
  {
    const std::lock_guard lock(sentLock_);
    sent_.push_back(path);
  }
  SendAll(client, "HTTP/1.1 200 OK\r\nContent-Type: " + ContentType(path) +
                      "\r\nContent-Length: " + std::to_string(body.str().size()) +
                      "\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n" + body.str());
}

}  // namespace quillomar
