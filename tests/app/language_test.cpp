// The window in English beside Russian: which language the window speaks, that the
// English window leaves nothing in Russian, that both windows have the same controls,
// and that the toolkit's own dialogs follow the language.

#include "app/language.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>

#include "app/aboutdlg.h"
#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/help_dlg.h"
#include "app/log_panel.h"
#include "app/settings.h"
#include "app/zlt_dialog.h"
#include "run/run_control.h"
#include "tests/app/gui_helpers.h"

namespace {

// Upper limit in milliseconds for waits on the solver and the panels. The QTRY macros poll and go
// on as soon as their condition holds, so a large value costs time only in a failing test.
constexpr int kLong = 60000;

// Tests for the block U+0400 to U+04FF: "Я" is U+042F and counts, while Latin letters, digits and
// curly quotes lie outside it. One such character anywhere is enough.
bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4ff; });
}

// The language items name each language in itself: "Русский" stays Russian.
bool NamesItsOwnLanguage(const QObject* object) {
  return object->objectName() == QLatin1String("languageRu");
}

// Every text a user can see or hear of the widget and its children: titles, texts,
// tips, accessible names and descriptions, and those of their actions; each as
// "objectName: text".
QStringList Texts(QWidget& root) {
  QStringList texts;
  // Drops empty texts and the one item that is Russian in both languages. An owner without an
  // object name is listed under its class name, so that a failure message still tells where the
  // text sits.
  const auto add = [&texts](const QObject* owner, const QString& text) {
    if (!text.isEmpty() && !NamesItsOwnLanguage(owner))
      texts << (owner->objectName().isEmpty() ? QString::fromLatin1(owner->metaObject()->className())
                                              : owner->objectName()) +
                   QStringLiteral(": ") + text;
  };
  // findChildren() goes down through all levels, hidden widgets included, but leaves out the root
  // itself, whose title matters too.
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (QWidget* w : widgets) {
    for (const QString& text : {w->windowTitle(), w->toolTip(), w->statusTip(), w->whatsThis(),
                                w->accessibleName(), w->accessibleDescription()})
      add(w, text);
    // The accessible interface can derive a name from a button's text or a window's title even
    // when accessibleName() is empty, so it is asked as well. Some widgets have no interface,
    // hence the null check.
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
      add(w, a->text(QAccessible::Name));
      add(w, a->text(QAccessible::Description));
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) add(w, b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) add(w, l->text());
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      add(w, e->text());
      add(w, e->placeholderText());
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) add(w, p->toPlainText());
    if (auto* m = qobject_cast<QMenu*>(w)) add(w, m->title());
    if (auto* g = qobject_cast<QGroupBox*>(w)) add(w, g->title());
    if (auto* p = qobject_cast<QProgressBar*>(w)) add(w, p->text());
    // An action added to several widgets is listed once for each of them, and Qt derives iconText
    // and toolTip from the text when they are not set. The length of the result is therefore no
    // count of controls; the tests use it only as a lower bound.
    for (QAction* action : w->actions())
      for (const QString& text :
           {action->text(), action->iconText(), action->toolTip(), action->statusTip(), action->whatsThis()})
        add(action, text);
  }
  return texts;
}

// Looks at the whole "objectName: text" entry and returns it unchanged, so the result can serve
// directly as a failure message. An empty input gives an empty result, which is why callers check
// separately that texts were collected at all.
QStringList Russian(const QStringList& texts) {
  QStringList found;
  for (const QString& text : texts)
    if (HasCyrillic(text)) found << text;
  return found;
}

