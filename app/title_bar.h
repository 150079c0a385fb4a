#pragma once

class QWidget;

// Under a Wayland compositor that leaves the title bar to the program, the toolkit
// draws the title bar into the window's own picture. A window composed through
// OpenGL (one that holds an OpenGL view) has its first frame drawn at the size
// without the title bar, and that frame stays on the screen until something in the
// window changes: the window would show without its title bar, its buttons and its
// title. Has such a window composed once more after its first frame, at its full
// size. Nothing on other platforms (X11 draws no title bar of the program's own) or
// for a window without an OpenGL view.
void ShowTitleBarFromTheStart(QWidget& window);
