#include "window/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace quillomar {
namespace {

// What assistive technology learns of a notice: its sentence as the name of
// an object with the notification role, belonging to the window but drawn
// nowhere in it.
class NoticeAccessible : public QAccessibleInterface {
 public:
  explicit NoticeAccessible(SpokenNotice* notice) : notice_(notice) {}

  bool isValid() const override { return !notice_.isNull(); }
  QObject* object() const override { return notice_; }
  QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return notice_ ? QAccessible::queryAccessibleInterface(notice_->Window()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return notice_ && t == QAccessible::Name ? notice_->Sentence() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }

 private:
  QPointer<SpokenNotice> notice_;
};

QAccessibleInterface* NoticeFactory(const QString&, QObject* object) {
  auto* notice = qobject_cast<SpokenNotice*>(object);
  return notice != nullptr ? new NoticeAccessible(notice) : nullptr;
}

}  // namespace

SpokenNotice::SpokenNotice(QWidget* window) : QObject(window) {
  static const bool installed = [] {
    QAccessible::installFactory(NoticeFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

QWidget* SpokenNotice::Window() const { return static_cast<QWidget*>(parent()); }

void SpokenNotice::Say(const QString& sentence) {
  sentence_ = sentence;
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace quillomar
