#pragma once

// Identifiers of the main window's controls and menu commands; each is also the
// object name of its widget or action, by which tools and tests find it.
namespace ids {
// Buttons and the log box.
inline constexpr int kViewUp = 1001;
inline constexpr int kViewLeft = 1003;
inline constexpr int kAuto = 1004;
inline constexpr int kViewRight = 1005;
inline constexpr int kSmallStep = 1007;
inline constexpr int kShuffle = 1010;
inline constexpr int kViewDown = 1013;
inline constexpr int kPause = 1015;
inline constexpr int kLog = 1016;
inline constexpr int kBigStep = 1017;

// Menu commands.
inline constexpr int kMenuNew = 57600;
inline constexpr int kMenuOpen = 57601;
inline constexpr int kMenuSave = 57603;
inline constexpr int kMenuSaveImage = 180;  // "Сохранить изображение…"
inline constexpr int kMenuExit = 135;
inline constexpr int kMenuSmallStep = 137;
inline constexpr int kMenuBigStep = 139;
inline constexpr int kMenuLogPanel = 141;
inline constexpr int kMenuAbout = 143;
inline constexpr int kMenuAuto = 145;
inline constexpr int kMenuDelay100 = 146;  // 146..150: 100..500 ms
inline constexpr int kMenuDelay500 = 150;
inline constexpr int kSysAbout = 16;
}  // namespace ids
