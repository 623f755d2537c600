#include "table/cli/help.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "table/options/option_table.h"
#include "table/rows/header_names.h"
#include "unicode/utf8_character.h"

namespace quillomar {
namespace {

constexpr std::string_view kAbout =
    R"help(
Reads a table (FILE, or standard input when FILE is absent or -) and writes it
to standard output, or to OUTPUT, with three columns appended: the apparent
dip as drawn on the section (two decimals, as the Quillomar window shows it),
the profile symbol (\ falls towards the section's right-hand end, / towards
its left-hand end, - level) and the row's error.

Tables: comma, semicolon or tab separated; UTF-8 (with or without a
byte-order mark) or GB18030. In a semicolon- or tab-separated table a comma
is a decimal mark too. Columns are found by their header, the first of the
first 20 lines to name a dip or an attitude (title lines above it are
written back); case, blanks,
underscores and hyphens do not count, nor does a unit in parentheses or
brackets after the name ("Dip (deg)" is dip):
)help";

constexpr std::string_view kSources =
    R"(A strike, by the right-hand rule or the side its dip's quadrant names
(30SE), stands instead of a dip direction; beside one it is checked. An
attitude column holds both, 135∠45 or 135/45. Angles may be written in
degrees and minutes (45°30′) and directions as quadrant bearings (N45E). The
first line on standard error says which column is read as what, in which
notations, and which values come from an option or the default.

Options:
)";

constexpr std::string_view kEnd =
    R"(A long option's value follows it as the next argument or after an equals
sign: --band 50 or --band=50.

Exit status: 0 every row computed, 1 some rows have an error, 2 the table
cannot be used or not be written.

Example:
  quillomar-table --section-azimuth 0 stations.csv
  with stations.csv       gives
    station,dipdir,dip      station,dipdir,dip,apparent_dip,symbol,error
    S1,60,45                S1,60,45,26.57,\,
)";

// The width of the quantities' names before their headers in the help, of
// the options before their help, and of its lines, in characters.
constexpr std::size_t kNameWidth = 23;
constexpr std::size_t kOptionWidth = 25;
constexpr std::size_t kLineWidth = 79;

// The width of UTF-8 text in a terminal: two columns for a wide character,
// one for any other.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  while (!text.empty()) {
    const Utf8Character character = FirstUtf8Character(text);
    columns += IsWide(character.code) ? 2 : 1;
    text.remove_prefix(std::max<std::size_t>(character.length, 1));
  }
  return columns;
}

// The headers of one quantity, after its name, wrapped under one another.
std::string HeaderLines(const QuantityNames& names) {
  std::string lines = "  " + std::string(names.english);
  lines.resize(std::max(kNameWidth, lines.size() + 1), ' ');
  std::size_t width = kNameWidth;
  std::string_view rest = names.headers;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(", "), rest.size());
    const std::string_view name = rest.substr(0, std::min(end + 1, rest.size()));
    if (width > kNameWidth && width + Columns(name) > kLineWidth) {
      lines += "\n" + std::string(kNameWidth, ' ');
      width = kNameWidth;
    } else if (width > kNameWidth) {
      lines += ' ';
      ++width;
    }
    lines += name;
    width += Columns(name);
    rest.remove_prefix(std::min(end + 2, rest.size()));
  }
  return lines + "\n";
}

// An option as --help lists it, "-h, --help" or "--band METRES", and as the
// manual page heads its paragraph, in roff.
std::string Usage(const Option& option) {
  std::string usage = option.alias.empty() ? "" : std::string(option.alias) + ", ";
  usage += option.name;
  if (!option.value.empty()) usage += " " + std::string(option.value);
  return usage;
}

