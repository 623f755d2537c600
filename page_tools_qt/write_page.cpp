// Writes the web page's markup from the window's own tables, so that the page
// shows the same 28 controls at the same places, in the same fonts and
// colours: every place and size in CSS pixels of 15 twips, every colour
// resolved as the desktop resolves it under the standard light scheme and
// under a dark one, and the pictures as the desktop shows them on that dark
// page.
//
// Usage: write_page TEMPLATE ASSETS FOLDER. Writes FOLDER/index.html from
// TEMPLATE, whose @FORM_STYLE@, @FORM@, @FORM_WIDTH@, @FORM_HEIGHT@ and
// @ABOUT_TEXT@ it fills in; the dark pictures FOLDER/background-dark.jpg and
// logo-dark.jpg, from the JPEG files background.jpg and logo.jpg in ASSETS;
// and, for cutting the two faces down, the characters the page shows in each,
// FOLDER/song.txt and FOLDER/hei.txt.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "window/colours/dark_picture.h"
#include "window/form1_layout.h"
#include "window/maker_details.h"

namespace quillomar {
namespace {

// The standard light scheme, as the desktop falls back to it.
const QPalette& LightScheme() {
  static const QPalette scheme = [] {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
  }();
  return scheme;
}

// A dark scheme as the usual dark desktop themes give it: white text on a
// dark grey page, with lighter buttons and a grey for the scroll bars.
const QPalette& DarkScheme() {
  static const QPalette scheme = [] {
    QPalette dark;
    for (const auto& [role, colour] : {std::pair{QPalette::WindowText, QColor(0xff, 0xff, 0xff)},
                                       {QPalette::Window, QColor(0x24, 0x24, 0x24)},
                                       {QPalette::Base, QColor(0x2d, 0x2d, 0x2d)},
                                       {QPalette::Text, QColor(0xff, 0xff, 0xff)},
                                       {QPalette::Button, QColor(0x3a, 0x3a, 0x3a)},
                                       {QPalette::ButtonText, QColor(0xff, 0xff, 0xff)},
                                       {QPalette::Midlight, QColor(0x50, 0x50, 0x50)},
                                       {QPalette::HighlightedText, QColor(0xff, 0xff, 0xff)}}) {
      dark.setColor(role, colour);
    }
    return dark;
  }();
  return scheme;
}

// A designer name as an element id: "Label5(8)" becomes "Label5-8".
QString ElementId(const char* name) {
  QString id = QString::fromUtf8(name);
  id.replace(u'(', u'-');
  id.remove(u')');
  return id;
}

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString Px(int pixels) { return QString::number(pixels) + QStringLiteral("px"); }

QString Place(const QRect& rect) {
  return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
      .arg(Px(rect.left()), Px(rect.top()), Px(rect.width()), Px(rect.height()));
}

const char* Alignment(Qt::AlignmentFlag alignment) {
  if (alignment == Qt::AlignHCenter) return "center";
  if (alignment == Qt::AlignRight) return "right";
  return "left";
}

// The face of each of the form's fonts on the page: one of the two Chinese
// faces the page brings. The contact line, in the user-interface face on the
// desktop, is in the Hei face, a sans-serif face as that one is: a face of the
// system would have to be looked up before the first paint.
bool InHeiFace(FormFont font) { return font == FormFont::Title || font == FormFont::Contact; }

// In longhands, which leave the line height that the page gives each kind of
// control as it is.
QString FontRule(FormFont font) {
  const QFont made = MakeFont(font);
  QString rule = QStringLiteral("font-size:%1;font-family:%2;")
                     .arg(Px(made.pixelSize()), QLatin1String(InHeiFace(font) ? "hei" : "song"));
  if (made.underline()) rule += QStringLiteral("text-decoration:underline;");
  return rule;
}

QString ColourRule(const char* property, const QColor& colour) {
  return QStringLiteral("%1:%2;").arg(QString::fromLatin1(property), colour.name());
}

// The CSS of one control's colours under both schemes.
struct SchemeRules {
  QString light, dark;