// The controls of the window: kind, name and state of every widget and action, in
// the order they were made.
QStringList Controls(QWidget& root) {
  // Texts and sizes are left out because they differ between languages; what remains must match
  // entry by entry. An enabled but hidden button would read "QPushButton name 1 0".
  QStringList controls;
  for (QWidget* w : root.findChildren<QWidget*>())
    controls << QStringLiteral("%1 %2 %3 %4")
                    .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                    .arg(w->isEnabled())
                    .arg(w->isVisible());
  // The language items' marks show the language itself.
  for (QAction* a : root.findChildren<QAction*>())
    controls << QStringLiteral("action %1 %2 %3")
                    .arg(a->objectName())
                    .arg(a->isEnabled())
                    .arg(a->objectName().startsWith(QLatin1String("language"))
                             ? QString()
                             : QString::number(a->isChecked()));
  return controls;
}

// Every message box shown while fn runs, as caption|text|buttons, each closed with
// its first button.
QStringList BoxesDuring(const std::function<void()>& fn) {
  // Works only while fn keeps an event loop running, be it that of a modal box or of a QTest wait:
  // the timer ticks there. A box that opens after fn has returned is neither listed nor closed.
  // The timer is local, so its reference to boxes cannot outlive the list.
  QStringList boxes;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&boxes] {
    // Only message boxes are handled. Any other modal dialog opened by fn would stay open and keep
    // fn from returning, so WhenModal is used for those.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      QStringList buttons;
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      boxes << box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') +
                   buttons.join(QLatin1Char(' '));
      // The click closes the box, so the next tick does not list it a second time. Several boxes
      // in a row are caught one after another.
      box->buttons().front()->click();
    }
  });
  timer.start(20);
  fn();
  return boxes;
}

// Binary mode writes the bytes as given, without changing line ends. The stream is a temporary, so
// the file is flushed and closed by the end of the statement and can be opened at once.
void WriteFile(const QString& path, const std::string& bytes) {
  std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << bytes;
}

// 27 groups of the same six digits, 162 characters without separators or a line end.
std::string Solved() {
  std::string text;
  for (int i = 0; i < 27; ++i) text += "012345";
  return text;
}

}  // namespace

