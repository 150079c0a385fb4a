#pragma once

// The log's words, which the layers below the window write for the user to read (their
// messages are records: model/message.h). They are written in Russian, the program's
// own language; a program that shows them in another language installs a translator,
// and one that installs none (the command-line tool) gets them exactly as written.
// The translation tools find them by the two names below.

#include <initializer_list>
#include <string>

// Marks a text for the translation tools where it is only named, not yet shown
// (a constant handed to UserText later); it is the text itself.
#define USER_TEXT_NOOP(context, source) source

// Turns (context, source) into the text to show; returns the source when it has none.
// Called from any thread.
using UserTextTranslator = std::string (*)(const char* context, const char* source);

// Installs the translator for the whole program, before any worker thread starts;
// nullptr removes it.
void SetUserTextTranslator(UserTextTranslator translator);

// The source text as the installed translator gives it, or as it is.
std::string UserText(const char* context, const char* source);

// text with %1..%9 replaced by args in order, as Qt's arg() does for a translation
// that puts them in another order.
std::string FillText(std::string text, std::initializer_list<std::string> args);
