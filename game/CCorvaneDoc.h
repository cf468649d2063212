#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/CardCode.h"
#include "game/GameMoment.h"
#include "game/MoveRefusal.h"
#include "game/PileId.h"
#include "game/UndoStep.h"
#include "platform/core/Document.h"

class GameHost;

// One game: the table of 18 piles, its move history and its life as a document.
// Only the deal, MakeMove and the restore calls change the table; the steps of play go
// through the calls of "playing" below, which use MakeMove.
//
// Table invariant: every storage slot at or above a pile's count holds 0.
class CCorvaneDoc : public platform::CDocument {
  public:
    explicit CCorvaneDoc(GameHost& host);
    ~CCorvaneDoc() override = default;
    CCorvaneDoc(const CCorvaneDoc&) = delete;
    CCorvaneDoc& operator=(const CCorvaneDoc&) = delete;

    GameHost& Host() const { return m_host; }

    // --- the deal ---------------------------------------------------------------------
    // Deals from the host's requested game number, or from the clock when it is 0;
    // plays the deal sound first when sound is on.
    bool OnNewDocument();
    // The deal itself: seeds, shuffles 1000 swaps, fills columns and workspaces 5 and 6,
    // sets the game number and the title "Game #%d". Any earlier table and history are
    // dropped first, so the deal always starts from empty piles.
    void Deal(int32_t gameNumber);

    // --- reading the table ------------------------------------------------------------
    // Cards on a pile; a workspace counts 1 when it holds a card. 0 outside 0..17.
    int PileCount(PileId pile) const;
    CardCode CardAt(PileId pile, int index) const;  // 0 outside the pile's storage
    CardCode TopCard(PileId pile) const;            // 0 for an empty pile
    int32_t GameNumber() const { return m_gameNumber; }
    bool IsWon() const { return m_won; }

    // --- rules and moves --------------------------------------------------------------
    // True when the move is allowed. A refusal with a reason writes its sentence into
    // *message when given; malformed proposals (a pile outside 0..17, a negative index, a
    // source index beyond the pile's storage, a home's card below its top, a destination
    // whose count could not hold the cards) are refused without one and leave *message as
    // it was.
    bool IsValidMove(const UndoStep& step, std::string* message = nullptr) const;
    // The same judgement with its reason: refusal.reason stays None when the move is allowed
    // or refused without one.
    bool IsValidMove(const UndoStep& step, MoveRefusal& refusal) const;
    // The most cards that may leave a column together now: its top run of one suit,
    // descending by one, as far as the empty workspaces allow. 0 for an empty column or a
    // pile that is no column.
    int LongestMovableRun(PileId column) const;
    // Carries a step out without checking the rules, then runs the win test. Never reads
    // or writes outside a pile's storage, whatever the step holds: a step whose source
    // holds no card at its index, whose piles are the same column, whose destination count
    // could not hold the cards, that takes a single card from below a pile's top, or that
    // puts a card into an occupied workspace changes nothing.
    void MakeMove(const UndoStep& step);

    // --- history ----------------------------------------------------------------------
    int32_t UndoCount() const { return m_undoCount; }
    int32_t UndoIndex() const { return m_undoIndex; }
    const std::vector<UndoStep>& UndoList() const { return m_undoList; }
    bool CanUndo() const { return m_undoIndex != 0; }
    bool CanRedo() const { return m_undoIndex != m_undoCount; }

    // --- playing ----------------------------------------------------------------------
    // Every step of play, whatever made it, goes the same way, in this order:
    //   1. its sound, for undo, redo and auto-play, when sound is on;
    //   2. it is recorded: a new step joins the history (the host hears HistoryChanged and,
    //      for a player's move, the PlayerMove moment), an undone or redone one moves the
    //      index;
    //   3. every view is told once, in the order the views were attached, with the step as
    //      hint, while its cards still lie at the source: each view glides them from there,
    //      or repaints once the step is done;
    //   4. it is carried out (MakeMove), the win test with it.
    // An Undo tells the host its moment before its first step; Undo, Redo and Start Over
    // tell it HistoryChanged once, when they are done.

    // The player's move, whatever made it (a drag, a key, a double-click); the caller has
    // checked it with IsValidMove. Auto-play is the caller's next call. A step marked
    // automatic is recorded as one (a history replayed step by step).
    void PlayMove(const UndoStep& step);
    // One Undo: takes back the automatic steps at the end of the applied history and the
    // player's move before them, each as the reverse of the recorded step.
    void UndoUnit();
    // One Redo: the next step and every automatic step after it.
    void RedoUnit();
    // Takes back every applied step at once, silently, as one step: the views are told
    // with a StartOverHint, then the table returns to the deal.
    void StartOver();
    // Moves every card that may go home, pass after pass, when auto-play is on.
    void AutoPlay();

    // --- the end of a game ------------------------------------------------------------
    // The player gives the game up (Abort This Game, or closing its window: the moment
    // says which): one loss. A won game was counted when it was won: nothing happens. The
    // question before and the window's end are the application's.
    void GiveUp(GameMoment moment);

    // --- restoring a saved game (the reader fills a freshly constructed document) ------
    // Replaces a home's or column's cards (count = cards.size(), at most MAX_PILE_COUNT
    // taken), or a workspace's card (the first of cards, 0 when empty). Storage grows as
    // needed; slots above stay 0. A pile outside 0..17 is ignored. Cards are taken as given.
    void RestorePile(PileId pile, const std::vector<CardCode>& cards);
    // Replaces the history: steps as recorded, index steps applied, clamped into
    // 0..steps.size(). The steps are taken as given; replaying them is always safe.
    void RestoreHistory(std::vector<UndoStep> steps, int32_t index);
    // Sets the game number and the title "Game #%d".
    void RestoreGameNumber(int32_t gameNumber);
    // Marks the game won when the table is complete; counts nothing.
    void MarkWonIfComplete();

    // The most cards a home or column can count.
    static constexpr int MAX_PILE_COUNT = UINT16_MAX;

  private:
    bool IsComplete() const;
    int EmptyWorkspaces() const;
    // The storage and count of a home or column; null for any other pile.
    std::vector<CardCode>* Storage(PileId pile);
    uint16_t* Count(PileId pile);
    // True when a home or column can count `cards` more cards.
    bool HasRoom(PileId pile, int cards) const;
    // Puts a card into a workspace while it is empty; false when it holds one.
    bool FillWorkspace(PileId pile, CardCode card);
    void ApplyStep(const UndoStep& step);
    // Hop 2 of a new step: it joins the history, dropping whatever had been undone.
    void Record(const UndoStep& step);
    // Hops 3 and 4 of a step already recorded.
    void TellAndCarryOut(const UndoStep& step);
    void ResetTable();
    void Append(PileId pile, CardCode card);
    void Vacate(PileId pile, int index);

    GameHost& m_host;

    std::array<std::vector<CardCode>, HOME_COUNT> m_home;  // 13 slots to start
    std::array<uint16_t, HOME_COUNT> m_homeCount{};
    std::array<uint16_t, COLUMN_COUNT> m_columnCount{};
    std::array<std::vector<CardCode>, COLUMN_COUNT> m_column;  // 20 slots to start
    std::array<CardCode, WORKSPACE_COUNT> m_workspace{};
    int32_t m_undoCount = 0;
    int32_t m_undoIndex = 0;
    std::vector<UndoStep> m_undoList;  // holds exactly m_undoCount steps
    bool m_won = false;
    int32_t m_gameNumber = 0;
};
