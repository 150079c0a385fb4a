#pragma once

// The language of the window: Russian, the program's own, or English. It is chosen
// once at start-up (the command line, then the user's choice kept in the settings,
// then the system's preferred language) and installed for the program's texts, the
// toolkit's own dialogs and the texts that the run control composes.

#include <QString>
#include <optional>

enum class UiLanguage { kRussian, kEnglish };

// Russian when the first language the system prefers for its interface is Russian
// or none is set (the C or POSIX locale, as scripts and tests run); English otherwise.
UiLanguage SystemLanguage();
UiLanguage LanguageOfLocale(const QString& firstUiLanguage);

// "ru" and "en", as the command line and the settings spell them.
std::optional<UiLanguage> LanguageFromCode(const QString& code);
QString LanguageCode(UiLanguage language);

// The command line's --lang, else the kept choice (a code, or empty when the user
// never chose), else the system's.
UiLanguage ChooseLanguage(const std::optional<UiLanguage>& commandLine, const QString& kept);

// Installs the translations of the language in the running application, in place
// of any installed before; windows made afterwards speak it.
void InstallLanguage(UiLanguage language);
// The language installed last (Russian before any).
UiLanguage InstalledLanguage();

// A text of the program in the language, before the application object exists (the
// answers to the command line): source is marked with QT_TRANSLATE_NOOP(context, ...).
QString EarlyText(UiLanguage language, const char* context, const char* source);
