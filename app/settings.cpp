/*
 * Maps WindowSettings to an INI file and back, and names the files kept in the data folder.
 * LoadSettings starts from the defaults and replaces a field only when its key is present, parses
 * and passes its check, so one bad value does not spoil the others. Values that mean something
 * only together, such as a position or an orientation, are taken as a group or not at all.
 * SaveSettings clears the file first and leaves out what is unset, which the next load then finds
 * missing. The key strings are repeated in both functions and must stay the same in both.
 */
#include "app/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>

#include "run/pace.h"

namespace {

// One name for both folders, whatever the executable is called (the tests' own
// programs too), so that the installed program and a build from the tree share
// them.
const QString kFolder = QStringLiteral("mirvalda");

// Bounds a side of the window and also the distance of its position from the origin, in either
// direction.
constexpr int kMaxWindowSide = 100000;

// A missing key reads as an invalid QVariant, whose conversion clears ok, so missing and malformed
// both come back as nullopt.
std::optional<int> Int(const QSettings& s, const QString& key) {
  bool ok = false;
  const int value = s.value(key).toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// Compares the text itself, because QVariant's own conversion would turn nearly any non-empty text
// into true. "1" or "True" gives nullopt here, and the caller keeps its default.
std::optional<bool> Bool(const QSettings& s, const QString& key) {
  const QString text = s.value(key).toString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return std::nullopt;
}

// Text such as "nan" or "inf" can convert with ok set, so the finite check is separate.
std::optional<float> Number(const QSettings& s, const QString& key) {
  bool ok = false;
  const double value = s.value(key).toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return static_cast<float>(value);
}

// In the order of WindowSettings::orientation: index 0 is w. Loading and saving both walk this
// array, so a new order here would change what existing files mean.
const char* const kOrientationKeys[4] = {"view/w", "view/x", "view/y", "view/z"};

}  // namespace

// The generic location has no application part, so the folder is added here by hand.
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

QString KeptGuideFile() {
  return StateFolder() + QStringLiteral("/guide.txt");
}

QString KeptMasteryFile() {
  return StateFolder() + QStringLiteral("/mastery.txt");
}

WindowSettings LoadSettings() {
  WindowSettings out;
  const QSettings s(SettingsFile(), QSettings::IniFormat);
  // A file the parser could not make sense of is not trusted in any part.
  if (s.status() != QSettings::NoError) return out;

  // The number has to be one of the menu's paces; being an integer is not enough.
  if (const auto delay = Int(s, QStringLiteral("run/delay")); delay && pace::IsMenuPace(*delay))
    out.delayMs = *delay;
  if (const auto shown = Bool(s, QStringLiteral("log/shown"))) out.logShown = *shown;
  if (const auto letters = Bool(s, QStringLiteral("log/letters"))) out.logLetters = *letters;
  if (const auto letters = Bool(s, QStringLiteral("view/stickerLetters"))) out.stickerLetters = *letters;
  if (const auto orange = Bool(s, QStringLiteral("view/orange"))) out.orange = *orange;
  if (const auto hidden = Bool(s, QStringLiteral("view/hiddenFaces"))) out.hiddenFaces = *hidden;
  if (const auto all = Bool(s, QStringLiteral("view/showAll"))) out.showAll = *all;
  if (const auto machine = Bool(s, QStringLiteral("view/machineSteps"))) out.machineSteps = *machine;

  const auto x = Int(s, QStringLiteral("window/x"));
  const auto y = Int(s, QStringLiteral("window/y"));
  // Negative coordinates are valid, since a screen may lie left of or above the primary one. One
  // coordinate without the other is dropped.
  if (x && y && std::abs(*x) <= kMaxWindowSide && std::abs(*y) <= kMaxWindowSide)
    out.position = QPoint(*x, *y);
  const auto width = Int(s, QStringLiteral("window/width"));
  const auto height = Int(s, QStringLiteral("window/height"));
  if (width && height && *width > 0 && *height > 0 && *width <= kMaxWindowSide && *height <= kMaxWindowSide)
    out.size = QSize(*width, *height);

  // The four numbers make one orientation together: all or none, and near unit
  // length (what the program writes); anything else was edited or damaged.
  std::array<float, 4> q{};
  // The sum of squares, so it is compared with 1 without a root. For 0.7071, 0.7071, 0, 0 it is
  // about 0.99998 and passes; four zeros give 0 and the default orientation stays.
  double norm = 0.0;
  bool all = true;
  // Stops at the first missing number; q may then be half filled, but it is not used because all
  // is false.
  for (int i = 0; i < 4 && all; ++i) {
    const auto value = Number(s, QLatin1String(kOrientationKeys[i]));
    all = value.has_value();
    if (all) {
      q[static_cast<std::size_t>(i)] = *value;
      norm += static_cast<double>(*value) * static_cast<double>(*value);
    }
  }
  if (all && std::abs(norm - 1.0) < 1.0e-3) out.orientation = q;
  const auto distance = Number(s, QStringLiteral("view/distance"));
  if (distance && *distance >= view::kMinDistance && *distance <= view::kMaxDistance)
    out.distance = *distance;

  // A relative folder would depend on the directory the program was started from, so only an
  // absolute one is taken.
  const QString folder = s.value(QStringLiteral("files/lastFolder")).toString();
  if (!folder.isEmpty() && QDir::isAbsolutePath(folder)) out.lastFolder = folder;
  const QString language = s.value(QStringLiteral("window/language")).toString();
  if (language == QLatin1String("ru") || language == QLatin1String("en")) out.language = language;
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
  s.setValue(QStringLiteral("view/stickerLetters"), settings.stickerLetters);
  s.setValue(QStringLiteral("view/orange"), settings.orange);
  s.setValue(QStringLiteral("view/hiddenFaces"), settings.hiddenFaces);
  s.setValue(QStringLiteral("view/showAll"), settings.showAll);
  s.setValue(QStringLiteral("view/machineSteps"), settings.machineSteps);
  // After the clear, an unset position leaves no keys behind, so loading gives nullopt again and
  // not an old place.
  if (settings.position) {
    s.setValue(QStringLiteral("window/x"), settings.position->x());
    s.setValue(QStringLiteral("window/y"), settings.position->y());
  }
  if (settings.size) {
    s.setValue(QStringLiteral("window/width"), settings.size->width());
    s.setValue(QStringLiteral("window/height"), settings.size->height());
  }
  for (int i = 0; i < 4; ++i)
    s.setValue(QLatin1String(kOrientationKeys[i]),
               static_cast<double>(settings.orientation[static_cast<std::size_t>(i)]));
  s.setValue(QStringLiteral("view/distance"), static_cast<double>(settings.distance));
  if (!settings.lastFolder.isEmpty()) s.setValue(QStringLiteral("files/lastFolder"), settings.lastFolder);
  if (!settings.language.isEmpty()) s.setValue(QStringLiteral("window/language"), settings.language);
  // QSettings otherwise writes at a later time; syncing now lets the status below tell whether the
  // write worked.
  s.sync();
  return s.status() == QSettings::NoError;
}
