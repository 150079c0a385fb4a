/*
 * Turns a message, a tree of ids and arguments, into text for the user. WordsOf maps an id to a
 * translation context and a Russian source text; MessageText renders the arguments first, with the
 * same translator, and Fill puts them into the numbered slots of the translated text. A plain
 * value ends the recursion and comes out as it is. No language is chosen until MessageText runs,
 * so a message can be built without a translator.
 */
#include "model/message.h"

#include <utility>

// Marks the words for the translation tools (i18n/CMakeLists.txt); it is the pair itself.
// clang-format off
#define MESSAGE_TEXT(context, text) MessageWords{context, text}
// clang-format on

Message Message::Value(std::string text) {
  return {.id = MessageId::kValue, .value = std::move(text), .args = {}};
}

// The order of args is the order of the slots: args[0] fills %1, args[1] fills %2. An argument may
// have arguments of its own.
Message Message::Of(MessageId id, std::vector<Message> args) {
  return {.id = id, .value = {}, .args = std::move(args)};
}

// The switch has no default, so a compiler that checks enum switches can point out an id without
// words. The texts are what the translator is asked for as well as the fallback, so rewording one
// also changes the lookup.
MessageWords WordsOf(MessageId id) {
  switch (id) {
    case MessageId::kValue: return {nullptr, nullptr};
    case MessageId::kCaption: return MESSAGE_TEXT("run", "Внимание");
    case MessageId::kOpenFailed: return MESSAGE_TEXT("run", "Ошибка при открытии.\n%1");
    case MessageId::kSaveFailed: return MESSAGE_TEXT("run", "Ошибка при записи.\n%1");
    case MessageId::kAssembled: return MESSAGE_TEXT("run", "Сборка завершена! (%1 поворот(ов))");
    case MessageId::kAborted: return MESSAGE_TEXT("run", "Сборка прервана: кубик собрать нельзя.");
    // The slot suits a whole clause: the kReach texts below start in lower case and bring their
    // own full stop, so none is added here.
    case MessageId::kUnreachable: return MESSAGE_TEXT("run", "Этот кубик собрать нельзя: %1");
    case MessageId::kReachCentres:
      return MESSAGE_TEXT("run", "центральные наклейки не совпадают с цветами своих граней.");
    case MessageId::kReachColourCounts:
      return MESSAGE_TEXT("run", "каждый цвет должен встречаться ровно девять раз.");
    case MessageId::kReachPieces:
      return MESSAGE_TEXT("run", "среди рёбер и углов есть несуществующие или повторяющиеся кубики.");
    case MessageId::kReachCornerTwist: return MESSAGE_TEXT("run", "один из углов повёрнут на месте.");
    case MessageId::kReachEdgeFlip: return MESSAGE_TEXT("run", "одно из рёбер перевёрнуто на месте.");
    case MessageId::kReachParity: return MESSAGE_TEXT("run", "два кубика переставлены местами.");
    case MessageId::kBadMove: return MESSAGE_TEXT("moves", "Неверный ход «%1» в позиции %2.");
    case MessageId::kFaceletsLength:
      return MESSAGE_TEXT("facelets", "Строка должна содержать 54 буквы, а в ней букв: %1.");
    // %3 follows the position without a space, so its value brings its own, as kFaceletsCyrillic
    // does. When there is no such note an empty value is still needed, since Fill leaves a slot
    // without an argument in the text.
    case MessageId::kFaceletsStray:
      return MESSAGE_TEXT("facelets",
                          "Посторонний символ «%1» в позиции %2%3: в строке допустимы только заглавные "
                          "латинские буквы U, R, F, D, L, B.");
    case MessageId::kFaceletsCyrillic: return MESSAGE_TEXT("facelets", " (русская буква)");
    case MessageId::kFaceletsCounts:
      return MESSAGE_TEXT("facelets",
                          "Этот кубик собрать нельзя: каждый цвет должен встречаться ровно девять раз, а в "
                          "строке %1.");
    case MessageId::kFileNamed: return MESSAGE_TEXT("cube file", "«%1»: %2");
    case MessageId::kFileIsFolder: return MESSAGE_TEXT("cube file", "это папка, а не файл.");
    case MessageId::kFileIsPipe:
      return MESSAGE_TEXT("cube file", "это именованный канал, а не обычный файл.");
    case MessageId::kFileIsDevice: return MESSAGE_TEXT("cube file", "это устройство, а не обычный файл.");
    case MessageId::kFileNotRegular: return MESSAGE_TEXT("cube file", "это не обычный файл.");
    case MessageId::kFileEmpty: return MESSAGE_TEXT("cube file", "файл пуст.");
    case MessageId::kFileOverLimit:
      return MESSAGE_TEXT("cube file", "файл слишком длинный (больше %1 байт).");
    case MessageId::kFileTooShort:
      return MESSAGE_TEXT("cube file", "файл слишком короткий: в нём %1 из 162 цифр.");
    case MessageId::kFileTrailing:
      return MESSAGE_TEXT("cube file",
                          "файл слишком длинный: после 162 цифр идут лишние данные (позиция %1).");
    case MessageId::kFileBadByte:
      return MESSAGE_TEXT("cube file", "недопустимый байт %1 на позиции %2: нужны цифры от 0 до 5.");
    case MessageId::kSystemNoEntry: return MESSAGE_TEXT("cube file", "нет такого файла или папки.");
    case MessageId::kSystemAccess: return MESSAGE_TEXT("cube file", "нет прав доступа.");
    case MessageId::kSystemReadOnly: return MESSAGE_TEXT("cube file", "диск доступен только для чтения.");
    case MessageId::kSystemNoSpace: return MESSAGE_TEXT("cube file", "на диске нет места.");
    case MessageId::kSystemQuota: return MESSAGE_TEXT("cube file", "превышена дисковая квота.");
    case MessageId::kSystemFileSize: return MESSAGE_TEXT("cube file", "превышен допустимый размер файла.");
    case MessageId::kSystemNotFolder: return MESSAGE_TEXT("cube file", "часть пути не является папкой.");
    case MessageId::kSystemNameTooLong: return MESSAGE_TEXT("cube file", "слишком длинное имя файла.");
    case MessageId::kSystemIo: return MESSAGE_TEXT("cube file", "ошибка ввода-вывода.");
    case MessageId::kSystemCode: return MESSAGE_TEXT("cube file", "системная ошибка с кодом %1.");
    case MessageId::kBatchEmptyLine: return MESSAGE_TEXT("batch", "пустая строка.");
    case MessageId::kBatchLongLine: return MESSAGE_TEXT("batch", "строка длиннее %1 байт.");
    case MessageId::kBatchDigits: return MESSAGE_TEXT("batch", "цифры файла кубика: %1");
  }
  // Reached only by an id that matches no case above; the null text makes MessageText return the
  // message's value.
  return {nullptr, nullptr};
}

namespace {

// text with %1..%9 replaced by the values in one pass, as Qt's arg() does: a value's
// own percent signs stay as they are.
std::string Fill(const std::string& text, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // Slots have one digit, so %10 is slot 1 followed by a 0. A slot beyond the values stays as
    // written.
    if (text[i] == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < values.size()) {
      // The inserted value is not scanned again: "%1: %2" with "5%2" and "x" gives "5%2: x", where
      // replacing slot by slot would give "5x: x".
      out += values[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string MessageText(const Message& message) {
  return MessageText(message, nullptr);
}

std::string MessageText(const Message& message, MessageWordsTranslator translate) {
  const MessageWords words = WordsOf(message.id);
  // Has to come before the return below, which would otherwise build a std::string from a null
  // pointer.
  if (words.text == nullptr) return message.value;
  std::vector<std::string> values;
  values.reserve(message.args.size());
  for (const Message& arg : message.args) values.push_back(MessageText(arg, translate));
  // Translated before it is filled, so the lookup sees the text with its slots and a translation
  // may put %2 before %1.
  return Fill(translate != nullptr ? translate(words.context, words.text) : std::string(words.text), values);
}
