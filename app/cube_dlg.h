#pragma once

// app/: the Qt 6 Widgets front end: the application object, the main window with its
// controls, menu and log box, the About box. It drives run/ through CRunControl's
// commands and shows it through IWindowOps; it draws the cube with view/. Commands,
// captions, check marks, the log panel and the view angles live here only.

#include <QDialog>
#include <QList>
#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/cube_view.h"
#include "app/settings.h"
#include "app/ui_dispatcher.h"
#include "model/cube.h"
#include "run/window_ops.h"
#include "view/turn_arrow.h"

class CEditActions;
class CFollowAlong;
class IGuide;
class CGLView;
class CGuideContent;
class CHandTurns;
class CHelpDlg;
class CImageExportCommand;
class CLearnMode;
class CLogPanel;
class CPracticeMode;
class CRunControl;
class CSessionKeeper;
class CStatusLine;
class CWindowActions;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

// The main window: the 3D view behind the buttons and the log box, the menu bar,
// and the toolkit side of every window operation of the run control, which owns
// the cube, the solver and the worker thread.
class CCubeDlg : public QDialog, public IWindowOps {
  Q_OBJECT

 public:
  explicit CCubeDlg(QWidget* parent = nullptr);
  ~CCubeDlg() override;

  // "Справка": the help window, not modal, beside the cube.
  void OnHelp();
  void OnAbout();
  // "Вид" → "Язык": kept for the next start.
  void OnLanguage(const QString& code);
  // "Открыть" and "Сохранить": the window chooses the file (and asks before replacing
  // one), the run control reads or writes it. "Выход" closes the window.
  void OnOpen();
  void OnSave();
  void OnExit();
  // "Панель лога" checked or not: shows or hides the log box.
  void SetLogPanel(bool on);
  // "Буквенная запись ходов" checked or not: the log box is shown again in full.
  void SetLogLetters(bool on);
  // "Сохранить изображение…".
  void OnSaveImage();
  // How the stickers are drawn: their letters and orange ("Вид"), in the view, the
  // saved pictures and the colour editor.
  const view::DrawOptions& DrawOptions() const { return m_drawOptions; }

  // The cube in 3D: the camera, the animations, the frames.
  CCubeView& View3D() const { return *m_pView3D; }
  CStatusLine* StatusLine() const { return m_pStatus; }
  CRunControl& RunControl() { return *m_pRun; }
  // Null when no OpenGL context could be had.
  CGLView* View() const { return m_pView3D->Widget(); }
  QPlainTextEdit* LogBox() const;
  CLogPanel* LogPanel() const { return m_log; }
  QMenuBar* MenuBar() const { return m_pMenuBar; }
  // Every command of the window.
  CWindowActions& Actions() const { return *m_pActions; }
  // The "Правка" commands and the log in letters.
  CEditActions& EditActions() { return *m_pEdit; }
  // "Обучение": the solution as a timeline.
  CLearnMode& Learn() const { return *m_pLearn; }
  // "Собрать свой кубик": a cube in the learner's hands, turn by turn.
  CFollowAlong& Follow() const { return *m_pFollow; }
  // "Тренировка": the learner's own turns on the next stage, with hints.
  CPracticeMode& Practice() const { return *m_pPractice; }
  // The help window, once "Справка" has opened it.
  CHelpDlg* Help() const { return m_pHelp; }

  // IWindowOps.
  void StateChanged(const RunState& state) override;
  void LogCleared() override;
  void LogAdded(const LogRecord& record) override;
  void LogUpdated(const LogRecord& record) override;
  void TurnPlayed(int face, bool dir, int delayMs) override;
  void DrawNow() override;
  void MessageBox(const Message& text, const Message& caption) override;
  void ErrorBox(const Message& text) override;

  // Opens a file named on the command line, as "Открыть" opens a chosen one.
  void OpenFile(const QString& path);
  // The settings as the window shows them now: what the next session gets.
  WindowSettings CurrentSettings() const;

 public slots:
  // Every way of closing the window ends here: the worker is released and stopped
  // before the window goes.
  void done(int result) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // A guide's panel that asks for another height (longer words) is laid out again.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Esc does not close the window: one stray key must not throw the cube away.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Places the view, the status line, the control column and the log box for the
  // client area's present size.
  void LayoutClient();
  // A size or place kept from a bigger screen, or another one, fitted to the
  // screen the window opens on: its controls and title bar all on it.
  void FitToScreen();
  void ShowStatus();
  // The guides, and the one open, if any.
  std::array<IGuide*, 3> Guides() const;
  IGuide* OpenGuide() const;
  // The guide's command checked or not: opens it, closing the other, or closes it; the
  // check mark goes off again when it cannot open.
  void SetGuide(IGuide& guide, QAction* check, bool on);
  // Undo, and Backspace in practice: the history's step back; in learn mode its turn
  // back; practice follows it as a turn taken back.
  void Undo();
  // A guide opened or closed: its check mark, the view's turn to its layers, the layout.
  void GuideOpened(QAction* check, bool open);
  void CreateMenu();
  void CreateControls();
  // What each command does.
  void ConnectActions();
  void InitGL();
  // The run state on the controls: enabled or greyed, the pause button's caption,
  // the check mark of the pace.
  void ShowState(const RunState& state);
  // Runs fn on the window thread and waits for it; does nothing once the window
  // is closing.
  void OnWindowThread(const std::function<void()>& fn);
  // The file dialog for Open or Save; nothing when the user cancels.
  std::optional<std::string> ChooseFile(bool save);
  void Shutdown();

  // What the view shows, in words for assistive tools: the stage, the pieces at home
  // or "Кубик собран", the last turn.
  QString ViewDescription(int stage) const;
  // The stage that the status line names while no run goes on: 0..6, or 7 for an
  // assembled cube.
  int StageOfCube() const;

  view::DrawOptions m_drawOptions;

  CUiDispatcher m_dispatcher;
  std::unique_ptr<CRunControl> m_pRun;
  // What the view draws over the cube: the open guide's arrow and mask.
  std::unique_ptr<CGuideContent> m_pContent;
  std::unique_ptr<CCubeView> m_pView3D;
  std::unique_ptr<CEditActions> m_pEdit;
  std::unique_ptr<CHandTurns> m_pHandTurns;
  std::unique_ptr<CSessionKeeper> m_pSession;
  std::unique_ptr<CImageExportCommand> m_pImageExport;
  // A child QObject: its panel is a child widget of the client area.
  CLearnMode* m_pLearn = nullptr;
  CFollowAlong* m_pFollow = nullptr;
  CPracticeMode* m_pPractice = nullptr;
  CWindowActions* m_pActions = nullptr;
  CHelpDlg* m_pHelp = nullptr;
  bool m_bShutDown = false;
  // The revision of the run state on the controls.
  std::uint64_t m_nStateRevision = 0;

  QMenuBar* m_pMenuBar = nullptr;
  QWidget* m_pClient = nullptr;
  CLogPanel* m_log = nullptr;
  CStatusLine* m_pStatus = nullptr;
  // The client area at start-up: the layout's dialog units are for this size.
  QSize m_startClient;
  RunKind m_lastKind = RunKind::kIdle;
  int m_nRunTurns = 0;
  int m_nPlannedTurns = 0;
  int m_nStage = 0;
  // No worker runs: the status line names the stage the cube is at (StageOfCube).
  bool m_bIdle = true;
  // The last turn the view was told of.
  std::optional<Move> m_lastTurn;
  bool m_bPauseWaiting = false;
  bool m_bEmptyStep = false;
  // In the order of the layout's table, which is also the tab order.
  QList<QPushButton*> m_buttons;
};
