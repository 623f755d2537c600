#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "calc/apparent_dip.h"
#include "message_watchdog.h"
#include "window/form1.h"

namespace quillomar {

// Whatever reaches the boxes, each out-of-range box gets one message and its
// reset, and the window ends showing what the boxes' texts compute to.
class HostileTypingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = std::make_unique<Form1>();
    watchdog_ = std::make_unique<MessageWatchdog>(form_.get());
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() {
    watchdog_.reset();
    form_.reset();
  }

  void strangePastes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("messages");

    QTest::newRow("letters") << "Text1" << "abc" << 0;
    QTest::newRow("full-width digits") << "Text2" << "１２３" << 0;
    QTest::newRow("line break inside") << "Text3" << "1\n5" << 0;
    QTest::newRow("tab inside") << "Text4" << "4\t5" << 0;
    QTest::newRow("several points") << "Text2" << "1.2.3" << 0;
    QTest::newRow("lone minus") << "Text3" << "-" << 0;
    QTest::newRow("lone plus") << "Text1" << "+" << 0;
    QTest::newRow("lone exponent") << "Text4" << "e" << 0;
    QTest::newRow("exponent without digits") << "Text4" << "1e" << 0;
    QTest::newRow("huge factor") << "Text1" << "9e9" << 0;
    QTest::newRow("azimuth by exponent") << "Text2" << "1e2" << 0;
    QTest::newRow("azimuth by exponent, too far") << "Text2" << "1e3" << 1;
    QTest::newRow("true dip by exponent") << "Text4" << "9e9" << 1;
    QTest::newRow("negative factor") << "Text1" << "-1" << 1;
    QTest::newRow("long digits cut to the box") << "Text2" << "123456789012345678" << 1;
    QTest::newRow("long text") << "Text3" << QString(5000, 'x') << 0;
    QTest::newRow("control characters") << "Text4" << QString("\r\x01\x7f") << 0;
  }

  void strangePastes() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(int, messages);
    QLineEdit* edit = Box(box);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(watchdog_->Take().size(), messages);
    VerifyShowsWhatTheBoxesCompute();
  }

  void holdingAKeyDown_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("text");
    // The factor's box fills up ("1" and two more) and takes no more.
    QTest::newRow("factor") << "Text1" << '5' << 0 << "155";
    QTest::newRow("azimuth, zeros") << "Text2" << '0' << 0 << "000000";
    // Each fourth 1 makes 1111, refused and emptied, so the run starts over.
    QTest::newRow("azimuth, ones") << "Text2" << '1' << 5 << "";
    QTest::newRow("true dip") << "Text4" << '9' << 10 << "";
  }

  void holdingAKeyDown() {
    QFETCH(QString, box);
    QFETCH(char, key);
    QFETCH(int, messages);
    QFETCH(QString, text);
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
    VerifyShowsWhatTheBoxesCompute();
  }

  void twoBoxesOutOfRangeGetAMessageEach() {
    // Only a program can leave a box out of range without a Change; here one
    // does, and the user's edit of another box finds both.
    Box("Text2")->blockSignals(true);
    Box("Text2")->setText("400");
    Box("Text2")->blockSignals(false);
    QTest::keyClicks(Box("Text4"), "95");
    QCOMPARE(watchdog_->Take().size(), 2);
    QCOMPARE(Box("Text2")->text(), "");
    QCOMPARE(Box("Text4")->text(), "");
    VerifyShowsWhatTheBoxesCompute();
  }

 private:
  QLineEdit* Box(const QString& name) const { return form_->findChild<QLineEdit*>(name); }

  // The results are exactly what the computation makes of the boxes' texts,
  // all of which are in range, and the apparent dip is a plain number.
  void VerifyShowsWhatTheBoxesCompute() const {
    const auto text = [this](const char* name) { return Box(name)->text().toStdString(); };
    const DipOutcome outcome =
        ComputeApparentDip(text("Text1"), text("Text2"), text("Text3"), text("Text4"));
    const auto* result = std::get_if<DipResult>(&outcome);
    QVERIFY2(result != nullptr, "a box was left out of range");
    QCOMPARE(Caption(form_.get(), "Label2"), QString::fromStdString(result->displayText));
    QCOMPARE(Caption(form_.get(), "Label6"), QString(QChar(result->profileSymbol)));
    static const QRegularExpression plain("^-?[0-9]+(\\.[0-9]?[1-9])?$");
    QVERIFY(plain.match(Caption(form_.get(), "Label2")).hasMatch());
  }

  std::unique_ptr<Form1> form_;
  std::unique_ptr<MessageWatchdog> watchdog_;
};

}  // namespace quillomar

QTEST_MAIN(quillomar::HostileTypingTest)
#include "hostile_typing_test.moc"
