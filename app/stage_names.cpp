/*
 * Looks the name up in a table of UTF-8 literals; the index is clamped, so -1 gives the first name
 * and 9 the last.
 */
#include "app/stage_names.h"

#include <algorithm>

QString StageName(int stage) {
  static const char* const kNames[] = {
      "Крест нижнего слоя",  "Углы нижнего слоя",  "Рёбра среднего слоя",          "Крест верхнего слоя",
      "Рёбра верхнего слоя", "Углы верхнего слоя", "Разворот углов верхнего слоя", "Кубик собран",
  };
  return QString::fromUtf8(kNames[std::clamp(stage, 0, 7)]);
}
