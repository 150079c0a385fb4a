#pragma once

// A label whose words reach a screen reader. Its accessible name says what the label
// is for ("Что делает этот шаг") and stays; its description is the text it shows now,
// and a new text is announced as a changed description, as the view's is.

#include <QString>

class QLabel;

void SetSpokenText(QLabel& label, const QString& text);
