#pragma once

// What the window keeps between sessions: the settings (QSettings, an INI file in
// the user's configuration folder) and the cube itself (a cube file in the user's
// data folder). Both folders follow XDG_CONFIG_HOME and XDG_DATA_HOME, which the
// tests point at folders of their own.

#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

struct WindowSettings {
  // The pace of the menu: 100..500 ms in steps of 100.
  int delayMs = 100;
  bool logShown = true;
  // The log shown in letters in place of digits (the view menu's item for it
  // comes with the own-cube work; the key is kept already).
  bool logLetters = false;
  // The window's frame position and size, when a former session left them.
  std::optional<QPoint> position;
  std::optional<QSize> size;
  // The view's turn, in degrees.
  float angleX = 0.0f;
  float angleY = 0.0f;
  float angleZ = 0.0f;
  // The folder of the last cube file opened or saved; empty: none yet.
  QString lastFolder;

  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

// The settings file: <config>/mirvalda/mirvalda.conf.
QString SettingsFile();
// The program's own data folder: <data>/mirvalda, where the cube is kept.
QString StateFolder();
// The cube kept on quit: <data>/mirvalda/current.zlt.
QString KeptCubeFile();

// Reads the settings. A missing, unreadable or damaged file, and any value out of
// its range, give the defaults for what cannot be used; never fails.
WindowSettings LoadSettings();
// Writes them; false when the file could not be written (the session goes on).
bool SaveSettings(const WindowSettings& settings);
