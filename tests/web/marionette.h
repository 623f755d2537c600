#pragma once

#include <string>
#include <sys/types.h>

namespace quillomar {

// A headless Firefox driven over Marionette, its own remote protocol: one
// TCP connection on 127.0.0.1, each message "LENGTH:JSON", each command
// [0, id, name, parameters] answered by [1, id, error, result]. The WebDriver
// commands it takes send real input events into the page.
class Marionette {
 public:
  // Starts `browser` headless with a new profile in `profile` and opens a
  // session. Throws std::runtime_error if it cannot.
  Marionette(const std::string& browser, const std::string& profile);
  ~Marionette();
  Marionette(const Marionette&) = delete;
  Marionette& operator=(const Marionette&) = delete;

  // Sends a command with `parameters`, a JSON object, and returns the
  // result. Throws std::runtime_error on an error reply.
  std::string Call(const std::string& command, const std::string& parameters = "{}");

  // The string a script's `return` gives, the script run in the page.
  std::string Script(const std::string& body);

  // The WebDriver reference of the element `selector` finds.
  std::string Element(const std::string& selector);

 private:
  std::string Receive();

  pid_t browser_ = -1;
  int socket_ = -1;
  int nextId_ = 1;
};

}  // namespace quillomar
