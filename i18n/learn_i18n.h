#pragma once

// The learner's words (learn/explain.h) in the language the program speaks.

#include <string>

class QString;

// Installs the translation of the learner's words into `language` ("en") in the
// running application; false when there is none, as for Russian, their own language.
bool InstallLearnTranslation(const QString& language);

// A TextTranslator for Explain, ExplainPlan and MoveInWords: the installed
// translation of the text, or the text as it is.
std::string TranslateLearnText(const char* context, const char* text);
