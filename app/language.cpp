#include "app/language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "i18n/message_words.h"
#include "model/user_text.h"

namespace {

UiLanguage g_installed = UiLanguage::kRussian;

// The program's own translations (built into the program) and the toolkit's.
QTranslator& ProgramTranslator() {
  static QTranslator translator;
  return translator;
}
// Learn mode's words for the learner (learn/explain.h), built into the program too.
QTranslator& LearnTranslator() {
  static QTranslator translator;
  return translator;
}
QTranslator& ToolkitTranslator() {
  static QTranslator translator;
  return translator;
}

std::string TranslateUserText(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

UiLanguage LanguageOfLocale(const QString& firstUiLanguage) {
  const QString name = firstUiLanguage.trimmed();
  if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX") ||
      name.startsWith(QLatin1String("C."), Qt::CaseInsensitive))
    return UiLanguage::kRussian;
  return QLocale(name).language() == QLocale::Russian ? UiLanguage::kRussian : UiLanguage::kEnglish;
}

UiLanguage SystemLanguage() {
  const QStringList preferred = QLocale::system().uiLanguages();
  // The C locale names no language: Qt reports it as "C" or, on some systems, as
  // its default "en-US" with the locale's language still C.
  if (preferred.isEmpty() || QLocale::system().language() == QLocale::C) return UiLanguage::kRussian;
  return LanguageOfLocale(preferred.front());
}

std::optional<UiLanguage> LanguageFromCode(const QString& code) {
  if (code == QLatin1String("ru")) return UiLanguage::kRussian;
  if (code == QLatin1String("en")) return UiLanguage::kEnglish;
  return std::nullopt;
}

QString LanguageCode(UiLanguage language) {
  return language == UiLanguage::kEnglish ? QStringLiteral("en") : QStringLiteral("ru");
}

UiLanguage ChooseLanguage(const std::optional<UiLanguage>& commandLine, const QString& kept) {
  if (commandLine) return *commandLine;
  if (const auto chosen = LanguageFromCode(kept)) return *chosen;
  return SystemLanguage();
}

void InstallLanguage(UiLanguage language) {
  QCoreApplication::removeTranslator(&ProgramTranslator());
  QCoreApplication::removeTranslator(&ToolkitTranslator());
  QCoreApplication::removeTranslator(&LearnTranslator());
  const QString code = LanguageCode(language);
  // Russian is the language the program is written in: only the toolkit needs its
  // translation. English is the toolkit's own.
  if (language == UiLanguage::kEnglish &&
      ProgramTranslator().load(QStringLiteral(":/i18n/mirvalda_%1.qm").arg(code)))
    QCoreApplication::installTranslator(&ProgramTranslator());
  if (language == UiLanguage::kEnglish &&
      LearnTranslator().load(QStringLiteral(":/i18n/mirvalda-learn_%1.qm").arg(code)))
    QCoreApplication::installTranslator(&LearnTranslator());
  if (language == UiLanguage::kRussian &&
      ToolkitTranslator().load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                               QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&ToolkitTranslator());
  // The log's words that the run control composes, and the core's messages.
  SetUserTextTranslator(&TranslateUserText);
  UseMessageLanguage(code);
  g_installed = language;
  // The name every box and dialog carries (applicationName stays "mirvalda": it names
  // the settings folder). It is the main window's title itself, so that a desktop
  // that adds the display name to titles leaves that one as it is.
  QGuiApplication::setApplicationDisplayName(
      QCoreApplication::translate("CCubeDlg", "Мирвалда v. %1").arg(QStringLiteral(MIRVALDA_VERSION)));
}

UiLanguage InstalledLanguage() {
  return g_installed;
}

QString EarlyText(UiLanguage language, const char* context, const char* source) {
  if (language == UiLanguage::kEnglish) {
    QTranslator translator;
    if (translator.load(QStringLiteral(":/i18n/mirvalda_en.qm"))) {
      const QString text = translator.translate(context, source);
      if (!text.isEmpty()) return text;
    }
  }
  return QString::fromUtf8(source);
}
