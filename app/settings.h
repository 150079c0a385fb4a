#pragma once

// What the window keeps between sessions: the settings (QSettings, an INI file in
// the user's configuration folder) and the cube itself (a cube file in the user's
// data folder). Both folders follow XDG_CONFIG_HOME and XDG_DATA_HOME, which the
// tests point at folders of their own.

#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

#include "run/pace.h"
#include "view/camera.h"

struct WindowSettings {
  // One of the menu's paces (run/pace.h).
  int delayMs = pace::kDefault;
  bool logShown = true;
  // The log shown in letters in place of digits ("Буквенная запись ходов").
  bool logLetters = false;
  // The stickers' letters and code 2 in orange ("Вид").
  bool stickerLetters = false;
  bool orange = false;
  // The small view of the hidden faces ("Вид сзади и снизу").
  bool hiddenFaces = false;
  // Learn mode shows every piece in colour ("Показывать всё").
  bool showAll = false;
  bool machineSteps = false;  // the guides show the machine's steps, not the lesson
  // The window's frame position and size, when a former session left them.
  std::optional<QPoint> position;
  std::optional<QSize> size;
  // The view: its orientation as a unit quaternion (w, x, y, z) and the eye's
  // distance from the cube's centre.
  std::array<float, 4> orientation = {1.0f, 0.0f, 0.0f, 0.0f};
  float distance = view::kStartDistance;
  // The folder of the last cube file opened or saved; empty: none yet.
  QString lastFolder;
  // The language the user chose ("ru" or "en"); empty: the system's.
  QString language;

  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

// The settings file: <config>/mirvalda/mirvalda.conf.
QString SettingsFile();
// The program's own data folder: <data>/mirvalda, where the cube is kept.
QString StateFolder();
// The cube kept on quit: <data>/mirvalda/current.zlt.
QString KeptCubeFile();
// The session of the guide open with it: <data>/mirvalda/guide.txt.
QString KeptGuideFile();
// The learner's mastery record (run/mastery_file.h): <data>/mirvalda/mastery.txt.
QString KeptMasteryFile();

// Reads the settings. A missing, unreadable or damaged file, and any value out of
// its range, give the defaults for what cannot be used; never fails.
WindowSettings LoadSettings();
// Writes them; false when the file could not be written (the session goes on).
bool SaveSettings(const WindowSettings& settings);
