/*
 * Checks how the table program's command line is read, and that its help and manual page agree
 * with the reader. ReadCommandLine gives either an error text, for a line that cannot be
 * understood, or a CommandLine. A value that is understood as an option's but cannot be used does
 * not make an error text: it is kept in options.refused with its kind and option. The two
 * parameterised suites cover these two ways of refusing, and the other tests cover accepted lines.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "table/cli/help.h"
#include "table/options/command_line.h"

namespace quillomar {
namespace {

using Arguments = std::vector<std::string>;

// Turns an error text into a test failure and hands back an empty CommandLine, so the caller's
// remaining checks still run instead of stopping at a std::get that throws.
CommandLine Read(const Arguments& arguments) {
  auto read = ReadCommandLine(arguments);
  if (const auto* error = std::get_if<std::string>(&read)) ADD_FAILURE() << *error;
  return std::get_if<CommandLine>(&read) ? std::get<CommandLine>(read) : CommandLine{};
}

// The names --help lists its options by: the first word of each line of
// its list that begins with a dash, and the second after a comma.
std::vector<std::string> NamesInHelp() {
  std::istringstream help(HelpText());
  std::vector<std::string> names;
  bool inList = false;
  for (std::string line; std::getline(help, line);) {
    if (line == "Options:") inList = true;
    if (line.empty()) inList = false;
    // Exactly two spaces must come before the dash, so a description continued on a more deeply
    // indented line gives no name.
    if (!inList || !line.starts_with("  -")) continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    // A line starting "  -a, --abc" gives "-a" and then "--abc"; without a comma the first word is
    // the only name and what follows is left alone.
    if (word.ends_with(',')) {
      names.push_back(word.substr(0, word.size() - 1));
      words >> word;
    }
    names.push_back(word);
  }
  return names;
}

TEST(OptionTable, EveryOptionInHelpIsTakenAndInTheManualPage) {
  const std::vector<std::string> names = NamesInHelp();
  // If the list's heading or indentation changed, NamesInHelp could come back empty and the loop
  // below would pass without checking anything.
  ASSERT_GE(names.size(), 10u);
  const std::string manual = ManualOptionList();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::string roff;
    // The manual page is roff, where a literal dash is escaped: "--band" is looked for as
    // "\-\-band".
    for (const char c : name) roff += c == '-' ? "\\-" : std::string(1, c);
    EXPECT_NE(manual.find(roff), std::string::npos);
    const auto alone = ReadCommandLine(Arguments{name});
    const auto withValue = ReadCommandLine(Arguments{name, "1"});
    // A name takes its value or none; either way it is known.
    for (const auto* read : {&alone, &withValue}) {
      if (const auto* error = std::get_if<std::string>(read)) {
        EXPECT_EQ(error->find("unknown option"), std::string::npos) << *error;
      }
    }
    // An option that needs a value fails alone but must succeed with one. The value "1" need not
    // suit the option, since an unusable value still yields a CommandLine.
    EXPECT_TRUE(std::holds_alternative<CommandLine>(alone) ||
                std::holds_alternative<CommandLine>(withValue));
  }
}

TEST(CommandLineReading, ReadsEachValueOnceIntoWhatItMeans) {
  // Mixes the two ways of giving a value, after an equals sign and as the next argument, so that
  // both are seen to work in one line.
  const CommandLine line = Read({"--section-line=0,0,3,4", "--projection", "strike", "--band=2.5",
                                 "--scale", "2500", "--exaggeration=2", "--svg", "a.svg", "-o",
                                 "-", "table.csv"});
  EXPECT_FALSE(line.options.refused);
  // Stops the test here if there is no line, because the checks below dereference it.
  ASSERT_TRUE(line.options.section.line);
  EXPECT_EQ(line.options.section.line->right.east, 3);
  EXPECT_EQ(line.options.section.line->right.north, 4);
  EXPECT_EQ(line.options.section.projection, Projection::Strike);
  EXPECT_EQ(line.options.section.band, 2.5);
  EXPECT_EQ(line.options.section.scale, 2500);
  EXPECT_EQ(line.options.exaggeration, 2);
  EXPECT_EQ(line.options.section.svg->name, "a.svg");
  EXPECT_FALSE(line.output);  // - is standard output
  EXPECT_EQ(line.input->name, "table.csv");
  // As the table's name a lone dash leaves the input unset, just as it leaves the output unset
  // after -o.
  EXPECT_FALSE(Read({"-"}).input);
  EXPECT_TRUE(Read({"-h"}).help);
  EXPECT_EQ(Read({"-o", "out.csv"}).output->name, "out.csv");
  // The text after the first equals sign is the value, equals signs and all.
  EXPECT_EQ(Read({"--svg=a=b.svg", "--section-line=0,0,1,1"}).options.section.svg->name, "a=b.svg");
}

#ifdef QUILLOMAR_TABLE_GROUND
TEST(CommandLineReading, ReadsTheGroundsOptions) {
  const CommandLine line =
      Read({"--section-line=0,0,3,4", "--crs", "EPSG:32650", "--dem=d.tif", "--step", "12.5",
            "--profile", "p.csv", "--map-lines", "f.gpkg", "--label-field", "name", "--map-units",
            "u.shp", "--unit-field=unit", "--crossings", "c.csv"});
  EXPECT_FALSE(line.options.refused);
  const GroundOptions& ground = line.options.ground;
  EXPECT_EQ(ground.crs, "EPSG:32650");
  EXPECT_EQ(ground.dem->name, "d.tif");
  EXPECT_EQ(ground.step, 12.5);
  EXPECT_EQ(ground.profile->name, "p.csv");
  EXPECT_EQ(ground.mapLines->name, "f.gpkg");
  EXPECT_EQ(ground.labelField, "name");
  EXPECT_EQ(ground.mapUnits->name, "u.shp");
  EXPECT_EQ(ground.unitField, "unit");
  EXPECT_EQ(ground.crossings->name, "c.csv");
  EXPECT_TRUE(ground.given());
  // A section line by itself does not count as giving one of the ground's options.
  EXPECT_FALSE(Read({"--section-line=0,0,3,4"}).options.ground.given());
  // Zero, a negative number, a text that is no number, and a number beyond the largest double,
  // about 1.8e308, are all refused under the option's own name.
  for (const char* step : {"0", "-5", "x", "1e309"}) {
    const CommandLine refused = Read({"--section-line=0,0,3,4", "--step", step});
    ASSERT_TRUE(refused.options.refused) << step;
    EXPECT_EQ(refused.options.refused->option, "--step") << step;
  }
  // The file name is usable, but without --section-line the option is refused all the same.
  EXPECT_EQ(Read({"--dem", "d.tif"}).options.refused->kind, TableProblem::Kind::SectionOptionAlone);
}
#else
// A build without GDAL has none of the ground's options.
TEST(CommandLineReading, HasNoGroundOptionsWithoutGdal) {
  const auto read = ReadCommandLine(Arguments{"--dem", "d.tif"});
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  EXPECT_EQ(std::get<std::string>(read), "unknown option --dem");
}
#endif

// A command line that yields no CommandLine, with the exact error text expected.
struct CommandLineRefusal {
  Arguments arguments;
  std::string error;
};

class RefusedCommandLine : public testing::TestWithParam<CommandLineRefusal> {};

TEST_P(RefusedCommandLine, SaysWhy) {
  const auto read = ReadCommandLine(GetParam().arguments);
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  EXPECT_EQ(std::get<std::string>(read), GetParam().error);
}

// The texts are compared whole, so a change of wording in the reader must be made here too. Giving
// an option twice is noticed across both forms, here "--band 1" and "--band=2".
INSTANTIATE_TEST_SUITE_P(
    CommandLineReading, RefusedCommandLine,
    testing::Values(CommandLineRefusal{{"--bearing=3"}, "unknown option --bearing"},
                    CommandLineRefusal{{"-x"}, "unknown option -x"},
                    // The equals form is the long options': -o=a is no -o.
                    CommandLineRefusal{{"-o=a"}, "unknown option -o=a"},
                    CommandLineRefusal{{"--band"}, "--band needs a value"},
                    CommandLineRefusal{{"--help=yes"}, "--help takes no value"},
                    CommandLineRefusal{{"--band", "1", "--band=2"}, "--band is given twice"},
                    CommandLineRefusal{{"a.csv", "b.csv"}, "one table at a time: a.csv and b.csv"}));

// A command line that is read but holds an unusable value. The option is a view, so it must point
// at text that outlives the test, as the string literals below do.
struct ValueRefusal {
  Arguments arguments;
  TableProblem::Kind kind;
  std::string_view option;
};

class RefusedValue : public testing::TestWithParam<ValueRefusal> {};

// A value that cannot be used is kept for the run, which tells it in the
// table's language.
TEST_P(RefusedValue, IsKeptForTheRun) {
  const CommandLine line = Read(GetParam().arguments);
  ASSERT_TRUE(line.options.refused);
  EXPECT_EQ(line.options.refused->kind, GetParam().kind);
  EXPECT_EQ(line.options.refused->option, GetParam().option);
}

using Kind = TableProblem::Kind;

INSTANTIATE_TEST_SUITE_P(
    CommandLineReading, RefusedValue,
    testing::Values(
        ValueRefusal{{"--exaggeration", "1e309"}, Kind::OptionOutOfRange, "--exaggeration"},
        ValueRefusal{{"--section-azimuth=-1e400"}, Kind::OptionOutOfRange, "--section-azimuth"},
        ValueRefusal{{"--section-azimuth", "361"}, Kind::BadOption, "--section-azimuth"},
        ValueRefusal{{"--section-line", "0,0,1,1", "--band=1e309"}, Kind::OptionOutOfRange,
                     "--band"},
        ValueRefusal{{"--section-line", "0,0,1,1", "--scale", "1.5"}, Kind::BadSectionOption,
                     "--scale"},
        ValueRefusal{{"--section-line", "2,3,2,3"}, Kind::SectionLineEnds, "--section-line"},
        ValueRefusal{{"--section-line", "0,0,1e309,1"}, Kind::OptionOutOfRange, "--section-line"},
        ValueRefusal{{"--section-line", "0,0,1,1e"}, Kind::BadSectionLine, "--section-line"},
        // Without the line, a section option is refused whatever its value.
        ValueRefusal{{"--dxf", "a.dxf"}, Kind::SectionOptionAlone, "--dxf"},
        ValueRefusal{{"--projection=perpendicular"}, Kind::SectionOptionAlone, "--projection"},
        ValueRefusal{{"--exaggeration=x", "--band=x", "--scale", "5"}, Kind::SectionOptionAlone,
                     "--band"},
        // The first that cannot be used is told.
        ValueRefusal{{"--exaggeration=x", "--section-azimuth", "x"}, Kind::BadOption,
                     "--exaggeration"}));

}  // namespace
}  // namespace quillomar
