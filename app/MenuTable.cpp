/*
 * Keeps the program's commands as fixed tables: two menu trees put together by small helpers, a
 * key table, a prompt lookup and a check-mark test. The command number is what joins them, since
 * an item, its keys and its prompt are stored apart and share only the id. The tables are built on
 * the first call and not changed afterwards, so the references handed out stay good until the
 * program exits. AllCommandIds walks both trees and the key table to gather the ids, so a command
 * entered in one of them is found without a separate list.
 */
#include "app/MenuTable.h"

#include <algorithm>
#include <map>

#include "app/CommandIds.h"

namespace {

// The text pointer is stored as it is, not copied, so the characters must outlive the tables;
// string literals do.
MenuItem Item(const char* text, int id) {
    return MenuItem{MenuItem::Command, text, id, {}};
}
// The id 0 is only a filler: Collect looks at the kind, so this 0 does not get into the list of
// commands.
MenuItem Separator() {
    return MenuItem{MenuItem::Separator, "", 0, {}};
}
// The items are taken by value and moved into the result. The submenu has no command of its own,
// so only the items inside it add ids.
MenuItem Submenu(const char* text, std::vector<MenuItem> items) {
    return MenuItem{MenuItem::Submenu, text, 0, std::move(items)};
}

// Both menu bars call this, so each holds its own copy with the same four ids, which AllCommandIds
// later folds together.
MenuDef HelpMenu() {
    return {"&Help",
            {Item("&Contents...", cmd::HelpContents), Item("How To &Play...", cmd::HowToPlay),
             Separator(), Item("&About Corvane...", cmd::About), Separator(),
             Item("&Statistics...", cmd::ShowStatistics)}};
}

// Appends to ids in menu order, depth first, and does not look for repeats; the caller removes
// them.
void Collect(const std::vector<MenuItem>& items, std::vector<int>& ids) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Command)
            ids.push_back(item.id);
        // Runs for every kind of item: a command or separator has no items, so the call ends at
        // once, while a submenu such as Won Games adds its three ids.
        Collect(item.items, ids);
    }
}

}  // namespace

// NewGame reads "New Game (Random Deck)" here and "New Game" in GameMenu, so a text belongs to the
// menu item and cannot be looked up by command alone.
const std::vector<MenuDef>& NoGameMenu() {
    static const std::vector<MenuDef> menu{
        {"&File",
         {Item("&New Game (Random Deck)\tCtrl+N", cmd::NewGame),
          Item("New Game (by Number)\tCtrl+G", cmd::NewGameByNumber), Separator(),
          Item("Show Score &History...", cmd::ShowScoreHistory),
          Item("&Clear Score History...", cmd::ClearScoreHistory), Separator(),
          Item("E&xit\tAlt+F4", cmd::Exit)}},
        HelpMenu(),
    };
    return menu;
}

// The part after a tab is only text and binds nothing. The key itself comes from Accelerators, so
// a change of key has to be made in both places. The mnemonic letters differ within each menu:
// Options already uses A, B, C, D, F, L, M, P, S, V and W, so a new item there needs another
// letter.
const std::vector<MenuDef>& GameMenu() {
    static const std::vector<MenuDef> menu{
        {"&File",
         {Item("&New Game\tCtrl+N", cmd::NewGame),
          Item("New Game (by Number)\tCtrl+G", cmd::NewGameByNumber),
          Item("&Abort This Game...\tCtrl+W", cmd::AbortGame),
          Item("&Start Game Over", cmd::StartGameOver), Separator(),
          Item("Show Score &History...", cmd::ShowScoreHistory),
          Item("&Clear Score History...", cmd::ClearScoreHistory), Separator(),
          Item("E&xit\tAlt+F4", cmd::Exit)}},
        {"&Edit",
         {Item("&Undo Move\tCtrl+Z", cmd::Undo), Item("&Redo Move\tCtrl+A", cmd::Redo), Separator(),
          Item("&Hint\tH", cmd::Hint), Separator(),
          Item("Undo to &Last Winnable Position\tCtrl+L", cmd::UndoToWinnable),
          Item("Show &Me\tCtrl+M", cmd::ShowMe)}},
        {"&Options",
         {Item("&Auto Play", cmd::AutoPlay), Item("Auto &Play Animation", cmd::AutoPlayAnimation),
          Item("&Sound", cmd::Sound),
          Submenu("&Won Games", {Item("&Keep Until Exit", cmd::KeepUntilExit),
                                 Item("&Auto Close", cmd::AutoClose),
                                 Item("&Close and Begin New", cmd::CloseAndBeginNew)}),
          Separator(), Item("S&mall Deck", cmd::SmallDeck), Item("&Large Deck", cmd::LargeDeck),
          Separator(),
          Submenu(
              "Select &Card Back",
              {Item("&Corvane", cmd::BackCorvane), Item("Traditional &1", cmd::BackTraditional1),
               Item("Traditional &2", cmd::BackTraditional2), Item("&Marbles", cmd::BackMarbles),
               Item("&Bubbles", cmd::BackBubbles)}),
          Separator(), Item("Show &Verdict", cmd::ShowVerdict),
          Item("&Deal Winnable Games Only", cmd::WinnableOnly),
          Item("&Four-Colour Deck", cmd::FourColourDeck), Separator(),
          Item("Warn &Before Losing Moves", cmd::WarnLosingMoves)}},
        {"&Window",
         {Item("&Cascade", cmd::Cascade), Item("&Tile", cmd::Tile),
          Item("&Arrange Icons", cmd::ArrangeIcons)}},
        HelpMenu(),
    };
    return menu;
}