// The language has to be installed before a window is built, so there is no init() here: each test
// that needs a window calls Start() with its language, and the table tests of the language rules
// do without one. The texts of a window or dialog are then collected by Texts() and sifted by
// Russian().
class LanguageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CCubeDlg> m_dlg;
  // Holds the cube files that tests write. It lives as long as the test object and removes its
  // folder when destroyed.
  QTemporaryDir m_files;

  // A fresh window in the language, with nothing kept from before.
  void Start(UiLanguage language) {
    // The order matters: the former window goes first, so that none is open while its stored files
    // are deleted, and the language is installed before the new window makes its texts.
    m_dlg.reset();
    ClearStoredState();
    InstallLanguage(language);
    m_dlg = ShowWindow();
    QVERIFY(m_dlg != nullptr);
  }
  CRunControl& Run() { return m_dlg->RunControl(); }
  QAction* Action(const QString& name) { return Named<QAction>(*m_dlg, name); }
  QPushButton* Button(const QString& name) { return Named<QPushButton>(*m_dlg, name); }

  // The texts of the About box, opened from its menu item.
  QStringList AboutTexts() {
    QStringList texts;
    // The texts are read while the box still exists and before it is accepted. The command returns
    // after the box has closed, so the list is complete by then; it is empty if no About box came
    // up.
    WhenModal<CAboutDlg>([&texts](CAboutDlg* about) {
      texts = Texts(*about);
      about->accept();
    });
    Action("about")->trigger();
    return texts;
  }

 private slots:
  // Runs once before the other tests; if it fails, Qt Test skips them all.
  void initTestCase() { QVERIFY(LoadAndPinOpenGL()); }
  // Runs after every test and every data row, failed ones too. Going back to Russian keeps one
  // test's language from reaching the next, whether or not that one calls Start().
  void cleanup() {
    m_dlg.reset();
    InstallLanguage(UiLanguage::kRussian);
  }

  // ---- Which language ------------------------------------------------------------

  void languageOfTheSystem_data() {
    // Russian is expected for any form of "ru" and for names that state no real language: C, POSIX
    // and none. Every other row expects English, Ukrainian included, although it is written in
    // Cyrillic.
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << "ru-RU" << false;
    QTest::newRow("Russian, no country") << "ru" << false;
    QTest::newRow("Russian, Qt's old form") << "ru_RU" << false;
    QTest::newRow("English") << "en-US" << true;
    QTest::newRow("British English") << "en-GB" << true;
    QTest::newRow("German") << "de-DE" << true;
    QTest::newRow("Ukrainian") << "uk-UA" << true;
    QTest::newRow("the C locale") << "C" << false;
    QTest::newRow("the C locale in UTF-8") << "C.UTF-8" << false;
    QTest::newRow("POSIX") << "POSIX" << false;
    QTest::newRow("none") << "" << false;
  }
  void languageOfTheSystem() {
    QFETCH(QString, first);
    QFETCH(bool, english);
    QCOMPARE(LanguageOfLocale(first), english ? UiLanguage::kEnglish : UiLanguage::kRussian);
  }

  // Tests and scripts run in the C locale: the window is Russian for them.
  void theCLocaleIsRussian() {
    // Checks the surroundings before the result: run under another locale, the test fails here and
    // names that locale, instead of reporting a wrong language below.
    QVERIFY2(QLocale::system().language() == QLocale::C, qPrintable(QLocale::system().name()));
    QCOMPARE(SystemLanguage(), UiLanguage::kRussian);
  }

  void commandLineThenKeptThenSystem_data() {
    // The order of precedence is command line, kept setting, system. With "en" asked and "ru" kept
    // the result is "en"; an unknown kept value such as "fr" counts as none. The first and last
    // rows fall through to the system, so their "ru" rests on the tests running in the C locale.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("language");
    QTest::newRow("nothing: the system's (C)") << ""
                                               << ""
                                               << "ru";
    QTest::newRow("kept English") << ""
                                  << "en"
                                  << "en";
    QTest::newRow("kept Russian") << ""
                                  << "ru"
                                  << "ru";
    QTest::newRow("asked over kept") << "en"
                                     << "ru"
                                     << "en";
    QTest::newRow("asked Russian") << "ru"
                                   << "en"
                                   << "ru";
    QTest::newRow("a damaged kept value") << ""
                                          << "fr"
                                          << "ru";
  }
  void commandLineThenKeptThenSystem() {
    QFETCH(QString, asked);
    QFETCH(QString, kept);
    QFETCH(QString, language);
    // Compared as codes, so that a failure prints "en" or "ru" rather than two enum values.
    QCOMPARE(LanguageCode(ChooseLanguage(LanguageFromCode(asked), kept)), language);
  }

  void langArgument_data() {
    // Each list starts with the program's name, as the real argument list does. Both the language
    // and the file are read from the same list, so each row also shows that neither reader takes
    // what belongs to the other.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("none") << QStringList{"mirvalda", "a.zlt"} << ""
                          << "a.zlt";
    QTest::newRow("--lang en") << QStringList{"mirvalda", "--lang", "en"} << "en"
                               << "";
    QTest::newRow("--lang=ru") << QStringList{"mirvalda", "--lang=ru", "a.zlt"} << "ru"
                               << "a.zlt";
    // The file search has to step over the value of --lang: here it must give "b.zlt", not "en",
    // which is the first argument without dashes.
    QTest::newRow("its value is no file") << QStringList{"mirvalda", "--lang", "en", "b.zlt"} << "en"
                                          << "b.zlt";
    QTest::newRow("the last one") << QStringList{"mirvalda", "--lang", "en", "--lang", "ru"} << "ru"
                                  << "";
    // After a bare "--" nothing is an option any more, so even "--lang" is taken as a file name
    // and no language is asked.
    QTest::newRow("after -- a file") << QStringList{"mirvalda", "--", "--lang"} << ""
                                     << "--lang";
  }
  void langArgument() {
    QFETCH(QStringList, args);
    QFETCH(QString, language);
    QFETCH(QString, file);
    const std::optional<UiLanguage> asked = CCubeApp::LanguageArgument(args);
    // An absent language or file shows as an empty string here, which is how the table writes it.
    QCOMPARE(asked ? LanguageCode(*asked) : QString(), language);
    QCOMPARE(CCubeApp::FileArgument(args).value_or(QString()), file);
  }

  // ---- The English window --------------------------------------------------------

  void englishWindowHasNoRussian() {
    Start(UiLanguage::kEnglish);
    const QStringList texts = Texts(*m_dlg);
    // Guards the next check: an empty or nearly empty collection would contain no Russian either
    // and pass for the wrong reason.
    QVERIFY(texts.size() > 100);
    QVERIFY2(Russian(texts).isEmpty(), qPrintable(Russian(texts).join(QLatin1Char('\n'))));
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Mirvalda v. " MIRVALDA_VERSION));
    QCOMPARE(Button("autoRunButton")->text(), QStringLiteral("Auto-Solve"));
    // Only the language items are the same in both: each in its own language.
    QCOMPARE(Action("languageRu")->text(), QStringLiteral("Русский"));
    QVERIFY(Action("languageEn")->isChecked());
  }

  // The menus' access letters are each menu's own in English too.
  void englishMenusHaveTheirOwnAccessKeys() {
    Start(UiLanguage::kEnglish);
    QSet<QString> titles;
    for (QAction* menu : m_dlg->MenuBar()->actions()) {
      // mnemonic() turns "&File" into "Alt+F" and gives an empty sequence for a text without an
      // ampersand, so one condition catches both a missing letter and a repeated one.
      const QString key = QKeySequence::mnemonic(menu->text()).toString();
      QVERIFY2(!key.isEmpty() && !titles.contains(key), qPrintable(menu->text()));
      titles.insert(key);
      // A new set for each menu: two items clash only within the same menu, so a letter may return
      // in another one. Entries of submenus are not looked at.
      QSet<QString> items;
      for (QAction* item : menu->menu()->actions()) {
        if (item->isSeparator()) continue;
        const QString itemKey = QKeySequence::mnemonic(item->text()).toString();
        QVERIFY2(!itemKey.isEmpty() && !items.contains(itemKey), qPrintable(item->text()));
        items.insert(itemKey);
      }
    }
  }

  void englishAboutBox() {
    Start(UiLanguage::kEnglish);
    const QStringList texts = AboutTexts();
    QVERIFY(!texts.isEmpty());
    QVERIFY2(Russian(texts).isEmpty(), qPrintable(Russian(texts).join(QLatin1Char('\n'))));
    QVERIFY2(texts.join(QLatin1Char('\n')).contains(QStringLiteral("Mirvalda")),
             qPrintable(texts.join('\n')));
  }

  // The help in English: its sections, every text and every stage's picture.
  void englishHelp() {
    Start(UiLanguage::kEnglish);
    // Shortcuts reach only an active window, so F1 sent before activation could be lost.
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    QTest::keyClick(m_dlg.get(), Qt::Key_F1);
    CHelpDlg* help = m_dlg->Help();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QCOMPARE(help->Sections(), (QStringList{"Keys", "Move notation", "Stages of the solve", "Painting the cube"}));
    // Texts() reads only the kinds of widget it knows, so the body of the help is added through
    // Text().
    const QStringList texts = Texts(*help) << help->Text();
    QVERIFY2(Russian(texts).isEmpty(), qPrintable(Russian(texts).join(QLatin1Char('\n'))));
    QVERIFY(help->Text().contains(QStringLiteral("Stage 7 of 7")));
    QVERIFY(help->Text().contains(QStringLiteral("F1")));
    // Pictures are indexed from 0 to 6, while the text counts the stages from 1 to 7.
    for (int stage = 0; stage < 7; ++stage) QVERIFY(!help->Picture(stage).isNull());
  }

  // The window's own dialogs, each opened from its command.
  void englishDialogs_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("the colour editor") << "colours";
    QTest::newRow("typed moves") << "typeMoves";
    QTest::newRow("the picture's size") << "saveImage";
  }
  void englishDialogs() {
    QFETCH(QString, command);
    Start(UiLanguage::kEnglish);
    QStringList texts;
    // Any dialog matches, since the cast is to the common base class, so one callback serves every
    // row. Rejecting it leaves the cube and the files as they were.
    WhenModal<QDialog>([&texts](QDialog* dialog) {
      texts = Texts(*dialog);
      dialog->reject();
    });
    Action(command)->trigger();
    // Also catches a command that opened no dialog, as the list would then be empty.
    QVERIFY(texts.size() > 3);
    QVERIFY2(Russian(texts).isEmpty(), qPrintable(Russian(texts).join(QLatin1Char('\n'))));
  }

  // The boxes the run control composes, and the log it writes, reach the English
  // window in English; the log it keeps stays as the log has always been written.
  void englishBoxesAndLog() {
    Start(UiLanguage::kEnglish);
    const QString empty = m_files.filePath(QStringLiteral("empty.zlt"));
    WriteFile(empty, "");
    QStringList boxes = BoxesDuring([&] { m_dlg->OpenFile(empty); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front(),
             QStringLiteral("Mirvalda v. " MIRVALDA_VERSION "|Could not open the file.\n“%1”: the file is "
                            "empty.|OK")
                 .arg(empty));

    // A cube that cannot be solved: one corner twisted.
    std::string twisted = Solved();
    // Turns the first group from "012345" into "412305". The number of each digit stays the same,
    // so the text is still well formed and only the arrangement is impossible; that leads to
    // another box than the empty file does.
    std::swap(twisted[0], twisted[4]);
    const QString bad = m_files.filePath(QStringLiteral("twisted.zlt"));
    WriteFile(bad, twisted);
    boxes = BoxesDuring([&] { m_dlg->OpenFile(bad); });
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.front().startsWith(QStringLiteral("Note|This cube cannot be solved: ")),
             qPrintable(boxes.front()));
    QVERIFY2(!HasCyrillic(boxes.front()), qPrintable(boxes.front()));

    const QString good = m_files.filePath(QStringLiteral("good.zlt"));
    WriteFile(good, Solved());
    // A sound file opens without any box. It also replaces the twisted cube, which the solver
    // below could not handle.
    QVERIFY(BoxesDuring([&] { m_dlg->OpenFile(good); }).isEmpty());
    // Face 3 is turned backwards, which the log writes as "3'". It gives the solver work and
    // leaves a line by hand to look for.
    Run().OnTurn(3, false);
    Run().SetDelay(1);
    // The wait sits inside fn so that the final box opens while the box timer is running.
    // IsRunning() alone could be false before the run has begun, so the closing log line is
    // required too; it is sought in Russian because LogText() keeps that form under an English
    // window.
    boxes = BoxesDuring([&] {
      Button("autoRunButton")->click();
      QTRY_VERIFY_WITH_TIMEOUT(
          !Run().IsRunning() && Run().LogText().find("Было произведено") != std::string::npos, kLong);
    });
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.front().startsWith(QStringLiteral("Note|Solved! (turns: ")), qPrintable(boxes.front()));

    // The panel shows another form of the same log: translated, in upper case and without carriage
    // returns. "Вручную: 3' \r\n" in the kept log appears here as "BY HAND: 3' \n".
    const QString shown = m_dlg->LogPanel()->toPlainText();
    QVERIFY2(!HasCyrillic(shown), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("\nFILE LOADED.\nBY HAND: 3' \nSTAGE #1:\nSTEP 1: ")),
             qPrintable(shown));
    QVERIFY2(QRegularExpression(QStringLiteral("\nTURNS MADE: \\d+\\.\n$")).match(shown).hasMatch(),
             qPrintable(shown));
    // The log the run control keeps (what the command-line tool prints) is unchanged.
    const std::string kept = Run().LogText();
    QVERIFY2(kept.find("\nФайл загружен.\r\nВручную: 3' \r\nАвтомат #1:\r\nШаг 1: ") != std::string::npos,
             kept.c_str());
    QVERIFY2(kept.find("\r\nБыло произведено: ") != std::string::npos, kept.c_str());
  }

  // Learn mode: the strip, the formula, its buttons, its pace, and what the step does
  // with the next turn in words.
  void englishLearnMode() {
    Start(UiLanguage::kEnglish);
    // Two turns by hand take the cube out of its starting state, so that there are turns left to
    // explain.
    Run().OnTurn(3, false);
    Run().OnTurn(6, true);
    Action("learn")->trigger();
    // Polled, because the panel need not be visible yet when trigger() returns.
    QTRY_VERIFY_WITH_TIMEOUT(Named<QWidget>(*m_dlg, "learnPanel")->isVisible(), kLong);
    Action("learnNext")->trigger();
    const QStringList texts = Texts(*Named<QWidget>(*m_dlg, "learnPanel"));
    QVERIFY(texts.size() > 10);
    QVERIFY2(Russian(texts).isEmpty(), qPrintable(Russian(texts).join(QLatin1Char('\n'))));
    QVERIFY2(Named<QLabel>(*m_dlg, "learnPaceText")->text().startsWith(QStringLiteral("Pace: ")),
             qPrintable(Named<QLabel>(*m_dlg, "learnPaceText")->text()));
    const QString explained = Named<QLabel>(*m_dlg, "learnExplanation")->text();
    QVERIFY2(explained.contains(QStringLiteral("\nNext turn: ")), qPrintable(explained));
  }

  // Following along with a cube in hand: the hold, a turn in words and the step's
  // explanation, and a stage check, all in English.
  void englishFollowAlong() {
    Start(UiLanguage::kEnglish);
    // QApplication::focusWidget() is null unless one of the application's windows is active, and
    // the loop below sends its keys to that widget.
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    Run().OnTurn(3, false);
    Run().OnTurn(6, true);
    Action("followAlong")->trigger();
    QWidget* panel = Named<QWidget>(*m_dlg, "followPanel");
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), kLong);
    // Takes the texts anew on each call, as the panel changes with every step. A failing check
    // leaves only this lambda, not the test.
    const auto english = [panel](const char* when) {
      const QStringList texts = Texts(*panel);
      QVERIFY2(texts.size() > 3, when);
      QVERIFY2(Russian(texts).isEmpty(), qPrintable(QString::fromUtf8(when) + QLatin1Char('\n') +
                                                    Russian(texts).join(QLatin1Char('\n'))));
    };
    english("the hold");
    QVERIFY2(Named<QLabel>(*m_dlg, "followBig")->text().contains(QStringLiteral("white")),
             qPrintable(Named<QLabel>(*m_dlg, "followBig")->text()));
    // On through the turns to the first stage check, looking at each.
    bool checked = false;
    // The stage check is recognised by the question mark that ends the large text. The bound of
    // 200 ends the loop even if no check ever comes, and the test then fails on checked.
    for (int turn = 0; turn < 200 && !checked; ++turn) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      english("a turn or a check");
      // A failure inside the lambda does not stop the loop by itself; without this line the same
      // fault could be reported for up to 200 turns.
      if (QTest::currentTestFailed()) return;
      checked = Named<QLabel>(*m_dlg, "followBig")->text().endsWith(QLatin1Char('?'));
    }
    QVERIFY(checked);
  }

  // Practice: the stage, the goal and the three hints, and a stage done, in English.
  void englishPractice() {
    Start(UiLanguage::kEnglish);
    Action("practice")->trigger();
    QWidget* panel = Named<QWidget>(*m_dlg, "practicePanel");
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), kLong);
    Action("practiceNewCase")->trigger();
    // Hints come one at a time, so the third is on show only after three requests.
    for (int i = 0; i < 3; ++i) Action("practiceHint")->trigger();
    QStringList texts = Texts(*panel);
    QVERIFY(texts.size() > 5);
    QVERIFY2(Russian(texts).isEmpty(), qPrintable(Russian(texts).join(QLatin1Char('\n'))));
    const QString words = Named<QLabel>(*m_dlg, "practiceText")->text();
    QVERIFY2(words.contains(QStringLiteral("Hint 3: ")), qPrintable(words));
    // The top's last turn of an assembled cube done again: the last stage done.
    Run().OnSetCube([] {
      CCube cube;
      cube.TurnFace(6, true);
      return cube;
    }(), LogNote::kPasted);
    QTRY_VERIFY_WITH_TIMEOUT(Named<QLabel>(*m_dlg, "practiceHead")->text().startsWith(QStringLiteral("Stage ")), kLong);
    Run().OnTurn(6, false);
    QTRY_VERIFY_WITH_TIMEOUT(Named<QLabel>(*m_dlg, "practiceHead")->text().endsWith(QStringLiteral(" done.")), kLong);
    texts = Texts(*panel);
    QVERIFY2(Russian(texts).isEmpty(), qPrintable(Russian(texts).join(QLatin1Char('\n'))));
  }

  // Learn mode and follow-along on a cube that cannot be solved: the box says why,
  // caption and all, in English.
  void englishUnsolvableCubeBox_data() {
    // Each row is the object name of a command that needs a solution and therefore has to refuse
    // the same cube.
    QTest::addColumn<QString>("command");
    QTest::newRow("learn mode") << "learn";
    QTest::newRow("follow-along") << "followAlong";
    QTest::newRow("practice") << "practice";
  }
  void englishUnsolvableCubeBox() {
    QFETCH(QString, command);
    Start(UiLanguage::kEnglish);
    // One corner twisted in place.
    CCube twisted;
    const CCube::Slot corner = CCube::StickerSlot(6, 9);
    // The six colours are copied first, because the loop overwrites sides that it still has to
    // read from.
    int colours[6];
    for (int s = 0; s < 6; ++s) colours[s] = twisted.GetCubieColor(corner.x, corner.y, corner.z, s);
    // The three outer sides of the corner pass their colours round in a ring: side 5 takes that of
    // 1, side 1 that of 2, and side 2 that of 5, where (2 + 1) % 3 leads back to index 0. The
    // piece stays in its place, and no turns of the faces can twist a single corner alone.
    const int sides[3] = {5, 1, 2};
    for (int i = 0; i < 3; ++i)
      twisted.SetCubieColor(corner.x, corner.y, corner.z, sides[i], colours[sides[(i + 1) % 3]]);
    Run().OnSetCube(twisted, LogNote::kPasted);
    const QStringList boxes = BoxesDuring([&] { Action(command)->trigger(); });
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.front().startsWith(QStringLiteral("Note|This cube cannot be solved: ")),
             qPrintable(boxes.front()));
    QVERIFY2(!HasCyrillic(boxes.front()), qPrintable(boxes.front()));
  }

  // ---- Both languages ------------------------------------------------------------

  void sameControlsInBothLanguages() {
    Start(UiLanguage::kRussian);
    // Kept as plain strings, since the next Start() destroys the window they describe.
    const QStringList russian = Controls(*m_dlg);
    Start(UiLanguage::kEnglish);
    const QStringList english = Controls(*m_dlg);
    QVERIFY(russian.size() > 50);
    // The lists are compared in order, so a control made earlier or later in one language fails
    // just as a missing one does.
    QCOMPARE(english, russian);
  }

  // No language set: the window is Russian, as it has always been.
  void russianWindow() {
    // Takes the language through SystemLanguage() instead of naming Russian, so the test covers
    // the path of a start with nothing chosen. It expects the C locale.
    Start(SystemLanguage());
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Мирвалда v. " MIRVALDA_VERSION));
    QCOMPARE(Button("autoRunButton")->text(), QStringLiteral("Автосборка"));
    QVERIFY(Action("languageRu")->isChecked());
    Button("smallStepButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Run().IsRunning() && !Run().LogText().empty(), kLong);
    // In Russian the panel differs from the kept log only in upper case and the dropped carriage
    // returns, so the whole text can be compared, not just parts.
    QCOMPARE(m_dlg->LogPanel()->toPlainText(),
             QString::fromStdString(Run().LogText()).toUpper().remove('\r'));
  }

  // The toolkit's own buttons and file dialog speak the window's language.
  void toolkitDialogsFollowTheLanguage_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << false;
    QTest::newRow("English") << true;
  }
  void toolkitDialogsFollowTheLanguage() {
    QFETCH(bool, english);
    // No window is needed here: the toolkit's texts are translated for the application as a whole.
    InstallLanguage(english ? UiLanguage::kEnglish : UiLanguage::kRussian);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                             QDialogButtonBox::No | QDialogButtonBox::Close);
    QStringList texts;
    for (QAbstractButton* b : buttons.buttons()) texts << b->text();
    const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
    if (english) {
      QVERIFY2(Russian(texts).isEmpty(), qPrintable(texts.join(' ')));
      QCOMPARE(cancel, QStringLiteral("Cancel"));
    } else {
      // Four of the five buttons must be translated.
      QVERIFY2(Russian(texts).size() >= 4, qPrintable(texts.join(' ')));  // all but "OK", maybe
      QCOMPARE(cancel, QStringLiteral("Отмена"));
    }

    QFileDialog dialog;
    // The dialog is set up but never shown, so no modal loop starts and its texts can be read
    // directly.
    SetUpZltDialog(dialog, ZltChoice::kSave, QDir::tempPath(), QString());
    const QStringList dialogTexts = Texts(dialog);
    const QString name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    if (english) {
      QVERIFY2(Russian(dialogTexts).isEmpty(), qPrintable(Russian(dialogTexts).join(QLatin1Char('\n'))));
      QCOMPARE(name, QStringLiteral("cube.zlt"));
    } else {
      QVERIFY2(!Russian(dialogTexts).isEmpty(), qPrintable(dialogTexts.join(QLatin1Char('\n'))));
      QCOMPARE(name, QStringLiteral("кубик.zlt"));
    }
  }

  // "Вид" → "Язык": kept for the next start, said in both languages.
  void menuChoiceIsKept() {
    Start(UiLanguage::kRussian);
    QAction* english = Action("languageEn");
    // The box appears inside trigger() and is closed by the helper's timer; without that the test
    // would hang here.
    QStringList boxes = BoxesDuring([english] { english->trigger(); });
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.front().contains(QStringLiteral("при следующем запуске")) &&
                 boxes.front().contains(QStringLiteral("the next time Mirvalda starts")),
             qPrintable(boxes.front()));
    // Read back while the window is still open: the choice is stored at once, not when the window
    // closes.
    QCOMPARE(LoadSettings().language, QStringLiteral("en"));
    // The mark follows the choice for the next start, although this window goes on in Russian.
    QVERIFY(english->isChecked());
    // Choosing back the language the window speaks needs no note.
    boxes = BoxesDuring([this] { Action("languageRu")->trigger(); });
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    // The setting is written again even though no box was shown; otherwise the next start would
    // still be in English.
    QCOMPARE(LoadSettings().language, QStringLiteral("ru"));
  }
};

int main(int argc, char** argv) {
  IsolateStoredState();
  CCubeApp app(argc, argv);
  // Declared after the application and so destroyed before it: a window still held by the test
  // must not outlive the application object.
  LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
