#pragma once

#include <QString>

namespace quillomar {

// Who made the program, as the About message and the contact line tell it.
struct MakerDetails {
  const char* author;
  const char* address;  // a province and a city
  const char* email;
  int year, month, day;  // completion date
};

inline constexpr MakerDetails kMaker{
    "Quillomar 开发组", "四川省成都市", QUILLOMAR_VENDOR_EMAIL, 2026, 12, 22};

// The foot of the window: the e-mail address, one space and the date in
// parentheses, "ADDRESS (2026-12-22)".
QString ContactLine();

// The About message: four lines joined by CR LF, none after the last.
QString AboutText();

}  // namespace quillomar
