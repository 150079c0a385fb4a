/*
 * Passes the log's texts through one program-wide translator, kept in an atomic pointer because
 * any thread may ask, and fills in their numbered values.
 */
#include "model/user_text.h"

#include <atomic>
#include <vector>

namespace {

std::atomic<UserTextTranslator> g_translator{nullptr};

}  // namespace

void SetUserTextTranslator(UserTextTranslator translator) {
  g_translator.store(translator);
}

std::string UserText(const char* context, const char* source) {
  // Loaded once, so the pointer tested is the one called.
  const UserTextTranslator translator = g_translator.load();
  return translator != nullptr ? translator(context, source) : std::string(source);
}

std::string FillText(std::string text, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Inserted values are not scanned again, so a "%2" inside one stays. A number without a value
    // is kept as written.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(text[i + 1] - '1');
      if (index < values.size()) {
        out += values[index];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}
