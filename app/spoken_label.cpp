/*
 * Sets a label's text and accessible description together and then announces it; when both already
 * hold the text it does nothing, so repeated calls stay silent.
 */
#include "app/spoken_label.h"

#include <QAccessible>
#include <QLabel>

void SetSpokenText(QLabel& label, const QString& text) {
  if (text == label.text() && text == label.accessibleDescription()) return;
  label.setText(text);
  label.setAccessibleDescription(text);
  QAccessibleEvent event(&label, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
  emit CSpokenTexts::Instance().announced(&label, text);
}

CSpokenTexts& CSpokenTexts::Instance() {
  static CSpokenTexts texts;
  return texts;
}
