#pragma once

// The core's messages (model/message.h) in the language the program speaks: the one
// translator of the window and of mirvalda-cli.

#include <QString>
#include <string>

#include "model/message.h"

// Chooses the messages' language: "en" their English, built into the program; any
// other (Russian, their own language) their words as written. Called before any
// thread says a message.
void UseMessageLanguage(const QString& language);

// The message in the chosen language; the values it carries stay as they are.
std::string SayMessage(const Message& message);
QString MessageString(const Message& message);
