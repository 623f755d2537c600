#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "tests/support/form_fixture.h"
#include "tests/support/text_entry.h"
#include "window/input_box.h"
#include "window/typed_insertion.h"
#include "window/qt_translation.h"

namespace quillomar {

// Numerals as a Chinese input method gives them in full-width mode, entered
// into the real boxes in every way a user can, with Qt's Chinese texts
// installed as the program installs them.
class FullWidthInputTest : public QObject, private FormFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallQtChineseTranslation(*QCoreApplication::instance()); }

  void init() { QVERIFY(OpenForm()); }

  void cleanup() { QVERIFY2(CloseForm(), "the window showed a message no test expected"); }

  // Every character of a numeral in its full-width form, and neighbours of
  // them in the same block that stay as they are.
  void eachFullWidthNumeralCharacterHasItsAsciiForm() {
    const InputBox box;
    QCOMPARE(TypedInsertion(box, "０１２３４５６７８９．＋－ｅＥ。", 0), "0123456789.+-eE.");
    QCOMPARE(TypedInsertion(box, "，／：ｄｆＤＦ、", 0), "，／：ｄｆＤＦ、");
  }

  void fullWidthNumeralsReadAsTheirAsciiForms_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("shown");
    using enum Entry;
    // The other boxes hold a factor of 1, an azimuth of 0, a dip direction
    // of 60 and a true dip of 45.
    QTest::newRow("true dip typed") << "Text4" << Typed << "４５" << "45";
    QTest::newRow("true dip from the input method") << "Text4" << InputMethod << "４５" << "45";
    QTest::newRow("azimuth pasted with a plus") << "Text2" << Pasted << "＋０" << "+0";
    QTest::newRow("dip direction with an exponent") << "Text3" << Typed << "６Ｅ１" << "6E1";
    QTest::newRow("dip direction with a small exponent") << "Text3" << InputMethod << "６ｅ１"
                                                         << "6e1";
    QTest::newRow("factor with an ideographic full stop") << "Text1" << Typed << "２。５" << "2.5";
    QTest::newRow("factor with a full-width point, pasted from the menu")
        << "Text1" << ContextMenu << "２．５" << "2.5";
    QTest::newRow("factor dropped") << "Text1" << Dropped << "２。５" << "2.5";
    QTest::newRow("true dip pasted by a middle click") << "Text4" << MiddleClick << "３０"
                                                       << "30";
    // A lone minus reads as a factor of 0, as "-" does.
    QTest::newRow("factor minus") << "Text1" << Typed << "－" << "-";
    // Other full-width characters stay: the comma ends the numeral there.
    QTest::newRow("full-width comma kept") << "Text4" << Typed << "４５，５" << "45，5";
    QTest::newRow("full-width letter kept") << "Text4" << Pasted << "ａ" << "ａ";
    // The length limit counts what the box holds, the converted characters.
    QTest::newRow("true dip typed beyond its length") << "Text4" << Typed << "１２．３４"
                                                      << "12.3";
    QTest::newRow("true dip pasted beyond its length") << "Text4" << Pasted << "１２．３４"
                                                       << "12.3";
    // A character of two UTF-16 units that would end beyond the limit is left
    // out whole, not cut in two.
    QTest::newRow("factor pasted with a wide character at its limit")
        << "Text1" << Pasted << QString::fromUtf8("12\U0001D7D1") << "12";
    QTest::newRow("factor committed with a wide character at its limit")
        << "Text1" << InputMethod << QString::fromUtf8("１2\U0001D7D1") << "12";
  }

  void fullWidthNumeralsReadAsTheirAsciiForms() {
    QFETCH(QString, box);
    QFETCH(Entry, entry);
    if (!Offered(entry)) QSKIP("this platform has no selection to paste with a middle click");
    QFETCH(QString, entered);
    QFETCH(QString, shown);
    Box("Text2")->setText("0");
    Box("Text3")->setText("60");
    Box("Text4")->setText("45");
    QLineEdit* edit = Box(box);
    edit->clear();

    QVERIFY(Enter(edit, entry, entered));

    QCOMPARE(edit->text(), shown);
    // The same as the text in ASCII shows in a window of its own, whatever the
    // decimal mark.
    Form1 ascii;
    ascii.findChild<QLineEdit*>("Text2")->setText("0");
    ascii.findChild<QLineEdit*>("Text3")->setText("60");
    ascii.findChild<QLineEdit*>("Text4")->setText("45");
    ascii.findChild<QLineEdit*>(box)->setText(shown);
    QVERIFY(!Caption(&ascii, "Label2").isEmpty());
    QCOMPARE(Caption(form_.get(), "Label2"), Caption(&ascii, "Label2"));
    QCOMPARE(Caption(form_.get(), "Label6"), Caption(&ascii, "Label6"));
  }

  // A converted entry is one change and one undo step, and leaves the caret
  // after what it inserted, as the same entry in ASCII would.
  void aConvertedEntryIsOneEdit_data() {
    QTest::addColumn<Entry>("entry");
    QTest::newRow("typed") << Entry::Typed;
    QTest::newRow("from the input method") << Entry::InputMethod;
    QTest::newRow("pasted") << Entry::Pasted;
    QTest::newRow("pasted by a middle click") << Entry::MiddleClick;
  }

  void aConvertedEntryIsOneEdit() {
    QFETCH(Entry, entry);
    if (!Offered(entry)) QSKIP("this platform has no selection to paste with a middle click");
    QLineEdit* edit = Box("Text2");
    edit->setText("15");
    edit->setCursorPosition(1);
    QSignalSpy changes(edit, &QLineEdit::textChanged);

    QVERIFY(Enter(edit, entry, "２"));

    QCOMPARE(edit->text(), "125");
    QCOMPARE(changes.size(), 1);
    QCOMPARE(edit->cursorPosition(), 2);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), "15");
  }

  // A full box takes no more text, but its keys still work, and typing over
  // a selection replaces it.
  void aFullBoxStillTakesItsKeys() {
    QLineEdit* factor = Box("Text1");
    factor->setText("100");
    factor->setFocus();
    QTest::keyClick(factor, Qt::Key_5);
    QCOMPARE(factor->text(), "100");
    QTest::keyClick(factor, Qt::Key_Backspace);
    QCOMPARE(factor->text(), "10");
    QTest::keyClicks(factor, "0");
    QTest::keyClick(factor, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(Enter(factor, Entry::Typed, "７"));
    QCOMPARE(factor->text(), "7");
  }

  // The context menu's Paste is found in the menu of the Qt this runs on, and
  // in one made as later Qt versions make it: named, and connected to the
  // box's paste() by function pointer.
  void theMenusPasteIsFoundOnEveryQt() {
    InputBox box;
    const std::unique_ptr<QMenu> standard(box.createStandardContextMenu());
    QVERIFY2(box.TakeOverMenuPaste(*standard), "no Paste found in this Qt's context menu");

    QMenu later;
    QAction* paste = later.addAction("Paste");
    paste->setObjectName("edit-paste");
    connect(paste, &QAction::triggered, &box, &QLineEdit::paste);
    QVERIFY(box.TakeOverMenuPaste(later));
    QGuiApplication::clipboard()->setText("２．５");
    paste->trigger();
    QCOMPARE(box.text(), "2.5");
  }
};

}  // namespace quillomar

QTEST_MAIN(quillomar::FullWidthInputTest)
#include "full_width_input_test.moc"
