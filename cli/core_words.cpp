/*
 * Translates finished Russian messages by matching them backwards against the patterns that made
 * them. Patterns() turns each entry of kPatterns into an anchored regular expression whose
 * captures are the values; CoreWords finds the first that matches, translates the captured values
 * by calling itself, and fills them into the translated pattern. A text in kPatterns therefore
 * serves both as the thing to match and as the key for Tr, so a message whose wording changes is
 * no longer recognised until its pattern changes too.
 */
#include "cli/core_words.h"

#include <QRegularExpression>
#include <QString>
#include <QtGlobal>
#include <vector>

#include "cli/language.h"

namespace cli {

namespace {

// The core's patterns, word for word as run/ writes them, %1... where it puts a value;
// a value is said in the chosen language too when it is itself a message. The more
// particular pattern comes first.
constexpr const char* kPatterns[] = {
    // run/run_control.cpp: the error boxes of Open and Save, the reason under the first line
    QT_TRANSLATE_NOOP("Core", "Ошибка при открытии.\n%1"),
    QT_TRANSLATE_NOOP("Core", "Ошибка при записи.\n%1"),
    // model/move.cpp
    QT_TRANSLATE_NOOP("Core", "Неверный ход «%1» в позиции %2."),
    // run/batch.cpp: why a line holds no cube
    QT_TRANSLATE_NOOP("Core", "пустая строка."),
    QT_TRANSLATE_NOOP("Core", "строка длиннее %1 байт."),
    QT_TRANSLATE_NOOP("Core", "цифры файла кубика: %1"),
    // run/cube_file.cpp
    QT_TRANSLATE_NOOP("Core", "«%1»: %2"),
    QT_TRANSLATE_NOOP("Core", "файл пуст."),
    QT_TRANSLATE_NOOP("Core", "файл слишком длинный (больше %1 байт)."),
    QT_TRANSLATE_NOOP("Core", "файл слишком длинный: после 162 цифр идут лишние данные (позиция %1)."),
    QT_TRANSLATE_NOOP("Core", "файл слишком короткий: в нём %1 из 162 цифр."),
    QT_TRANSLATE_NOOP("Core", "недопустимый байт %1 на позиции %2: нужны цифры от 0 до 5."),
    QT_TRANSLATE_NOOP("Core", "это папка, а не файл."),
    QT_TRANSLATE_NOOP("Core", "это именованный канал, а не обычный файл."),
    QT_TRANSLATE_NOOP("Core", "это устройство, а не обычный файл."),
    QT_TRANSLATE_NOOP("Core", "это не обычный файл."),
    QT_TRANSLATE_NOOP("Core", "нет такого файла или папки."),
    QT_TRANSLATE_NOOP("Core", "нет прав доступа."),
    QT_TRANSLATE_NOOP("Core", "диск доступен только для чтения."),
    QT_TRANSLATE_NOOP("Core", "на диске нет места."),
    QT_TRANSLATE_NOOP("Core", "превышена дисковая квота."),
    QT_TRANSLATE_NOOP("Core", "превышен допустимый размер файла."),
    QT_TRANSLATE_NOOP("Core", "часть пути не является папкой."),
    QT_TRANSLATE_NOOP("Core", "слишком длинное имя файла."),
    QT_TRANSLATE_NOOP("Core", "ошибка ввода-вывода."),
    QT_TRANSLATE_NOOP("Core", "системная ошибка с кодом %1."),
    // run/facelets_input.cpp
    QT_TRANSLATE_NOOP("Core", "Строка должна содержать 54 буквы, а в ней букв: %1."),
    QT_TRANSLATE_NOOP("Core",
                      "Посторонний символ «%1» в позиции %2 (русская буква): в строке допустимы только "
                      "заглавные латинские буквы U, R, F, D, L, B."),
    QT_TRANSLATE_NOOP("Core",
                      "Посторонний символ «%1» в позиции %2: в строке допустимы только заглавные латинские "
                      "буквы U, R, F, D, L, B."),
    QT_TRANSLATE_NOOP(
        "Core",
        "Этот кубик собрать нельзя: каждый цвет должен встречаться ровно девять раз, а в строке "
        "%1."),
    // run/reach_message.cpp
    QT_TRANSLATE_NOOP("Core", "Этот кубик собрать нельзя: %1"),
    QT_TRANSLATE_NOOP("Core", "центральные наклейки не совпадают с цветами своих граней."),
    QT_TRANSLATE_NOOP("Core", "каждый цвет должен встречаться ровно девять раз."),
    QT_TRANSLATE_NOOP("Core", "среди рёбер и углов есть несуществующие или повторяющиеся кубики."),
    QT_TRANSLATE_NOOP("Core", "один из углов повёрнут на месте."),
    QT_TRANSLATE_NOOP("Core", "одно из рёбер перевёрнуто на месте."),
    QT_TRANSLATE_NOOP("Core", "два кубика переставлены местами."),
    QT_TRANSLATE_NOOP("Core", "Внимание"),
    QT_TRANSLATE_NOOP("Core", "Сборка прервана: кубик собрать нельзя."),
};

// text points to a literal in kPatterns, so it stays valid for the whole run.
struct Pattern {
  const char* text;
  QRegularExpression match;
};

// The expressions are compiled once, on the first call, and shared afterwards; C++ guards that
// initialisation against concurrent first calls.
const std::vector<Pattern>& Patterns() {
  static const std::vector<Pattern> patterns = [] {
    std::vector<Pattern> all;
    static const QRegularExpression kSlot(QStringLiteral("%[1-9]"));
    for (const char* text : kPatterns) {
      const QString pattern = QString::fromUtf8(text);
      QString expression = QStringLiteral("^");
      qsizetype done = 0;
      for (auto it = kSlot.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch slot = it.next();
        // The literal text is escaped, so that its full stops and brackets match only themselves.
        expression += QRegularExpression::escape(pattern.mid(done, slot.capturedStart() - done));
        // Captures are numbered from left to right whatever digit the slot has, so %1 must stand
        // before %2 in a pattern, as it does in the ones above.
        expression += QStringLiteral("(.*?)");
        done = slot.capturedEnd();
      }
      expression += QRegularExpression::escape(pattern.mid(done)) + QStringLiteral("$");
      // The option lets a slot hold line breaks; a dot would otherwise stop at the first one.
      all.push_back({text, QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption)});
    }
    return all;
  }();
  return patterns;
}

}  // namespace

std::string CoreWords(const std::string& message) {
  if (!English()) return message;
  const QString text = QString::fromStdString(message);
  // The first match wins, so order matters: with the two patterns for a foreign symbol swapped,
  // the general one would take "3 (русская буква)" as its %2.
  for (const Pattern& p : Patterns()) {
    const QRegularExpressionMatch m = p.match.match(text);
    if (!m.hasMatch()) continue;
    std::vector<std::string> values;
    // For "«a.zlt»: файл пуст." the values are a.zlt, which matches no pattern and comes back
    // unchanged, and "файл пуст.", which is translated by its own pattern. The recursion ends
    // because each pattern has text outside its slots, so a value is shorter than its message.
    for (int i = 1; i <= m.lastCapturedIndex(); ++i) values.push_back(CoreWords(m.captured(i).toStdString()));
    std::string said = Tr("Core", p.text);
    // No pattern above has more than two slots; a third value would be dropped here.
    switch (values.size()) {
      case 0: return said;
      case 1: return Fill(said, {values[0]});
      default: return Fill(said, {values[0], values[1]});
    }
  }
  return message;
}

}  // namespace cli
