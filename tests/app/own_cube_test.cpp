// The user's own cube in the window: keys that turn faces, the moves dialog, undo
// and redo, facelet strings through the clipboard, the log in letters and the colour
// editor, driven as a user drives them.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <utility>

#include "app/colour_editor.h"
#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/edit_actions.h"
#include "app/gl_view.h"
#include "app/moves_dialog.h"
#include "i18n/message_words.h"
#include "model/facelets.h"
#include "model/move.h"
#include "run/reach_message.h"
#include "run/run_control.h"
#include "tests/app/gui_helpers.h"
#include "view/camera.h"

namespace {

constexpr int kLong = 60000;

bool Utf8Contains(const std::string& text, const char* piece) {
  return text.find(piece) != std::string::npos;
}

CCube After(const char* moves) {
  CCube cube;
  PlayMoves(cube, ParseMoves(moves).moves);
  return cube;
}

std::vector<std::vector<StickerRef>> Sorted(std::vector<std::vector<StickerRef>> pieces) {
  const auto less = [](const std::vector<StickerRef>& a, const std::vector<StickerRef>& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](StickerRef x, StickerRef y) { return x.face != y.face ? x.face < y.face : x.n < y.n; });
  };
  std::sort(pieces.begin(), pieces.end(), less);
  return pieces;
}

// What the colour editor adds to the message of a fault no single piece carries.
const QString kWholeCube = QStringLiteral("Это ошибка всего кубика: её нельзя указать на одном кубике.");

// Paints as the user does: the colour from the palette, then a click on the sticker;
// colour 0 with the right button.
void PaintByHand(CColourEditor& editor, int face, int n, int colour) {
  const QPoint at = editor.Net()->StickerRect(face, n).center();
  if (colour == 0) {
    QTest::mouseClick(editor.Net(), Qt::RightButton, {}, at);
    return;
  }
  QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("colour%1").arg(colour)), Qt::LeftButton);
  QTest::mouseClick(editor.Net(), Qt::LeftButton, {}, at);
}

std::set<std::pair<int, int>> StickersOf(const std::vector<std::vector<StickerRef>>& pieces) {
  std::set<std::pair<int, int>> stickers;
  for (const auto& piece : pieces)
    for (const StickerRef& s : piece) stickers.insert({s.face, s.n});
  return stickers;
}

// The stickers drawn framed on the net, as seen on its picture: the edge of a framed
// sticker is no longer its colour. The keyboard's cursor is set apart by the focus.
std::set<std::pair<int, int>> FramedStickers(CColourEditor& editor) {
  editor.findChild<QPushButton*>(QStringLiteral("open"))->setFocus();
  QCoreApplication::processEvents();
  const QImage net = editor.Net()->grab().toImage();
  std::set<std::pair<int, int>> framed;
  for (int f = 1; f <= 6; ++f) {
    for (int n = 1; n <= 9; ++n) {
      const QRect r = editor.Net()->StickerRect(f, n);
      // Above the centre's dot and the letter, below the frame.
      const QColor inner = net.pixelColor(r.center().x(), r.top() + r.height() / 4);
      const QColor edge = net.pixelColor(r.left() + 4, r.center().y());
      if (edge != inner) framed.insert({f, n});
    }
  }
  return framed;
}

// Pixels of the 3D view where a model point of the front plane (z = 0.4, 9.6 units
// in front of the eye) lands with the view angles at 0.
QPoint FrontPoint(const QSize& size, float x, float y) {
  // The front plane lies one and a half cubies in front of the lattice's centre.
  const double front = view::kStartDistance - 1.5 * view::kCubieSize;
  const double scale = size.height() / 2.0 / (front * std::tan(view::kFieldOfView / 2.0 * view::kPi / 180.0));
  return QPoint(static_cast<int>(std::lround(size.width() / 2.0 + x * scale)),
                static_cast<int>(std::lround(size.height() / 2.0 - y * scale)));
}

