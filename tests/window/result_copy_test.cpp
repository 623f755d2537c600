#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>
#include <algorithm>

#include "tests/support/form_fixture.h"
#include "window/qt_translation.h"

namespace quillomar {

// The results are selected with the mouse and copied with Ctrl+C or the
// labels' context menu, while the focus stays in the box the user typed in.
// Every test starts from a factor of 1, an azimuth of 0, a dip direction of
// 60 and a true dip of 45 typed in, which show 26.57 and "\".
class ResultCopyTest : public QObject, private FormFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallQtChineseTranslation(*QCoreApplication::instance()); }

  void init() {
    QVERIFY(OpenForm());
    QTest::keyClicks(QApplication::focusWidget(), "0");
    for (const char* typed : {"60", "45"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTest::keyClicks(QApplication::focusWidget(), typed);
    }
    QGuiApplication::clipboard()->clear();
    QCOMPARE(QApplication::focusWidget(), Box("Text4"));
  }

  void cleanup() { QVERIFY2(CloseForm(), "the window showed a message no test expected"); }

  void aDraggedResultIsCopiedWithCtrlC_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("copied");
    QTest::newRow("apparent dip") << "Label2" << InLocale("26.57");
    QTest::newRow("symbol") << "Label6" << "\\";
  }

  void aDraggedResultIsCopiedWithCtrlC() {
    QFETCH(QString, label);
    QFETCH(QString, copied);
    Drag(Label(label));
    QCOMPARE(Label(label)->selectedText(), copied);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(QApplication::focusWidget(), Box("Text4"));
    const QMimeData* copy = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(copy->formats(), QStringList{"text/plain"});
    QCOMPARE(copy->text(), copied);
  }

  void theContextMenuCopiesTheSelectedResult() {
    Drag(Label("Label2"));
    QVERIFY(ChooseFromMenu(Label("Label2"), QStringLiteral("复制(&C)")));
    QCOMPARE(QGuiApplication::clipboard()->text(), InLocale("26.57"));
    QCOMPARE(QApplication::focusWidget(), Box("Text4"));
  }

  // Select All in the menu needs no drag first.
  void theContextMenuSelectsAll() {
    QVERIFY(ChooseFromMenu(Label("Label6"), QStringLiteral("全选")));
    QCOMPARE(Label("Label6")->selectedText(), "\\");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "\\");
  }

  // The last selection made is the one that Ctrl+C copies.
  void theWindowKeepsOneSelection() {
    QLineEdit* trueDip = Box("Text4");
    trueDip->selectAll();
    Drag(Label("Label2"));
    QVERIFY(!trueDip->hasSelectedText());
    Drag(Label("Label6"));
    QVERIFY(!Label("Label2")->hasSelectedText());

    QTest::keyClick(trueDip, Qt::Key_Home, Qt::ShiftModifier);
    QVERIFY(!Label("Label6")->hasSelectedText());
    QTest::keyClick(trueDip, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "45");
  }

  // A new result replaces what was selected; Ctrl+C then does what it does in
  // the box, which has no selection.
  void aNewResultEndsTheSelection() {
    Drag(Label("Label2"));
    QTest::keyClick(Box("Text4"), Qt::Key_Backspace);
    QVERIFY(!Label("Label2")->hasSelectedText());
    QTest::keyClick(Box("Text4"), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
  }

  // The results take no focus, so Tab passes them by, and a screen reader
  // finds them as it finds the other labels.
  void theResultsStayLabels() {
    QLabel* caption = Label("Label5(7)");
    for (const char* name : {"Label2", "Label6"}) {
      QLabel* result = Label(name);
      QCOMPARE(result->focusPolicy(), Qt::NoFocus);
      QTest::mouseClick(result, Qt::LeftButton, {}, result->rect().center());
      QCOMPARE(QApplication::focusWidget(), Box("Text4"));
      QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(result);
      QAccessibleInterface* other = QAccessible::queryAccessibleInterface(caption);
      QCOMPARE(shown->role(), other->role());
      QCOMPARE(shown->state().focusable, other->state().focusable);
      QCOMPARE(shown->state().selectableText, other->state().selectableText);
      QCOMPARE(shown->textInterface() != nullptr, other->textInterface() != nullptr);
    }
  }

 private:
  QLabel* Label(const QString& name) const { return form_->findChild<QLabel*>(name); }

  // Presses the left button at the label's left edge and drags past its
  // right edge, as the label keeps the mouse while the button is down.
  static void Drag(QLabel* label) {
    const int middle = label->height() / 2;
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, middle));
    QTest::mouseMove(label, QPoint(label->width() / 2, middle));
    QTest::mouseMove(label, QPoint(label->width() + 20, middle));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 20, middle));
  }

  // Opens the label's context menu with a right click, and clicks its entry
  // whose caption starts with `entry`.
  static bool ChooseFromMenu(QLabel* label, const QString& entry) {
    QContextMenuEvent open(QContextMenuEvent::Mouse, label->rect().center(),
                           label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return false;
    const QList<QAction*> actions = menu->actions();
    const auto chosen = std::ranges::find_if(
        actions, [&](const QAction* action) { return action->text().startsWith(entry); });
    if (chosen == actions.end()) {
      qWarning() << "the menu has no" << entry << "among" << actions;
      menu->close();
      return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*chosen).center());
    return !menu->isVisible();
  }
};

}  // namespace quillomar

QTEST_MAIN(quillomar::ResultCopyTest)
#include "result_copy_test.moc"
