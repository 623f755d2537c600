#pragma once

#include <QObject>
#include <QString>

namespace quillomar {

// A sentence for a screen reader to say without moving the focus. It draws
// nothing: to assistive technology it is a notification of the window that
// is shown again with each new sentence, which screen readers present as it
// comes, whatever has the focus.
class SpokenNotice : public QObject {
  Q_OBJECT

 public:
  explicit SpokenNotice(QWidget* window);

  void Say(const QString& sentence);
  const QString& Sentence() const { return sentence_; }
  QWidget* Window() const;

 private:
  QString sentence_;
};

}  // namespace quillomar
