/*
 * Walks the arguments once, finds each option in the table of options and lets that entry's reader
 * store the value. Errors of form end the walk with a message, while a refused value is kept and
 * the walk goes on, so that a later unknown option is still told. Whether section options come
 * with their line is checked after the walk, when their order no longer matters.
 */
#include "table/options/command_line.h"

#include <algorithm>
#include <vector>

#include "table/files/platform.h"
#include "table/options/option_table.h"

namespace quillomar {

std::variant<CommandLine, std::string> ReadCommandLine(std::span<const std::string> arguments) {
  CommandLine line;
  std::vector<const Option*> given;
  std::optional<std::string> input;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.size() < 2 || argument[0] != '-') {
      if (input) return "one table at a time: " + *input + " and " + argument;
      input = argument;
      continue;
    }
    // A long option's value may follow an equals sign, as GNU programs take it.
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
    const bool joined = equals != std::string::npos;
    // --band=50 gives the name --band; without an equals sign npos takes the whole argument.
    const std::string name = argument.substr(0, equals);
    const Option* option = FindOption(name);
    if (!option) return "unknown option " + name;
    // Entries are compared by address, so an alias counts as its option. Options without a value
    // may be repeated.
    if (std::find(given.begin(), given.end(), option) != given.end() && !option->value.empty()) {
      return name + " is given twice";
    }
    given.push_back(option);
    std::string_view text;
    if (option->value.empty()) {
      if (joined) return name + " takes no value";
    } else if (joined) {
      text = std::string_view(argument).substr(equals + 1);
    } else if (i + 1 == arguments.size()) {
      return name + " needs a value";
    } else {
      text = arguments[++i];
    }
    auto problem = option->read(*option, text, line);
    if (problem && !line.options.refused) line.options.refused = std::move(problem);
  }
  if (input && *input != "-") line.input = NamedFile{*input, PathOf(*input)};

  // A section option without the line is refused first, whatever its value.
  const auto isLine = [](const Option* option) { return option->section == SectionUse::Line; };
  if (std::none_of(given.begin(), given.end(), isLine)) {
    // Goes in the table's order, so --svg before --band still names --band.
    for (const Option& option : Options()) {
      if (option.section != SectionUse::With ||
          std::find(given.begin(), given.end(), &option) == given.end()) {
        continue;
      }
      line.options.refused = TableProblem{TableProblem::Kind::SectionOptionAlone, {}, option.name};
      break;
    }
  }
  return line;
}

}  // namespace quillomar
