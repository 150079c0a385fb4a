#pragma once

class CCubeDlg;

// The keyboard and the tooltips of the main window: access keys on the menus,
// shortcuts for the buttons and the menu items, "Вид" → "Исходный вид", arrows on
// the view buttons and a Russian tooltip on every button. Called once the window's
// controls and menu exist.
void AddKeysAndTips(CCubeDlg& dlg);

class QStyle;

// The application's style, with the access keys' letters underlined only while Alt
// is held, so that the menus read as their texts say.
QStyle* AltUnderlineStyle();
