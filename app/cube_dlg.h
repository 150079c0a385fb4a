#pragma once

// app/: the Qt 6 Widgets front end: the application object, the main window with its
// controls, menu and log box, the About box. It drives run/ through CRunControl's
// commands and shows it through IWindowOps; it draws the cube with view/. Control
// ids, captions, check marks, the log panel and the view angles live here only.

#include <QDialog>
#include <QHash>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/settings.h"
#include "app/ui_dispatcher.h"
#include "run/window_ops.h"

class CEditActions;
class CGLView;
class CRunControl;
class QAction;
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

  // Draws one frame of the cube with the current view angles; needs the view's
  // context current (the view's paint handler calls it).
  void RenderScene();

  void OnViewUp();
  void OnViewDown();
  void OnViewLeft();
  void OnViewRight();
  void OnAbout();
  // "Панель лога": hides or shows the log box; its check mark says which.
  void OnLogPanel();
  // "Сохранить изображение…" (app/window_image.cpp).
  void OnSaveImage();

  // Frames drawn so far, wherever the drawing came from.
  int FramesDrawn() const { return m_nFramesDrawn; }
  float AngleX() const { return m_fAngleX; }
  float AngleY() const { return m_fAngleY; }
  float AngleZ() const { return m_fAngleZ; }
  CRunControl& RunControl() { return *m_pRun; }
  // Null when no OpenGL context could be had.
  CGLView* View() const { return m_pView; }
  QAction* MenuAction(int id) const { return m_actions.value(id); }
  QPushButton* Button(int id) const { return m_buttons.value(id); }
  QPlainTextEdit* LogBox() const { return m_log; }
  QMenuBar* MenuBar() const { return m_pMenuBar; }
  // The "Правка" menu, turns by hand and the log in letters.
  CEditActions& EditActions() { return *m_pEdit; }

  // IWindowOps.
  void StateChanged(const RunState& state) override;
  void LogReset() override;
  void LogAppend(const std::string& piece) override;
  void TurnPlayed(int face, bool dir, int delayMs) override;
  void DrawNow() override;
  void MessageBox(const std::string& text, const std::string& caption) override;
  void ErrorBox(const std::string& text) override;
  std::optional<std::string> ChooseOpenFile() override;
  std::optional<std::string> ChooseSaveFile() override;
  void EndProgram() override;

  // Between sessions (app/window_session.cpp).
  // Opens a file named on the command line, as "Открыть" opens a chosen one.
  void OpenFile(const QString& path);
  // The settings as the window shows them now: what the next session gets.
  WindowSettings CurrentSettings() const;

 public slots:
  // Every way of closing the window ends here: the worker is released and stopped
  // before the window goes.
  void done(int result) override;

 private:
  void CreateControls();
  void CreateMenu();
  // Checks that an OpenGL context with the requested format can be made; tells
  // the user which step failed otherwise.
  bool SetupPixelFormat();
  void InitGL();
  // The run state on the controls: enabled or greyed, the pause button's caption,
  // the check mark of the pace.
  void ShowState(const RunState& state);
  // Runs fn on the window thread and waits for it; does nothing once the window
  // is closing.
  void OnWindowThread(const std::function<void()>& fn);
  std::optional<std::string> ChooseFile(bool save);
  void Shutdown();
  // The former session's settings and cube, at start-up; both kept on closing.
  void RestoreSession();
  void KeepSession();
  // Where the file dialogs start: the last folder used, or the home folder.
  QString StartFolder() const;

  float m_fAngleX = 0.0f;
  float m_fAngleY = 0.0f;
  float m_fAngleZ = 0.0f;

  CUiDispatcher m_dispatcher;
  std::unique_ptr<CRunControl> m_pRun;
  std::unique_ptr<CEditActions> m_pEdit;
  bool m_bShutDown = false;
  int m_nFramesDrawn = 0;
  // The revision of the run state on the controls.
  std::uint64_t m_nStateRevision = 0;

  QMenuBar* m_pMenuBar = nullptr;
  QWidget* m_pClient = nullptr;
  CGLView* m_pView = nullptr;
  QPlainTextEdit* m_log = nullptr;
  QHash<int, QPushButton*> m_buttons;
  QHash<int, QAction*> m_actions;

  // Kept between sessions.
  QString m_lastFolder;
  bool m_bLogLetters = false;
};
