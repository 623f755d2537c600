// The floor of the web page benchmark: the smallest Qt window for the
// browser, one label, built with the same Qt as the calculator's page.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  static QLabel label(QStringLiteral("Quillomar"));
  label.resize(356, 356);
  label.showNormal();
  return QApplication::exec();
}
