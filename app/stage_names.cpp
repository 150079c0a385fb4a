#include "app/stage_names.h"

#include <QCoreApplication>
#include <algorithm>

QString StageName(int stage) {
  static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("CStatusLine", "Крест нижнего слоя"),
      QT_TRANSLATE_NOOP("CStatusLine", "Углы нижнего слоя"),
      QT_TRANSLATE_NOOP("CStatusLine", "Рёбра среднего слоя"),
      QT_TRANSLATE_NOOP("CStatusLine", "Крест верхнего слоя"),
      QT_TRANSLATE_NOOP("CStatusLine", "Рёбра верхнего слоя"),
      QT_TRANSLATE_NOOP("CStatusLine", "Углы верхнего слоя"),
      QT_TRANSLATE_NOOP("CStatusLine", "Разворот углов верхнего слоя"),
      QT_TRANSLATE_NOOP("CStatusLine", "Кубик собран"),
  };
  return QCoreApplication::translate("CStatusLine", kNames[std::clamp(stage, 0, 7)]);
}
