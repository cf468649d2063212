#pragma once

struct Hint;
class CCorvaneView;
class ViewHost;

// Shows a hint found for the view's game: highlights its move for a moment and writes its
// sentence to the status bar.
void PresentHint(CCorvaneView& view, ViewHost& host, const Hint& hint);
