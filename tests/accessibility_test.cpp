#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include "message_watchdog.h"
#include "window/form1.h"
#include "window/spoken_notice.h"

namespace quillomar {

// What a screen reader learns of the window through Qt's accessibility
// interface.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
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
    Form1 form;
    QAccessibleInterface* box_ = Accessible(form.findChild<QLineEdit*>(box));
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
    dip.replace(u'.', QLocale().decimalPoint());
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClicks(form.findChild<QLineEdit*>("Text2"), "0");
    QTest::keyClicks(form.findChild<QLineEdit*>("Text3"), dipDirection);
    auto* trueDip = form.findChild<QLineEdit*>("Text4");
    trueDip->setFocus();
    QTest::keyClicks(trueDip, "45");

    QAccessibleInterface* dipLabel = Accessible(form.findChild<QLabel*>("Label2"));
    QCOMPARE(dipLabel->text(QAccessible::Name), dip);
    QCOMPARE(dipLabel->text(QAccessible::Description), "视倾角");
    auto* symbolLabel = form.findChild<QLabel*>("Label6");
    QCOMPARE(symbolLabel->text(), symbol);
    QAccessibleInterface* symbolInterface = Accessible(symbolLabel);
    QCOMPARE(symbolInterface->text(QAccessible::Name), words);
    QCOMPARE(symbolInterface->text(QAccessible::Description), "绘图示意");

    QAccessibleInterface* notice = Accessible(form.findChild<SpokenNotice*>());
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("视倾角 %1 度，%2").arg(dip, words));
    QCOMPARE(notice->parent()->object(), &form);
    QCOMPARE(QApplication::focusWidget(), trueDip);
  }

  void theLogoTellsWhatADoubleClickDoes() {
    Form1 form;
    QAccessibleInterface* logo = Accessible(form.findChild<QWidget*>("Image1"));
    QVERIFY(!logo->text(QAccessible::Name).isEmpty());
    QVERIFY(logo->text(QAccessible::Description).contains("双击"));
  }

  void theAboutMessageIsAnnouncedAsItOpens() {
    Form1 form;
    MessageWatchdog watchdog(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseDClick(form.findChild<QWidget*>("Image1"), Qt::LeftButton);
    QCOMPARE(watchdog.Take().size(), 1);
    const QString said = Accessible(form.findChild<SpokenNotice*>())->text(QAccessible::Name);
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
