#include "i18n/message_words.h"

#include <QTranslator>

namespace {

// Looked up directly, not through the application's translators: mirvalda-cli runs
// without an application object, and its log must stay in Russian whatever is chosen.
struct Chosen {
  QTranslator translator;
  bool loaded = false;
};

Chosen& Words() {
  static Chosen chosen;
  return chosen;
}

std::string Translate(const char* context, const char* text) {
  if (Words().loaded) {
    const QString translation = Words().translator.translate(context, text);
    if (!translation.isEmpty()) return translation.toStdString();
  }
  return text;
}

}  // namespace

void UseMessageLanguage(const QString& language) {
  Chosen& chosen = Words();
  chosen.loaded = language != QLatin1String("ru") &&
                  chosen.translator.load(QStringLiteral(":/i18n/mirvalda-core_") + language);
}

std::string SayMessage(const Message& message) {
  return MessageText(message, &Translate);
}

QString MessageString(const Message& message) {
  return QString::fromStdString(SayMessage(message));
}
