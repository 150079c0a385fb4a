#include "app/cube_app.h"

#include <QIcon>
#include <QTimer>
#include <cstdlib>

#include "app/alt_underline_style.h"
#include "app/cube_dlg.h"
#include "app/settings.h"
#include "app/title_bar.h"

CCubeApp::CCubeApp(int& argc, char** argv) : QApplication(argc, argv) {
  // The window's language, also that of the file dialogs' and the message boxes'
  // buttons. A language given on the command line is kept as the user's choice.
  const std::optional<UiLanguage> asked = LanguageArgument(arguments());
  WindowSettings kept = LoadSettings();
  InstallLanguage(ChooseLanguage(asked, kept.language));
  if (asked && kept.language != LanguageCode(*asked)) {
    kept.language = LanguageCode(*asked);
    SaveSettings(kept);
  }
  setApplicationVersion(QStringLiteral(MIRVALDA_VERSION));
  // The installed desktop file's name: desktops find the menu entry's name and icon
  // for the window by it (on Wayland it is the window's app id).
  setDesktopFileName(QString::fromLatin1(kDesktopId));
  setWindowIcon(AppIcon());
  setStyle(AltUnderlineStyle());
}

int CCubeApp::Run() {
  return Run(arguments());
}

int CCubeApp::Run(const QStringList& arguments) {
  CCubeDlg dlg;
  ShowTitleBarFromTheStart(dlg);
  if (const std::optional<QString> file = FileArgument(arguments))
    // Any message about the file comes over the shown window, as with "Открыть".
    QTimer::singleShot(0, &dlg, [&dlg, path = *file] { dlg.OpenFile(path); });
  dlg.exec();
  // Closing the window and the "Выход" command both end the program normally.
  return 0;
}

std::optional<QString> CCubeApp::FileArgument(const QStringList& arguments) {
  bool options = true;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    if (options && arg == QLatin1String("--")) {
      options = false;
      continue;
    }
    if (options && arg == QLatin1String("--lang")) {
      ++i;
      continue;
    }
    if (options && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) continue;
    return arg;
  }
  return std::nullopt;
}

std::optional<UiLanguage> CCubeApp::LanguageArgument(const QStringList& arguments) {
  std::optional<UiLanguage> language;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    if (arg == QLatin1String("--")) break;
    if (arg == QLatin1String("--lang") && i + 1 < arguments.size()) {
      language = LanguageFromCode(arguments[++i]);
    } else if (arg.startsWith(QLatin1String("--lang="))) {
      language = LanguageFromCode(arg.mid(7));
    }
  }
  return language;
}

bool CCubeApp::HasDisplay() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

QIcon CCubeApp::AppIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/mirvalda-%1.png").arg(size), QSize(size, size));
  return icon;
}
