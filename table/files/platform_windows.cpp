/*
 * Does the platform work with Windows calls, converting between the program's UTF-8 and the
 * system's UTF-16 so that the code page does not limit names and arguments. ErrorStream gathers
 * messages into lines in an ErrorBuffer, whose sync chooses between console and byte output.
 * Signals and size limits are left alone, so their functions are empty.
 */
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <streambuf>

#include "table/files/platform.h"

namespace quillomar {
namespace {

std::string Utf8Of(const wchar_t* text) {
  // With -1 as the length, the size counts the ending null: "é" gives 3, the string gets 2
  // characters, and the null lands on its terminator. A failure gives 0 and an empty string.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// Standard error a line at a time: to a console as UTF-16, which shows
// Chinese whatever the console's code page, elsewhere as the bytes.
class ErrorBuffer : public std::streambuf {
 protected:
  int overflow(int c) override {
    if (c == traits_type::eof()) return 0;
    line_ += static_cast<char>(c);
    if (c == '\n') sync();
    return c;
  }

  int sync() override {
    if (line_.empty()) return 0;
    HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
      const int size = static_cast<int>(line_.size());
      // UTF-8 never has fewer bytes than UTF-16 has units (3 to 1 for 中, 4 to 2 for a surrogate
      // pair), so the byte count is room enough.
      std::wstring wide(static_cast<std::size_t>(size), L'\0');
      const int length = MultiByteToWideChar(CP_UTF8, 0, line_.data(), size, wide.data(), size);
      DWORD written = 0;
      WriteConsoleW(handle, wide.data(), static_cast<DWORD>(length), &written, nullptr);
    } else {
      std::fwrite(line_.data(), 1, line_.size(), stderr);
      std::fflush(stderr);
    }
    line_.clear();
    return 0;
  }

 private:
  std::string line_;
};

}  // namespace

std::vector<std::string> Utf8Arguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8Of(wide[i]));
  LocalFree(wide);
  return arguments;
}

std::filesystem::path PathOf(const std::string& utf8) {
  // char8_t marks the text as UTF-8; a path made from plain char would be read in the code page.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::FILE* OpenFile(const std::filesystem::path& path, bool forWriting) {
  return _wfopen(path.c_str(), forWriting ? L"wb" : L"rb");
}

// A Windows file takes its rights from its folder.
std::FILE* CreateNewFile(const std::filesystem::path& path, const std::filesystem::path*) {
  std::error_code failure;
  if (std::filesystem::exists(path, failure)) {
    // OutputFile::Open tries another name on this value alone.
    errno = EEXIST;
    return nullptr;
  }
  return OpenFile(path, true);
}

bool IsRegularFile(std::FILE* file) {
  struct _stat64 status {};
  return _fstat64(_fileno(file), &status) == 0 && (status.st_mode & _S_IFREG) != 0;
}

void UseBinaryStandardStreams() {
  // In text mode, each \n written would become \r\n.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

std::ostream& ErrorStream() {
  static ErrorBuffer buffer;
  static std::ostream stream(&buffer);
  return stream;
}

void FailWritesBeyondSizeLimit() {}

void RemoveOnInterrupt(const std::filesystem::path&) {}

void KeepOnInterrupt() {}

}  // namespace quillomar
