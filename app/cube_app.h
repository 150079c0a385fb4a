#pragma once

#include <QApplication>
#include <optional>

#include "app/language.h"

// The application object: the language of the window and of the toolkit's own
// dialogs and buttons, the program's icon, and the main window run modally.
class CCubeApp : public QApplication {
  Q_OBJECT

 public:
  CCubeApp(int& argc, char** argv);

  // The program's id on the desktop, also the base name of its installed desktop,
  // metainfo and icon files.
  static constexpr const char* kDesktopId = "io.github.mirvalda.Mirvalda";

  // Shows the main window until it closes; the program's exit status. A cube file
  // named on the command line is opened once the window shows.
  int Run();
  // The same with these arguments in place of the program's own.
  int Run(const QStringList& arguments);

  // The cube file named among the arguments (the program's name first), if any:
  // the first one that is not an option (nor the value of --lang), or the one after "--".
  static std::optional<QString> FileArgument(const QStringList& arguments);
  // The language that --lang names among the arguments, if any (the last one given).
  static std::optional<UiLanguage> LanguageArgument(const QStringList& arguments);

  // Whether a display can be reached at all; the toolkit would abort otherwise.
  static bool HasDisplay();
  static QIcon AppIcon();
};
