#pragma once

// The main window between sessions: the settings and the user's cube are restored
// at start-up and kept a moment after each change and when the window closes, so that
// a crash or a power cut loses next to nothing; the folder of the last cube file is
// where the file dialogs start. An open guide's session is kept with the cube, so that
// a crash does not lose the learner's place either.

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <vector>

#include "app/settings.h"
#include "run/kept_guide.h"

class CRunControl;
class CWindowActions;
class QWidget;
namespace view {
class CCamera;
}

// A guide whose open session is kept with the cube.
class IKeptGuide {
 public:
  virtual ~IKeptGuide() = default;
  // The session while the guide is open; nothing while it is closed.
  virtual std::optional<KeptGuide> Kept() const = 0;
  // Opens the kept session again on the cube kept with it, which is on the cube now.
  // False, with nothing changed, for another guide's session or one that does not
  // fit that cube (a crash between the two writes, a file from elsewhere).
  virtual bool Resume(const KeptGuide& kept) = 0;
};

class CSessionKeeper : public QObject {
 public:
  // How long a change has to settle before it is written: a run of turns or a drag
  // of the window is written once, after it.
  static constexpr int kSettleMs = 500;

  // The window whose place and size are kept, the view's camera, the actions whose
  // check marks are kept, and the run control with the pace and the cube. None is
  // owned; all outlive the keeper.
  CSessionKeeper(QWidget& window, view::CCamera& camera, CWindowActions& actions, CRunControl& run);

  // The guides whose sessions are kept; none is owned. Before Restore.
  void SetGuides(std::vector<IKeptGuide*> guides);

  // The former session's settings and cube, at start-up, and the guide that was open
  // when it ended without closing the window.
  void Restore();
  // The settings, the cube and the open guide's session kept after a change (no
  // guide open: none kept). Nothing is told to the user: a failure leaves the former
  // files as they were.
  void Keep();
  // The window closes: as Keep, but closing ends a guide, so none is kept and the
  // next start opens none.
  void KeepOnClose();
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
  void KeepAll(bool closing);
  // The kept guide opened again; one that none of the guides takes is set aside.
  void RestoreGuide();
  // The open guide's session written, or the file removed when none is open (or when
  // closing).
  void KeepGuide(bool closing);

  QWidget& m_window;
  view::CCamera& m_camera;
  CWindowActions& m_actions;
  CRunControl& m_run;
  std::vector<IKeptGuide*> m_guides;
  QString m_sLastFolder;
  QString m_sLastFile;
  // Empty until the user chooses: the system's language then.
  QString m_sLanguage;
  // Single shot, started again by each change: no timer runs while nothing changes.
  QTimer m_keepSoon;
};