  void Add(const QString& id, FormColour text, FormColour background, double minimum,
           const char* textProperty = "color") {
    for (auto [scheme, rules] : {std::pair{&LightScheme(), &light}, {&DarkScheme(), &dark}}) {
      const ControlColours colours = ResolveLegibleColours(text, background, *scheme, minimum);
      *rules += QStringLiteral("#%1{").arg(id) + ColourRule(textProperty, colours.text);
      if (textProperty == std::string_view("color")) {
        *rules += ColourRule("background", colours.background);
      }
      *rules += QStringLiteral("}\n");
    }
  }
};

// The boxes in the page's order of focus, which is the order of the document:
// the window's tab stops in its order, then the others. The first starts with
// the focus.
std::vector<InputBoxLayout> BoxesInTabOrder() {
  std::vector<InputBoxLayout> boxes(FormInputBoxes().begin(), FormInputBoxes().end());
  std::stable_sort(boxes.begin(), boxes.end(),
                   [](const InputBoxLayout& a, const InputBoxLayout& b) {
                     return a.tabStop && (!b.tabStop || a.tabIndex < b.tabIndex);
                   });
  return boxes;
}

// The box as the page's <input>, with its place and its colours.
QString BoxMarkup(const InputBoxLayout& box, bool first, QString& style, SchemeRules& colours) {
  const QString id = ElementId(box.name);
  style += QStringLiteral("#%1{%2%3text-align:%4;}\n")
               .arg(id, Place(box.rect.ToPixels()), FontRule(FormFont::Body),
                    QString::fromLatin1(Alignment(box.alignment)));
  colours.Add(id, kWindowText, box.background, MinimumTextContrast(kWindowText));
  return QStringLiteral(
             "<input id=\"%1\" type=\"text\" inputmode=\"decimal\" autocomplete=\"off\" "
             "spellcheck=\"false\" data-max-length=\"%2\" aria-label=\"%3\" value=\"%4\"%5>\n")
      .arg(id, QString::number(box.maxLength), Escaped(QString::fromUtf8(box.accessibleName)),
           Escaped(QString::fromUtf8(box.startText)),
           first ? QStringLiteral(" autofocus") : QString());
}

bool Write(const QString& path, const QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  file.write(text.toUtf8());
  return file.flush();
}

// Every character of `texts`, each once, in order.
QString Characters(const QString& texts) {
  QString characters;
  for (const QChar c : texts) {
    if (!characters.contains(c)) characters += c;
  }
  return characters;
}

int Run(const QString& templatePath, const QString& assets, const QString& folder) {
  QFile templateFile(templatePath);
  if (!templateFile.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "write_page: cannot read %s\n", qPrintable(templatePath));
    return 1;
  }
  QString page = QString::fromUtf8(templateFile.readAll());

  QString style = QStringLiteral("#form{width:%1;height:%2;}\n")
                      .arg(Px(TwipsToPixels(kFormWidth)), Px(TwipsToPixels(kFormHeight)));
  QString form;
  SchemeRules colours;
  colours.Add(QStringLiteral("form"), kWindowText, kButtonFace, 1);
  // The Song face shows the boxes' and the results' texts, which may be any
  // printable ASCII; the dialogs are in the browser's face for messages.
  QString song;
  for (char16_t c = u' '; c <= u'~'; ++c) song += QChar(c);
  // So do the links between the two views, whose text the template holds.
  const qsizetype links = page.indexOf(QLatin1String("<nav"));
  song += page.mid(links, page.indexOf(QLatin1String("</nav>"), links) - links);
  QString hei;

