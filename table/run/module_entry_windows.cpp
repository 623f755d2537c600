/*
 * Loads a DLL from a folder reckoned from the program's own path and looks up one function in it.
 * ModuleEntry turns a failure of either step into the system's message through SystemMessage. The
 * DLL is never freed, so the address stays good.
 */
#include <windows.h>

#include <filesystem>
#include <vector>

#include "table/run/module_entry.h"

namespace quillomar {
namespace {

// The system's message for `code`, in UTF-8, without its line ending.
std::string SystemMessage(DWORD code) {
  wchar_t* text = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and writes its address
  // through this argument, hence the cast; LocalFree below releases it. A length of 0 means no
  // message was found, and code 126 then reads "error 126".
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring wide = length ? std::wstring(text, length) : L"error " + std::to_wstring(code);
  LocalFree(text);
  while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' ')) {
    wide.pop_back();
  }
  // The first call only measures. As the length is passed, no terminating null is counted.
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

}  // namespace

std::variant<void*, std::string> ModuleEntry(const char* fromProgram, const char* file,
                                             const char* entry) {
  std::vector<wchar_t> program(MAX_PATH);
  // A result equal to the buffer's size means that the path was cut short, so the buffer doubles,
  // from 260 to 520 and so on, until the path fits.
  while (GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())) ==
         program.size()) {
    program.resize(program.size() * 2);
  }
  const std::filesystem::path path =
      (std::filesystem::path(program.data()).parent_path() / fromProgram / file).lexically_normal();
  // The module's own DLLs (GDAL's) are looked for beside it first.
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  // GetLastError is read at once, before another system call can replace the code.
  if (!module) return SystemMessage(GetLastError());
  void* address = reinterpret_cast<void*>(GetProcAddress(module, entry));
  if (!address) return SystemMessage(GetLastError());
  return address;
}

}  // namespace quillomar
