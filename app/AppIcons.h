#pragma once

#include <QIcon>
#include <QPixmap>
#include <vector>

// The program's own pictures, built in from app/resources.

// Icon 2: the main window and the About box.
QIcon ProgramIcon();
// Icon 3: every game window.
QIcon GameIcon();
// Bitmap 2 cut into its six 16 x 15 toolbar images, left to right: New Game, Undo, Redo,
// Sound, Auto Play, About. Their light grey is transparent, so the button's face shows
// through in every state.
std::vector<QPixmap> ToolbarImages();
