#pragma once

#include <span>
#include <string>
#include <string_view>

#include "table/csv/encoding_guess.h"
#include "table/rows/language.h"
#include "table/rows/notation.h"
#include "table/rows/quantity.h"
#include "table/rows/row_computation.h"

namespace quillomar {

// Why a table cannot be used at all.
struct TableProblem {
  enum class Kind {
    Empty,              // nothing in the table
    NoDip,              // no dip column, nor an attitude column
    NoDirection,        // neither a dip direction nor a strike column
    AttitudeAndColumn,  // an attitude column and a dip direction, strike or dip: the two headers
    NoSectionAzimuth,   // neither a column nor the option
    ColumnAndOption,    // `names` is the column's header, `option` the option
    HeaderTwice,        // `names` are the two headers
    BadOption,          // `option` and its text in `names`
    OptionOutOfRange,   // `option` and its text, a number beyond a double's, in `names`
    Workbook,           // a zip file, .xlsx or .ods
    ZipArchive,         // a zip file of anything else
    LegacyWorkbook,     // an .xls file
    Utf16,              // UTF-16 text
    RecordTooLong,      // the record on line `names` is longer than kLongestRecord
    // The section line's, described by DescribeSectionProblem:
    BadSectionLine,           // --section-line's text in `names` is not X1,Y1,X2,Y2
    SectionLineEnds,          // its two ends are one point
    NoCoordinates,            // no easting or no northing column
    SectionAndAzimuth,        // `names` is the section azimuth's column or option
    BadSectionOption,         // `option` and its text in `names`
    SectionOptionAlone,       // `option` needs --section-line
    ExaggerationColumnDrawn,  // `names` is the exaggeration column's header
  };
  Kind kind;
  std::string names;
  std::string_view option;
};

std::string Describe(const TableProblem& problem, Language language);

// The section line's problems in words, for Describe.
std::string DescribeSectionProblem(const TableProblem& problem, Language language);

// What a section option (--section-line, --projection, --band, --scale)
// needs, for messages.
std::string SectionOptionNeeds(std::string_view option, Language language);

// A field of a row: its column's header and its text, trimmed.
struct RowField {
  std::string_view header;
  std::string_view text;
};

// A row's error in words: the column by its header, what is wrong with the
// field, and what the column takes; `beside`, the error's other column
// (RowError::beside), where it has one.
std::string Describe(const RowError& error, RowField field, RowField beside, Language language);

// The notations a column of `quantity` takes, in words: "a number from 0 to
// 360, degrees and minutes (135°30′) or a quadrant bearing (S45E)";
// `besideStrike`, for a dip, whose quadrant it may then give.
std::string_view FormsOf(Quantity quantity, bool besideStrike, Language language);

// What spoils a record before its fields are read.
enum class RecordProblem {
  Undecodable,    // bytes that are no character of the table's encoding
  QuoteUnclosed,  // a quote that opens in it and is never closed
  QuoteCutByLf,   // in a table of CR endings, a quote still open at an LF
};
std::string Describe(RecordProblem problem, Encoding encoding, Language language);

// "read as UTF-8 (2 bytes on line 3001 are not)", "read as Windows-1252: no
// UTF-8 sequence, Latin letters beside the bytes", or its Chinese form: the
// encoding a table is read in and why.
std::string DescribeEncoding(const EncodingGuess& guess, Language language);

// "5 fields, the header has 4; beyond its last column: "ok"", or its Chinese
// form: a row with more fields than the header has names, and the text of
// the fields beyond them.
std::string DescribeTooManyFields(std::size_t fields, std::size_t headerFields,
                                  std::string_view beyond, Language language);

// Where one quantity of every row comes from, as the line at the start of a
// run tells it.
struct QuantitySource {
  enum class From { Column, Option, Default };
  Quantity quantity;
  From from;
  std::size_t column = 0;  // counted from 0, for a column
  std::string text;        // the column's header, or the value for every row
};

// "dip direction from column 2 "dipdir"; ...; exaggeration 1 for every row:
// no exaggeration column and no --exaggeration", or its Chinese form.
std::string DescribeSources(std::span<const QuantitySource> sources, Language language);

// The notations an angle column was read in, as the line at the start of a
// run tells them.
struct ColumnNotations {
  std::string header;  // the column's header as written
  Notations notations;
};

// "产状 read as dip direction∠dip; strike read as numbers, quadrant bearings; dip
// read as dips with their quadrant", or its Chinese form; a column read in
// plain numbers alone is left out.
std::string DescribeNotations(std::span<const ColumnNotations> columns, Language language);

// "header on line 4, below 3 lines written back as they are", or its
// Chinese form.
std::string DescribeHeaderLine(long line, std::size_t linesAbove, Language language);

// "line 7: ", or its Chinese form.
std::string LinePrefix(long line, Language language);

// What a quantity allows: "a number from 0 to 360", or its Chinese form.
std::string_view AllowedRange(Quantity quantity, Language language);

}  // namespace quillomar
