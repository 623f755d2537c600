#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include "window/form1.h"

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

  void resultsAnnounceTheirValueAndWhatItIs() {
    Form1 form;
    QTest::keyClicks(form.findChild<QLineEdit*>("Text2"), "0");
    QTest::keyClicks(form.findChild<QLineEdit*>("Text3"), "60");
    QTest::keyClicks(form.findChild<QLineEdit*>("Text4"), "45");

    QAccessibleInterface* dip = Accessible(form.findChild<QLabel*>("Label2"));
    QCOMPARE(dip->text(QAccessible::Name), QString("26.57").replace('.', QLocale().decimalPoint()));
    QCOMPARE(dip->text(QAccessible::Description), "视倾角");
    QAccessibleInterface* symbol = Accessible(form.findChild<QLabel*>("Label6"));
    QCOMPARE(symbol->text(QAccessible::Name), "\\");
    QCOMPARE(symbol->text(QAccessible::Description), "绘图示意");
  }

  void theLogoTellsWhatADoubleClickDoes() {
    Form1 form;
    QAccessibleInterface* logo = Accessible(form.findChild<QWidget*>("Image1"));
    QVERIFY(!logo->text(QAccessible::Name).isEmpty());
    QVERIFY(logo->text(QAccessible::Description).contains("双击"));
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
