#pragma once

// A message for the user as a record: which one, and the values it says. The layers
// below the window compose these and never their words; the Russian text (the
// program's own, and what a log or a script reads) comes from MessageText, the
// user's language from the translator of the programs built on the toolkit
// (i18n/message_words.h). Nothing here knows a toolkit.

#include <string>
#include <vector>

enum class MessageId {
  kValue,  // no words of its own: `value` as it is, in every language (a name, a number)

  // The run's boxes.
  kCaption,     // the caption of the boxes that say how an assembly went
  kOpenFailed,  // %1 the reason, on the next line
  kSaveFailed,  // %1 the reason, on the next line
  kAssembled,   // %1 the turns
  kAborted,

  // Why a cube cannot be assembled: kUnreachable with one of the rules' reasons.
  kUnreachable,
  kReachCentres,
  kReachColourCounts,
  kReachPieces,
  kReachCornerTwist,
  kReachEdgeFlip,
  kReachParity,

  kBadMove,  // %1 the move as typed, %2 its position

  // A facelet string.
  kFaceletsLength,  // %1 the letters it has
  kFaceletsStray,   // %1 the character, %2 its position, %3 empty or kFaceletsCyrillic
  kFaceletsCyrillic,
  kFaceletsCounts,  // %1 the count of each letter

  // A cube file and the system's reasons.
  kFileNamed,  // %1 the file's name, %2 the reason
  kFileIsFolder,
  kFileIsPipe,
  kFileIsDevice,
  kFileNotRegular,
  kFileEmpty,
  kFileOverLimit,  // %1 the most bytes read
  kFileTooShort,   // %1 the digits it has
  kFileTrailing,   // %1 the position of what follows the digits
  kFileBadByte,    // %1 the byte, %2 its position
  kSystemNoEntry,
  kSystemAccess,
  kSystemReadOnly,
  kSystemNoSpace,
  kSystemQuota,
  kSystemFileSize,
  kSystemNotFolder,
  kSystemNameTooLong,
  kSystemIo,
  kSystemCode,  // %1 the error's number

  // Why a line of a batch holds no cube.
  kBatchEmptyLine,
  kBatchLongLine,  // %1 the most bytes of a line
  kBatchDigits,    // %1 the cube file's reason
};

// The last id: the translations' check walks from kValue to here.
inline constexpr MessageId kLastMessageId = MessageId::kBatchDigits;

struct Message {
  MessageId id = MessageId::kValue;
  std::string value;          // kValue only
  std::vector<Message> args;  // %1, %2, ... in order

  static Message Value(std::string text);
  static Message Of(MessageId id, std::vector<Message> args = {});

  // No message at all: an empty value (a cube that can be assembled has no reason).
  bool Empty() const { return id == MessageId::kValue && value.empty(); }

  friend bool operator==(const Message&, const Message&) = default;
};

// The words of an id as written, with the context a translation looks them up in;
// nullptr words for kValue.
struct MessageWords {
  const char* context;
  const char* text;
};
MessageWords WordsOf(MessageId id);

// Turns (context, text) into the words to say; the text itself when it has none.
using MessageWordsTranslator = std::string (*)(const char* context, const char* text);

// The message in Russian, as the program writes it.
std::string MessageText(const Message& message);
// The message with every id's words through `translate` (nullptr: as written), the
// values as they are.
std::string MessageText(const Message& message, MessageWordsTranslator translate);
