#include "app/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>

namespace {

// One name for both folders, whatever the executable is called (the tests' own
// programs too), so that the installed program and a build from the tree share
// them.
const QString kFolder = QStringLiteral("mirvalda");

// Angles beyond this are no view a user turned to with the buttons: the file was
// edited or damaged.
constexpr double kMaxAngle = 1.0e6;
constexpr int kMaxWindowSide = 100000;

std::optional<int> Int(const QSettings& s, const QString& key) {
  bool ok = false;
  const int value = s.value(key).toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<bool> Bool(const QSettings& s, const QString& key) {
  const QString text = s.value(key).toString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return std::nullopt;
}

std::optional<float> Angle(const QSettings& s, const QString& key) {
  bool ok = false;
  const double value = s.value(key).toDouble(&ok);
  if (!ok || !std::isfinite(value) || std::abs(value) > kMaxAngle) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace

QString SettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
         kFolder + QStringLiteral("/mirvalda.conf");
}

QString StateFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + kFolder;
}

QString KeptCubeFile() {
  return StateFolder() + QStringLiteral("/current.zlt");
}

WindowSettings LoadSettings() {
  WindowSettings out;
  const QSettings s(SettingsFile(), QSettings::IniFormat);
  // A file the parser could not make sense of is not trusted in any part.
  if (s.status() != QSettings::NoError) return out;

  if (const auto delay = Int(s, QStringLiteral("run/delay"));
      delay && *delay >= 100 && *delay <= 500 && *delay % 100 == 0)
    out.delayMs = *delay;
  if (const auto shown = Bool(s, QStringLiteral("log/shown"))) out.logShown = *shown;
  if (const auto letters = Bool(s, QStringLiteral("log/letters"))) out.logLetters = *letters;

  const auto x = Int(s, QStringLiteral("window/x"));
  const auto y = Int(s, QStringLiteral("window/y"));
  if (x && y && std::abs(*x) <= kMaxWindowSide && std::abs(*y) <= kMaxWindowSide)
    out.position = QPoint(*x, *y);
  const auto width = Int(s, QStringLiteral("window/width"));
  const auto height = Int(s, QStringLiteral("window/height"));
  if (width && height && *width > 0 && *height > 0 && *width <= kMaxWindowSide && *height <= kMaxWindowSide)
    out.size = QSize(*width, *height);

  const auto ax = Angle(s, QStringLiteral("view/angleX"));
  const auto ay = Angle(s, QStringLiteral("view/angleY"));
  const auto az = Angle(s, QStringLiteral("view/angleZ"));
  // The angles make one orientation together: all or none.
  if (ax && ay && az) {
    out.angleX = *ax;
    out.angleY = *ay;
    out.angleZ = *az;
  }

  const QString folder = s.value(QStringLiteral("files/lastFolder")).toString();
  if (!folder.isEmpty() && QDir::isAbsolutePath(folder)) out.lastFolder = folder;
  return out;
}

bool SaveSettings(const WindowSettings& settings) {
  QDir().mkpath(QFileInfo(SettingsFile()).absolutePath());
  QSettings s(SettingsFile(), QSettings::IniFormat);
  // Written from scratch: keys of a damaged file are not carried over.
  s.clear();
  s.setValue(QStringLiteral("run/delay"), settings.delayMs);
  s.setValue(QStringLiteral("log/shown"), settings.logShown);
  s.setValue(QStringLiteral("log/letters"), settings.logLetters);
  if (settings.position) {
    s.setValue(QStringLiteral("window/x"), settings.position->x());
    s.setValue(QStringLiteral("window/y"), settings.position->y());
  }
  if (settings.size) {
    s.setValue(QStringLiteral("window/width"), settings.size->width());
    s.setValue(QStringLiteral("window/height"), settings.size->height());
  }
  s.setValue(QStringLiteral("view/angleX"), static_cast<double>(settings.angleX));
  s.setValue(QStringLiteral("view/angleY"), static_cast<double>(settings.angleY));
  s.setValue(QStringLiteral("view/angleZ"), static_cast<double>(settings.angleZ));
  if (!settings.lastFolder.isEmpty()) s.setValue(QStringLiteral("files/lastFolder"), settings.lastFolder);
  s.sync();
  return s.status() == QSettings::NoError;
}
