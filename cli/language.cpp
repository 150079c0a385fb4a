#include "cli/language.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <iostream>
#include <optional>

#include "cli/console_window.h"
#include "i18n/message_words.h"

namespace cli {

namespace {

// Looked up directly, with no application object: that would set the C library's
// locale from the environment, and the tool's output must not depend on it.
struct Translations {
  bool english = false;
  QTranslator own;
  QTranslator learn;
  QTranslator russian;  // the Russian number forms of counts, whose keys are the "(ов)" forms
};

Translations& Chosen() {
  static Translations translations;
  return translations;
}

bool SystemPrefersRussian() {
  const QStringList languages = QLocale::system().uiLanguages();
  if (languages.isEmpty()) return true;
  const QString& first = languages.front();
  return first == QLatin1String("C") || first == QLatin1String("POSIX") || first == QLatin1String("ru") ||
         first.startsWith(QLatin1String("ru-"));
}

// Russian needs nothing: the texts are written in it.
void Use(bool english) {
  Translations& chosen = Chosen();
  chosen.english = english;
  // The core's messages through the window's own translator; the log has none.
  UseMessageLanguage(english ? QStringLiteral("en") : QStringLiteral("ru"));
  static_cast<void>(chosen.russian.load(QStringLiteral(":/i18n/mirvalda-cli_ru.qm")));
  if (english) {
    // Built into the program: a failed load would be a broken build, and the words
    // would stay Russian.
    static_cast<void>(chosen.own.load(QStringLiteral(":/i18n/mirvalda-cli_en.qm")));
    static_cast<void>(chosen.learn.load(QStringLiteral(":/i18n/mirvalda-learn_en.qm")));
  }
}

std::string Translated(const QTranslator& translator, const char* context, const char* text) {
  if (Chosen().english) {
    const QString translation = translator.translate(context, text);
    if (!translation.isEmpty()) return translation.toStdString();
  }
  return text;
}

}  // namespace

int ChooseLanguage(Args& args) {
  std::optional<std::string> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--lang") continue;
    const bool good = i + 1 < args.size() && !given && (args[i + 1] == "ru" || args[i + 1] == "en");
    if (!good) {
      Use(!SystemPrefersRussian());
      std::cerr << kAppName << ": " << Tr("Cli", "после --lang нужен один язык: ru или en.") << '\n';
      return kUsage;
    }
    given = args[i + 1];
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    --i;
  }
  Use(given ? *given == "en" : !SystemPrefersRussian());
  return 0;
}

bool English() {
  return Chosen().english;
}

std::string Tr(const char* context, const char* text) {
  return Translated(Chosen().own, context, text);
}

std::string TrN(const char* context, const char* text, int n) {
  const Translations& chosen = Chosen();
  QString said = (chosen.english ? chosen.own : chosen.russian).translate(context, text, nullptr, n);
  if (said.isEmpty()) said = QString::fromUtf8(text);
  said.replace(QStringLiteral("%n"), QString::number(n));
  return said.toStdString();
}

std::string Fill(const std::string& said, std::initializer_list<std::string> args) {
  std::string out;
  out.reserve(said.size());
  for (std::size_t i = 0; i < said.size(); ++i) {
    const char next = i + 1 < said.size() ? said[i + 1] : '\0';
    if (said[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
      out += *(args.begin() + (next - '1'));
      ++i;
    } else {
      out += said[i];
    }
  }
  return out;
}

std::string LearnText(const char* context, const char* text) {
  return Translated(Chosen().learn, context, text);
}

}  // namespace cli