// A left-button drag as the display sends it: press, a few moves, release.
void DragMouse(QWidget* widget, QPoint from, QPoint to) {
  const auto send = [widget](QEvent::Type type, QPointF at, Qt::MouseButton button,
                             Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  for (int i = 1; i <= 8; ++i)
    send(QEvent::MouseMove, QPointF(from) + QPointF(to - from) * (i / 8.0), Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

}  // namespace

class OwnCubeTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CCubeDlg> m_dlg;

  CCubeDlg& Dlg() { return *m_dlg; }
  CRunControl& Run() { return m_dlg->RunControl(); }
  QAction* Action(const QString& name) { return Named<QAction>(*m_dlg, name); }
  QPlainTextEdit* Log() { return Named<QPlainTextEdit>(*m_dlg, QStringLiteral("log")); }
  bool Idle() { return !Run().IsRunning(); }
  std::string Facelets() {
    std::lock_guard lock(Run().CubeMutex());
    return FormatFacelets(Run().Cube());
  }
  bool LogEndsWith(const std::string& tail) { return Run().LogText().ends_with(tail); }

 private slots:
  void initTestCase() { QVERIFY(LoadAndPinOpenGL()); }

  void init() {
    m_dlg = ShowActiveWindow();
    QVERIFY(m_dlg != nullptr);
  }

  void cleanup() { m_dlg.reset(); }

  void menuItems() {
    const struct {
      const char* name;
      const char* text;
    } items[] = {{"undo", "Отменить"},
                 {"redo", "Повторить"},
                 {"typeMoves", "Ввести ходы…"},
                 {"colours", "Раскрасить кубик…"},
                 {"copyFacelets", "Копировать как строку"},
                 {"pasteFacelets", "Вставить строку"},
                 {"letters", "Буквенная запись ходов"}};
    for (const auto& item : items) {
      QAction* action = Action(item.name);
      QCOMPARE(action->text().remove(QLatin1Char('&')), QString::fromUtf8(item.text));
    }
    QVERIFY(Action("letters")->isCheckable());
    QCOMPARE(Action("undo")->shortcut(), QKeySequence(QKeySequence::Undo));
    QVERIFY(Action("redo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    QVERIFY(Action("redo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    // Nothing to undo or redo yet.
    QVERIFY(!Action("undo")->isEnabled());
    QVERIFY(!Action("redo")->isEnabled());
  }

  // Each key turns its face, wherever the focus is in the window.
  void keysTurnFaces_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("logged");
    QTest::newRow("U") << int(Qt::Key_U) << 0 << "U"
                       << "6 ";
    QTest::newRow("Shift+R") << int(Qt::Key_R) << int(Qt::ShiftModifier) << "R'"
                             << "3' ";
    QTest::newRow("F") << int(Qt::Key_F) << 0 << "F"
                       << "2 ";
    QTest::newRow("Shift+D") << int(Qt::Key_D) << int(Qt::ShiftModifier) << "D'"
                             << "1' ";
    QTest::newRow("L") << int(Qt::Key_L) << 0 << "L"
                       << "5 ";
    QTest::newRow("B") << int(Qt::Key_B) << 0 << "B"
                       << "4 ";
    QTest::newRow("3") << int(Qt::Key_3) << 0 << "R"
                       << "3 ";
    QTest::newRow("Shift+6 as the keyboard sends it")
        << int(Qt::Key_AsciiCircum) << int(Qt::ShiftModifier) << "U'"
        << "6' ";
    // Where a Russian layout puts each letter, as the display sends it: the capital's
    // code, with or without Shift.
    const struct {
      int key;
      const char* letter;
      const char* move;
      const char* digit;
    } russian[] = {{0x0413, "Г", "U", "6"}, {0x041A, "К", "R", "3"}, {0x0410, "А", "F", "2"},
                   {0x0412, "В", "D", "1"}, {0x0414, "Д", "L", "5"}, {0x0418, "И", "B", "4"}};
    for (const auto& r : russian) {
      QTest::addRow("Russian %s where %s is", r.letter, r.move)
          << r.key << 0 << QString::fromLatin1(r.move) << QStringLiteral("%1 ").arg(QLatin1String(r.digit));
      QTest::addRow("Shift+Russian %s", r.letter)
          << r.key << int(Qt::ShiftModifier) << QStringLiteral("%1'").arg(QLatin1String(r.move))
          << QStringLiteral("%1' ").arg(QLatin1String(r.digit));
    }
  }
  void keysTurnFaces() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, move);
    QFETCH(QString, logged);
    QWidget* focus = Named<QPushButton>(Dlg(), QStringLiteral("autoRunButton"));
    focus->setFocus();
    // Sent as the display sends it: QTest knows no Cyrillic key codes.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(focus, &release);
    QCOMPARE(Facelets(), FormatFacelets(After(move.toStdString().c_str())));
    QCOMPARE(QString::fromStdString(Run().LogText()),
             QStringLiteral("Вручную: ") + logged + QStringLiteral("\r\n"));
    QVERIFY(Action("undo")->isEnabled());
  }

  // A drag across a face's stickers turns the layer that carries them the drag's way.
  void dragOnAFaceTurnsIt_data() {
    QTest::addColumn<QPointF>("from");  // front-plane model points
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QString>("move");  // empty: nothing turns
    QTest::newRow("top row to the right") << QPointF(-0.8, 0.8) << QPointF(0.1, 0.8) << "U'";
    QTest::newRow("bottom row to the left") << QPointF(0.8, -0.8) << QPointF(-0.1, -0.8) << "D'";
    QTest::newRow("right column up") << QPointF(0.8, -0.8) << QPointF(0.8, 0.2) << "R";
    QTest::newRow("left column down") << QPointF(-0.8, 0.8) << QPointF(-0.8, -0.2) << "L";
    QTest::newRow("middle row: a middle layer") << QPointF(-0.8, 0) << QPointF(0.5, 0) << "";
    QTest::newRow("from off the cube") << QPointF(-1.8, 0.8) << QPointF(0.8, 0.8) << "";
  }
  void dragOnAFaceTurnsIt() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QString, move);
    QWidget* view = static_cast<QWidget*>(Dlg().View());
    QVERIFY(view != nullptr);
    DragMouse(view, FrontPoint(view->size(), float(from.x()), float(from.y())),
              FrontPoint(view->size(), float(to.x()), float(to.y())));
    QCOMPARE(Facelets(), FormatFacelets(After(move.toStdString().c_str())));
    QCOMPARE(Run().LogText().empty(), move.isEmpty());
  }

  // In a turned view the top face shows: a drag on it turns by what is seen.
  void dragInATurnedView() {
    QWidget* view = static_cast<QWidget*>(Dlg().View());
    for (int i = 0; i < 4; ++i) Dlg().View3D().OnViewUp();  // 40° about x: the top comes forward
    // Find the top face's sticker 7 (its front-left corner) along the left column.
    const QPoint column = FrontPoint(view->size(), -0.8f, 0.0f);
    int y = column.y();
    while (y > 0) {
      const std::optional<view::StickerHit> hit = Dlg().View3D().PickSticker(QPoint(column.x(), y));
      if (hit && hit->face == 6 && hit->sticker == 7) break;
      --y;
    }
    QVERIFY(y > 0);
    // Dragged to the right across the top's front row: F.
    DragMouse(view, QPoint(column.x(), y - 3), QPoint(column.x() + 120, y - 3));
    QCOMPARE(Facelets(), FormatFacelets(After("F")));
    QCOMPARE(Run().LogText(), std::string("Вручную: 2 \r\n"));
  }

  void keysWithCtrlOrOtherLettersDoNothing() {
    QTest::keyClick(&Dlg(), Qt::Key_X);
    QTest::keyClick(&Dlg(), Qt::Key_7);
    QTest::keyClick(&Dlg(), Qt::Key_R, Qt::AltModifier);
    QCOMPARE(Facelets(), FormatFacelets(CCube()));
    QCOMPARE(Run().LogText(), std::string());
  }

  void undoAndRedoFromTheMenuAndKeys() {
    QTest::keyClick(&Dlg(), Qt::Key_R);
    QTest::keyClick(&Dlg(), Qt::Key_U);
    Action("undo")->trigger();
    QCOMPARE(Facelets(), FormatFacelets(After("R")));
    QVERIFY(LogEndsWith("Вручную: 6 \r\nОтменено.\r\n"));
    QVERIFY(Action("redo")->isEnabled());
    QTest::keyClick(&Dlg(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Facelets(), FormatFacelets(CCube()));
    QVERIFY(!Action("undo")->isEnabled());
    QTest::keyClick(&Dlg(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Facelets(), FormatFacelets(After("R")));
    QTest::keyClick(&Dlg(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Facelets(), FormatFacelets(After("R U")));
    QVERIFY(LogEndsWith("Отменено.\r\nОтменено.\r\nВозвращено.\r\nВозвращено.\r\n"));
  }

  // A bad token is selected and named, nothing is played; a good text plays at the
  // pace, and the items are unavailable meanwhile.
  void movesDialog() {
    auto seen = std::make_shared<QStringList>();
    WhenModal<CMovesDialog>([seen](CMovesDialog* dialog) {
      dialog->Edit()->setText(QStringLiteral("R U W F"));
      dialog->accept();
      *seen << dialog->Error()->text() << dialog->Edit()->selectedText()
            << QString::number(dialog->isVisible());
      dialog->Edit()->setText(QStringLiteral("RUR'U'"));
      dialog->accept();
    });
    Run().SetDelay(1);
    Action("typeMoves")->trigger();
    QCOMPARE(seen->size(), 3);
    QCOMPARE(seen->at(0), QStringLiteral("Неверный ход «W» в позиции 5."));
    QCOMPARE(seen->at(1), QStringLiteral("W"));
    QCOMPARE(seen->at(2), QStringLiteral("1"));
    QTRY_VERIFY_WITH_TIMEOUT(Idle() && LogEndsWith("\r\n"), kLong);
    QCOMPARE(Run().LogText(), std::string("Ходы: 3 6 3' 6' \r\n"));
    QCOMPARE(Facelets(), FormatFacelets(After("R U R' U'")));
    QVERIFY(Action("typeMoves")->isEnabled());
  }

  void movesDialogCancelPlaysNothing() {
    WhenModal<CMovesDialog>([](CMovesDialog* dialog) {
      dialog->Edit()->setText(QStringLiteral("R"));
      dialog->reject();
    });
    Action("typeMoves")->trigger();
    QVERIFY(Idle());
    QCOMPARE(Run().LogText(), std::string());
  }

  // Esc ends a sequence after the turn in hand; the items come back.
  void escapeStopsASequence() {
    Run().OnDelay(500);
    Run().OnPlayMoves(ParseMoves("R U R U R U R U R U R U").moves);
    QTRY_VERIFY_WITH_TIMEOUT(Run().LogText().size() > std::string("Ходы: ").size(), kLong);
    QVERIFY(!Action("undo")->isEnabled());
    QVERIFY(!Action("typeMoves")->isEnabled());
    QTest::keyClick(&Dlg(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), kLong);
    QVERIFY2(LogEndsWith(" \r\nОстановлено.\r\n"), Run().LogText().c_str());
    QVERIFY(Dlg().isVisible());  // Esc did not close the window
    QVERIFY(Action("undo")->isEnabled());
    QVERIFY(Action("typeMoves")->isEnabled());
  }

  // Esc also ends an automatic run or a big step after the turn in hand: the cube
  // stays where it is and New, Open, Save and Undo are available at once.
  void escapeStopsAnAutomaticRunOrABigStep_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("automatic run") << QStringLiteral("autoRun");
    QTest::newRow("big step") << QStringLiteral("bigStep");
  }
  void escapeStopsAnAutomaticRunOrABigStep() {
    QFETCH(QString, command);
    Run().OnSetCube(After("R U F' L2 D B' R2 U'"), LogNote::kPasted);
    Run().OnDelay(500);
    Action(command)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(Utf8Contains(Run().LogText(), "Шаг 1: "), kLong);
    QVERIFY(!Action("newCube")->isEnabled());
    QTest::keyClick(&Dlg(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), kLong);
    QVERIFY2(LogEndsWith(" \r\nОстановлено.\r\n"), Run().LogText().c_str());
    QVERIFY(!IsSolvedCube(Run().Cube()));
    for (const char* name : {"newCube", "open", "save", "undo", "smallStep", "autoRun"})
      QVERIFY2(Action(name)->isEnabled(), name);
    QVERIFY(Dlg().isVisible());
  }

  void clipboardRoundTrip() {
    QTest::keyClick(&Dlg(), Qt::Key_R);
    Action("copyFacelets")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("UUFUUFUUFRRRRRRRRRFFDFFDFFDDDBDDBDDBLLLLLLLLLUBBUBBUBB"));
    Action("newCube")->trigger();
    QCOMPARE(Facelets(), FormatFacelets(CCube()));
    Action("pasteFacelets")->trigger();
    QCOMPARE(Facelets(), FormatFacelets(After("R")));
    QVERIFY(LogEndsWith("Строка вставлена.\r\n"));
    Action("undo")->trigger();
    QCOMPARE(Facelets(), FormatFacelets(CCube()));
  }

  void badClipboardStringsAreRefusedWithTheReason_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("short") << "UUUU"
                           << "Строка должна содержать 54 буквы, а в ней букв: 4.";
    // The solved string with one corner twisted (U9 F3 R1): U9 R, F3 U, R1 F.
    QString twisted = QStringLiteral("UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB");
    twisted[8] = QLatin1Char('R');
    twisted[20] = QLatin1Char('U');
    twisted[9] = QLatin1Char('F');
    QTest::newRow("twisted corner") << twisted << MessageString(ReachMessage(ReachRule::kCornerTwist));
  }
  void badClipboardStringsAreRefusedWithTheReason() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QTest::keyClick(&Dlg(), Qt::Key_F);
    const std::string before = Facelets();
    const std::string log = Run().LogText();
    QGuiApplication::clipboard()->setText(text);
    auto seen = std::make_shared<QString>();
    WhenModal<QMessageBox>([seen](QMessageBox* box) {
      *seen = box->text();
      box->accept();
    });
    Action("pasteFacelets")->trigger();
    QVERIFY2(seen->contains(message), qPrintable(*seen));
    QCOMPARE(Facelets(), before);
    QCOMPARE(Run().LogText(), log);
  }

  // Display only: the box changes, the log's own text does not; pieces appended
  // while letters are on show in letters too.
  void logInLetters() {
    QTest::keyClick(&Dlg(), Qt::Key_R, Qt::ShiftModifier);
    Action("letters")->trigger();
    QVERIFY(Action("letters")->isChecked());
    QCOMPARE(Log()->toPlainText(), QStringLiteral("ВРУЧНУЮ: R' \n"));
    QTest::keyClick(&Dlg(), Qt::Key_2);
    Run().SetDelay(1);
    Run().OnPlayMoves(ParseMoves("6 5'").moves);
    QTRY_VERIFY_WITH_TIMEOUT(Idle() && LogEndsWith("\r\n"), kLong);
    QCOMPARE(Log()->toPlainText(), QStringLiteral("ВРУЧНУЮ: R' \nВРУЧНУЮ: F \nХОДЫ: U L' \n"));
    QCOMPARE(Run().LogText(), std::string("Вручную: 3' \r\nВручную: 2 \r\nХоды: 6 5' \r\n"));
    Action("letters")->trigger();
    QCOMPARE(Log()->toPlainText(), QStringLiteral("ВРУЧНУЮ: 3' \nВРУЧНУЮ: 2 \nХОДЫ: 6 5' \n"));
  }

  // Each rule of the check, painted by hand from the solved cube: the editor names the
  // rule with the cube file's message, frames the pieces at fault, and keeps Apply off.
  // Twist, flip and parity are faults of the whole cube: it says so and frames nothing.
  void editorNamesTheBrokenRuleAndFramesItsPieces_data() {
    QTest::addColumn<QList<int>>("paints");  // face, sticker, colour; ...
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("framed");
    QTest::newRow("reachable") << QList<int>{} << int(ReachRule::kReachable) << 0;
    QTest::newRow("colour counts") << QList<int>{2, 1, 3} << int(ReachRule::kColourCounts) << 0;
    QTest::newRow("unknown sticker") << QList<int>{2, 1, 0} << int(ReachRule::kColourCounts) << 0;
    QTest::newRow("mirrored corner") << QList<int>{2, 3, 3, 3, 1, 2} << int(ReachRule::kPieces) << 1;
    QTest::newRow("duplicated edge") << QList<int>{2, 2, 3, 3, 8, 2} << int(ReachRule::kPieces) << 4;
    QTest::newRow("twisted corner") << QList<int>{6, 9, 3, 2, 3, 6, 3, 1, 2} << int(ReachRule::kCornerTwist)
                                    << 0;
    QTest::newRow("flipped edge") << QList<int>{6, 8, 2, 2, 2, 6} << int(ReachRule::kEdgeFlip) << 0;
    QTest::newRow("swapped edges") << QList<int>{2, 2, 3, 3, 2, 2} << int(ReachRule::kParity) << 0;
  }
  void editorNamesTheBrokenRuleAndFramesItsPieces() {
    QFETCH(QList<int>, paints);
    QFETCH(int, rule);
    QFETCH(int, framed);
    CColourEditor editor(CCube(), &Dlg());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    for (qsizetype i = 0; i + 2 < paints.size(); i += 3)
      PaintByHand(editor, paints[i], paints[i + 1], paints[i + 2]);
    QCOMPARE(int(editor.Report().rule), rule);
    const QString text = editor.Message()->text();
    if (rule == int(ReachRule::kReachable)) {
      QCOMPARE(text, QStringLiteral("Кубик можно собрать."));
    } else {
      QVERIFY2(text.startsWith(MessageString(ReachMessage(ReachRule(rule)))), qPrintable(text));
    }
    const bool whole = rule == int(ReachRule::kCornerTwist) || rule == int(ReachRule::kEdgeFlip) ||
                       rule == int(ReachRule::kParity);
    QCOMPARE(text.contains(kWholeCube), whole);
    QCOMPARE(editor.ApplyButton()->isEnabled(), rule == int(ReachRule::kReachable));
    QCOMPARE(int(editor.Report().pieces.size()), framed);
    QCOMPARE(Sorted(editor.Report().pieces), Sorted(CheckReachableReport(editor.Cube()).pieces));
    QCOMPARE(FramedStickers(editor), StickersOf(editor.Report().pieces));
  }

  // A turned cube counts other corners as twisted and other edges as flipped against
  // the reference stickers, none of them the one painted wrong: a fault of the whole
  // cube frames none of them. A piece with colours no piece has is still framed.
  void editorFramesNoPieceForAWholeCubeFault_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("rule");
    for (const char* start : {"", "F R' U2 B L D'", "B F' R L'"}) {
      const QString s = QString::fromLatin1(start);
      const QString name = s.isEmpty() ? QStringLiteral("solved") : s;
      QTest::addRow("%s, flipped edge", qPrintable(name)) << s << "flip" << int(ReachRule::kEdgeFlip);
      QTest::addRow("%s, twisted corner", qPrintable(name)) << s << "twist" << int(ReachRule::kCornerTwist);
      QTest::addRow("%s, swapped edges", qPrintable(name)) << s << "swap" << int(ReachRule::kParity);
      QTest::addRow("%s, mirrored corner", qPrintable(name)) << s << "mirror" << int(ReachRule::kPieces);
    }
  }
  void editorFramesNoPieceForAWholeCubeFault() {
    QFETCH(QString, start);
    QFETCH(QString, fault);
    QFETCH(int, rule);
    const CCube cube = After(start.toLatin1().constData());
    CColourEditor editor(cube, &Dlg());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const auto at = [&cube](int face, int n) { return cube.GetSticker(face, n); };
    // The front-top edge, the top-front-right corner, and the top-right edge.
    if (fault == QLatin1String("flip")) {
      PaintByHand(editor, 6, 8, at(2, 2));
      PaintByHand(editor, 2, 2, at(6, 8));
    } else if (fault == QLatin1String("twist")) {
      PaintByHand(editor, 6, 9, at(3, 1));
      PaintByHand(editor, 2, 3, at(6, 9));
      PaintByHand(editor, 3, 1, at(2, 3));
    } else if (fault == QLatin1String("swap")) {
      PaintByHand(editor, 6, 8, at(6, 6));
      PaintByHand(editor, 2, 2, at(3, 2));
      PaintByHand(editor, 6, 6, at(6, 8));
      PaintByHand(editor, 3, 2, at(2, 2));
    } else {
      PaintByHand(editor, 2, 3, at(3, 1));
      PaintByHand(editor, 3, 1, at(2, 3));
    }
    QCOMPARE(int(editor.Report().rule), rule);
    const bool whole = rule != int(ReachRule::kPieces);
    QCOMPARE(editor.Message()->text().contains(kWholeCube), whole);
    const std::set<std::pair<int, int>> corner = {{6, 9}, {2, 3}, {3, 1}};
    QCOMPARE(FramedStickers(editor), (whole ? std::set<std::pair<int, int>>() : corner));
  }

  // Beside each colour of the palette, the keys that paint it; and each of them does
  // paint that colour on the sticker under the cursor, and takes that brush.
  void editorPaletteShowsItsKeys_data() {
    QTest::addColumn<int>("colour");
    for (int colour = 1; colour <= 6; ++colour) QTest::addRow("colour %d", colour) << colour;
  }
  void editorPaletteShowsItsKeys() {
    QFETCH(int, colour);
    CColourEditor editor(CCube(), &Dlg());
    editor.StartBlank();
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const auto* button = Named<QPushButton>(editor, QStringLiteral("colour%1").arg(colour));
    const auto* keys = Named<QLabel>(editor, QStringLiteral("keys%1").arg(colour));
    QVERIFY(keys->isVisible());
    // On the colour's row, just right of it.
    const QRect b = button->geometry();
    const QRect k = keys->geometry();
    QVERIFY2(k.top() < b.center().y() && b.center().y() < k.bottom(), qPrintable(keys->text()));
    QVERIFY(k.left() >= b.right());
    QVERIFY(k.left() - b.right() < b.width());
    const QStringList shown = keys->text().split(QStringLiteral(", "));
    QCOMPARE(shown.size(), 2);  // a letter and a digit
    QCOMPARE(shown[1], QString::number(colour));
    int n = 1;
    for (const QString& key : shown) {
      QCOMPARE(key.size(), 1);
      // Another brush first, so that taking this one shows.
      editor.SetBrush(colour % 6 + 1);
      editor.Net()->setFocus();
      editor.Net()->SetCursor({2, n});
      QTest::keyClick(editor.Net(), key[0].toLatin1());
      QCOMPARE(editor.Cube().GetSticker(2, n), colour);
      QVERIFY(button->isChecked());
      ++n;
    }
  }

  void editorCentresStayAndCountsShow() {
    CColourEditor editor(After("R"), &Dlg());
    editor.StartBlank();
    QCOMPARE(editor.Count(0), 48);
    for (int c = 1; c <= 6; ++c) QCOMPARE(editor.Count(c), 1);
    editor.Paint(2, 5, 3);  // a centre: nothing changes
    QCOMPARE(editor.Cube().GetSticker(2, 5), 2);
    // A drag paints every sticker it crosses.
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.SetBrush(4);
    const QRect first = editor.Net()->StickerRect(2, 1);
    const QRect last = editor.Net()->StickerRect(2, 3);
    QTest::mousePress(editor.Net(), Qt::LeftButton, {}, first.center());
    for (int x = first.center().x(); x <= last.center().x(); x += 4) {
      QMouseEvent move(QEvent::MouseMove, QPointF(x, first.center().y()),
                       editor.Net()->mapToGlobal(QPointF(x, first.center().y())), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(editor.Net(), &move);
    }
    QTest::mouseRelease(editor.Net(), Qt::LeftButton, {}, last.center());
    for (int n = 1; n <= 3; ++n) QCOMPARE(editor.Cube().GetSticker(2, n), 4);
    QCOMPARE(editor.Count(4), 4);
    QCOMPARE(editor.Count(0), 45);
    editor.findChild<QPushButton*>(QStringLiteral("fromCurrent"))->click();
    QCOMPARE(FormatFacelets(editor.Cube()), FormatFacelets(After("R")));
    editor.findChild<QPushButton*>(QStringLiteral("fromSolved"))->click();
    QCOMPARE(FormatFacelets(editor.Cube()), FormatFacelets(CCube()));
  }

  // The net keeps its place and size whatever the message under it says, on one line
  // or more: the next click lands on the sticker it aims at.
  void editorNetStaysWhateverTheMessage_data() {
    QTest::addColumn<bool>("narrowest");
    QTest::newRow("as it opens") << false;
    QTest::newRow("at its narrowest") << true;
  }
  void editorNetStaysWhateverTheMessage() {
    QFETCH(bool, narrowest);
    CColourEditor editor(CCube(), &Dlg());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    if (narrowest) {
      const QSize opened = editor.size();
      editor.resize(editor.minimumWidth(), opened.height());
      QTRY_VERIFY_WITH_TIMEOUT(editor.width() < opened.width(), kLong);
    }
    const auto settle = [] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QCoreApplication::processEvents();
    };
    settle();
    const QRect net = editor.Net()->geometry();
    // face, sticker, colour; ...: every rule a painting can break, and none.
    const QList<QList<int>> paintings = {{},
                                         {2, 1, 3},
                                         {2, 3, 3, 3, 1, 2},
                                         {6, 9, 3, 2, 3, 6, 3, 1, 2},
                                         {6, 8, 2, 2, 2, 6},
                                         {2, 2, 3, 3, 2, 2}};
    int mostLines = 0;
    for (const QList<int>& paints : paintings) {
      editor.StartSolved();
      for (qsizetype i = 0; i + 2 < paints.size(); i += 3)
        editor.Paint(paints[i], paints[i + 1], paints[i + 2]);
      settle();
      const QLabel* message = editor.Message();
      const QFontMetrics metrics(message->font());
      const int height = metrics
                             .boundingRect(QRect(0, 0, message->contentsRect().width(), 10000),
                                           Qt::AlignLeft | Qt::TextWordWrap, message->text())
                             .height();
      mostLines = std::max(mostLines, height / metrics.lineSpacing());
      QVERIFY2(message->contentsRect().height() >= height, qPrintable(message->text()));
      QCOMPARE(editor.Net()->geometry(), net);
    }
    // A message did take more than one line.
    QVERIFY(mostLines >= 2);
  }

  // From the menu: Apply puts the painting on the cube like Open; Cancel leaves it.
  void editorApplyAndCancel() {
    QTest::keyClick(&Dlg(), Qt::Key_U);
    WhenModal<CColourEditor>([](CColourEditor* editor) {
      editor->Paint(2, 1, 6);  // now unreachable: Cancel
      editor->reject();
    });
    Action("colours")->trigger();
    QCOMPARE(Facelets(), FormatFacelets(After("U")));
    const CCube wanted = After("R2 F L'");
    WhenModal<CColourEditor>([wanted](CColourEditor* editor) {
      editor->StartSolved();
      for (int f = 1; f <= 6; ++f)
        for (int n = 1; n <= 9; ++n) editor->Paint(f, n, wanted.GetSticker(f, n));
      editor->ApplyButton()->click();
    });
    Action("colours")->trigger();
    QCOMPARE(Facelets(), FormatFacelets(wanted));
    QVERIFY(LogEndsWith("Раскрашен.\r\n"));
    QVERIFY(Run().NewRun());
    // The hidden sides followed the pieces: every edge and corner cubie is that of the
    // turned cube (centres may spin in place; no sticker shows that).
    CCube applied;
    {
      std::lock_guard lock(Run().CubeMutex());
      applied = Run().Cube();
    }
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y)
        for (int z = 0; z < 3; ++z) {
          if ((x == 1) + (y == 1) + (z == 1) > 1) continue;
          for (int s = 0; s < 6; ++s)
            QCOMPARE(applied.GetCubieColor(x, y, z, s), wanted.GetCubieColor(x, y, z, s));
        }
    Action("undo")->trigger();
    QCOMPARE(Facelets(), FormatFacelets(After("U")));
  }

  // Every dialog that chooses a cube file, the window's and the colour editor's, is
  // set up alike: the toolkit's own dialog for .zlt files, a name proposed for saving.
  void cubeFileDialogsAreSetUpAlike_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("seen");
    const QString open = QStringLiteral("open|existing|Zelto Files (*.zlt)|zlt|own|");
    const QString save = QStringLiteral("save|any|Zelto Files (*.zlt)|zlt|own|кубик.zlt");
    QTest::newRow("window, Открыть") << "window open" << open;
    QTest::newRow("window, Сохранить") << "window save" << save;
    QTest::newRow("editor, Открыть") << "editor open" << QStringLiteral("Открыть|") + open;
    QTest::newRow("editor, Сохранить") << "editor save" << QStringLiteral("Сохранить|") + save;
  }
  void cubeFileDialogsAreSetUpAlike() {
    QFETCH(QString, where);
    QFETCH(QString, seen);
    const bool editor = where.startsWith(QLatin1String("editor"));
    auto shown = std::make_shared<QString>();
    WhenModal<QFileDialog>([editor, shown](QFileDialog* d) {
      const QStringList facts = {d->acceptMode() == QFileDialog::AcceptSave ? "save" : "open",
                                 d->fileMode() == QFileDialog::ExistingFile ? "existing"
                                 : d->fileMode() == QFileDialog::AnyFile    ? "any"
                                                                            : "other",
                                 d->nameFilters().join(QLatin1Char(';')),
                                 d->defaultSuffix(),
                                 d->testOption(QFileDialog::DontUseNativeDialog) ? "own" : "native",
                                 d->acceptMode() == QFileDialog::AcceptSave
                                     ? QFileInfo(d->selectedFiles().value(0)).fileName()
                                     : QString()};
      // The editor's dialogs are captioned; the window's have the toolkit's caption.
      *shown = (editor ? d->windowTitle() + QLatin1Char('|') : QString()) + facts.join(QLatin1Char('|'));
      d->reject();
    });
    if (editor) {
      CColourEditor painter(CCube(), &Dlg());
      painter.show();
      QVERIFY(QTest::qWaitForWindowExposed(&painter));
      Named<QPushButton>(painter, where.endsWith(QLatin1String("open")) ? "open" : "save")->click();
    } else {
      Action(where.endsWith(QLatin1String("open")) ? "open" : "save")->trigger();
    }
    QCOMPARE(*shown, seen);
  }

  void editorSavesAndOpensCubeFiles() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("кубик.zlt"));
    CColourEditor editor(After("F' D"), &Dlg());
    QVERIFY(editor.SaveFile(path));
    editor.StartBlank();
    QVERIFY(editor.OpenFile(path));
    QCOMPARE(FormatFacelets(editor.Cube()), FormatFacelets(After("F' D")));
    QVERIFY(editor.ApplyButton()->isEnabled());
    // Unknown stickers cannot be written: the editor says so and writes nothing.
    editor.StartBlank();
    auto seen = std::make_shared<QString>();
    WhenModal<QMessageBox>([seen](QMessageBox* box) {
      *seen = box->text();
      box->accept();
    });
    editor.findChild<QPushButton*>(QStringLiteral("save"))->click();
    QVERIFY(seen->contains(QStringLiteral("раскрашены все наклейки")));
  }
};

int main(int argc, char** argv) {
  IsolateStoredState();
  CCubeApp app(argc, argv);
  OwnCubeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "own_cube_test.moc"
