// The window as assistive tools see it: every control that takes input has a name,
// the 3D view says in words what it shows, and the status line announces a new stage
// and the end of a run.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <vector>

#include "app/colour_editor.h"
#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/gl_view.h"
#include "app/learn_mode.h"
#include "app/spoken_label.h"
#include "app/stage_names.h"
#include "app/status_line.h"
#include "model/facelets.h"
#include "model/move.h"
#include "run/run_control.h"
#include "tests/app/gui_helpers.h"

namespace {

constexpr int kLong = 60000;

// The cube after a few turns from the solved one.
CCube After(const char* moves) {
  CCube cube;
  PlayMoves(cube, ParseMoves(moves).moves);
  return cube;
}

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

  // Types the whole of wanted into the editor, from the keyboard alone, and applies it.
  void Type(CColourEditor* editor, const CCube& wanted) {
    QVERIFY(QTest::qWaitForWindowActive(editor));
    CNetWidget* net = editor->Net();
    QTRY_COMPARE(QApplication::focusWidget(), net);
    QTest::keyClick(net, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("fromBlank"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(editor->Count(0), 48);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), net);
    const auto keys = [net](Qt::Key key, int times) {
      for (int i = 0; i < times; ++i) QTest::keyClick(net, key);
    };
    // Typing a face leaves the cursor on its last sticker; the arrows then cross the
    // net's gaps to the next face: F, R, B, L, U, D.
    const struct {
      int face;
      std::vector<std::pair<Qt::Key, int>> before;
    } faces[] = {
        {2, {}},
        {3, {{Qt::Key_Right, 1}, {Qt::Key_Up, 2}}},
        {4, {{Qt::Key_Right, 1}, {Qt::Key_Up, 2}}},
        {5, {{Qt::Key_Left, 11}, {Qt::Key_Up, 2}}},
        {6, {{Qt::Key_Right, 1}, {Qt::Key_Up, 5}}},
        {1, {{Qt::Key_Down, 4}, {Qt::Key_Left, 2}}},
    };
    for (const auto& f : faces) {
      for (const auto& [key, times] : f.before) keys(key, times);
      QCOMPARE(net->Cursor(), (StickerRef{f.face, 1}));
      for (int n = 1; n <= 9; ++n) {
        if (n == 5) continue;
        const int colour = wanted.GetSticker(f.face, n);
        // Odd stickers by the colour's letter, even ones by its digit.
        const Qt::Key key =
            n % 2 ? Qt::Key(Qt::Key_A + (FaceLetter(colour) - 'A')) : Qt::Key(Qt::Key_0 + colour);
        QTest::keyClick(net, key);
      }
      QCOMPARE(net->Cursor(), (StickerRef{f.face, 9}));
    }
    QCOMPARE(FormatFacelets(editor->Cube()), FormatFacelets(wanted));
    // What the cursor is on, in words, for a screen reader.
    QCOMPARE(Name(net), QStringLiteral("Развёртка кубика"));
    QVERIFY(net->accessibleDescription().startsWith(QStringLiteral("Низ, наклейка 9: ")));
    QTest::keyClick(net, Qt::Key_Return);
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
    // The window's own and practice's six.
    QTest::newRow("practice") << QStringLiteral("practice") << 17;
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

  // Learn mode's words reach a screen reader: each label keeps its name (what it is
  // for) and gives its text as its description; a move of the marker announces the new
  // step's words, the formula's facts and the status line as changed descriptions.
  void learnModesWordsAreHeard() {
    // What was announced: the label and its text.
    QList<std::pair<QString, QString>> heard;
    const QObject listening;  // for this test only
    connect(&CSpokenTexts::Instance(), &CSpokenTexts::announced, &listening,
            [&heard](QLabel* label, const QString& text) { heard.append({label->objectName(), text}); });

    Run().OnSetCube(After("R U F' L2 D B' R2 U' F"), LogNote::kPasted);
    Named<QAction>(Dlg(), QStringLiteral("learn"))->trigger();
    QVERIFY(Dlg().Learn().IsOpen());
    const struct {
      const char* object;
      const char* name;
    } labels[] = {{"learnExplanation", "Что делает этот шаг"},
                  {"formulaStage", "Этап"},
                  {"formulaNumber", "Номер формулы в этапе"},
                  {"formulaTurn", "Номер хода"},
                  {"statusText", "Этап сборки"}};
    const auto check = [&](const QString& where) {
      for (const auto& l : labels) {
        auto* label = Named<QLabel>(Dlg(), QString::fromLatin1(l.object));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        QVERIFY2(face != nullptr, l.object);
        QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(l.name));
        QVERIFY2(!label->text().isEmpty(), qPrintable(where + QLatin1Char(' ') + QLatin1String(l.object)));
        QCOMPARE(face->text(QAccessible::Description), label->text());
      }
    };
    check(QStringLiteral("at the start"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Named<QLabel>(Dlg(), QStringLiteral("learnExplanation")))
                 ->text(QAccessible::Description),
             Dlg().Learn().Explanation());

    // The next formula: its words are new, and they are announced.
    const QString first = Dlg().Learn().Explanation();
    heard.clear();
    Named<QAction>(Dlg(), QStringLiteral("learnNextFormula"))->trigger();
    QVERIFY(Dlg().Learn().Explanation() != first);
    check(QStringLiteral("at the next formula"));
    const auto announced = [&heard](const char* object, const QString& text) {
      return heard.contains(std::pair{QString::fromLatin1(object), text});
    };
    QVERIFY(announced("learnExplanation", Dlg().Learn().Explanation()));
    QVERIFY(announced("formulaTurn", Named<QLabel>(Dlg(), QStringLiteral("formulaTurn"))->text()));
    QVERIFY(announced("formulaNumber", Named<QLabel>(Dlg(), QStringLiteral("formulaNumber"))->text()));
    // The same words again: nothing to say.
    heard.clear();
    Dlg().Learn().JumpTo(Dlg().Learn().Timeline().Marker());
    QVERIFY(heard.isEmpty());
  }

