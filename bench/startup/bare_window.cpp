// The start-up benchmark's bare floor: the least a Qt window costs that
// shows a Chinese caption in the form's Song face.

#include <QApplication>
#include <QLabel>

#include "window/form_fonts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  quillomar::ChooseChineseFaces();
  QLabel label(QStringLiteral("输入："));
  label.setFont(quillomar::MakeFont(quillomar::FormFont::Body));
  label.show();
  return QApplication::exec();
}
