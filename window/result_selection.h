#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <array>

#include "calc/input_quantity.h"

namespace quillomar {

// Makes the text of the result labels selectable with the mouse and copyable,
// as plain text, with Ctrl+C or the labels' context menu. The labels take no
// focus, so they stay out of the tab order and the caret stays in the input
// box that has it: Ctrl+C goes to that box, and copies the selected result
// instead while there is one. The window keeps one selection at a time: one
// made in a result label clears the other label's and the boxes', one made in
// a box clears the labels'.
class ResultSelection : public QObject {
 public:
  ResultSelection(const std::array<QLabel*, 2>& labels,
                  const std::array<QLineEdit*, kInputs.size()>& boxes, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* SelectedLabel() const;
  void KeepOnlySelection(const QLabel* selected);
  void ShowMenu(QLabel* label, const QPoint& globalPosition);

  std::array<QLabel*, 2> labels_;
  std::array<QLineEdit*, kInputs.size()> boxes_;
};

}  // namespace quillomar
