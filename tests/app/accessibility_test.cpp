// The window as assistive tools see it: every control that takes input has a name,
// the 3D view says in words what it shows, and the status line announces a new stage
// and the end of a run.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <vector>

#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/gl_view.h"
#include "app/learn_mode.h"
#include "app/stage_names.h"
#include "app/status_line.h"
#include "run/run_control.h"
#include "tests/app/gui_helpers.h"

namespace {

constexpr int kLong = 60000;

QString Name(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CCubeDlg> m_dlg;
  CCubeDlg& Dlg() { return *m_dlg; }
  CRunControl& Run() { return m_dlg->RunControl(); }
  QString ViewDescription() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Dlg().View());
    return face ? face->text(QAccessible::Description) : QString();
  }

 private slots:
  void initTestCase() { QVERIFY(LoadAndPinOpenGL()); }
  void init() {
    m_dlg = ShowActiveWindow();
    QVERIFY(m_dlg != nullptr);
  }
  void cleanup() { m_dlg.reset(); }

  // Buttons, sliders, the log, the view and the panel of learn mode or of follow-along:
  // each has a name that says what it is for (a caption such as ">>" or an arrow is not
  // enough).
  void everyControlHasAName_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("controls");  // at least this many shown
    QTest::newRow("learn mode") << QStringLiteral("learn") << 20;
    // The window's own, and "Сделал" and "Закончить" while the learner takes the hold.
    QTest::newRow("follow-along") << QStringLiteral("followAlong") << 13;
  }
  void everyControlHasAName() {
    QFETCH(QString, panel);
    QFETCH(int, controls);
    Named<QAction>(Dlg(), panel)->trigger();  // its panel too
    int checked = 0;
    for (QWidget* widget : Dlg().findChildren<QWidget*>()) {
      const bool interactive = qobject_cast<QAbstractButton*>(widget) ||
                               qobject_cast<QAbstractSlider*>(widget) ||
                               qobject_cast<QPlainTextEdit*>(widget) || widget == Dlg().View() ||
                               widget->objectName() == QStringLiteral("learnStrip");
      if (!interactive || !widget->isVisibleTo(&Dlg())) continue;
      // Scroll bars belong to their box, which is named.
      if (qobject_cast<QAbstractSlider*>(widget) && widget->parentWidget() &&
          qobject_cast<QPlainTextEdit*>(widget->parentWidget()->parentWidget()))
        continue;
      const QString name = Name(widget);
      QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
      QVERIFY2(std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); }),
               qPrintable(widget->objectName() + QStringLiteral(": ") + name));
      ++checked;
    }
    QVERIFY2(checked >= controls, qPrintable(QString::number(checked)));
    for (QAction* menu : Dlg().MenuBar()->actions())
      for (QAction* item : menu->menu()->actions())
        if (!item->isSeparator())
          QVERIFY2(!item->text().remove(QLatin1Char('&')).isEmpty(), qPrintable(item->objectName()));
  }

  void theViewSaysWhatItShows() {
    QCOMPARE(Name(Dlg().View()), QStringLiteral("Кубик"));
    QCOMPARE(ViewDescription(), QStringLiteral("Этап: Кубик собран. Кубик собран."));
    Run().OnTurn(3, false);
    QTRY_VERIFY_WITH_TIMEOUT(ViewDescription().contains(QStringLiteral("Последний поворот: R'.")), kLong);
    // R' moves 8 of the 20 pieces away from home.
    QVERIFY2(ViewDescription().contains(QStringLiteral("На своих местах 12 из 20 кубиков.")),
             qPrintable(ViewDescription()));
  }

  // A new stage and the end of a run are announced on the status line (an alert
  // event for assistive tools; the line tells which text it announced).
  void stagesAndTheEndOfARunAreAnnounced() {
    QStringList said;
    connect(Dlg().StatusLine(), &CStatusLine::announced, this,
            [&said](const QString& text) { said << text; });
    Run().OnTurn(6, true);  // the solved cube gets something to do: a new stage
    QCOMPARE(said, QStringList{StageName(4)});
    said.clear();
    Run().OnTurn(6, true);  // the same stage: nothing to say
    QCOMPARE(said, QStringList{});
    WhenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
    Named<QAction>(Dlg(), QStringLiteral("autoRun"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        !Run().IsRunning() && !said.isEmpty() && said.last() == QStringLiteral("Кубик собран"), kLong);
    // Each new stage of the run was said as it came, with the run's count.
    for (int stage = 0; stage <= 6; ++stage)
      QVERIFY2(std::any_of(said.begin(), said.end(),
                           [stage](const QString& s) { return s.startsWith(StageName(stage)); }),
               qPrintable(said.join(QLatin1Char('|'))));
  }
};

int main(int argc, char** argv) {
  IsolateStoredState();
  CCubeApp app(argc, argv);
  AccessibilityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