  // Stacked as the window stacks them, bottom first.
  for (const LabelLayout& label : FormLabels()) {
    const QString id = ElementId(label.name);
    style += QStringLiteral("#%1{%2%3text-align:%4;}\n")
                 .arg(id, Place(label.rect.ToPixels()), FontRule(label.font),
                      QString::fromLatin1(Alignment(label.alignment)));
    colours.Add(id, label.textColour, label.background, MinimumTextContrast(label.textColour));
    QString attributes;
    if (label.description != nullptr) {
      attributes = QStringLiteral(" aria-description=\"%1\"")
                       .arg(Escaped(QString::fromUtf8(label.description)));
    }
    // The title is the page's heading.
    const QLatin1String tag(label.font == FormFont::Title ? "h1" : "div");
    form += QStringLiteral("<%1 class=\"label\" id=\"%2\"%3>%4</%1>\n")
                .arg(tag, id, attributes, Escaped(label.caption));
    (InHeiFace(label.font) ? hei : song) += label.caption;
  }
  for (const LineLayout& line : FormLines()) {
    const QString id = ElementId(line.name);
    // Both end points are drawn, so that the corners of a frame meet.
    const int left = TwipsToPixels(std::min(line.x1, line.x2));
    const int top = TwipsToPixels(std::min(line.y1, line.y2));
    const int right = TwipsToPixels(std::max(line.x1, line.x2));
    const int bottom = TwipsToPixels(std::max(line.y1, line.y2));
    style += QStringLiteral("#%1{%2}\n")
                 .arg(id, Place(QRect(left, top, right - left + 1, bottom - top + 1)));
    colours.Add(id, kWindowText, kBackgroundPage, kLineContrast, "background");
    form += QStringLiteral("<div class=\"line\" id=\"%1\"></div>\n").arg(id);
  }
  // The logo's picture is in the page as it is parsed, so that it loads at
  // once; the button over it, which opens the About message, joins the form
  // with the boxes.
  const PictureLayout& logo = FormLogo();
  const QString logoId = ElementId(logo.name);
  style += QStringLiteral("#%1,#logo{%2}\n").arg(logoId, Place(logo.rect.ToPixels()));
  form += QStringLiteral(
      "<picture><source srcset=\"logo-dark.jpg\" media=\"(prefers-color-scheme: dark)\">"
      "<img id=\"logo\" src=\"logo.jpg\" alt=\"\" draggable=\"false\"></picture>\n");
  // The boxes join the form from a template as its first frame starts (the
  // page's script does it): boxes in the page as it is parsed would have
  // the browser's form filling lay the page out and go through its fields as
  // soon as parsing ends, which holds up the first paint. They come in the
  // order of focus: the window's tab stops, the logo's button, the others.
  const std::vector<InputBoxLayout> boxes = BoxesInTabOrder();
  const auto boxesThat = [&](bool tabStops) {
    QString markup;
    for (const InputBoxLayout& box : boxes) {
      if (box.tabStop == tabStops) markup += BoxMarkup(box, &box == &boxes.front(), style, colours);
    }
    return markup;
  };
  form += QStringLiteral("<template id=\"boxes\">\n") + boxesThat(true) +
          QStringLiteral(
              "<button type=\"button\" id=\"%1\" aria-label=\"关于 Quillomar\" "
              "title=\"%2\"></button>\n")
              .arg(logoId, Escaped(QString::fromUtf8(logo.description))) +
          boxesThat(false) + QStringLiteral("</template>\n");
  style += colours.light + QStringLiteral("@media (prefers-color-scheme: dark){\n") + colours.dark +
           QStringLiteral("}\n");

  page.replace(QStringLiteral("@FORM_STYLE@"), style);
  page.replace(QStringLiteral("@FORM@"), form);
  page.replace(QStringLiteral("@FORM_WIDTH@"), QString::number(TwipsToPixels(kFormWidth)));
  page.replace(QStringLiteral("@FORM_HEIGHT@"), QString::number(TwipsToPixels(kFormHeight)));
  page.replace(QStringLiteral("@ABOUT_TEXT@"),
               Escaped(AboutText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));

  const QPalette dark = DarkScheme();
  for (const char* name : {"background", "logo"}) {
    const QImage picture(QStringLiteral("%1/%2.jpg").arg(assets, QString::fromLatin1(name)));
    const QString path = QStringLiteral("%1/%2-dark.jpg").arg(folder, QString::fromLatin1(name));
    if (!PictureUnderScheme(picture, dark).save(path, "JPEG", 90)) {
      std::fprintf(stderr, "write_page: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  const bool written = Write(folder + QStringLiteral("/index.html"), page) &&
                       Write(folder + QStringLiteral("/song.txt"), Characters(song)) &&
                       Write(folder + QStringLiteral("/hei.txt"), Characters(hei));
  if (!written) {
    std::fprintf(stderr, "write_page: cannot write into %s\n", qPrintable(folder));
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace quillomar

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 4) {
    std::fputs("usage: write_page TEMPLATE ASSETS FOLDER\n", stderr);
    return 2;
  }
  return quillomar::Run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                        QString::fromLocal8Bit(argv[3]));
}
