#pragma once

#include <string>
#include <sys/types.h>

namespace quillomar {

// A headless Chromium driven over its DevTools protocol through the pipe
// that --remote-debugging-pipe opens on its file descriptors 3 and 4: one
// JSON message per NUL-terminated record, no WebSocket needed.
class DevToolsPipe {
 public:
  // Starts `browser` with `profile` as its user data folder, showing a page
  // of width x height CSS pixels. Throws std::runtime_error if it cannot.
  DevToolsPipe(const std::string& browser, const std::string& profile, int width, int height);
  ~DevToolsPipe();
  DevToolsPipe(const DevToolsPipe&) = delete;
  DevToolsPipe& operator=(const DevToolsPipe&) = delete;

  // Sends a command of the page's session (or of the browser while no page
  // is attached) and returns the reply. `params` is a JSON object. Throws
  // std::runtime_error on an error reply or if the browser goes away.
  std::string Call(const std::string& method, const std::string& params = "{}");

  // Opens a tab and attaches this pipe's commands to it.
  void AttachToNewPage();

  // The value of a JavaScript expression that gives a string.
  std::string Evaluate(const std::string& expression);

 private:
  std::string Receive();

  pid_t browser_ = -1;
  int toBrowser_ = -1;
  int fromBrowser_ = -1;
  int nextId_ = 1;
  std::string session_;
  std::string pending_;
};

// The string value of "key" in a JSON text, unescaped only for \" and \\,
// which is all ASCII values need; empty if absent.
std::string JsonString(const std::string& json, const std::string& key);

}  // namespace quillomar
