#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include "tests/support/form_fixture.h"

namespace quillomar {

// Whatever reaches the boxes, each out-of-range box gets one message and its
// reset, and the window ends showing the result of what the boxes then hold.
// Every test starts from a factor of 1, a section azimuth of 0, a dip
// direction of 60 and a true dip of 45, which show 26.57 and "\", so that a
// change of any box shows in the results. The expected results are worked out
// by hand: tan(shown) = factor x tan(true dip) x |cos(azimuth - dip direction)|.
class HostileTypingTest : public QObject, private FormFixture {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(OpenForm());
    QTest::keyClicks(Box("Text2"), "0");
    QTest::keyClicks(Box("Text3"), "60");
    QTest::keyClicks(Box("Text4"), "45");
    QCOMPARE(Caption(form_.get(), "Label2"), InLocale("26.57"));
    QCOMPARE(Caption(form_.get(), "Label6"), "\\");
  }

  void cleanup() { QVERIFY2(CloseForm(), "the window showed a message no test expected"); }

  void strangePastes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("kept");  // the box's text afterwards
    QTest::addColumn<QString>("label2");  // with a point; shown in the locale's mark
    QTest::addColumn<QString>("label6");

    // No numeral: the box reads as 0.
    QTest::newRow("letters") << "Text1" << "abc" << 0 << "abc" << "0" << "-";
    // Full-width digits are taken as the digits they are.
    QTest::newRow("full-width digits") << "Text3" << "１２３" << 0 << "123" << "28.57" << "/";
    QTest::newRow("lone minus") << "Text3" << "-" << 0 << "-" << "45" << "\\";
    QTest::newRow("lone plus") << "Text1" << "+" << 0 << "+" << "0" << "-";
    QTest::newRow("lone exponent") << "Text4" << "e" << 0 << "e" << "0" << "-";
    QTest::newRow("control characters") << "Text4" << QString("\r\x01\x7f") << 0
                                        << QString("\r\x01\x7f") << "0" << "-";
    // Blanks inside are dropped: a dip direction of 15, a true dip of 30.
    QTest::newRow("line break inside") << "Text3" << "1\n5" << 0 << "1\n5" << "44.01" << "\\";
    QTest::newRow("tab inside") << "Text4" << "3\t0" << 0 << "3\t0" << "16.1" << "\\";
    // Reading stops at the second point: an azimuth of 1.2, 58.8 degrees apart.
    QTest::newRow("several points") << "Text2" << "1.2.3" << 0 << "1.2.3" << "27.39" << "\\";
    QTest::newRow("exponent without digits") << "Text4" << "1e" << 0 << "1e" << "0.5" << "\\";
    QTest::newRow("huge factor") << "Text1" << "9e9" << 0 << "9e9" << "90" << "\\";
    QTest::newRow("azimuth by exponent") << "Text2" << "1e2" << 0 << "1e2" << "37.45" << "\\";
    // Refused and reset, which brings back the starting result or a true dip of 0.
    QTest::newRow("azimuth by exponent, too far")
        << "Text2" << "1e3" << 1 << "" << "26.57" << "\\";
    QTest::newRow("true dip by exponent") << "Text4" << "9e9" << 1 << "" << "0" << "-";
    QTest::newRow("negative factor") << "Text1" << "-1" << 1 << "1" << "26.57" << "\\";
    // Cut to the box's six characters, 123456, which is still too far.
    QTest::newRow("long digits cut to the box")
        << "Text2" << "123456789012345678" << 1 << "" << "26.57" << "\\";
    QTest::newRow("long text") << "Text3" << QString(5000, 'x') << 0 << "xxxxxx" << "45" << "\\";
  }

  void strangePastes() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(int, messages);
    QFETCH(QString, kept);
    QFETCH(QString, label2);
    QFETCH(QString, label6);
    QLineEdit* edit = Box(box);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(watchdog_->Take().size(), messages);
    QCOMPARE(edit->text(), kept);
    QCOMPARE(Caption(form_.get(), "Label2"), InLocale(label2));
    QCOMPARE(Caption(form_.get(), "Label6"), label6);
  }

  void holdingAKeyDown_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label2");  // with a point; shown in the locale's mark
    QTest::addColumn<QString>("label6");
    // The factor's box fills up ("1" and two more) and takes no more.
    QTest::newRow("factor") << "Text1" << '5' << 0 << "155" << "89.26" << "\\";
    QTest::newRow("azimuth, zeros") << "Text2" << '0' << 0 << "000000" << "26.57" << "\\";
    // 01111 is refused and emptied, then each fourth 1 makes 1111 again: five
    // messages in twenty keys, the last of which empties the box.
    QTest::newRow("azimuth, ones") << "Text2" << '1' << 5 << "" << "26.57" << "\\";
    // 459 is refused, then every second 9 makes 99: ten messages, and the
    // twentieth 9 stays.
    QTest::newRow("true dip") << "Text4" << '9' << 10 << "9" << "4.53" << "\\";
  }

  void holdingAKeyDown() {
    QFETCH(QString, box);
    QFETCH(char, key);
    QFETCH(int, messages);
    QFETCH(QString, text);
    QFETCH(QString, label2);
    QFETCH(QString, label6);
    QLineEdit* edit = Box(box);
    edit->setFocus();
    edit->end(false);
    const Qt::Key code = static_cast<Qt::Key>(Qt::Key_0 + (key - '0'));
    for (int i = 0; i < 20; ++i) {
      QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(QChar(key)), i > 0);
      QApplication::sendEvent(edit, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(QChar(key)));
    QApplication::sendEvent(edit, &release);
    QCOMPARE(watchdog_->Take().size(), messages);
    QCOMPARE(edit->text(), text);
    QCOMPARE(Caption(form_.get(), "Label2"), InLocale(label2));
    QCOMPARE(Caption(form_.get(), "Label6"), label6);
  }

  void twoBoxesOutOfRangeGetAMessageEach() {
    // Only a program can leave a box out of range without a Change; here one
    // does with two, and the user's edit of a third box finds both.
    for (const auto& [box, text] : {std::pair{"Text2", "400"}, std::pair{"Text3", "-5"}}) {
      Box(box)->blockSignals(true);
      Box(box)->setText(text);
      Box(box)->blockSignals(false);
    }
    Box("Text4")->setFocus();
    QTest::keyClick(Box("Text4"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Box("Text4"), "3");
    QCOMPARE(watchdog_->Take().size(), 2);
    QCOMPARE(Box("Text2")->text(), "");
    QCOMPARE(Box("Text3")->text(), "");
    // Both directions now 0, so the section runs along the dip direction.
    QCOMPARE(Caption(form_.get(), "Label2"), "3");
    QCOMPARE(Caption(form_.get(), "Label6"), "\\");
  }
};

}  // namespace quillomar

QTEST_MAIN(quillomar::HostileTypingTest)
#include "hostile_typing_test.moc"
