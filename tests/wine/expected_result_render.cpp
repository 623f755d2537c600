// Draws what a quillomar window shows for given inputs, for the test that runs
// the installed program: run beside it, it uses the same DLLs and platform.
//
//   expected_result_render FOLDER TEXT1 TEXT2 TEXT3 TEXT4 LABEL2 LABEL6
//
// Builds a form of its own, types TEXT1..TEXT4 into it and makes sure that its
// result labels then read LABEL2 and LABEL6. Then writes the form's picture
// to FOLDER/expected.png and prints, for each result label, its name and its
// rectangle in the form as WIDTHxHEIGHT+X+Y.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTextStream>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "tests/support/test_tool_main.h"
#include "window/form1.h"
#include "window/form_fonts.h"

namespace quillomar {
namespace {

constexpr std::array<const char*, 2> kResultLabels = {"Label2", "Label6"};

int Render(const QStringList& args) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  ChooseChineseFaces();
  Form1 form;
  for (int i = 0; i < 4; ++i) {
    auto* box = form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1));
    if (box == nullptr) {
      err << "the form has no Text" << i + 1 << Qt::endl;
      return EXIT_FAILURE;
    }
    box->setText(args[2 + i]);
  }
  for (std::size_t i = 0; i < kResultLabels.size(); ++i) {
    auto* label = form.findChild<QLabel*>(kResultLabels[i]);
    if (label == nullptr) {
      err << "the form has no " << kResultLabels[i] << Qt::endl;
      return EXIT_FAILURE;
    }
    const QString& wanted = args[6 + static_cast<int>(i)];
    if (label->text() != wanted) {
      err << "for these inputs the form itself shows \"" << label->text() << "\" in "
          << kResultLabels[i] << ", not \"" << wanted << "\"" << Qt::endl;
      return EXIT_FAILURE;
    }
    const QRect rect = label->geometry();
    out << kResultLabels[i] << ' ' << rect.width() << 'x' << rect.height() << '+' << rect.x()
        << '+' << rect.y() << Qt::endl;
  }
  const QImage picture = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (!picture.save(args[1] + QStringLiteral("/expected.png"))) {
    err << "cannot write " << args[1] << "/expected.png" << Qt::endl;
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace quillomar

int main(int argc, char* argv[]) {
  return quillomar::RunTestTool(
      argc, argv, "expected_result_render FOLDER TEXT1 TEXT2 TEXT3 TEXT4 LABEL2 LABEL6",
      quillomar::Render);
}
