/*
 * Builds the window's commands as one set of QAction objects, which the menu bar, the keys and the
 * buttons share, so that a change to an action shows wherever it is offered. The constructor
 * creates and names the actions and connects the choices of pace and language to signals;
 * FillMenuBar and ActionButton then present the same objects. ShowState sets what the state of the
 * run allows, while ShowLearnMode, ShowFollowAlong and ShowPractice switch the commands of their
 * modes. Undo depends on both sides, so each side keeps its part in a flag and the action is
 * enabled when either holds.
 */
#include "app/window_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>

#include "app/language.h"
#include "run/pace.h"

// The window is the QObject parent as well as the stored reference, so this object goes away with
// the window at the latest. The actions are children of this object in turn, which is why nothing
// here deletes them.
CWindowActions::CWindowActions(QWidget& window) : QObject(&window), m_window(window) {
  // Access letters: the style underlines them only while Alt is held, so the texts
  // read as they are written.
  m_pNewCube = Make("newCube", QT_TR_NOOP("&Новый"), {QKeySequence::New});
  m_pOpen = Make("open", QT_TR_NOOP("&Открыть"), {QKeySequence::Open});
  m_pSave = Make("save", QT_TR_NOOP("&Сохранить"), {QKeySequence::Save});
  // No part of ShowState touches this action, so an image can be saved in any state of the run.
  // Exit, the view switches and the help commands are left alone in the same way.
  m_pSaveImage = Make("saveImage", QT_TR_NOOP("Со&хранить изображение…"));
  m_pExit = Make("exit", QT_TR_NOOP("&Выход"), {Qt::CTRL | Qt::Key_Q});

  m_pUndo = Make("undo", QT_TR_NOOP("&Отменить"), {QKeySequence::Undo});
  m_pRedo = Make("redo", QT_TR_NOOP("&Повторить"), {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y});
  m_pTypeMoves = Make("typeMoves", QT_TR_NOOP("&Ввести ходы…"), {Qt::CTRL | Qt::Key_M});
  m_pColours = Make("colours", QT_TR_NOOP("&Раскрасить кубик…"), {Qt::CTRL | Qt::Key_E});
  // Not Ctrl+C and Ctrl+V: those copy the text selected in the log box.
  m_pCopyFacelets =
      Make("copyFacelets", QT_TR_NOOP("&Копировать как строку"), {Qt::CTRL | Qt::SHIFT | Qt::Key_C});
  m_pPasteFacelets =
      Make("pasteFacelets", QT_TR_NOOP("В&ставить строку"), {Qt::CTRL | Qt::SHIFT | Qt::Key_V});

  m_pSmallStep = Make("smallStep", QT_TR_NOOP("&Маленький шаг"), {Qt::Key_F6},
                      QT_TR_NOOP("Маленький шаг: одна формула сборки (F6)"));
  // The icon text is what ActionButton puts on a button, while menus show the full text. An action
  // without one of its own gets its text from Qt with the access mark removed.
  m_pSmallStep->setIconText(QStringLiteral(">>"));
  m_pBigStep = Make("bigStep", QT_TR_NOOP("&Большой шаг"), {Qt::Key_F7},
                    QT_TR_NOOP("Большой шаг: весь текущий этап сборки (F7)"));
  m_pBigStep->setIconText(QStringLiteral(">>>"));
  m_pAutoRun = Make("autoRun", QT_TR_NOOP("&Автосборка"), {Qt::Key_F5},
                    QT_TR_NOOP("Собрать кубик до конца, поворот за поворотом (F5)"));
  m_pPause = Make("pause", QT_TR_NOOP("&Пауза"), {Qt::Key_F8},
                  QT_TR_NOOP("Приостановить или продолжить автосборку (F8)"));
  m_pShuffle = Make("shuffle", QT_TR_NOOP("П&еремешать"), {Qt::CTRL | Qt::Key_R},
                    QT_TR_NOOP("Перемешать кубик случайными поворотами (Ctrl+R)"));

  m_pPaceGroup = new QActionGroup(this);
  // Exclusive: checking one pace unchecks the one before it, so toggled fires for two items at
  // each change.
  m_pPaceGroup->setExclusive(true);
  // The pace and the key advance together: kFirst gets Ctrl+1, kFirst + kStep gets Ctrl+2 and so
  // on. The digit keys end at 9, so a range with more than nine paces would run on into other
  // characters.
  for (int ms = pace::kFirst, key = Qt::Key_1; ms <= pace::kLast; ms += pace::kStep, ++key) {
    const QByteArray name = QByteArray("pace") + QByteArray::number(ms);
    // The text carries a number and so is set on the next line, since Make translates fixed texts
    // only. The name buffer need only live through the call: Make copies it into a QString.
    QAction* item = Make(name.constData(), "", {Qt::CTRL | Qt::Key(key)});
    item->setText(tr("&%1 мс").arg(ms));
    item->setCheckable(true);
    // Checked before the connection below exists, so the default pace is not announced as a
    // choice.
    item->setChecked(ms == pace::kDefault);
    m_pPaceGroup->addAction(item);
    // Two cases are filtered out: the item losing its mark, which arrives with on false, and a
    // mark set by ShowState, which shows a pace already in force. Without the flag, showing a
    // state would emit PaceChosen as if the user had picked it.
    connect(item, &QAction::toggled, this, [this, ms](bool on) {
      if (on && !m_bShowingState) emit PaceChosen(ms);
    });
    // The order matters: ShowState finds an item by its index, counted in steps from kFirst.
    m_paces.append(item);
  }

  m_pLogPanel = Make("logPanel", QT_TR_NOOP("&Панель лога"), {Qt::CTRL | Qt::Key_L});
  m_pLogPanel->setCheckable(true);
  m_pLogPanel->setChecked(true);
  m_pLetters = Make("letters", QT_TR_NOOP("&Буквенная запись ходов"));
  m_pLetters->setCheckable(true);
  m_pStickerLetters =
      Make("stickerLetters", QT_TR_NOOP("Буквы на &наклейках"), {},
           QT_TR_NOOP("Буква грани на каждой наклейке: U R F D L B — для тех, кто путает цвета"));
  m_pStickerLetters->setCheckable(true);
  m_pOrange = Make("orange", QT_TR_NOOP("Оран&жевый вместо пурпурного"), {},
                   QT_TR_NOOP("Показывать пурпурные наклейки оранжевыми, как на обычном кубике"));
  m_pOrange->setCheckable(true);
  m_pHiddenFaces = Make("hiddenFaces", QT_TR_NOOP("Вид с&зади и снизу"), {},
                        QT_TR_NOOP("Маленький второй вид в углу: кубик сзади и снизу, с тремя гранями, "
                                   "которых не видно спереди"));
  m_pHiddenFaces->setCheckable(true);
  m_pHomeView = Make("homeView", QT_TR_NOOP("&Исходный вид"), {Qt::Key_Home});
  m_pLearn = Make(
      "learn", QT_TR_NOOP("&Обучение"), {Qt::Key_F9},
      QT_TR_NOOP(
          "Решение кубика на шкале: шаг за шагом, вперёд и назад, со стрелкой следующего поворота (F9)"));
  m_pLearn->setCheckable(true);
  m_pFollowAlong = Make("followAlong", "", {Qt::CTRL | Qt::Key_F9});
  m_pFollowAlong->setText(tr("Собрать сво&й кубик"));
  m_pFollowAlong->setToolTip(
      tr("Собрать свой кубик в руках: как его держать, затем поворот за поворотом, с проверкой после "
         "каждого этапа (Ctrl+F9)"));
  m_pFollowAlong->setCheckable(true);
  m_pPractice = Make("practice", QT_TR_NOOP("&Тренировка"), {Qt::SHIFT | Qt::Key_F9},
                     QT_TR_NOOP("Собрать следующий этап кубика своими поворотами, с подсказками по "
                                "просьбе (Shift+F9)"));
  m_pPractice->setCheckable(true);
  const auto learn = [this](const char* name, const char* text, QKeySequence key, const char* shortText,
                            const char* tip) {
    // Make translates the text and the tip, but the short text is translated below. The literals
    // are marked with QT_TR_NOOP at the calls, because the translation tools cannot collect them
    // from a variable.
    QAction* action = Make(name, text, {key}, tip);
    action->setIconText(tr(shortText));
    // Disabled until ShowLearnMode opens the mode. A disabled action does not take its shortcut,
    // so F5 and F8 belong to the automatic run until then, and Space, Backspace and the paging
    // keys stay free.
    action->setEnabled(false);
    return action;
  };
  // The keys of an automatic run (F5, F8) are learn mode's while it is open.
  m_pLearnPreviousStage =
      learn("learnPreviousStage", QT_TR_NOOP("К началу этапа"), QKeySequence(Qt::CTRL | Qt::Key_PageUp),
            QT_TR_NOOP("|◀ Этап"), QT_TR_NOOP("К началу этого или предыдущего этапа (Ctrl+PgUp)"));
  m_pLearnPreviousFormula =
      learn("learnPreviousFormula", QT_TR_NOOP("К началу формулы"), QKeySequence(Qt::Key_PageUp),
            QT_TR_NOOP("◀◀ Формула"), QT_TR_NOOP("К началу этой или предыдущей формулы (PgUp)"));
  m_pLearnBack = learn("learnBack", QT_TR_NOOP("Поворот назад"), QKeySequence(Qt::Key_Backspace),
                       QT_TR_NOOP("◀ Назад"), QT_TR_NOOP("Отменить один поворот (Backspace)"));
  m_pLearnNext = learn("learnNext", QT_TR_NOOP("Следующий поворот"), QKeySequence(Qt::Key_Space),
                       QT_TR_NOOP("Вперёд ▶"), QT_TR_NOOP("Сделать следующий поворот (пробел)"));
  m_pLearnNextFormula =
      learn("learnNextFormula", QT_TR_NOOP("К следующей формуле"), QKeySequence(Qt::Key_PageDown),
            QT_TR_NOOP("Формула ▶▶"), QT_TR_NOOP("К началу следующей формулы (PgDn)"));
  m_pLearnNextStage =
      learn("learnNextStage", QT_TR_NOOP("К следующему этапу"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
            QT_TR_NOOP("Этап ▶|"), QT_TR_NOOP("К началу следующего этапа (Ctrl+PgDn)"));
  m_pLearnPlay = learn("learnPlay", QT_TR_NOOP("Играть"), QKeySequence(Qt::Key_F5), QT_TR_NOOP("Играть"),
                       QT_TR_NOOP("Играть решение до конца в выбранном темпе (F5)"));
  m_pLearnPause = learn("learnPause", QT_TR_NOOP("Пауза"), QKeySequence(Qt::Key_F8), QT_TR_NOOP("Пауза"),
                        QT_TR_NOOP("Остановить или продолжить игру (F8)"));
  // Follow-along's texts are its own (translated as the panel's words are).
  const auto follow = [this](const char* name, const char* text, const char* tip, QList<QKeySequence> keys) {
    // The context has to be the one named in QT_TRANSLATE_NOOP at the calls; under another context
    // the lookup would miss and the Russian source text would show in every language.
    auto* action = new QAction(QCoreApplication::translate("CFollowAlong", text), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(QCoreApplication::translate("CFollowAlong", tip));
    action->setShortcuts(keys);
    // Not added to the window: the follow-along panel and the view take them.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setEnabled(false);
    return action;
  };
  m_pFollowBack = follow("followBack", QT_TRANSLATE_NOOP("CFollowAlong", "◀ Назад"),
                         QT_TRANSLATE_NOOP("CFollowAlong", "Поворот назад (Backspace)"), {Qt::Key_Backspace});
  m_pFollowDone =
      follow("followDone", QT_TRANSLATE_NOOP("CFollowAlong", "Сделал"),
             QT_TRANSLATE_NOOP("CFollowAlong", "Я сделал этот поворот на своём кубике (пробел)"), {Qt::Key_Space});
  m_pFollowAgain = follow("followAgain", QT_TRANSLATE_NOOP("CFollowAlong", "Показать ещё раз"),
                          QT_TRANSLATE_NOOP("CFollowAlong", "Показать последний поворот ещё раз"), {});
  // Enter, not Space: a learner pressing Space turn after turn would pass the check
  // without looking.
  m_pFollowSame = follow("followSame", QT_TRANSLATE_NOOP("CFollowAlong", "Да"),
                         QT_TRANSLATE_NOOP("CFollowAlong", "Мой кубик выглядит так же: дальше (Enter)"),
                         {Qt::Key_Return, Qt::Key_Enter});
  m_pFollowDiffers = follow(
      "followDiffers", QT_TRANSLATE_NOOP("CFollowAlong", "Нет"),
      QT_TRANSLATE_NOOP("CFollowAlong", "Мой кубик выглядит иначе: перекрасить грани, которые отличаются"), {});
  m_pFollowLeave = follow("followLeave", QT_TRANSLATE_NOOP("CFollowAlong", "Закончить"),
                          QT_TRANSLATE_NOOP("CFollowAlong", "Закончить; кубик остаётся как есть (Esc)"), {});
  // Practice's texts are its own too.
  const auto practice = [this](const char* name, const char* text, const char* tip, QList<QKeySequence> keys) {
    // Make is not used here, as it would look the texts up in this class's own context and add the
    // action to the window.
    auto* action = new QAction(QCoreApplication::translate("CPracticeMode", text), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(QCoreApplication::translate("CPracticeMode", tip));
    action->setShortcuts(keys);
    // Not added to the window: the practice panel and the view take them.
    action->setShortcutContext(Qt::WidgetShortcut);
    // Off until ShowPractice opens the mode, as with the follow-along commands.
    action->setEnabled(false);
    return action;
  };
  m_pPracticeHint = practice("practiceHint", QT_TRANSLATE_NOOP("CPracticeMode", "Подсказка"),
                             QT_TRANSLATE_NOOP("CPracticeMode", "Подсказать, что делать дальше: деталь, её место и "
                                                                "хват, затем формулу (H)"),
                             {Qt::Key_H});
  m_pPracticeTurnYBack =
      practice("practiceTurnYBack", QT_TRANSLATE_NOOP("CPracticeMode", "y'"),
               QT_TRANSLATE_NOOP("CPracticeMode", "Повернуть кубик в руках к себе левой гранью (Shift+Y)"),
               {Qt::SHIFT | Qt::Key_Y});
  m_pPracticeTurnY =
      practice("practiceTurnY", QT_TRANSLATE_NOOP("CPracticeMode", "y"),
               QT_TRANSLATE_NOOP("CPracticeMode", "Повернуть кубик в руках к себе правой гранью (Y)"),
               {Qt::Key_Y});
  m_pPracticeBack = practice("practiceBack", QT_TRANSLATE_NOOP("CPracticeMode", "◀ Назад"),
                             QT_TRANSLATE_NOOP("CPracticeMode", "Отменить свой последний поворот (Backspace)"),
                             {Qt::Key_Backspace});
  m_pPracticeNextStage = practice("practiceNextStage", QT_TRANSLATE_NOOP("CPracticeMode", "Следующий этап"),
                                  QT_TRANSLATE_NOOP("CPracticeMode", "Тренировать следующий этап на этом кубике"),
                                  {});
  m_pPracticeNewCase = practice("practiceNewCase", QT_TRANSLATE_NOOP("CPracticeMode", "Другой случай"),
                                QT_TRANSLATE_NOOP("CPracticeMode", "Новый кубик для выбранного этапа: прежние "
                                                                   "этапы собраны, этот нет"),
                                {});
  // No shortcut and no tip go through Make here; the text and the tip are set directly with tr,
  // and the action is reached from the view menu.
  m_pShowAll = Make("showAll", "", {});
  m_pShowAll->setText(tr("Показывать &всё"));
  m_pShowAll->setToolTip(tr("В обучении показывать все детали в цвете, а не только важные для этого шага"));
  m_pShowAll->setCheckable(true);
  m_pMachineSteps = Make("machineSteps", "", {});
  m_pMachineSteps->setText(tr("Шаги &автомата"));
  m_pMachineSteps->setToolTip(tr("В обучении и в сборке вместе показывать шаги автоматической сборки, поворот за "
                                 "поворотом, а не урок"));
  m_pMachineSteps->setCheckable(true);
  // The text is a bare arrow and the same in every language, so it is not marked for translation.
  // ActionButton takes the spoken name of such an action from its tip, which therefore has to
  // begin with a plain description before the first bracket.
  m_pViewUp = Make("viewUp", "↑", {Qt::CTRL | Qt::Key_Up},
                   QT_TR_NOOP("Повернуть кубик верхом к себе (Ctrl+↑; ↑ над видом)"));
  m_pViewDown = Make("viewDown", "↓", {Qt::CTRL | Qt::Key_Down},
                     QT_TR_NOOP("Повернуть кубик низом к себе (Ctrl+↓; ↓ над видом)"));
  m_pViewLeft = Make("viewLeft", "←", {Qt::CTRL | Qt::Key_Left},
                     QT_TR_NOOP("Повернуть кубик вправо, к себе левой гранью (Ctrl+←; ← над видом)"));
  m_pViewRight = Make("viewRight", "→", {Qt::CTRL | Qt::Key_Right},
                      QT_TR_NOOP("Повернуть кубик влево, к себе правой гранью (Ctrl+→; → над видом)"));

  m_pHelp = Make("help", QT_TR_NOOP("&Справка"), {Qt::Key_F1},
                 QT_TR_NOOP("Клавиши, запись ходов, этапы сборки и раскраска кубика (F1)"));
  m_pAbout = Make("about", QT_TR_NOOP("&О программе..."));

  m_pLanguageGroup = new QActionGroup(this);
  m_pLanguageGroup->setExclusive(true);
  const struct {
    const char* name;
    const char* code;
    const char* text;  // in the language itself, for whoever reads only that one
  } languages[] = {{"languageRu", "ru", "Русский"}, {"languageEn", "en", "English"}};
  for (const auto& l : languages) {
    // Created without Make, since a language has no shortcut and its name must not be translated.
    // The source literal is UTF-8, hence fromUtf8.
    auto* item = new QAction(QString::fromUtf8(l.text), this);
    item->setObjectName(QString::fromLatin1(l.name));
    item->setCheckable(true);
    // If the installed language has neither of these codes, no item starts out checked.
    item->setChecked(QString::fromLatin1(l.code) == LanguageCode(InstalledLanguage()));
    m_pLanguageGroup->addAction(item);
    // Connected to triggered and not to toggled: setChecked never sends it, so only an actual
    // choice is reported. Choosing the language that is already checked is reported too, so the
    // receiver has to cope with a repeat.
    connect(item, &QAction::triggered, this,
            [this, code = QString::fromLatin1(l.code)] { emit LanguageChosen(code); });
    m_languages.append(item);
  }
}

// The commands that exist only inside learn mode. The action that opens the mode is left out on
// purpose: ShowLearnMode disables this whole list on closing, and the mode could then not be
// opened again.
QList<QAction*> CWindowActions::LearnCommands() const {
  return {m_pLearnNext,     m_pLearnBack,          m_pLearnNextFormula, m_pLearnPreviousFormula,
          m_pLearnNextStage, m_pLearnPreviousStage, m_pLearnPlay,        m_pLearnPause};
}

QList<QAction*> CWindowActions::FollowCommands() const {
  return {m_pFollowDone, m_pFollowBack, m_pFollowAgain, m_pFollowSame, m_pFollowDiffers, m_pFollowLeave};
}

// Switches the keys and commands between the run and learn mode. Closing restores the window-wide
// shortcuts of the run and gives undo back to the history.
void CWindowActions::ShowLearnMode(bool open) {
  for (QAction* action : LearnCommands()) action->setEnabled(open);
  // Undo is learn mode's turn back while it is open, whatever the history holds.
  m_bLearnOpen = open;
  // On closing, this falls back to what the last ShowState found in the history, so undo is right
  // at once without waiting for another state.
  m_pUndo->setEnabled(m_bLearnOpen || m_bHistoryUndo);
  // Two enabled actions on one key in one context would both be dropped as ambiguous.
  // The run's commands keep their keys (the menu shows them, the buttons still work),
  // but while learn mode is open they take them only with the focus on a widget of
  // their own, which is never: the keys reach learn mode's play and pause.
  for (QAction* action : {m_pAutoRun, m_pPause})
    action->setShortcutContext(open ? Qt::WidgetShortcut : Qt::WindowShortcut);
}

// Enables or disables the whole set alike; which step the learner is at plays no part here.
void CWindowActions::ShowFollowAlong(bool open) {
  for (QAction* action : FollowCommands()) action->setEnabled(open);
}

// Like LearnCommands, this leaves out the action that opens the mode, which ShowState governs.
QList<QAction*> CWindowActions::PracticeCommands() const {
  return {m_pPracticeHint,     m_pPracticeTurnY,     m_pPracticeTurnYBack,
          m_pPracticeBack,     m_pPracticeNextStage, m_pPracticeNewCase};
}

void CWindowActions::ShowPractice(bool open) {
  for (QAction* action : PracticeCommands()) action->setEnabled(open);
}

// Creates an action with its texts translated in this class's context, so callers pass source
// literals and not translated ones. With several keys, all of them work and the first is the one a
// menu shows. Without a tip, Qt derives the tooltip from the text.
QAction* CWindowActions::Make(const char* name, const char* text, QList<QKeySequence> keys, const char* tip) {
  auto* action = new QAction(tr(text), this);
  // The name is not translated, so the action can be found by it in any language; ActionButton
  // builds the button's name from it.
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  if (tip != nullptr) action->setToolTip(tr(tip));
  // Adding the action to the window makes its shortcut work there even when no menu holds it, as
  // with learn mode's steps.
  m_window.addAction(action);
  return action;
}

// Adds the shared actions to the bar's menus, which do not take ownership of them. The constructor
// must have run to its end, as the table copies the pointers and the list of paces.
void CWindowActions::FillMenuBar(QMenuBar& bar) const {
  struct Menu {
    const char* title;
    QList<QAction*> items;  // nullptr: a separator
  };
  const Menu menus[] = {
      {QT_TR_NOOP("&Файл"), {m_pNewCube, m_pOpen, m_pSave, m_pSaveImage, nullptr, m_pExit}},
      {QT_TR_NOOP("&Правка"),
       {m_pUndo, m_pRedo, nullptr, m_pTypeMoves, m_pColours, nullptr, m_pCopyFacelets, m_pPasteFacelets}},
      {QT_TR_NOOP("&Шаги"), {m_pSmallStep, m_pBigStep, nullptr, m_pAutoRun, m_pPause, nullptr, m_pShuffle}},
      {QT_TR_NOOP("&Задержка"), m_paces},
      {QT_TR_NOOP("&Вид"),
       {m_pLogPanel, m_pLetters, m_pStickerLetters, m_pOrange, m_pHiddenFaces, m_pHomeView, nullptr, m_pLearn,
        m_pPractice, m_pShowAll, m_pMachineSteps, m_pFollowAlong}},
      {QT_TR_NOOP("По&мощь"), {m_pHelp, nullptr, m_pAbout}},
  };
  // The titles in the table are only marked for translation; tr looks them up here.
  for (const Menu& m : menus) {
    QMenu* menu = bar.addMenu(tr(m.title));
    for (QAction* item : m.items) {
      if (item == nullptr) {
        menu->addSeparator();
      } else {
        menu->addAction(item);
      }
    }
    // "Вид" ends with the window's language.
    if (m.items.contains(m_pLearn)) {
      // The menu is recognised by holding the learn action, not by its title, so moving that
      // action to another menu would take the languages with it.
      menu->addSeparator();
      QMenu* languages = menu->addMenu(tr("&Язык"));
      // The entry seen in the parent menu is the submenu's own action, so the name goes on that
      // and not on the menu.
      languages->menuAction()->setObjectName(QStringLiteral("language"));
      languages->addActions(m_languages);
    }
  }
}

// Brings the commands in line with a state of the run. Everything is set from the state given, so
// calling it again with the same state changes nothing. The step commands of learn mode,
// follow-along and practice are not touched.
void CWindowActions::ShowState(const RunState& state) {
  const RunCommands& can = state.commands;
  for (QAction* file : {m_pNewCube, m_pOpen, m_pSave}) file->setEnabled(can.file);
  m_pSmallStep->setEnabled(can.smallStep);
  m_pBigStep->setEnabled(can.bigStep);
  m_pAutoRun->setEnabled(can.autoRun);
  m_pShuffle->setEnabled(can.shuffle);
  m_pPause->setEnabled(can.pause);
  // Undo and redo also need an entry to go to.
  for (QAction* edit : {m_pTypeMoves, m_pColours, m_pPasteFacelets, m_pLearn, m_pFollowAlong, m_pPractice})
    edit->setEnabled(can.edit);
  // Kept in a field because ShowLearnMode needs it later. With learn mode open and editing not
  // allowed, this becomes false while undo stays enabled; once the mode closes, undo is disabled.
  m_bHistoryUndo = can.edit && state.canUndo;
  m_pUndo->setEnabled(m_bLearnOpen || m_bHistoryUndo);
  m_pRedo->setEnabled(can.edit && state.canRedo);

  // One action serves both pausing and resuming, so only its text changes and F8 stays. It has no
  // icon text of its own, so a button made for it follows the new caption.
  m_pPause->setText(state.paused ? tr("Про&должить") : tr("&Пауза"));

  // A pace that no item offers (set without the menu) leaves the mark where it was.
  if (pace::IsMenuPace(state.delayMs)) {
    // setChecked sends toggled before it returns, so the flag has to be up during the call. The
    // rollback puts the old value back at the end of the block, on any way out.
    const QScopedValueRollback showing(m_bShowingState, true);
    // A delay of kFirst gives index 0 and kFirst + 2 * kStep gives index 2. The exclusive group
    // takes the mark off the previous item.
    m_paces.at((state.delayMs - pace::kFirst) / pace::kStep)->setChecked(true);
  }
}

// Makes a button that mirrors an action: caption, tip and enabled state flow from the action to
// the button, and a click flows back as a trigger. The parent owns the button; with a null parent
// the caller does.
QPushButton* ActionButton(QAction& action, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(action.objectName() + QStringLiteral("Button"));
  const auto follow = [button, &action] {
    button->setText(action.iconText());
    button->setToolTip(action.toolTip());
    button->setEnabled(action.isEnabled());
    // A short caption such as ">>" or an arrow says nothing read aloud: the button is
    // named by its command, and described by its tip.
    QString name = action.text().remove(QLatin1Char('&'));
    // For a text without a single letter, such as "↑", the name becomes the tip up to its first "
    // (", which drops the note on keys: "Повернуть кубик верхом к себе". The button ">>" keeps its
    // command's name, since the full text is tested here and not the caption.
    if (std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); }))
      name = action.toolTip().section(QStringLiteral(" ("), 0, 0);
    button->setAccessibleName(name);
    button->setAccessibleDescription(action.toolTip());
  };
  // Called once by hand, as the changed signal tells only of later changes and the button would
  // start out blank.
  follow();
  // The button is the context object, so the connection ends with it and the closure never runs on
  // a deleted button.
  QObject::connect(&action, &QAction::changed, button, follow);
  // Going through trigger gives a click the same effect as the menu item or the key, and a
  // disabled action ignores it.
  QObject::connect(button, &QPushButton::clicked, &action, &QAction::trigger);
  return button;
}
