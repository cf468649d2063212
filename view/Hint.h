#pragma once

struct Hint;
class CCorvaneView;

// Shows a hint found for the view's game: highlights its move for a moment and writes its
// sentence to the status bar.
void PresentHint(CCorvaneView& view, const Hint& hint);
