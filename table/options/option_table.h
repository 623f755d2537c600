#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "table/options/table_options.h"

namespace quillomar {

// How an option stands to the section line, by which the command line's
// two forms differ.
enum class SectionUse {
  Either,   // with the line or without it
  Without,  // only without it, which gives what the option would
  With,     // only with it
  Line,     // the section line itself
};

// One option of quillomar-table, as its parser, --help, the manual page and
// the page's table panel all take it.
struct Option {
  std::string_view name;   // "--band"; "-o" where it has only a short name
  std::string_view alias;  // a short name beside the long one, "-h"; or empty
  // The value's name, "METRES", or its words, "perpendicular|strike"; empty
  // for an option that takes none.
  std::string_view value;
  std::string_view help;    // --help's lines beside the name, without their indent
  std::string_view manual;  // the manual page's paragraph, in roff
  SectionUse section = SectionUse::Either;
  // Reads the option's value, `text`, into `line`; the problem when it
  // cannot be used.
  std::optional<TableProblem> (*read)(const Option& option, std::string_view text,
                                      CommandLine& line) = nullptr;
};

// Every option, in the order --help and the manual page list them.
std::span<const Option> Options();

// The option named `name` (its name or its alias), if any.
const Option* FindOption(std::string_view name);

}  // namespace quillomar
