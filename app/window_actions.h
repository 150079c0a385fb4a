#pragma once

// Every command of the main window as one QAction, made once: its text with the
// access letter, its keys, its tooltip and a word for its object name (by which
// tools and tests find it). The menus and the buttons are built from these; the
// window connects what each command does.

#include <QKeySequence>
#include <QList>
#include <QObject>

#include "run/window_ops.h"

class QAction;
class QActionGroup;
class QMenuBar;
class QPushButton;
class QWidget;

class CWindowActions : public QObject {
  Q_OBJECT

 public:
  // The actions are added to the window as well, so that their keys work wherever
  // the focus is in it, also those of commands that no menu offers.
  explicit CWindowActions(QWidget& window);

  // "Файл", "Правка", "Шаги", "Задержка", "Вид", "Помощь", in this order.
  void FillMenuBar(QMenuBar& bar) const;

  // The run state on the commands: which are available, the pause's caption, the
  // pace's check mark.
  void ShowState(const RunState& state);
  // Learn mode opened or closed: its commands become available or not, F5 and F8
  // are its play and pause while it is open, the automatic run's and the pause's
  // otherwise, and Undo goes back one turn in it as Backspace does.
  void ShowLearnMode(bool open);
  // Follow-along opened or closed: its commands become available or not.
  void ShowFollowAlong(bool open);
  // Practice opened or closed: its commands become available or not.
  void ShowPractice(bool open);

  QAction* NewCube() const { return m_pNewCube; }
  QAction* Open() const { return m_pOpen; }
  QAction* Save() const { return m_pSave; }
  QAction* SaveImage() const { return m_pSaveImage; }
  QAction* Exit() const { return m_pExit; }
  QAction* Undo() const { return m_pUndo; }
  QAction* Redo() const { return m_pRedo; }
  QAction* TypeMoves() const { return m_pTypeMoves; }
  QAction* Colours() const { return m_pColours; }
  QAction* CopyFacelets() const { return m_pCopyFacelets; }
  QAction* PasteFacelets() const { return m_pPasteFacelets; }
  QAction* SmallStep() const { return m_pSmallStep; }
  QAction* BigStep() const { return m_pBigStep; }
  QAction* AutoRun() const { return m_pAutoRun; }
  QAction* Pause() const { return m_pPause; }
  QAction* Shuffle() const { return m_pShuffle; }
  // "Задержка": one checkable item per pace of the menu, exactly one checked.
  const QList<QAction*>& Paces() const { return m_paces; }
  QAction* LogPanel() const { return m_pLogPanel; }
  QAction* Letters() const { return m_pLetters; }
  QAction* HomeView() const { return m_pHomeView; }
  // "Буквы на наклейках" and "Оранжевый вместо пурпурного": how the stickers are drawn.
  QAction* StickerLetters() const { return m_pStickerLetters; }
  QAction* Orange() const { return m_pOrange; }
  // "Вид сзади и снизу": a small second view of the faces the main one hides.
  QAction* HiddenFaces() const { return m_pHiddenFaces; }
  // "Обучение": the whole solution as a timeline to step through (checked while open).
  QAction* Learn() const { return m_pLearn; }
  // Learn mode's own commands, available only while it is open: a quarter turn on or
  // back, the start of the next or previous formula and stage, play and pause.
  // "Собрать свой кубик": follow the solution with a cube in hand (checked while open).
  QAction* FollowAlong() const { return m_pFollowAlong; }
  // "Тренировка": the learner assembles the next stage of the cube on screen with their
  // own turns (checked while open).
  QAction* Practice() const { return m_pPractice; }
  QAction* LearnNext() const { return m_pLearnNext; }
  QAction* LearnBack() const { return m_pLearnBack; }
  QAction* LearnNextFormula() const { return m_pLearnNextFormula; }
  QAction* LearnPreviousFormula() const { return m_pLearnPreviousFormula; }
  QAction* LearnNextStage() const { return m_pLearnNextStage; }
  QAction* LearnPreviousStage() const { return m_pLearnPreviousStage; }
  QAction* LearnPlay() const { return m_pLearnPlay; }
  QAction* LearnPause() const { return m_pLearnPause; }
  // Follow-along's own commands, available only while it is open: "Сделал" (Space),
  // a turn back (Backspace), "Показать ещё раз", the stage check's "Да" and "Нет", and
  // "Закончить". Space and Backspace are not the window's: they act only where the
  // actions are added (the view and the panel), so that a focused button keeps its
  // own Space.
  QAction* FollowDone() const { return m_pFollowDone; }
  QAction* FollowBack() const { return m_pFollowBack; }
  QAction* FollowAgain() const { return m_pFollowAgain; }
  QAction* FollowSame() const { return m_pFollowSame; }
  QAction* FollowDiffers() const { return m_pFollowDiffers; }
  QAction* FollowLeave() const { return m_pFollowLeave; }
  // Practice's own commands, available only while it is open: a hint, the whole cube
  // turned y or y' in the learner's hands (the view turns, the stickers stay), a turn
  // taken back (Backspace, as Undo), the next stage and another case. Like
  // follow-along's, their keys act only in the view and the practice panel.
  QAction* PracticeHint() const { return m_pPracticeHint; }
  QAction* PracticeTurnY() const { return m_pPracticeTurnY; }
  QAction* PracticeTurnYBack() const { return m_pPracticeTurnYBack; }
  QAction* PracticeBack() const { return m_pPracticeBack; }
  QAction* PracticeNextStage() const { return m_pPracticeNextStage; }
  QAction* PracticeNewCase() const { return m_pPracticeNewCase; }
  // "Показывать всё": learn mode draws every piece in colour, not only those that
  // matter for the step.
  QAction* ShowAll() const { return m_pShowAll; }
  QAction* MachineSteps() const { return m_pMachineSteps; }
  QAction* ViewUp() const { return m_pViewUp; }
  QAction* ViewDown() const { return m_pViewDown; }
  QAction* ViewLeft() const { return m_pViewLeft; }
  QAction* ViewRight() const { return m_pViewRight; }
  // "Справка": the help window beside the cube.
  QAction* Help() const { return m_pHelp; }
  QAction* About() const { return m_pAbout; }
  // "Русский" and "English", each named in its own language; the one checked is the
  // window's language.
  const QList<QAction*>& Languages() const { return m_languages; }

