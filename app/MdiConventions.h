#pragma once

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

// The platform's habits for multiple-document windows that Qt does not have by itself.

// Ctrl+F6 activates the next game window, Ctrl+F4 closes the active one as its close box
// does. The keys work anywhere in the main window.
void InstallWindowKeys(QMainWindow& frame, QMdiArea& area);

// A game window's own menu: the standard prompts on Restore, Move, Size, Minimize, Maximize
// and Close, no "Stay on Top", and "Ctrl+F4" shown beside Close. Its items own no keys: the
// main window's keys do that job.
void PrepareSystemMenu(QMdiSubWindow& window);

// Activates a game window as the Window list does: a minimised one is restored.
void ActivateFromList(QMdiArea& area, QMdiSubWindow& window);
