#pragma once

#include "view/PilePosition.h"

class CCorvaneDoc;
class KeyboardCursor;
class TableAnnouncer;

// What a screen reader's picture of a game view reads from the view: its game, where the
// piles lie, the keyboard cursor and what was last announced. The view implements it, so
// the accessibility classes need nothing else of it.
class AccessibleTable {
  public:
    virtual const CCorvaneDoc& GetDocument() const = 0;
    virtual CardMetrics Metrics() const = 0;
    virtual const KeyboardCursor& Cursor() const = 0;
    virtual const TableAnnouncer& Announcer() const = 0;

  protected:
    ~AccessibleTable() = default;
};
