// The core's messages through the translator that the window and mirvalda-cli share,
// with the English built into it as the programs build it in.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <cerrno>
#include <string>
#include <vector>

#include "i18n/message_words.h"
#include "model/message.h"
#include "run/cube_file.h"
#include "run/reach_message.h"

namespace {

bool HasCyrillic(const std::string& text) {
  return QString::fromStdString(text).contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]")));
}

// The places %1..%9 that the words of id have, as values that show where they went.
Message WithMarkedValues(MessageId id) {
  const std::string words = WordsOf(id).text;
  Message message = Message::Of(id);
  for (char place = '1'; place <= '9'; ++place) {
    if (words.find(std::string("%") + place) == std::string::npos) break;
    message.args.push_back(Message::Value(std::string("<") + place + ">"));
  }
  return message;
}

std::vector<MessageId> AllIds() {
  std::vector<MessageId> ids;
  for (int id = static_cast<int>(MessageId::kValue) + 1; id <= static_cast<int>(kLastMessageId); ++id)
    ids.push_back(static_cast<MessageId>(id));
  return ids;
}

class MessageWordsTest : public ::testing::Test {
 protected:
  void TearDown() override { UseMessageLanguage(QStringLiteral("ru")); }
};

}  // namespace

TEST_F(MessageWordsTest, EveryMessageHasEnglishWithAllItsValues) {
  UseMessageLanguage(QStringLiteral("en"));
  for (const MessageId id : AllIds()) {
    const Message message = WithMarkedValues(id);
    const std::string russian = MessageText(message);
    const std::string english = SayMessage(message);
    SCOPED_TRACE(russian);
    EXPECT_FALSE(HasCyrillic(english)) << english;
    EXPECT_NE(english, russian);
    for (const Message& value : message.args)
      EXPECT_NE(english.find(value.value), std::string::npos) << value.value << " lost in " << english;
  }
}

TEST_F(MessageWordsTest, RussianIsTheTextAsWritten) {
  UseMessageLanguage(QStringLiteral("en"));
  UseMessageLanguage(QStringLiteral("ru"));
  for (const MessageId id : AllIds()) {
    const Message message = WithMarkedValues(id);
    EXPECT_EQ(SayMessage(message), MessageText(message));
  }
}

// A message inside a message is said in the same language; a value never is, even one
// that reads like words of the program.
TEST_F(MessageWordsTest, NestedMessagesAreSaidAndValuesKept) {
  UseMessageLanguage(QStringLiteral("en"));
  const Message box = Message::Of(
      MessageId::kOpenFailed,
      {Message::Of(MessageId::kFileNamed, {Message::Value("файл пуст."), SystemErrorMessage(ENOENT)})});
  EXPECT_EQ(SayMessage(box), "Could not open the file.\n“файл пуст.”: no such file or folder.");
  EXPECT_EQ(MessageText(box), "Ошибка при открытии.\n«файл пуст.»: нет такого файла или папки.");
  EXPECT_EQ(SayMessage(ReachMessage(ReachRule::kParity)),
            "This cube cannot be solved: two pieces are swapped.");
}
