#pragma once

#include <QFont>

namespace quillomar {

// The fonts of the form, all of normal weight.
enum class FormFont {
  Body,     // Song face, 12 pt: input boxes and most labels
  Heading,  // Song face, 14.25 pt: the two headings
  Symbol,   // Song face, 18 pt: the profile symbol
  Title,    // Hei face, 15.75 pt, underlined: the title
  Contact,  // the contact line: the user-interface face at 8 pt, not its default size, or
            // smaller where 8 pt would not fit
};

QFont MakeFont(FormFont font);

// `font`, made smaller a pixel at a time where needed, down to 6 px, so that
// `text` drawn in it, its advance and its ink, fits `width` pixels.
QFont FitToWidth(QFont font, const QString& text, int width);

// Makes the form's Song and Hei faces the installed fonts of those styles:
// the faces themselves where installed, or else Debian's (or Windows') own.
// Without this, where those faces are missing, Qt falls back to one sans face
// for both. Call once the application exists, before the first widget is built.
void ChooseChineseFaces();

}  // namespace quillomar
