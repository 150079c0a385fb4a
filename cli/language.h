#pragma once

// The tool's words in the user's language: Russian, its own, or English. Only what a
// person reads is translated: the log that solve and trace print, the key=value lines
// and the rule names stay as they are in every language.

#include <initializer_list>
#include <string>

#include "cli/commands.h"

namespace cli {

// Takes "--lang ru|en" out of args (wherever it stands) and chooses the language: the
// one given, else Russian when the first preferred language of the system is Russian
// or none is set (the C locale), English otherwise. Returns 0, or kUsage after saying
// why on stderr.
int ChooseLanguage(Args& args);

bool English();

// `text` of `context` in the chosen language.
std::string Tr(const char* context, const char* text);
// A count in words in the language's number forms ("143 поворота", "1 turn"), text
// marked with QT_TRANSLATE_N_NOOP and holding %n.
std::string TrN(const char* context, const char* text, int n);
// The text with %1, %2, ... replaced by args in order, in one pass: an argument's own
// percent signs stay as they are.
std::string Fill(const std::string& text, std::initializer_list<std::string> args);

// The learner's words (learn/explain.h) in the chosen language: a TextTranslator.
std::string LearnText(const char* context, const char* text);

}  // namespace cli