  // The colour editor from the keyboard alone: Tab to "Пустого", then a whole cube
  // typed face by face with the arrows and the colours' letters and digits, and Enter
  // to apply it.
  void colourEditorFromTheKeyboard() {
    const CCube wanted = After("R U2 F' L D B2");
    bool done = false;
    WhenModal<CColourEditor>([&](CColourEditor* editor) {
      Type(editor, wanted);
      done = !editor->isVisible();
      // A failed check left the editor open: close it, so that the test ends.
      if (editor->isVisible()) editor->reject();
    });
    Named<QAction>(Dlg(), QStringLiteral("colours"))->trigger();
    QVERIFY(done);
    std::lock_guard lock(Run().CubeMutex());
    QCOMPARE(FormatFacelets(Run().Cube()), FormatFacelets(wanted));
  }

  // At the net's edge the cursor stays; Delete unpaints; a Russian layout's letter
  // paints as the Latin one on the same key.
  void colourEditorKeysAtTheEdges() {
    CColourEditor editor(CCube(), &Dlg());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    CNetWidget* net = editor.Net();
    net->SetCursor({6, 1});
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Left}) {
      QTest::keyClick(net, key);
      QCOMPARE(net->Cursor(), (StickerRef{6, 1}));
    }
    QTest::keyClick(net, Qt::Key_Delete);
    QCOMPARE(editor.Cube().GetSticker(6, 1), 0);
    QCOMPARE(net->Cursor(), (StickerRef{6, 1}));
    // В, where a Latin layout has D; sent as the display sends it: QTest knows no
    // Cyrillic key codes.
    QKeyEvent press(QEvent::KeyPress, 0x0412, Qt::NoModifier, QStringLiteral("в"));
    QApplication::sendEvent(net, &press);
    QCOMPARE(editor.Cube().GetSticker(6, 1), 1);
    QCOMPARE(net->Cursor(), (StickerRef{6, 2}));
    // The cursor is drawn where the keys paint, in the selection colour.
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QTRY_VERIFY(net->hasFocus());
    const QImage picture = net->grab().toImage();
    if (qEnvironmentVariableIsSet("MIRVALDA_SHOTS"))
      editor.grab().save(qEnvironmentVariable("MIRVALDA_SHOTS") + QStringLiteral("/editor_cursor.png"));
    const QRect cell = net->StickerRect(6, 2);
    QCOMPARE(picture.pixelColor(cell.left() + 2, cell.center().y()),
             net->palette().color(QPalette::Highlight));
    const QRect other = net->StickerRect(6, 3);
    QVERIFY(picture.pixelColor(other.left() + 2, other.center().y()) !=
            net->palette().color(QPalette::Highlight));
    // The key chose the brush too.
    QVERIFY(editor.findChild<QPushButton*>(QStringLiteral("colour1"))->isChecked());
    // The palette's buttons say which colour each is.
    for (int colour = 1; colour <= 6; ++colour)
      QVERIFY(!Name(editor.findChild<QPushButton*>(QStringLiteral("colour%1").arg(colour))).isEmpty());
  }
};

int main(int argc, char** argv) {
  IsolateStoredState();
  CCubeApp app(argc, argv);
  AccessibilityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
