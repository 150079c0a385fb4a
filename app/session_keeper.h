#pragma once

// The main window between sessions: the settings and the user's cube are restored
// at start-up and kept when the window closes; the folder of the last cube file is
// where the file dialogs start.

#include <QString>

#include "app/settings.h"

class CRunControl;
class CWindowActions;
class QWidget;
namespace view {
class CCamera;
}

class CSessionKeeper {
 public:
  // The window whose place and size are kept, the view's camera, the actions whose
  // check marks are kept, and the run control with the pace and the cube. None is
  // owned; all outlive the keeper.
  CSessionKeeper(QWidget& window, view::CCamera& camera, CWindowActions& actions, CRunControl& run);

  // The former session's settings and cube, at start-up.
  void Restore();
  // Both kept, on closing. Nothing can be told to the user any more: a failure
  // leaves the former files as they were.
  void Keep();
  // The settings as the window shows them now: what the next session gets.
  WindowSettings CurrentSettings() const;

  // Where the file dialogs start: the last folder used, or the home folder.
  QString StartFolder() const;
  // A cube file was chosen: its folder is the next start.
  void FileChosen(const QString& path);

 private:
  QWidget& m_window;
  view::CCamera& m_camera;
  CWindowActions& m_actions;
  CRunControl& m_run;
  QString m_sLastFolder;
};
