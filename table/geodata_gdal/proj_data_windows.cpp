/*
 * Finds the folder of the module that holds this code and gives it to PROJ as its search path. It
 * has to run before PROJ first needs its database.
 */
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include <ogr_srs_api.h>

#include "table/geodata_gdal/proj_data.h"

namespace quillomar {

void UseProjDataBesideModule() {
  HMODULE module = nullptr;
  // An address inside this function identifies the module, not the program that loaded it. The
  // reference count is left unchanged, so there is no handle to release.
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&UseProjDataBesideModule), &module);
  std::vector<wchar_t> file(MAX_PATH);
  // A result equal to the buffer's size means the path was cut short, so the buffer is doubled,
  // from 260 to 520 and on, until the path fits.
  while (GetModuleFileNameW(module, file.data(), static_cast<DWORD>(file.size())) == file.size()) {
    file.resize(file.size() * 2);
  }
  // PROJ takes its paths in UTF-8 on Windows too.
  const std::u8string folder = std::filesystem::path(file.data()).parent_path().u8string();
  const std::string utf8(folder.begin(), folder.end());
  // The list of paths ends at the null pointer.
  const char* const paths[] = {utf8.c_str(), nullptr};
  OSRSetPROJSearchPaths(paths);
}

}  // namespace quillomar
