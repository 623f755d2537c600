// The floor under quillomar-table: copies standard input to standard output
// a line at a time, each with the same appended fields, in blocks as the
// program reads and writes them. What a table costs beyond this is the
// reading of its fields, the computation and the writing of the result.

#include <cstdio>
#include <string>
#include <string_view>

int main() {
  constexpr std::size_t kBlock = 64 * 1024;
  constexpr std::string_view kSuffix = ",26.57,\\,";
  std::string block(kBlock, '\0');
  std::string out;
  out.reserve(2 * kBlock);
  std::string partial;  // a line that the last block ended in the middle of
  for (std::size_t read; (read = std::fread(block.data(), 1, kBlock, stdin)) > 0;) {
    std::string_view rest(block.data(), read);
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;) {
      out.append(partial).append(rest.substr(0, end)).append(kSuffix).push_back('\n');
      partial.clear();
      rest.remove_prefix(end + 1);
    }
    partial.append(rest);
    std::fwrite(out.data(), 1, out.size(), stdout);
    out.clear();
  }
  if (!partial.empty()) std::printf("%s%s\n", partial.c_str(), kSuffix.data());
  return 0;
}
