#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

#include "app/cube_app.h"
#include "app/language.h"
#include "app/settings.h"

namespace {

constexpr int kGoOn = -1;
constexpr int kUsageError = 2;

// Writes text to stream; the status to exit with (1 if it could not be written,
// e.g. to a full disk).
int Say(const QString& text, FILE* stream, int status) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  return std::fflush(stream) == 0 ? status : 1;
}

// The arguments, read before the toolkit, which would abort without a display: the
// GNU-style answers and a wrong command line need none, and neither may open a
// window. Returns the exit status once answered or refused, else kGoOn.
int CheckArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  // The toolkit's own options ("-style fusion") are the toolkit's business.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions({{{QStringLiteral("h"), QStringLiteral("help")}, QString()},
                     {QStringLiteral("version"), QString()},
                     {QStringLiteral("lang"), QString(), QStringLiteral("code")}});
  for (const char* name :
       {"style", "stylesheet", "platform", "platformtheme", "platformpluginpath", "plugin", "display",
        "geometry", "qwindowgeometry", "qwindowtitle", "qwindowicon", "session"})
    parser.addOption({QString::fromLatin1(name), QString(), QStringLiteral("value")});
  for (const char* name : {"reverse", "nograb", "dograb", "sync"})
    parser.addOption({QString::fromLatin1(name), QString()});
  const bool parsed = parser.parse(arguments);
  // Like getopt: the first of --help and --version is answered, whatever else is there.
  QString answer;
  for (const QString& name : parser.optionNames())
    if (name == QLatin1String("h") || name == QLatin1String("help") || name == QLatin1String("version")) {
      answer = name;
      break;
    }
  // The answers speak the language the window would: no application object exists
  // yet to install it in.
  const std::optional<UiLanguage> asked =
      parsed && parser.isSet(QStringLiteral("lang"))
          ? LanguageFromCode(parser.values(QStringLiteral("lang")).constLast())
          : std::nullopt;
  const UiLanguage language = ChooseLanguage(asked, LoadSettings().language);
  const auto text = [language](const char* source) { return EarlyText(language, "main", source); };

  if (answer == QLatin1String("h") || answer == QLatin1String("help"))
    return Say(
        text(QT_TRANSLATE_NOOP("main",
                               "Использование: mirvalda [ПАРАМЕТР] [ФАЙЛ]\n"
                               "Показывает кубик 3×3×3 в объёме и собирает его по слоям: по одной формуле,\n"
                               "по одному этапу или целиком, с паузой и задержкой между поворотами.\n"
                               "ФАЙЛ (кубик .zlt) открывается при запуске, как по команде «Открыть».\n"
                               "Без него окно показывает кубик, оставленный при прошлом выходе.\n"
                               "\n"
                               "  -h, --help       показать эту справку и выйти\n"
                               "      --version    показать версию и выйти\n"
                               "      --lang ЯЗЫК  язык окна: ru (русский) или en (английский);\n"
                               "                   выбор запоминается, как в меню «Вид» → «Язык»\n"
                               "\n"
                               "Окну нужен графический экран (переменная DISPLAY или WAYLAND_DISPLAY).\n"
                               "Та же сборка без окна: mirvalda-cli --help.\n")),
        stdout, 0);
  if (answer == QLatin1String("version"))
    return Say(QStringLiteral("mirvalda " MIRVALDA_VERSION "\n"), stdout, 0);

  const QString hint = text(QT_TRANSLATE_NOOP("main", "Подробнее: mirvalda --help\n"));
  if (!parsed) {
    const QStringList unknown = parser.unknownOptionNames();
    // The parser's own texts are English: only which option it was is taken from it.
    const QString what = unknown.isEmpty()
                             ? text(QT_TRANSLATE_NOOP("main", "неверный параметр в командной строке."))
                             : text(QT_TRANSLATE_NOOP("main", "неизвестный параметр «%1»."))
                                   .arg(arguments.mid(1).filter(unknown.front()).value(0, unknown.front()));
    return Say(QStringLiteral("mirvalda: ") + what + QLatin1Char('\n') + hint, stderr, kUsageError);
  }
  for (const QString& code : parser.values(QStringLiteral("lang")))
    if (!LanguageFromCode(code))
      return Say(QStringLiteral("mirvalda: ") +
                     text(QT_TRANSLATE_NOOP("main", "язык «%1» неизвестен: ru или en.")).arg(code) +
                     QLatin1Char('\n') + hint,
                 stderr, kUsageError);
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1)
    return Say(text(QT_TRANSLATE_NOOP("main", "mirvalda: открывается только один файл, а «%1» уже второй.\n"))
                       .arg(files[1]) +
                   hint,
               stderr, kUsageError);
  return kGoOn;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int status = CheckArguments(argc, argv); status != kGoOn) return status;
  if (!CCubeApp::HasDisplay()) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const UiLanguage language =
        ChooseLanguage(CCubeApp::LanguageArgument(arguments), LoadSettings().language);
    Say(EarlyText(language, "main",
                  QT_TRANSLATE_NOOP(
                      "main", "mirvalda: нет графического экрана для окна (переменная DISPLAY не задана)\n")),
        stderr, 1);
    return 1;
  }
  CCubeApp app(argc, argv);
  return app.Run();
}