// One row binds one key, so a command with two keys has two rows. Undo lists Ctrl+Z before
// Alt+Backspace, and Ctrl+Z is the key its menu text names; ActionText drops the key from a text
// only when it matches the one shortcut it is given.
const std::vector<Accelerator>& Accelerators() {
    static const std::vector<Accelerator> table{
        {cmd::NewGame, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {cmd::NewGameByNumber, QKeySequence(Qt::CTRL | Qt::Key_G)},
        {cmd::AbortGame, QKeySequence(Qt::CTRL | Qt::Key_W)},
        {cmd::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {cmd::Undo, QKeySequence(Qt::ALT | Qt::Key_Backspace)},
        {cmd::Redo, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {cmd::EditCopy, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {cmd::NextPane, QKeySequence(Qt::Key_F6)},
        {cmd::PreviousPane, QKeySequence(Qt::SHIFT | Qt::Key_F6)},
        {cmd::Hint, QKeySequence(Qt::Key_H)},
        {cmd::UndoToWinnable, QKeySequence(Qt::CTRL | Qt::Key_L)},
        {cmd::ShowMe, QKeySequence(Qt::CTRL | Qt::Key_M)},
        // Shown beside Exit; Qt does not give it on every platform, so the program binds it.
        {cmd::Exit, QKeySequence(Qt::ALT | Qt::Key_F4)},
    };
    return table;
}

// The result is in ascending order of number, not in menu order, and holds each id once.
std::vector<int> AllCommandIds() {
    std::vector<int> ids;
    // Pointers let the loop read the static tables in place instead of copying both trees.
    for (const auto* menu : {&NoGameMenu(), &GameMenu()}) {
        for (const MenuDef& def : *menu)
            Collect(def.items, ids);
    }
    for (const Accelerator& accelerator : Accelerators())
        ids.push_back(accelerator.id);
    std::sort(ids.begin(), ids.end());
    // unique drops only equal neighbours, which is why the sort comes first. Undo, for example, is
    // gathered three times, once from GameMenu and twice from its two key rows, and is left here
    // once.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

const char* CommandPrompt(int id) {
    static const std::map<int, const char*> prompts{
        {cmd::NewGame, "Start a new game"},
        {cmd::AbortGame, "Abort this game"},
        {cmd::StartGameOver, "Reset the current game back to the beginning"},
        {cmd::ShowScoreHistory, "Show the score history"},
        {cmd::ClearScoreHistory, "Clear the score history"},
        {cmd::Exit, "Quit the application; all games are automatically saved"},
        {cmd::Undo, "Undo move"},
        {cmd::Redo, "Redo move"},
        {cmd::AutoPlay, "Toggle automatic card movement on/off"},
        {cmd::AutoPlayAnimation, "Auto play movement animation toggle (turn off for slow systems)"},
        {cmd::Sound, "Toggle game sound on/off"},
        {cmd::KeepUntilExit, "Keeps won games around until program exit"},
        {cmd::AutoClose, "Automatically close a game that has been won"},
        {cmd::CloseAndBeginNew, "Automatically close a won game and begin a new game"},
        {cmd::SmallDeck, "Use small card images"},
        {cmd::LargeDeck, "Use large card images (for resolutions 800x600 and up)"},
        {cmd::BackCorvane, "Corvane card back (try at different times of day!)"},
        {cmd::BackTraditional1, "A traditional card back"},
        {cmd::BackTraditional2, "A traditional card back"},
        {cmd::BackMarbles, "A card back of marbles"},
        {cmd::BackBubbles, "A card back with dark bubbles"},
        {cmd::FourColourDeck, "Draw Diamonds in blue and Clubs in green"},
        {cmd::Cascade, "Arrange windows so they overlap"},
        {cmd::Tile, "Arrange windows as non-overlapping tiles"},
        {cmd::ArrangeIcons, "Arrange icons at the bottom of the window"},
        {cmd::HelpContents, "Show Help file contents"},
        {cmd::HowToPlay, "Instructions on how to play Corvane"},
        {cmd::About, "About Corvane"},
        {cmd::ShowStatistics, "Show the log of every game with its statistics and charts"},
        {cmd::Hint, "Show the next move of a winning line"},
        {cmd::ShowVerdict, "Show in the status bar whether the game can still be won"},
        {cmd::WinnableOnly, "Deal only games the solver has proven winnable"},
        {cmd::UndoToWinnable, "Undo the moves back to just before the one that lost the game"},
        {cmd::ShowMe, "Play the rest of a winning line, a move at a time; any key stops it"},
        {cmd::WarnLosingMoves, "Refuse once a move that would lose a game that can still be won"},
    };
    // A plain find, because the map is const and an unknown id must not add an entry.
    const auto found = prompts.find(id);
    // NewGameByNumber, for one, has no entry and gives "". The result is therefore never null, and
    // as a string literal it needs no freeing.
    return found == prompts.end() ? "" : found->second;
}

// Tells whether a command can carry a check mark, not whether it is checked now. MenuItem does not
// record this, so a new toggle or choice must be added here too; otherwise it falls to the default
// and counts as a plain command.
bool IsCheckCommand(int id) {
    switch (id) {
        case cmd::Sound:
        case cmd::AutoPlay:
        case cmd::AutoPlayAnimation:
        case cmd::KeepUntilExit:
        case cmd::AutoClose:
        case cmd::CloseAndBeginNew:
        case cmd::SmallDeck:
        case cmd::LargeDeck:
        case cmd::BackCorvane:
        case cmd::BackTraditional1:
        case cmd::BackTraditional2:
        case cmd::BackMarbles:
        case cmd::BackBubbles:
        case cmd::ShowVerdict:
        case cmd::WinnableOnly:
        case cmd::FourColourDeck:
        case cmd::WarnLosingMoves:
            return true;
        default:
            return false;
    }
}
