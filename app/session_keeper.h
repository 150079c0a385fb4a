#pragma once

// The main window between sessions: the settings and the user's cube are restored
// at start-up and kept a moment after each change and when the window closes, so that
// a crash or a power cut loses next to nothing; the folder of the last cube file is
// where the file dialogs start.

#include <QObject>
#include <QString>
#include <QTimer>

#include "app/settings.h"

class CRunControl;
class CWindowActions;
class QWidget;
namespace view {
class CCamera;
}

class CSessionKeeper : public QObject {
 public:
  // How long a change has to settle before it is written: a run of turns or a drag
  // of the window is written once, after it.
  static constexpr int kSettleMs = 500;

  // The window whose place and size are kept, the view's camera, the actions whose
  // check marks are kept, and the run control with the pace and the cube. None is
  // owned; all outlive the keeper.
  CSessionKeeper(QWidget& window, view::CCamera& camera, CWindowActions& actions, CRunControl& run);

  // The former session's settings and cube, at start-up.
  void Restore();
  // Both kept, on closing and after a change. Nothing is told to the user: a failure
  // leaves the former files as they were.
  void Keep();
  // Something the user would not want to lose changed (the cube, the log, the run
  // state): both are kept once it has settled and no worker runs. The window's place
  // and size and the check marks are followed by the keeper itself.
  void Changed();
  // The settings as the window shows them now: what the next session gets.
  WindowSettings CurrentSettings() const;

  // Where the file dialogs start: the last folder used, or the home folder.
  QString StartFolder() const;
  // A cube file was chosen: its folder is the next start.
  void FileChosen(const QString& path);
  // The name of the cube file last opened or saved, for Save to propose; empty when
  // there is none in StartFolder().
  QString LastFileName() const;
  // The language the user chose ("ru" or "en"), kept for the next start.
  void SetLanguage(const QString& code);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A kept cube that cannot be read goes beside it under a dated name; false when
  // it could not be moved.
  bool SetAside(const QString& path);

  QWidget& m_window;
  view::CCamera& m_camera;
  CWindowActions& m_actions;
  CRunControl& m_run;
  QString m_sLastFolder;
  QString m_sLastFile;
  // Empty until the user chooses: the system's language then.
  QString m_sLanguage;
  // Single shot, started again by each change: no timer runs while nothing changes.
  QTimer m_keepSoon;
};
