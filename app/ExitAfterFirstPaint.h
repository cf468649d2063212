#pragma once

class QWidget;

// For start-up measurements: with CORVANE_EXIT_AFTER_FIRST_PAINT=1 the main window closes
// itself the normal way (its placement is written, every unfinished game is saved) right
// after the first paint of the window, or of anything inside it, that follows start-up.
// Call once, after start-up has succeeded; does nothing unless the variable is 1.
void ExitAfterFirstPaintWhenAsked(QWidget& mainWindow);
