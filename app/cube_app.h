#pragma once

#include <QApplication>
#include <QTranslator>
#include <optional>

// The application object: Russian texts for the toolkit's own dialogs and buttons,
// the program's icon, and the main window run modally.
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
  // the first one that is not an option, or the one after "--".
  static std::optional<QString> FileArgument(const QStringList& arguments);

  // Whether a display can be reached at all; the toolkit would abort otherwise.
  static bool HasDisplay();
  static QIcon AppIcon();

 private:
  QTranslator m_translator;
};
