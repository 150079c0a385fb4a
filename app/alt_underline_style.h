#pragma once

class QStyle;

// The application's style, with the access keys' letters underlined only while Alt
// is held, so that the menus and buttons read as their texts say.
QStyle* AltUnderlineStyle();
