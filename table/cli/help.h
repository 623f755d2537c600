#pragma once

#include <string>

namespace quillomar {

// What --help shows: the usage, the headers recognised and an example.
std::string HelpText();

// The manual page's list of the headers recognised, in roff: a tagged
// paragraph for each quantity.
std::string ManualHeaderList();

// The manual page's synopsis: the command line's two forms, without the
// section line and with it, in roff.
std::string ManualSynopsis();

// The manual page's list of options, in roff: a tagged paragraph for each.
std::string ManualOptionList();

}  // namespace quillomar
