#include "tests/web/marionette.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/web/devtools_pipe.h"

namespace quillomar {
namespace {

// Port 0 makes Firefox choose a free one and name it in the profile, so that
// several runs side by side do not meet.
constexpr const char* kPreferences = R"(user_pref("marionette.port", 0);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.disabledForTesting", true);
)";

int ActivePort(const std::filesystem::path& profile) {
  for (int tries = 0; tries < 600; ++tries) {
    std::ifstream file(profile / "MarionetteActivePort");
    int port = 0;
    if (file >> port && port > 0) return port;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  throw std::runtime_error("Firefox opened no Marionette port within 60 s");
}

}  // namespace

Marionette::Marionette(const std::string& browser, const std::string& profile) {
  std::filesystem::create_directories(profile);
  std::ofstream(std::filesystem::path(profile) / "user.js") << kPreferences;
  browser_ = fork();
  if (browser_ < 0) throw std::runtime_error("fork failed");
  if (browser_ == 0) {
    setpgid(0, 0);  // a process group of its own, which ends with it
    execlp(browser.c_str(), browser.c_str(), "--headless", "--marionette", "--no-remote", "--profile",
           profile.c_str(), "about:blank", static_cast<char*>(nullptr));
    _exit(127);
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(ActivePort(profile)));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socket_ = socket(AF_INET, SOCK_STREAM, 0);
  if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot connect to Firefox's Marionette port");
  }
  Receive();  // the greeting
  Call("WebDriver:NewSession", R"({"capabilities":{"alwaysMatch":{"acceptInsecureCerts":true}}})");
}

Marionette::~Marionette() {
  if (socket_ >= 0) close(socket_);
  if (browser_ > 0) {
    kill(-browser_, SIGTERM);
    waitpid(browser_, nullptr, 0);
    for (int tries = 0; tries < 50 && kill(-browser_, 0) == 0; ++tries) usleep(100'000);
    kill(-browser_, SIGKILL);
  }
}

std::string Marionette::Receive() {
  std::string length;
  char c = 0;
  while (recv(socket_, &c, 1, 0) == 1 && c != ':') length += c;
  if (c != ':') throw std::runtime_error("Firefox closed its Marionette connection");
  std::string message(std::stoul(length), '\0');
  for (std::size_t got = 0; got < message.size();) {
    const ssize_t read = recv(socket_, message.data() + got, message.size() - got, 0);
    if (read <= 0) throw std::runtime_error("Firefox closed its Marionette connection");
    got += static_cast<std::size_t>(read);
  }
  return message;
}

std::string Marionette::Call(const std::string& command, const std::string& parameters) {
  const int id = nextId_++;
  const std::string body = "[0," + std::to_string(id) + ",\"" + command + "\"," + parameters + "]";
  const std::string message = std::to_string(body.size()) + ":" + body;
  if (send(socket_, message.data(), message.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(message.size())) {
    throw std::runtime_error("Firefox closed its Marionette connection");
  }
  for (;;) {
    const std::string reply = Receive();
    const std::string start = "[1," + std::to_string(id) + ",";
    if (reply.rfind(start, 0) != 0) continue;
    if (reply.compare(start.size(), 4, "null") != 0) throw std::runtime_error(command + " failed: " + reply);
    return reply.substr(start.size() + 5, reply.size() - start.size() - 6);
  }
}

std::string Marionette::Script(const std::string& body) {
  std::string quoted;
  for (const char c : body) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return JsonString(Call("WebDriver:ExecuteScript", R"({"script":")" + quoted + R"(","args":[]})"), "value");
}

std::string Marionette::Element(const std::string& selector) {
  return JsonString(Call("WebDriver:FindElement", R"({"using":"css selector","value":")" + selector + R"("})"),
                    "element-6066-11e4-a52e-4f735466cecf");
}

}  // namespace quillomar
