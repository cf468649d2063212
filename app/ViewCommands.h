#pragma once

#include "platform/CommandRouter.h"

class CCorvaneApp;
class CCorvaneDoc;
class CCorvaneView;
class SolverService;

// The commands the active game's view handles: Undo, Redo, Start Game Over, Auto Play
// Animation, the won-game action, deck size, card back and the four-colour deck, and its
// copies of the help commands, and Hint. Undo, Redo and Hint are refused while the view is
// dragging.
class ViewCommands : public platform::CommandTarget {
  public:
    explicit ViewCommands(CCorvaneApp& app) : m_app(app) {}
    void SetView(CCorvaneView* view, SolverService* solver) {
        m_view = view;
        m_solver = solver;
    }

    bool HandlesCommand(int id) const override;
    void OnCommand(int id) override;
    void UpdateCommand(int id, platform::CommandState& state) override;

  private:
    CCorvaneApp& m_app;
    CCorvaneView* m_view = nullptr;
    SolverService* m_solver = nullptr;
};

// The command the active game's document handles: Abort This Game.
class DocumentCommands : public platform::CommandTarget {
  public:
    void SetDocument(CCorvaneDoc* doc) { m_doc = doc; }

    bool HandlesCommand(int id) const override;
    void OnCommand(int id) override;

  private:
    CCorvaneDoc* m_doc = nullptr;
};
