#include "tests/web/devtools_pipe.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quillomar {

DevToolsPipe::DevToolsPipe(const std::string& browser, const std::string& profile, int width,
                           int height) {
  int commands[2];
  int replies[2];
  if (pipe(commands) != 0 || pipe(replies) != 0) throw std::runtime_error("pipe failed");
  browser_ = fork();
  if (browser_ < 0) throw std::runtime_error("fork failed");
  if (browser_ == 0) {
    // In a process group of its own, which ends with it. The browser reads
    // commands on 3 and writes replies on 4.
    setpgid(0, 0);
    dup2(commands[0], 3);
    dup2(replies[1], 4);
    for (int fd = 5; fd < 1024; ++fd) close(fd);
    const std::string dataDir = "--user-data-dir=" + profile;
    const std::string size = "--window-size=" + std::to_string(width) + "," + std::to_string(height);
    std::vector<const char*> argv{browser.c_str(), "--headless=new", "--remote-debugging-pipe",
                                  dataDir.c_str(), size.c_str(), "--no-first-run",
                                  "--no-default-browser-check"};
    // Chromium's sandbox refuses to run as root.
    if (geteuid() == 0) argv.push_back("--no-sandbox");
    argv.push_back("about:blank");
    argv.push_back(nullptr);
    execvp(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  close(commands[0]);
  close(replies[1]);
  toBrowser_ = commands[1];
  fromBrowser_ = replies[0];
}

DevToolsPipe::~DevToolsPipe() {
  close(toBrowser_);
  close(fromBrowser_);
  if (browser_ > 0) {
    kill(-browser_, SIGTERM);
    waitpid(browser_, nullptr, 0);
    // Its helper processes may outlive it by a moment; none may go on
    // writing into its profile.
    for (int tries = 0; tries < 50 && kill(-browser_, 0) == 0; ++tries) usleep(100'000);
    kill(-browser_, SIGKILL);
  }
}

std::string DevToolsPipe::Receive() {
  for (;;) {
    if (const auto end = pending_.find('\0'); end != std::string::npos) {
      std::string message = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return message;
    }
    char buffer[65536];
    const ssize_t got = read(fromBrowser_, buffer, sizeof buffer);
    if (got <= 0) throw std::runtime_error("the browser closed its DevTools pipe");
    pending_.append(buffer, static_cast<std::size_t>(got));
  }
}

std::string DevToolsPipe::Call(const std::string& method, const std::string& params) {
  const int id = nextId_++;
  std::string message = "{\"id\":" + std::to_string(id) + ",\"method\":\"" + method +
                        "\",\"params\":" + params;
  if (!session_.empty()) message += ",\"sessionId\":\"" + session_ + "\"";
  message += "}";
  message.push_back('\0');
  for (std::size_t sent = 0; sent < message.size();) {
    const ssize_t wrote = write(toBrowser_, message.data() + sent, message.size() - sent);
    if (wrote <= 0) throw std::runtime_error("the browser closed its DevTools pipe");
    sent += static_cast<std::size_t>(wrote);
  }
  const std::string idField = "\"id\":" + std::to_string(id) + ",";
  for (;;) {
    std::string reply = Receive();
    // Events carry no id; replies put theirs first.
    if (reply.rfind("{" + idField, 0) != 0) continue;
    if (reply.find("\"error\":") != std::string::npos) {
      throw std::runtime_error(method + " failed: " + reply);
    }
    return reply;
  }
}

void DevToolsPipe::AttachToNewPage() {
  const std::string target = JsonString(Call("Target.createTarget", R"({"url":"about:blank"})"),
                                        "targetId");
  session_ = JsonString(
      Call("Target.attachToTarget", R"({"targetId":")" + target + R"(","flatten":true})"),
      "sessionId");
}

std::string DevToolsPipe::Evaluate(const std::string& expression) {
  std::string quoted;
  for (const char c : expression) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return JsonString(Call("Runtime.evaluate", R"({"expression":")" + quoted + R"(","returnByValue":true})"),
                    "value");
}

std::string JsonString(const std::string& json, const std::string& key) {
  const std::string start = "\"" + key + "\":\"";
  auto at = json.find(start);
  if (at == std::string::npos) return {};
  std::string value;
  for (at += start.size(); at < json.size() && json[at] != '"'; ++at) {
    if (json[at] == '\\') ++at;
    if (at < json.size()) value += json[at];
  }
  return value;
}

}  // namespace quillomar