 signals:
  // The user chose a pace in "Задержка" (not ShowState moving the mark).
  void PaceChosen(int ms);
  // The user chose a language in "Вид" → "Язык": "ru" or "en".
  void LanguageChosen(const QString& code);

 private:
  QAction* Make(const char* name, const char* text, QList<QKeySequence> keys = {}, const char* tip = nullptr);
  QList<QAction*> LearnCommands() const;
  QList<QAction*> FollowCommands() const;
  QList<QAction*> PracticeCommands() const;

  QWidget& m_window;
  QAction* m_pNewCube = nullptr;
  QAction* m_pOpen = nullptr;
  QAction* m_pSave = nullptr;
  QAction* m_pSaveImage = nullptr;
  QAction* m_pExit = nullptr;
  QAction* m_pUndo = nullptr;
  QAction* m_pRedo = nullptr;
  QAction* m_pTypeMoves = nullptr;
  QAction* m_pColours = nullptr;
  QAction* m_pCopyFacelets = nullptr;
  QAction* m_pPasteFacelets = nullptr;
  QAction* m_pSmallStep = nullptr;
  QAction* m_pBigStep = nullptr;
  QAction* m_pAutoRun = nullptr;
  QAction* m_pPause = nullptr;
  QAction* m_pShuffle = nullptr;
  QActionGroup* m_pPaceGroup = nullptr;
  QList<QAction*> m_paces;
  QAction* m_pLogPanel = nullptr;
  QAction* m_pLetters = nullptr;
  QAction* m_pHomeView = nullptr;
  QAction* m_pStickerLetters = nullptr;
  QAction* m_pOrange = nullptr;
  QAction* m_pHiddenFaces = nullptr;
  QAction* m_pLearn = nullptr;
  QAction* m_pFollowAlong = nullptr;
  QAction* m_pPractice = nullptr;
  QAction* m_pPracticeHint = nullptr;
  QAction* m_pPracticeTurnY = nullptr;
  QAction* m_pPracticeTurnYBack = nullptr;
  QAction* m_pPracticeBack = nullptr;
  QAction* m_pPracticeNextStage = nullptr;
  QAction* m_pPracticeNewCase = nullptr;
  QAction* m_pLearnNext = nullptr;
  QAction* m_pLearnBack = nullptr;
  QAction* m_pLearnNextFormula = nullptr;
  QAction* m_pLearnPreviousFormula = nullptr;
  QAction* m_pLearnNextStage = nullptr;
  QAction* m_pLearnPreviousStage = nullptr;
  QAction* m_pLearnPlay = nullptr;
  QAction* m_pLearnPause = nullptr;
  QAction* m_pFollowDone = nullptr;
  QAction* m_pFollowBack = nullptr;
  QAction* m_pFollowAgain = nullptr;
  QAction* m_pFollowSame = nullptr;
  QAction* m_pFollowDiffers = nullptr;
  QAction* m_pFollowLeave = nullptr;
  QAction* m_pShowAll = nullptr;
  QAction* m_pMachineSteps = nullptr;
  QAction* m_pViewUp = nullptr;
  QAction* m_pViewDown = nullptr;
  QAction* m_pViewLeft = nullptr;
  QAction* m_pViewRight = nullptr;
  QAction* m_pHelp = nullptr;
  QAction* m_pAbout = nullptr;
  QActionGroup* m_pLanguageGroup = nullptr;
  QList<QAction*> m_languages;
  // Undo is available from the history (the last state), or as learn mode's turn back.
  bool m_bHistoryUndo = false;
  bool m_bLearnOpen = false;
  // ShowState is moving the pace's mark to the run's pace: that is no choice.
  bool m_bShowingState = false;
};

// A push button that stands for an action: a click triggers it, and the button
// shows the action's short text (iconText), tooltip and availability as they
// change. Named after the action ("pause" → "pauseButton").
QPushButton* ActionButton(QAction& action, QWidget* parent);
