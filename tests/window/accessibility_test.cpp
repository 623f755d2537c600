#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "tests/support/form_fixture.h"
#include "window/spoken_notice.h"

namespace quillomar {

// What a screen reader learns of the window through Qt's accessibility
// interface.
class AccessibilityTest : public QObject, private FormFixture {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(OpenForm()); }

  void cleanup() { QVERIFY2(CloseForm(), "the window showed a message no test expected"); }

  void inputBoxesAreNamedAfterTheirCaptions_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("factor") << "Text1" << "竖轴放大倍率";
    QTest::newRow("section azimuth") << "Text2" << "剖面右端方位";
    QTest::newRow("dip direction") << "Text3" << "倾向";
    QTest::newRow("true dip") << "Text4" << "倾角";
  }

  void inputBoxesAreNamedAfterTheirCaptions() {
    QFETCH(QString, box);
    QFETCH(QString, name);
    QAccessibleInterface* box_ = Accessible(Box(box));
    QCOMPARE(box_->role(), QAccessible::EditableText);
    QCOMPARE(box_->text(QAccessible::Name), name);
  }

  void resultsAnnounceTheirValueAndWhatItIs_data() {
    QTest::addColumn<QString>("dipDirection");
    QTest::addColumn<QString>("dip");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("words");
    QTest::newRow("falls to the right") << "60" << "26.57" << "\\" << "向剖面右端倾斜";
    QTest::newRow("falls to the left") << "240" << "26.57" << "/" << "向剖面左端倾斜";
    QTest::newRow("level") << "90" << "0" << "-" << "水平";
  }

  // The value and what it is, and the symbol in words while it shows its
  // glyph; the whole result is also said at once, the focus staying where
  // the user typed.
  void resultsAnnounceTheirValueAndWhatItIs() {
    QFETCH(QString, dipDirection);
    QFETCH(QString, dip);
    QFETCH(QString, symbol);
    QFETCH(QString, words);
    QTest::keyClicks(Box("Text2"), "0");
    QTest::keyClicks(Box("Text3"), dipDirection);
    QLineEdit* trueDip = Box("Text4");
    trueDip->setFocus();
    QTest::keyClicks(trueDip, "45");

    QAccessibleInterface* dipLabel = Accessible(form_->findChild<QLabel*>("Label2"));
    QCOMPARE(dipLabel->text(QAccessible::Name), InLocale(dip));
    QCOMPARE(dipLabel->text(QAccessible::Description), "视倾角");
    auto* symbolLabel = form_->findChild<QLabel*>("Label6");
    QCOMPARE(symbolLabel->text(), symbol);
    QAccessibleInterface* symbolInterface = Accessible(symbolLabel);
    QCOMPARE(symbolInterface->text(QAccessible::Name), words);
    QCOMPARE(symbolInterface->text(QAccessible::Description), "绘图示意");

    QAccessibleInterface* notice = Accessible(form_->findChild<SpokenNotice*>());
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name),
             QStringLiteral("视倾角 %1 度，%2").arg(InLocale(dip), words));
    QCOMPARE(notice->parent()->object(), form_.get());
    QCOMPARE(QApplication::focusWidget(), trueDip);
  }

  // Every new name is an event that a screen reader may speak, so the symbol
  // is renamed when it changes and not on every keystroke. Without a screen
  // reader's bridge Qt sends no such events, but a name that was not set again
  // is still the very string it was set to.
  void theSymbolIsRenamedOnlyWhenItChanges() {
    QTest::keyClicks(Box("Text2"), "0");
    QTest::keyClicks(Box("Text3"), "60");
    QTest::keyClicks(Box("Text4"), "4");
    const auto* symbol = form_->findChild<QLabel*>("Label6");
    const QString named = symbol->accessibleName();
    QCOMPARE(named, "向剖面右端倾斜");

    QTest::keyClicks(Box("Text4"), "5");  // a new dip, falling to the right still
    QTest::keyClick(Box("Text3"), Qt::Key_Backspace);
    QTest::keyClicks(Box("Text3"), "0");
    QVERIFY(symbol->accessibleName().isSharedWith(named));

    QTest::keyClicks(Box("Text3"), "\b\b240");  // to the left
    QCOMPARE(symbol->accessibleName(), "向剖面左端倾斜");
  }

  void theLogoTellsWhatADoubleClickDoes() {
    QAccessibleInterface* logo = Accessible(form_->findChild<QWidget*>("Image1"));
    QVERIFY(!logo->text(QAccessible::Name).isEmpty());
    QVERIFY(logo->text(QAccessible::Description).contains("双击"));
  }

  void theAboutMessageIsAnnouncedAsItOpens() {
    QTest::mouseDClick(form_->findChild<QWidget*>("Image1"), Qt::LeftButton);
    QCOMPARE(watchdog_->Take().size(), 1);
    const QString said = Accessible(form_->findChild<SpokenNotice*>())->text(QAccessible::Name);
    QVERIFY2(said.startsWith("关于本程序！ 程序作者："), qPrintable(said));
    QVERIFY(!said.contains('\n'));
  }

 private:
  static QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (interface == nullptr) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return interface;
  }
};

}  // namespace quillomar

QTEST_MAIN(quillomar::AccessibilityTest)
#include "accessibility_test.moc"
