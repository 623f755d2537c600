#pragma once

#include <span>
#include <string>
#include <variant>

#include "table/options/table_options.h"

namespace quillomar {

// Reads the command line's arguments, after the program's name, by the
// table of options: "--name value" or "--name=value", "-o OUTPUT", and at
// most one table, "-" being standard input. The reason, in English, when it
// is not a command line this program takes (an unknown option, one given
// twice or without its value, two tables). A value that cannot be used is
// no such reason: it is kept as the options' `refused`, for the run to tell
// in the language of the table's header.
std::variant<CommandLine, std::string> ReadCommandLine(std::span<const std::string> arguments);

}  // namespace quillomar
