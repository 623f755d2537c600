// Checks that a running quillomar window shows the result of given inputs.
//
//   shown_result_check STAGE WINDOW_ID TEXT1 TEXT2 TEXT3 TEXT4 LABEL2 LABEL6
//
// LABEL2 is written with a point and read in the locale's decimal mark.
//
// Builds a form of its own, types TEXT1..TEXT4 into it, makes sure that its
// result labels then read LABEL2 and LABEL6, and waits until the result
// labels of the window WINDOW_ID (an X window on this display) show the same
// pixels. On failure it says what differed and leaves STAGE-NAME-expected.png
// and STAGE-NAME-shown.png in the working folder for each label that did.

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QThread>
#include <QTextStream>
#include <xcb/xcb.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "tests/support/test_tool_main.h"
#include "window/form1.h"
#include "window/form_fonts.h"

namespace quillomar {
namespace {

constexpr int kWaitMilliseconds = 30'000;
constexpr int kPollMilliseconds = 100;
constexpr std::array<const char*, 2> kResultLabels = {"Label2", "Label6"};

QTextStream& Err() {
  static QTextStream err(stderr);
  return err;
}

// The form's child of that name; the check cannot go on without it.
template <typename Widget>
Widget* Child(const Form1& form, const QString& name) {
  auto* child = form.findChild<Widget*>(name);
  if (child == nullptr) {
    Err() << "the form has no " << name << Qt::endl;
    std::exit(EXIT_FAILURE);
  }
  return child;
}

// Both are RGB32, whose pixel() reads every pixel as opaque whatever the X
// server left in the unused byte.
qsizetype CountDifferentPixels(const QImage& a, const QImage& b) {
  qsizetype count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) ++count;
    }
  }
  return count;
}

// What xcb hands over, to be given back with free().
struct FreeDeleter {
  void operator()(void* memory) const { std::free(memory); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeDeleter>;

// The window's own pixels, asked of the window itself: a rootless X server,
// as XWayland is under a Wayland compositor, keeps no picture of its screen
// to copy the window's place from. A null image where the window cannot be
// read, and why in `why`.
QImage GrabWindow(WId window, QString* why) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) {
    *why = QStringLiteral("the checker does not run on X11");
    return {};
  }
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window);
  xcb_generic_error_t* error = nullptr;
  const Owned<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), &error));
  Owned<xcb_get_image_reply_t> image;
  if (geometry != nullptr) {
    image.reset(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0, geometry->width,
                      geometry->height, ~0U),
        &error));
  }
  const Owned<xcb_generic_error_t> ownedError(error);
  if (image == nullptr) {
    *why = error != nullptr ? QStringLiteral("the X server refused to read the window: error %1")
                                  .arg(error->error_code)
                            : QStringLiteral("the X server did not answer");
    return {};
  }
  // A depth of 24 comes as 32 bits a pixel, as RGB32 lays them out.
  if (image->depth != 24) {
    *why = QStringLiteral("the window is %1 bits deep, not 24").arg(image->depth);
    return {};
  }
  return QImage(xcb_get_image_data(image.get()), geometry->width, geometry->height,
                QImage::Format_RGB32)
      .copy();
}

// The reasons why `shown` differs from `expected` in the result labels, one
// a line; empty when it does not.
QStringList Differences(const Form1& form, const QImage& expected, const QImage& shown) {
  if (shown.size() != expected.size()) {
    return {QStringLiteral("the window is %1 x %2 pixels, the form %3 x %4")
                .arg(shown.width())
                .arg(shown.height())
                .arg(expected.width())
                .arg(expected.height())};
  }
  QStringList differences;
  for (const char* name : kResultLabels) {
    const QRect rect = Child<QLabel>(form, name)->geometry();
    const qsizetype count = CountDifferentPixels(expected.copy(rect), shown.copy(rect));
    if (count > 0) {
      differences << QStringLiteral("%1: %2 of %3 pixels differ")
                         .arg(name)
                         .arg(count)
                         .arg(rect.width() * rect.height());
    }
  }
  return differences;
}

void SaveCrops(const QString& stage, const Form1& form, const QImage& expected,
               const QImage& shown) {
  for (const char* name : kResultLabels) {
    const QRect rect = Child<QLabel>(form, name)->geometry();
    const QString prefix = QStringLiteral("%1-%2").arg(stage, name);
    expected.copy(rect).save(prefix + QStringLiteral("-expected.png"));
    shown.copy(rect).save(prefix + QStringLiteral("-shown.png"));
  }
}

int Check(const QStringList& args) {
  const QString& stage = args[1];
  bool validId = false;
  const WId window = args[2].toULongLong(&validId, 0);
  if (!validId) {
    Err() << "not a window id: " << args[2] << Qt::endl;
    return EXIT_FAILURE;
  }

  ChooseChineseFaces();
  Form1 form;
  for (int i = 0; i < 4; ++i) {
    Child<QLineEdit>(form, QStringLiteral("Text%1").arg(i + 1))->setText(args[3 + i]);
  }
  for (std::size_t i = 0; i < kResultLabels.size(); ++i) {
    const QString caption = Child<QLabel>(form, kResultLabels[i])->text();
    // The result is given with a point, and shown in the locale's mark.
    const QString wanted =
        QString(args[7 + static_cast<int>(i)]).replace('.', QLocale().decimalPoint());
    if (caption != wanted) {
      Err() << stage << ": for these inputs the form itself shows \"" << caption << "\" in "
            << kResultLabels[i] << ", not \"" << wanted << "\"" << Qt::endl;
      return EXIT_FAILURE;
    }
  }
  const QImage expected = form.grab().toImage().convertToFormat(QImage::Format_RGB32);

  // The window repaints on its own time after a change, so a difference
  // counts only once it has lasted the whole wait.
  const QDeadlineTimer deadline(kWaitMilliseconds);
  QImage shown;
  QStringList differences;
  for (;;) {
    QString why;
    shown = GrabWindow(window, &why);
    differences = shown.isNull() ? QStringList{why} : Differences(form, expected, shown);
    if (differences.isEmpty()) return EXIT_SUCCESS;
    if (deadline.hasExpired()) break;
    QThread::msleep(kPollMilliseconds);
  }

  Err() << stage << ": the window does not show \"" << args[7] << "\" and \"" << args[8]
        << "\" after " << kWaitMilliseconds / 1000 << " s:" << Qt::endl;
  for (const QString& difference : differences) Err() << "  " << difference << Qt::endl;
  if (shown.size() == expected.size()) {
    SaveCrops(stage, form, expected, shown);
    Err() << "  the crops are in " << stage << "-Label*-{expected,shown}.png" << Qt::endl;
  }
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace quillomar

int main(int argc, char* argv[]) {
  return quillomar::RunTestTool(
      argc, argv, "shown_result_check STAGE WINDOW_ID TEXT1 TEXT2 TEXT3 TEXT4 LABEL2 LABEL6",
      quillomar::Check);
}
