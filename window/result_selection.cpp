#include "window/result_selection.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleHints>
#include <algorithm>

namespace quillomar {
namespace {

void CopySelection(const QLabel& label) {
  QGuiApplication::clipboard()->setText(label.selectedText());
}

// A menu entry's caption as Qt's own text menus give it, in the language of
// Qt's installed texts, with the key that does the same where menus show keys.
QString MenuCaption(const char* text, QKeySequence::StandardKey key) {
  QString caption = QCoreApplication::translate("QWidgetTextControl", text);
  if (QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
    caption += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
  }
  return caption;
}

}  // namespace

ResultSelection::ResultSelection(const std::array<QLabel*, 2>& labels,
                                 const std::array<QLineEdit*, kInputs.size()>& boxes,
                                 QObject* parent)
    : QObject(parent), labels_(labels), boxes_(boxes) {
  for (QLabel* label : labels_) {
    // Selecting needs no focus, and a label that took it would take the
    // caret from the box and join the tab order.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::NoFocus);
    label->installEventFilter(this);
  }
  for (QLineEdit* box : boxes_) {
    box->installEventFilter(this);
    connect(box, &QLineEdit::selectionChanged, this, [this, box] {
      if (box->hasSelectedText()) KeepOnlySelection(nullptr);
    });
  }
}

bool ResultSelection::eventFilter(QObject* watched, QEvent* event) {
  auto* label = qobject_cast<QLabel*>(watched);
  switch (event->type()) {
    case QEvent::MouseButtonRelease:
      // A drag or a double-click has made its selection by now.
      if (label != nullptr && label->hasSelectedText()) KeepOnlySelection(label);
      return false;
    case QEvent::ContextMenu:
      if (label == nullptr) return false;
      ShowMenu(label, static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    case QEvent::KeyPress: {
      // Only the boxes, which take the focus, get keys.
      const QLabel* selected = SelectedLabel();
      if (selected == nullptr || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        return false;
      }
      CopySelection(*selected);
      return true;
    }
    default: return false;
  }
}

QLabel* ResultSelection::SelectedLabel() const {
  const auto selected = std::find_if(labels_.begin(), labels_.end(),
                                     [](const QLabel* label) { return label->hasSelectedText(); });
  return selected != labels_.end() ? *selected : nullptr;
}

void ResultSelection::KeepOnlySelection(const QLabel* selected) {
  for (QLabel* label : labels_) {
    if (label != selected && label->hasSelectedText()) label->setSelection(0, 0);
  }
  if (selected == nullptr) return;
  for (QLineEdit* box : boxes_) box->deselect();
}

void ResultSelection::ShowMenu(QLabel* label, const QPoint& globalPosition) {
  auto* menu = new QMenu(label);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* copy =
      menu->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")),
                      MenuCaption("&Copy", QKeySequence::Copy), [label] { CopySelection(*label); });
  copy->setEnabled(label->hasSelectedText());
  menu->addSeparator();
  QAction* all = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-select-all")),
                                 MenuCaption("Select All", QKeySequence::SelectAll), [this, label] {
                                   label->setSelection(0, static_cast<int>(label->text().size()));
                                   KeepOnlySelection(label);
                                 });
  all->setEnabled(!label->text().isEmpty());
  menu->popup(globalPosition);
}

}  // namespace quillomar