std::string RoffName(std::string_view name) {
  std::string roff;
  for (const char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
  return roff;
}

std::string RoffUsage(const Option& option) {
  if (!option.alias.empty()) {
    return ".BR " + RoffName(option.alias) + " \", \" " + RoffName(option.name);
  }
  // Words to type in bold, a name for the value in italics.
  const bool words = option.value.find('|') != std::string_view::npos;
  return (words ? ".BR " : ".BI ") + RoffName(option.name) + " \" " + std::string(option.value) +
         "\"";
}

// The options of the command line's two forms, without the section line
// and with it: the section line first where it is given, then each option
// that takes a value and goes with the form, in the table's order.
std::vector<const Option*> FormOptions(bool withLine) {
  std::vector<const Option*> options;
  for (const Option& option : Options()) {
    if (option.value.empty()) continue;
    if (option.section == SectionUse::Line && withLine) options.insert(options.begin(), &option);
    const SectionUse left = withLine ? SectionUse::Without : SectionUse::With;
    if (option.section != left && option.section != SectionUse::Line) options.push_back(&option);
  }
  return options;
}

// The two forms as --help shows them, each option in brackets but the
// section line, wrapped under one another.
std::string UsageLines() {
  std::string usage;
  for (const bool withLine : {false, true}) {
    std::string line = withLine ? "       quillomar-table" : "Usage: quillomar-table";
    std::vector<std::string> words;
    for (const Option* option : FormOptions(withLine)) {
      words.push_back(option->section == SectionUse::Line ? Usage(*option)
                                                          : "[" + Usage(*option) + "]");
    }
    words.push_back("[FILE]");
    for (const std::string& word : words) {
      if (line.size() + 1 + word.size() > kLineWidth) {
        usage += line + '\n';
        line = std::string(kNameWidth - 1, ' ');
      }
      line += ' ' + word;
    }
    usage += line + '\n';
  }
  return usage;
}

// An option's lines in --help: its usage, and its help two blanks beside
// it, or from the next line when the usage leaves no room.
std::string OptionLines(const Option& option) {
  std::string lines = "  " + Usage(option);
  if (lines.size() + 2 > kOptionWidth) lines += '\n';
  std::string_view help = option.help;
  while (!help.empty()) {
    const std::size_t end = std::min(help.find('\n'), help.size());
    lines.resize(lines.rfind('\n') + 1 + kOptionWidth, ' ');
    lines += help.substr(0, end);
    lines += '\n';
    help.remove_prefix(std::min(end + 1, help.size()));
  }
  return lines;
}

}  // namespace

std::string HelpText() {
  std::string help = UsageLines();
  help += kAbout;
  for (const QuantityNames& names : RecognisedQuantities()) help += HeaderLines(names);
  help += '\n';
  help += kSources;
  for (const Option& option : Options()) help += OptionLines(option);
  help += '\n';
  help += kEnd;
  return help;
}

std::string ManualHeaderList() {
  std::string list;
  for (const QuantityNames& names : RecognisedQuantities()) {
    list += ".TP\n" + std::string(names.english) + "\n" + std::string(names.headers) + "\n";
  }
  return list;
}

std::string ManualSynopsis() {
  std::string synopsis;
  for (const bool withLine : {false, true}) {
    if (withLine) synopsis += ".br\n";
    synopsis += ".B quillomar-table\n";
    for (const Option* option : FormOptions(withLine)) {
      if (option->section == SectionUse::Line) {
        synopsis += RoffUsage(*option) + "\n";
        continue;
      }
      synopsis += ".RB [ " + RoffName(option->name) + "\n";
      // Words to type, bold, alternate with their bars; a name is in italics.
      std::string value;
      for (const char c : option->value) value += c == '|' ? std::string(" | ") : std::string(1, c);
      synopsis += (value.size() > option->value.size() ? ".BR " : ".IR ") + value + " ]\n";
    }
    synopsis += ".RI [ FILE ]\n";
  }
  return synopsis;
}

std::string ManualOptionList() {
  std::string list;
  for (const Option& option : Options()) {
    list += ".TP\n" + RoffUsage(option) + "\n" + std::string(option.manual) + "\n";
  }
  return list;
}

}  // namespace quillomar
