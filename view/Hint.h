#pragma once

class CCorvaneView;
class SolverService;
class ViewHost;

// Runs the Hint command on a game: decides the table at once where it is still open, then
// highlights the move in the view and writes the sentence to the status bar. Nothing
// happens while the view is dragging.
void OnHint(CCorvaneView& view, SolverService& solver, ViewHost& host);
