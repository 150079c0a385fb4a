#pragma once

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>

#include "app/ui_dispatcher.h"
#include "run/window_ops.h"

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

  // IWindowOps.
  void SetControlText(int id, const std::string& text) override;
  void EnableControl(int id, bool enable) override;
  void EnableMenuItem(int id, bool enable) override;
  void CheckMenuItem(int id, bool checked) override;
  bool IsMenuItemChecked(int id) override;
  void ShowLog(bool show) override;
  void SetLogText(const std::string& text) override;
  void AppendLogText(const std::string& piece) override;
  void RequestRepaint() override;
  void DrawNow() override;
  void MessageBox(const std::string& text, const std::string& caption) override;
  void ErrorBox(const std::string& text) override;
  std::optional<std::string> ChooseOpenFile() override;
  std::optional<std::string> ChooseSaveFile() override;
  void EndProgram() override;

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
  // Runs fn on the window thread and waits for it; does nothing once the window
  // is closing.
  void OnWindowThread(const std::function<void()>& fn);
  std::optional<std::string> ChooseFile(bool save);
  void Shutdown();

  float m_fAngleX = 0.0f;
  float m_fAngleY = 0.0f;
  float m_fAngleZ = 0.0f;

  CUiDispatcher m_dispatcher;
  std::unique_ptr<CRunControl> m_pRun;
  bool m_bShutDown = false;
  int m_nFramesDrawn = 0;

  QMenuBar* m_pMenuBar = nullptr;
  QWidget* m_pClient = nullptr;
  CGLView* m_pView = nullptr;
  QPlainTextEdit* m_log = nullptr;
  QHash<int, QPushButton*> m_buttons;
  QHash<int, QAction*> m_actions;
};
