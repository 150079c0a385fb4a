// The window between sessions: a cube file named on the command line, the settings
// that persist, and the cube kept on closing. Each test closes a window and starts
// another in the same (isolated) folders, as a returning user does.

#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/edit_actions.h"
#include "app/follow_along.h"
#include "app/learn_mode.h"
#include "app/practice_mode.h"
#include "app/log_panel.h"
#include "app/settings.h"
#include "learn/lesson.h"
#include "learn/mastery.h"
#include "learn/practice.h"
#include "run/cube_file.h"
#include "run/kept_guide.h"
#include "run/mastery_file.h"
#include "run/run_control.h"
#include "solver/plan.h"
#include "tests/app/gui_helpers.h"

namespace {

constexpr int kLong = 60000;
// The keeper writes half a second after a change; a keep that takes this long is late.
constexpr int kKeptWithinMs = 2000;

void WriteFile(const QString& path, const std::string& bytes) {
  std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << bytes;
}

std::string ReadFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<none>";
  return f.readAll().toStdString();
}

// Every message box shown while fn runs, as caption|text|error icon, each closed
// with OK.
QStringList BoxesDuring(const std::function<void()>& fn) {
  QStringList boxes;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&boxes] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes << QStringLiteral("%1|%2|%3")
                   .arg(box->windowTitle(), box->text())
                   .arg(box->icon() == QMessageBox::Critical);
      box->button(QMessageBox::Ok)->click();
    }
  });
  timer.start(20);
  fn();
  return boxes;
}

std::string Solved() {
  std::string text;
  for (int i = 0; i < 27; ++i) text += "012345";
  return text;
}

// A well-formed file whose cube cannot be assembled: one corner's two visible
// colours exchanged.
std::string Mirrored() {
  std::string text = Solved();
  std::swap(text[0], text[4]);
  return text;
}

CCube Turned(std::initializer_list<Move> moves) {
  CCube cube;
  for (const Move& m : moves) cube.TurnFace(m.face, m.dir);
  return cube;
}

// The cube the guide tests start from: R U F' L2 D.
CCube Scrambled() {
  return Turned({{3, true}, {6, true}, {2, false}, {5, true}, {5, true}, {1, true}});
}

// The argument that makes this program the window killed by guideIsKeptThroughAKill.
const QString kKilledIn = QStringLiteral("--killed-in=");

// The window to be killed: opens the guide on the kept cube, goes on in it as a learner
// does, and once the keeper has written all of it says so on its output and waits for
// its end.
int RunUntilKilled(const QString& guide) {
  if (!LoadAndPinOpenGL()) return 1;
  std::unique_ptr<CCubeDlg> dlg = ShowWindow();
  if (dlg == nullptr) return 1;
  dlg->activateWindow();
  if (!QTest::qWaitForWindowActive(dlg.get())) return 1;
  const auto act = [&dlg](const char* name) { Named<QAction>(*dlg, QString::fromLatin1(name))->trigger(); };
  if (guide == QLatin1String("practice")) {
    // A case of the middle layer done with the lesson's turns: one success recorded.
    QTest::keyClick(dlg.get(), Qt::Key_F9, Qt::ShiftModifier);
    CPracticeMode& practice = dlg->Practice();
    practice.NewCase(2, 77);
    const learn::Lesson lesson = learn::MakeLesson(PlanSolution(*learn::MakeCase(2, 77)));
    for (const learn::LessonStep& step : lesson.steps) {
      if (step.stage != 2) continue;
      for (const Move& move : step.moves) {
        dlg->RunControl().OnTurn(move.face, move.dir);
        const auto followed = [&] {
          std::lock_guard lock(dlg->RunControl().CubeMutex());
          return practice.Session().Cube() == dlg->RunControl().Cube();
        };
        if (!QTest::qWaitFor(followed, kLong)) return 1;
      }
    }
    const auto recorded = [&] {
      return practice.Session().Complete() && !practice.Mastery().cases.empty() &&
             ReadFile(KeptMasteryFile()) == learn::MasteryText(practice.Mastery());
    };
    if (!QTest::qWaitFor(recorded, kLong)) return 1;
    std::printf("kept\n");
    std::fflush(stdout);
    return QApplication::exec();
  }
  const IKeptGuide* kept = nullptr;
  if (guide == QLatin1String("follow")) {
    // Ctrl+F9 and four Spaces: the hold taken and three turns made.
    QTest::keyClick(dlg.get(), Qt::Key_F9, Qt::ControlModifier);
    for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    kept = &dlg->Follow();
  } else {
    QTest::keyClick(dlg.get(), Qt::Key_F9);
    act("learnNextStage");
    act("learnNext");
    act("learnNext");
    kept = &dlg->Learn();
  }
  const auto written = [&] {
    const std::optional<KeptGuide> open = kept->Kept();
    std::lock_guard lock(dlg->RunControl().CubeMutex());
    return open && ReadFile(KeptGuideFile()) == KeptGuideText(*open) &&
           ReadFile(KeptCubeFile()) == CubeFileText(dlg->RunControl().Cube());
  };
  if (!QTest::qWaitFor(written, kLong)) return 1;
  std::printf("kept\n");
  std::fflush(stdout);
  return QApplication::exec();
}

}  // namespace

class SessionTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CCubeDlg> m_dlg;

  CRunControl& Run() { return m_dlg->RunControl(); }
  QAction* Action(const QString& name) { return Named<QAction>(*m_dlg, name); }
  QPushButton* Button(const QString& name) { return Named<QPushButton>(*m_dlg, name); }
  std::string CubeText() { return CubeFileText(Run().Cube()); }

  void Start() {
    m_dlg = ShowWindow();
    QVERIFY(m_dlg != nullptr);
  }
  // The user closes the window, and the program ends.
  void Quit() {
    m_dlg->close();
    m_dlg.reset();
  }

  void Shuffle() {
    Run().SetDelay(1);
    Button("shuffleButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Run().IsRunning() && Run().LogText().ends_with("Перемешан.\r\n"), kLong);
  }

  // Opens path with "Открыть" through the file dialog; the boxes shown.
  QStringList OpenWithDialog(const QString& path) {
    WhenModal<QFileDialog>([path](QFileDialog* d) {
      d->setDirectory(QFileInfo(path).absolutePath());
      d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(path).fileName());
      static_cast<QDialog*>(d)->accept();
    });
    return BoxesDuring([this] { Action("open")->trigger(); });
  }

 private slots:
  void initTestCase() { QVERIFY(LoadAndPinOpenGL()); }

  void init() {
    ClearStoredState();
    Start();
  }
  void cleanup() { m_dlg.reset(); }

  // ---- mirvalda FILE -------------------------------------------------------------

  void fileArgument_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file");
    QTest::newRow("none") << QStringList{"mirvalda"} << QString();
    QTest::newRow("one file") << QStringList{"mirvalda", "кубик.zlt"} << "кубик.zlt";
    QTest::newRow("options skipped") << QStringList{"mirvalda", "--verbose", "/tmp/a.zlt"} << "/tmp/a.zlt";
    QTest::newRow("the first of two") << QStringList{"mirvalda", "a.zlt", "b.zlt"} << "a.zlt";
    QTest::newRow("after --") << QStringList{"mirvalda", "--", "-a.zlt"} << "-a.zlt";
    QTest::newRow("a lone dash is a name") << QStringList{"mirvalda", "-"} << "-";
  }
  void fileArgument() {
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    QCOMPARE(CCubeApp::FileArgument(args).value_or(QString()), file);
  }

  // The file named on the command line gives the same cube, log and boxes as the
  // same file chosen with "Открыть".
  void commandLineOpensAsOpenDoes_data() {
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<int>("boxes");
    QTest::newRow("a good file") << std::string() << 0;  // filled with a shuffled cube
    QTest::newRow("empty") << std::string("") << 1;
    QTest::newRow("too short") << Solved().substr(0, 100) << 1;
    QTest::newRow("a letter") << "x" + Solved().substr(1) << 1;
    QTest::newRow("cannot be assembled") << Mirrored() << 1;
  }
  void commandLineOpensAsOpenDoes() {
    QFETCH(std::string, bytes);
    QFETCH(int, boxes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("кубик.zlt"));
    if (QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("a good file")) {
      Shuffle();
      bytes = CubeText();
    }
    WriteFile(path, bytes);

    Action("newCube")->trigger();
    const QStringList byDialog = OpenWithDialog(path);
    const std::string cubeByDialog = CubeText();
    const std::string logByDialog = Run().LogText();

    Action("newCube")->trigger();
    const QStringList byName = BoxesDuring([&] { m_dlg->OpenFile(path); });
    QCOMPARE(byName, byDialog);
    QCOMPARE(byName.size(), boxes);
    QCOMPARE(CubeText(), cubeByDialog);
    QCOMPARE(Run().LogText(), logByDialog);
    if (boxes == 0) QCOMPARE(CubeText(), bytes);
  }

  // Files the dialog cannot even offer: the same error box as Open gives, naming
  // the file in full, and the cube stays as it was.
  void commandLineMissingOrUnreachableFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "нет.zlt" << QString::fromStdString(SystemErrorText(ENOENT));
    QTest::newRow("missing folder") << "нет/кубик.zlt" << QString::fromStdString(SystemErrorText(ENOENT));
    QTest::newRow("a file as folder") << "файл/кубик.zlt" << QString::fromStdString(SystemErrorText(ENOTDIR));
    QTest::newRow("a folder") << "папка.zlt" << QStringLiteral("это папка, а не файл.");
  }
  void commandLineMissingOrUnreachableFile() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("файл")), "x");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("папка.zlt")));
    Shuffle();
    const std::string before = CubeText();
    const std::string log = Run().LogText();
    // Given relative to the current folder, as a shell passes it.
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const QStringList boxes = BoxesDuring([&] { m_dlg->OpenFile(name); });
    QDir::setCurrent(current);
    QCOMPARE(boxes, QStringList{QStringLiteral("Мирвалда v. " MIRVALDA_VERSION "|Ошибка при открытии.\n«") + dir.filePath(name) +
                                QStringLiteral("»: ") + reason + QStringLiteral("|1")});
    QCOMPARE(CubeText(), before);
    QCOMPARE(Run().LogText(), log);
  }

  // The program started with a file: the box comes over the shown window, and the
  // window goes on. A good file's cube is the one shown.
  void programStartedWithAFile() {
    m_dlg.reset();
    // Should no box come, the window is closed after a while and the test fails
    // instead of waiting for ever.
    QTimer guard;
    guard.setInterval(kLong);
    connect(&guard, &QTimer::timeout, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<CCubeDlg*>(w) != nullptr && w->isVisible()) w->close();
    });
    guard.start();
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("нет.zlt"));
    auto seen = std::make_shared<QString>();
    WhenModal<QMessageBox>([seen](QMessageBox* box) {
      const auto* window = qobject_cast<CCubeDlg*>(box->parentWidget());
      *seen = box->text() + QLatin1Char('|') + QString::number(window != nullptr && window->isVisible());
      box->button(QMessageBox::Ok)->click();
      WhenModal<CCubeDlg>([](CCubeDlg* dlg) { dlg->close(); });
    });
    QCOMPARE(static_cast<CCubeApp*>(qApp)->Run({QStringLiteral("mirvalda"), missing}), 0);
    QCOMPARE(*seen, QStringLiteral("Ошибка при открытии.\n«") + missing + QStringLiteral("»: ") +
                        QString::fromStdString(SystemErrorText(ENOENT)) + QStringLiteral("|1"));

    const QString good = dir.filePath(QStringLiteral("R.zlt"));
    CCube turned;
    turned.TurnFace(3, true);
    WriteFile(good, CubeFileText(turned));
    auto shown = std::make_shared<std::string>();
    WhenModal<CCubeDlg>([shown](CCubeDlg* dlg) {
      QTimer::singleShot(200, dlg, [dlg, shown] {
        *shown = CubeFileText(dlg->RunControl().Cube()) + '|' + dlg->RunControl().LogText();
        dlg->close();
      });
    });
    QCOMPARE(static_cast<CCubeApp*>(qApp)->Run({QStringLiteral("mirvalda"), good}), 0);
    QCOMPARE(*shown, CubeFileText(turned) + "|Файл загружен.\r\n");
  }

  // ---- The Save dialog ---------------------------------------------------------

  void saveDialogProposesANameInTheLastFolder() {
    QTemporaryDir dir;
    auto proposed = std::make_shared<QString>();
    // Enter alone, in the folder chosen: the proposed name is taken.
    WhenModal<QFileDialog>([&dir, proposed](QFileDialog* d) {
      *proposed = d->selectedFiles().value(0);
      d->setDirectory(dir.path());
      d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("кубик.zlt"));
      static_cast<QDialog*>(d)->accept();
    });
    Action("save")->trigger();
    QCOMPARE(*proposed, QDir::home().filePath(QStringLiteral("кубик.zlt")));
    QCOMPARE(ReadFile(dir.filePath(QStringLiteral("кубик.zlt"))), Solved());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral(".zlt"))));

    // Save, Open, and the next session all start in that folder.
    for (int round = 0; round < 3; ++round) {
      if (round == 2) {
        Quit();
        Start();
      }
      auto seen = std::make_shared<QString>();
      WhenModal<QFileDialog>([seen](QFileDialog* d) {
        *seen = d->directory().absolutePath();
        d->reject();
      });
      Action(round == 1 ? QStringLiteral("open") : QStringLiteral("save"))->trigger();
      QCOMPARE(*seen, QDir(dir.path()).absolutePath());
    }
  }

  // Save proposes the file last opened, by the dialog or the command line, in its
  // folder; a file that could not be opened changes nothing.
  void saveProposesTheFileLastOpenedOrSaved() {
    QTemporaryDir dir;
    QTemporaryDir other;
    const QString good = dir.filePath(QStringLiteral("good.zlt"));
    const QString third = other.filePath(QStringLiteral("третий.zlt"));
    WriteFile(good, Solved());
    WriteFile(third, Solved());
    // The proposed file of the next Save dialog, which is then cancelled.
    const auto proposedBySave = [this] {
      auto proposed = std::make_shared<QString>();
      WhenModal<QFileDialog>([proposed](QFileDialog* d) {
        *proposed = d->selectedFiles().value(0);
        d->reject();
      });
      Action("save")->trigger();
      return *proposed;
    };

    QCOMPARE(OpenWithDialog(good), QStringList());
    QCOMPARE(proposedBySave(), QDir(dir.path()).filePath(QStringLiteral("good.zlt")));
    QCOMPARE(BoxesDuring([&] { m_dlg->OpenFile(third); }), QStringList());
    QCOMPARE(proposedBySave(), QDir(other.path()).filePath(QStringLiteral("третий.zlt")));
    QCOMPARE(BoxesDuring([&] { m_dlg->OpenFile(dir.filePath(QStringLiteral("нет.zlt"))); }).size(), 1);
    QCOMPARE(proposedBySave(), QDir(other.path()).filePath(QStringLiteral("третий.zlt")));
  }

  // ---- The cube kept on closing ------------------------------------------------

  void cubeIsKeptAcrossARestart() {
    Shuffle();
    const std::string shuffled = CubeText();
    QVERIFY(shuffled != Solved());
    Quit();
    QCOMPARE(ReadFile(KeptCubeFile()), shuffled);

    QStringList boxes = BoxesDuring([this] { Start(); });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(CubeText(), shuffled);
    QCOMPARE(Run().LogText(), std::string());
    // Taking the kept cube is no change of the user's: nothing to undo, and Ctrl+Z
    // does not throw the kept cube away.
    QVERIFY(!Run().CanUndo());
    QVERIFY(!Action("undo")->isEnabled());
    QTest::keyClick(m_dlg.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CubeText(), shuffled);
    QCOMPARE(Run().LogText(), std::string());
    // The restored cube is a new assembly: the first step writes the first header.
    Button("smallStepButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Run().IsRunning(), kLong);
    QVERIFY(Run().LogText().starts_with("Автомат #1:\r\nШаг 1: "));

    // "Новый" still gives the solved cube, which is then kept.
    Action("newCube")->trigger();
    QCOMPARE(CubeText(), Solved());
    Quit();
    Start();
    QCOMPARE(CubeText(), Solved());
  }

  void damagedKeptCubeIsSetAside_data() {
    QTest::addColumn<std::string>("bytes");
    QTest::newRow("garbage") << std::string("\x01\xff not a cube");
    QTest::newRow("cut short") << Solved().substr(0, 161);
    QTest::newRow("a seven") << "7" + Solved().substr(1);
    QTest::newRow("empty") << std::string();
  }
  void damagedKeptCubeIsSetAside() {
    QFETCH(std::string, bytes);
    Shuffle();
    Quit();
    // Twice, as a second start in the same second would find it: each one is kept.
    QStringList aside;
    for (int round = 1; round <= 2; ++round) {
      WriteFile(KeptCubeFile(), bytes + std::string(static_cast<std::size_t>(round), ' '));
      const QStringList boxes = BoxesDuring([this] { Start(); });
      QCOMPARE(boxes, QStringList());
      QCOMPARE(CubeText(), Solved());
      QCOMPARE(Run().LogText(), std::string("Сохранённый кубик повреждён и отложен.\r\n"));
      Quit();
      // Replaced by the cube of this session; the damaged one lies beside it.
      QCOMPARE(ReadFile(KeptCubeFile()), Solved());
      aside = QDir(StateFolder()).entryList({QStringLiteral("*.damaged")}, QDir::Files, QDir::Name);
      QCOMPARE(aside.size(), round);
    }
    const QRegularExpression dated(
        QStringLiteral("^current-\\d{4}-\\d\\d-\\d\\d-\\d{6}(-\\d+)?\\.zlt\\.damaged$"));
    std::set<std::string> kept;
    for (const QString& name : aside) {
      QVERIFY2(dated.match(name).hasMatch(), qPrintable(name));
      kept.insert(ReadFile(QDir(StateFolder()).filePath(name)));
    }
    QCOMPARE(kept, (std::set<std::string>{bytes + " ", bytes + "  "}));
  }

  // ---- Kept while the window is open: nothing lost to a crash --------------------

  void cubeIsKeptSoonAfterEachChange() {
    QTemporaryDir dir;
    CCube turned;
    for (const int face : {2, 6, 3, 1}) turned.TurnFace(face, face != 6);
    const QString good = dir.filePath(QStringLiteral("good.zlt"));
    WriteFile(good, CubeFileText(turned));
    QCOMPARE(BoxesDuring([&] { m_dlg->OpenFile(good); }), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(ReadFile(KeptCubeFile()), CubeFileText(turned), kKeptWithinMs);

    // A turn by hand.
    QTest::keyClick(m_dlg.get(), Qt::Key_R);
    QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->View3D().Animating() && !Run().IsRunning(), kLong);
    QVERIFY(CubeText() != CubeFileText(turned));
    QTRY_COMPARE_WITH_TIMEOUT(ReadFile(KeptCubeFile()), CubeText(), kKeptWithinMs);

    // Nothing is written while a worker turns the cube; the cube it leaves is.
    const std::string before = CubeText();
    Run().SetDelay(200);
    Button("autoRunButton")->click();
    QVERIFY(Run().IsRunning());
    for (int i = 0; i < 15 && Run().IsRunning(); ++i) {
      QTest::qWait(100);
      QCOMPARE(ReadFile(KeptCubeFile()), before);
    }
    QVERIFY2(Run().IsRunning(), "the run ended before a keep could have come");
    QTest::keyClick(m_dlg.get(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!Run().IsRunning(), kLong);
    QVERIFY(CubeText() != before);
    QTRY_COMPARE_WITH_TIMEOUT(ReadFile(KeptCubeFile()), CubeText(), kKeptWithinMs);
    QVERIFY(m_dlg->isVisible());
  }

  void settingsAreKeptSoonAfterEachChange() {
    Action("pace300")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(LoadSettings().delayMs, 300, kKeptWithinMs);
    Action("logPanel")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!LoadSettings().logShown, kKeptWithinMs);
    Action("letters")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(LoadSettings().logLetters, kKeptWithinMs);
    m_dlg->resize(m_dlg->size() + QSize(40, 30));
    QTRY_COMPARE_WITH_TIMEOUT(LoadSettings().size, std::optional<QSize>(m_dlg->size()), kKeptWithinMs);
    m_dlg->move(m_dlg->pos() + QPoint(17, 11));
    QTRY_COMPARE_WITH_TIMEOUT(LoadSettings().position, std::optional<QPoint>(m_dlg->pos()), kKeptWithinMs);
    QCOMPARE(LoadSettings(), m_dlg->CurrentSettings());
  }

  // A cube that cannot be assembled is still the user's: kept and restored as it
  // is, without a box at start-up.
  void unassemblableCubeIsKeptToo() {
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("m.zlt")), Mirrored());
    QCOMPARE(BoxesDuring([&] { m_dlg->OpenFile(dir.filePath(QStringLiteral("m.zlt"))); }).size(), 1);
    Quit();
    QCOMPARE(BoxesDuring([this] { Start(); }), QStringList());
    QCOMPARE(CubeText(), Mirrored());
  }

  // ---- An open guide: kept through a crash, not through a normal end -----------

  // Killed outright right after a practised stage, the program has the attempt in the
  // learner's record: the file read whole, the case one box up, and the next window
  // shows the same record.
  void masteryIsKeptThroughAKill() {
    Quit();
    ClearStoredState();
    QProcess killed;
    killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    killed.start(QCoreApplication::applicationFilePath(), {kKilledIn + QStringLiteral("practice")});
    QVERIFY(killed.waitForStarted(kLong));
    QTRY_VERIFY_WITH_TIMEOUT(killed.canReadLine() || killed.state() == QProcess::NotRunning, kLong);
    QCOMPARE(killed.readLine(), QByteArray("kept\n"));
    killed.kill();  // SIGKILL
    QVERIFY(killed.waitForFinished(kLong));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    const MasteryFile onDisk = LoadMasteryFile(QFile::encodeName(KeptMasteryFile()).toStdString());
    QCOMPARE(onDisk.load, MasteryLoad::kRead);
    QCOMPARE(onDisk.mastery.cases.size(), std::size_t{1});
    const learn::CaseRecord& record = onDisk.mastery.cases.begin()->second;
    QCOMPARE(onDisk.mastery.cases.begin()->first.stage, 2);
    QCOMPARE(record.attempts, 1);
    QCOMPARE(record.clean, 1);
    QCOMPARE(record.box, learn::kFirstBox + 1);
    Start();
    QVERIFY(m_dlg->Practice().Mastery() == onDisk.mastery);
  }

  // Killed outright in a guide, the program opens it again where the learner was:
  // the same start, plan and turn. Left normally then, the session is what it would
  // have been without the crash (one undo entry back to its start, one log line), and
  // the next start opens no guide.
  void guideIsKeptThroughAKill_data() {
    QTest::addColumn<QString>("guide");
    QTest::newRow("follow-along, left with Esc") << "follow";
    QTest::newRow("learn mode, left with F9") << "learn";
  }
  void guideIsKeptThroughAKill() {
    QFETCH(QString, guide);
    const bool follow = guide == QLatin1String("follow");
    Quit();
    ClearStoredState();
    QVERIFY(QDir().mkpath(StateFolder()));
    WriteFile(KeptCubeFile(), CubeFileText(Scrambled()));

    QProcess killed;
    killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    killed.start(QCoreApplication::applicationFilePath(), {kKilledIn + guide});
    QVERIFY(killed.waitForStarted(kLong));
    QTRY_VERIFY_WITH_TIMEOUT(killed.canReadLine() || killed.state() == QProcess::NotRunning, kLong);
    QCOMPARE(killed.readLine(), QByteArray("kept\n"));
    killed.kill();  // SIGKILL
    QVERIFY(killed.waitForFinished(kLong));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    const std::string keptGuide = ReadFile(KeptGuideFile());
    const std::string keptCube = ReadFile(KeptCubeFile());
    const std::optional<KeptGuide> onDisk = ParseKeptGuide(keptGuide);
    QVERIFY(onDisk.has_value());
    QVERIFY(onDisk->start == Scrambled());
    if (follow) {
      QCOMPARE(onDisk->made.size(), std::size_t{3});
      QCOMPARE(onDisk->phase, KeptGuide::Phase::kTurn);
    } else {
      QVERIFY(onDisk->marker > 2);
    }

    QCOMPARE(BoxesDuring([this] { Start(); }), QStringList());
    const IKeptGuide& kept = follow ? static_cast<const IKeptGuide&>(m_dlg->Follow())
                                    : static_cast<const IKeptGuide&>(m_dlg->Learn());
    QVERIFY(follow ? m_dlg->Follow().IsOpen() : m_dlg->Learn().IsOpen());
    QVERIFY(Action(follow ? "followAlong" : "learn")->isChecked());
    QCOMPARE(kept.Kept(), onDisk);
    QCOMPARE(CubeText(), keptCube);
    const CTimeline& timeline = follow ? m_dlg->Follow().Timeline() : m_dlg->Learn().Timeline();
    QCOMPARE(timeline.Plan().start, PlanSolution(Scrambled()).start);
    // The guides show the lesson of the cube.
    QCOMPARE(timeline.Turns(), learn::TrackOf(PlanSolution(Scrambled()), false).plan.turns);
    std::vector<Move> played;
    for (int i = 0; i < timeline.Marker(); ++i) played.push_back(timeline.MoveAt(i));
    if (follow) {
      QCOMPARE(timeline.Marker(), 3);
      QVERIFY2(m_dlg->Follow().Words().contains(QStringLiteral("Поворот 4 из")),
               qPrintable(m_dlg->Follow().Words()));
      QCOMPARE(played, onDisk->made);
    } else {
      QCOMPARE(timeline.Marker(), onDisk->marker);
    }
    QVERIFY(!Run().CanUndo());

    if (follow)
      QTest::keyClick(m_dlg.get(), Qt::Key_Escape);
    else
      Action("learn")->trigger();
    QVERIFY(!m_dlg->Follow().IsOpen() && !m_dlg->Learn().IsOpen());
    QCOMPARE(CubeText(), keptCube);
    QCOMPARE(Run().LogRecords(),
             std::vector<LogRecord>{follow ? LogRecord::Followed(played, {}) : LogRecord::Learned(played)});
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(KeptGuideFile()), kKeptWithinMs);
    Action("undo")->trigger();
    QCOMPARE(CubeText(), CubeFileText(Scrambled()));
    QVERIFY(!Run().CanUndo());

    Quit();
    Start();
    QVERIFY(!m_dlg->Follow().IsOpen() && !m_dlg->Learn().IsOpen());
    QVERIFY(!Action("followAlong")->isChecked() && !Action("learn")->isChecked());
    QCOMPARE(CubeText(), CubeFileText(Scrambled()));
  }

  // Repaints at a stage check come back too: the plan in force is the repainted
  // cube's, and the log line on leaving says where they came. Closing the window in
  // the guide ends it as it always has: the next start shows the cube, and no guide.
  void followAlongRepaintsAreKept() {
    Quit();
    ClearStoredState();
    // The learner followed the plan to the end of its first stage, repainted, and
    // made two turns of the new plan.
    const CTimeline first(learn::TrackOf(PlanSolution(Scrambled()), false).plan);
    const int firstStage = first.Formulas().front().stage;
    const int stageEnd = first.StageInfo(firstStage).first + first.StageInfo(firstStage).length;
    const CCube repainted = Turned({{4, false}, {6, true}, {3, true}});
    const SolutionPlan again = learn::TrackOf(PlanSolution(repainted), false).plan;
    QVERIFY(again.turns > 3);
    KeptGuide guide;
    guide.mode = KeptGuide::Mode::kFollow;
    guide.start = Scrambled();
    guide.phase = KeptGuide::Phase::kTurn;
    for (int i = 0; i < stageEnd; ++i) guide.made.push_back(first.MoveAt(i));
    guide.repaints = {guide.made.size()};
    guide.repainted = again.start;
    const CTimeline second(again);
    guide.made.push_back(second.MoveAt(0));
    guide.made.push_back(second.MoveAt(1));
    QVERIFY(QDir().mkpath(StateFolder()));
    WriteFile(KeptCubeFile(), CubeFileText(CubeAtTurn(again, 2)));
    WriteFile(KeptGuideFile(), KeptGuideText(guide));

    Start();
    QVERIFY(m_dlg->Follow().IsOpen());
    QCOMPARE(m_dlg->Follow().Kept(), std::optional<KeptGuide>(guide));
    QCOMPARE(m_dlg->Follow().Timeline().Marker(), 2);
    Action("followDone")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(ReadFile(KeptCubeFile()), CubeFileText(CubeAtTurn(again, 3)), kKeptWithinMs);
    guide.made.push_back(second.MoveAt(2));
    QTRY_COMPARE_WITH_TIMEOUT(ParseKeptGuide(ReadFile(KeptGuideFile())), std::optional<KeptGuide>(guide),
                              kKeptWithinMs);
    Action("followLeave")->trigger();
    QCOMPARE(Run().LogRecords(), std::vector<LogRecord>{LogRecord::Followed(guide.made, guide.repaints)});
    Action("undo")->trigger();
    QCOMPARE(CubeText(), CubeFileText(Scrambled()));
    QVERIFY(!Run().CanUndo());

    // Closed in learn mode.
    Action("redo")->trigger();
    Action("learn")->trigger();
    QVERIFY(m_dlg->Learn().IsOpen());
    Action("learnNext")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(KeptGuideFile()), kKeptWithinMs);
    const std::string shown = CubeText();
    Quit();
    QVERIFY(!QFileInfo::exists(KeptGuideFile()));
    Start();
    QVERIFY(!m_dlg->Learn().IsOpen() && !m_dlg->Follow().IsOpen());
    QCOMPARE(CubeText(), shown);
  }

  // A kept guide that cannot be used (damaged, another program's, not the kept cube's)
  // is set aside whole: the start shows the kept cube as ever, without a box and
  // without a guide.
  void unusableKeptGuideIsSetAside_data() {
    KeptGuide learn;
    learn.start = Scrambled();
    learn.repainted = learn.start;
    learn.marker = 2;
    KeptGuide unassemblable = learn;
    std::string mirrored = Mirrored();
    QVERIFY(ParseCubeFile(mirrored, unassemblable.start) == LoadResult::kOk);
    QTest::addColumn<std::string>("bytes");
    QTest::newRow("garbage") << std::string("\x01\xff not a guide\n", 15);
    QTest::newRow("cut short") << KeptGuideText(learn).substr(0, 40);
    QTest::newRow("another cube's") << KeptGuideText(learn);  // the kept cube is not at its marker
    QTest::newRow("a marker past the plan") << KeptGuideText([&] {
      KeptGuide far = learn;
      far.marker = 100000;
      return far;
    }());
    QTest::newRow("cannot be assembled") << KeptGuideText(unassemblable);
    QTest::newRow("a folder in its place") << std::string();
    QTest::newRow("a named pipe in its place") << std::string();
  }
  void unusableKeptGuideIsSetAside() {
    QFETCH(std::string, bytes);
    Quit();
    ClearStoredState();
    QVERIFY(QDir().mkpath(StateFolder()));
    const bool folder =
        QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("a folder in its place");
    const bool pipe =
        QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("a named pipe in its place");
    if (folder)
      QVERIFY(QDir().mkpath(KeptGuideFile()));
    else if (pipe)
      QCOMPARE(mkfifo(QFile::encodeName(KeptGuideFile()).constData(), 0600), 0);
    else
      WriteFile(KeptGuideFile(), bytes);
    const std::string kept = CubeFileText(Turned({{3, true}}));
    WriteFile(KeptCubeFile(), kept);

    QCOMPARE(BoxesDuring([this] { Start(); }), QStringList());
    QVERIFY(!m_dlg->Learn().IsOpen() && !m_dlg->Follow().IsOpen());
    QCOMPARE(CubeText(), kept);
    QVERIFY(!QFileInfo::exists(KeptGuideFile()));
    const QStringList aside = QDir(StateFolder())
                                  .entryList({QStringLiteral("guide-*.txt.damaged")},
                                             QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(aside.size(), 1);
    if (!folder && !pipe) QCOMPARE(ReadFile(QDir(StateFolder()).filePath(aside.front())), bytes);
    // The window works as usual.
    Button("smallStepButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Run().IsRunning() && !Run().LogText().empty(), kLong);
  }

  // ---- Settings ----------------------------------------------------------------

  void settingsRoundTrip() {
    WindowSettings s;
    s.delayMs = 400;
    s.logShown = false;
    s.logLetters = true;
    s.position = QPoint(12, 34);
    s.size = QSize(700, 500);
    s.orientation = {0.5f, -0.5f, 0.5f, 0.5f};
    s.distance = 12.5f;
    s.lastFolder = QStringLiteral("/tmp/куб ики");
    QVERIFY(SaveSettings(s));
    QCOMPARE(LoadSettings(), s);
    QVERIFY(SaveSettings(WindowSettings{}));
    QCOMPARE(LoadSettings(), WindowSettings{});
  }

  // What the user set in one session is there in the next.
  void windowRestoresItsSettings() {
    QTemporaryDir dir;
    Action("pace300")->trigger();       // 300 ms
    Action("logPanel")->trigger();      // hidden
    Action("letters")->trigger();       // the log in letters
    Button("viewUpButton")->click();    // 10, 0
    Button("viewUpButton")->click();    // 20, 0
    Button("viewLeftButton")->click();  // 20, 10
    m_dlg->move(40, 30);
    WhenModal<QFileDialog>([&dir](QFileDialog* d) {
      d->setDirectory(dir.path());
      static_cast<QDialog*>(d)->accept();
    });
    Action("save")->trigger();
    const WindowSettings before = m_dlg->CurrentSettings();
    Quit();

    Start();
    for (int ms = 100; ms <= 500; ms += 100)
      QCOMPARE(Action(QStringLiteral("pace%1").arg(ms))->isChecked(), ms == 300);
    QCOMPARE(Run().Delay(), 300);
    QVERIFY(!Action("logPanel")->isChecked());
    QVERIFY(!m_dlg->LogBox()->isVisible());
    QVERIFY(Action("letters")->isChecked());
    QVERIFY(m_dlg->LogPanel()->Letters());
    QVERIFY(before.orientation != WindowSettings{}.orientation);
    QCOMPARE(m_dlg->pos(), QPoint(40, 30));
    QCOMPARE(m_dlg->CurrentSettings(), before);
    QCOMPARE(before.lastFolder, QDir(dir.path()).absolutePath());
  }

  // A settings file that cannot be used gives the defaults for what is unusable,
  // and the window starts as usual.
  void damagedSettingsFallBack_data() {
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<int>("delay");
    QTest::addColumn<float>("qx");
    QTest::addColumn<float>("distance");
    QTest::newRow("binary garbage") << std::string("\x00\xff\xfe[[[\x01=\n\x80\x81", 11) << 100 << 0.0f << 8.0f;
    QTest::newRow("values out of range")
        << std::string(
               "[run]\ndelay=7\n[log]\nshown=maybe\n[view]\nw=nan\nx=0\ny=0\nz=0\ndistance=1000\n"
               "[window]\nx=99999999999\ny=1\nwidth=-5\nheight=0\n")
        << 100 << 0.0f << 8.0f;
    QTest::newRow("a pace no item offers") << std::string("[run]\ndelay=250\n") << 100 << 0.0f << 8.0f;
    QTest::newRow("not a rotation")
        << std::string("[run]\ndelay=300\n[view]\nw=2\nx=0\ny=0\nz=0\ndistance=1\n") << 300 << 0.0f << 8.0f;
    QTest::newRow("good keys beside bad ones")
        << std::string("[run]\ndelay=200\n[view]\nw=0.6\nx=0.8\ny=abc\nz=0\ndistance=10\n") << 200 << 0.0f
        << 10.0f;
    QTest::newRow("all good") << std::string("[run]\ndelay=500\n[view]\nw=0.6\nx=0.8\ny=0\nz=0\ndistance=6\n")
                              << 500 << 0.8f << 6.0f;
    QTest::newRow("a folder in its place") << std::string() << 100 << 0.0f << 8.0f;
  }
  void damagedSettingsFallBack() {
    QFETCH(std::string, bytes);
    QFETCH(int, delay);
    QFETCH(float, qx);
    QFETCH(float, distance);
    Quit();
    ClearStoredState();
    QDir().mkpath(QFileInfo(SettingsFile()).absolutePath());
    if (QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("a folder in its place"))
      QVERIFY(QDir().mkpath(SettingsFile()));
    else
      WriteFile(SettingsFile(), bytes);

    QCOMPARE(BoxesDuring([this] { Start(); }), QStringList());
    QCOMPARE(Run().Delay(), delay);
    for (int ms = 100; ms <= 500; ms += 100)
      QCOMPARE(Action(QStringLiteral("pace%1").arg(ms))->isChecked(), ms == delay);
    QVERIFY(Action("logPanel")->isChecked());
    QCOMPARE(m_dlg->View3D().Camera().Orientation().x, qx);
    QCOMPARE(m_dlg->View3D().Camera().Orientation().y, 0.0f);
    QCOMPARE(m_dlg->View3D().Camera().Distance(), distance);
    // The window works as usual.
    Button("smallStepButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Run().IsRunning() && !Run().LogText().empty(), kLong);
  }
};

int main(int argc, char** argv) {
  // The window to be killed works in the folders of the test that started it.
  const QString killedIn = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (killedIn.startsWith(kKilledIn)) {
    CCubeApp app(argc, argv);
    return RunUntilKilled(killedIn.mid(kKilledIn.size()));
  }
  IsolateStoredState();
  CCubeApp app(argc, argv);
  SessionTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "session_test.moc"
