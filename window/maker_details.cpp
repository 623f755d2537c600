#include "window/maker_details.h"

#include <QStringList>

namespace quillomar {

QString ContactLine() {
  return QStringLiteral("%1 (%2-%3-%4)")
      .arg(QString::fromUtf8(kMaker.email))
      .arg(kMaker.year, 4, 10, QLatin1Char('0'))
      .arg(kMaker.month, 2, 10, QLatin1Char('0'))
      .arg(kMaker.day, 2, 10, QLatin1Char('0'));
}

QString AboutText() {
  const QStringList lines{
      QStringLiteral("程序作者：") + QString::fromUtf8(kMaker.author),
      QStringLiteral("作者地址：") + QString::fromUtf8(kMaker.address),
      QStringLiteral("电子邮箱：") + QString::fromUtf8(kMaker.email),
      QStringLiteral("完成日期：%1年%2月%3日").arg(kMaker.year).arg(kMaker.month).arg(kMaker.day),
  };
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace quillomar
