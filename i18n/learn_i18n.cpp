/*
 * Loads a Qt translator from the program's resources and installs it in the running application,
 * so that later lookups by context and text go through it.
 */
#include "i18n/learn_i18n.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

bool InstallLearnTranslation(const QString& language) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral(":/i18n/mirvalda-learn_") + language) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

std::string TranslateLearnText(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}
