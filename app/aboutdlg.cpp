/*
 * Builds a fixed-size dialog whose child widgets are placed by hand in dialog units, with no
 * layout; the constructor does all the work, and OK closes it through QDialog::accept.
 */
#include "app/aboutdlg.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "app/dialog_units.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("О программе"));
  setFont(DialogFont());
  // Must follow setFont: the units are built from font(), which before that call would still be
  // the inherited one.
  const CDialogUnits du(font());
  setFixedSize(du.X(235), du.Y(71));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("icon"));
  const QRect iconRect = du.Rect(21, 17, 21, 20);
  icon->setGeometry(iconRect);
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));

  auto* title = new QLabel(tr("Мирвалда"), this);
  title->setObjectName(QStringLiteral("title"));
  title->setGeometry(du.Rect(56, 14, 48, 8));

  auto* version = new QLabel(tr("Версия %1").arg(QStringLiteral(MIRVALDA_VERSION)), this);
  version->setObjectName(QStringLiteral("version"));
  version->setGeometry(du.Rect(56, 26, 110, 8));

  auto* what = new QLabel(tr("Показывает кубик 3×3×3 и собирает его по слоям."), this);
  what->setObjectName(QStringLiteral("what"));
  what->setGeometry(du.Rect(21, 48, 207, 8));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("ok"));
  // Right edge at 178 + 50 = 228 units, level with the description's 21 + 207 = 228; the bottom,
  // 32 + 16 = 48, is where that text starts.
  ok->setGeometry(du.Rect(178, 32, 50, 16));
  ok->setDefault(true);
  ok->setFocus();
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
