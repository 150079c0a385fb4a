#include "app/cube_app.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <cstdlib>

#include "app/alt_underline_style.h"
#include "app/cube_dlg.h"
#include "app/title_bar.h"

CCubeApp::CCubeApp(int& argc, char** argv) : QApplication(argc, argv) {
  // Every text the user sees is Russian, also the file dialogs' and the message
  // boxes' buttons, whatever the locale of the session.
  if (m_translator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&m_translator);
  setApplicationVersion(QStringLiteral(MIRVALDA_VERSION));
  // The name every box and dialog carries (applicationName stays "mirvalda": it names
  // the settings folder). It is the main window's title itself, so
  // that a desktop that adds the display name to titles leaves that one as it is.
  setApplicationDisplayName(QStringLiteral("Мирвалда v. " MIRVALDA_VERSION));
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
    if (options && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) continue;
    return arg;
  }
  return std::nullopt;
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
