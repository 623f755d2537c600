#include "web/page_announcer.h"

#include <emscripten/val.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include "window/spoken_notice.h"

namespace quillomar {
namespace {

void WriteRegion(const char* id, const QString& text) {
  emscripten::val region = emscripten::val::global("document").call<emscripten::val>(
      "getElementById", emscripten::val(id));
  if (!region.isNull()) region.set("textContent", text.toStdString());
}

// Writes the text of each message box into #alert as it opens, and clears it
// as it closes.
class MessageBoxWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (auto* box = qobject_cast<QMessageBox*>(watched); box != nullptr) {
      if (event->type() == QEvent::Show) WriteRegion("alert", box->windowTitle() + u' ' + box->text());
      if (event->type() == QEvent::Hide) WriteRegion("alert", QString());
    }
    return false;
  }
};

}  // namespace

void AnnounceInPage(QWidget& window) {
  for (SpokenNotice* notice : window.findChildren<SpokenNotice*>()) {
    QObject::connect(notice, &SpokenNotice::Said, notice,
                     [](const QString& sentence) { WriteRegion("announcement", sentence); });
  }
  qApp->installEventFilter(new MessageBoxWatch(qApp));
}

}  // namespace quillomar
