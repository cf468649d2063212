/*
 * Holds the program's commands as rows of data and hands them to the menus and the router. The
 * rows are built once, on first use, and the lookups here read that same list. AddCommands binds
 * each row's run and state functions to one CommandContext; these functions keep nothing
 * themselves and ask the context anew at each call. A row's sources say when its state is worked
 * out again, so they must name whatever its state function reads. Some run functions dereference
 * the active view without a test and count on the state having disabled the command while there is
 * none.
 */
#include "app/CommandTable.h"

#include <QAction>
#include <QCoreApplication>

#include "app/CommandContext.h"
#include "app/CommandIds.h"
#include "app/UndoToWinnable.h"
#include "game/AppRecord.h"
#include "game/CCorvaneDoc.h"
#include "persistence/ExtraSettings.h"
#include "view/CCorvaneView.h"

namespace {

using platform::CommandState;
using Context = CommandContext;

// Reads nothing from the context, which is why the rows that use it can be FIXED: no event could
// change the answer.
CommandState Always(const Context&) {
    return {};
}
// Guards rows such as Start Game Over, whose run function dereferences the view it is given.
CommandState WithGame(const Context& c) {
    return {c.ActiveView() != nullptr, false};
}
// Asks whether a game is open rather than active, as arranging the windows needs no active one.
// ACTIVE_GAME covers this too, so those rows need no other source.
CommandState WithAnyGame(const Context& c) {
    return {c.AnyGameOpen(), false};
}
// While the view drags, the table is in the middle of a move: no step back or forth.
CommandState StepState(const Context& c, bool (CCorvaneDoc::*can)() const) {
    // The tests run left to right, so a null view ends the expression before its document is
    // asked. The caller picks the question by member pointer, CanUndo or CanRedo.
    const CCorvaneView* view = c.ActiveView();
    return {view && (view->GetDocument().*can)() && !view->IsDragging(), false};
}
// Enabled, and whether its item bears a check mark.
CommandState StateOf(bool enabled, bool checked) {
    // Takes bools so that a caller can pass ActiveView() as it is, null meaning disabled; written
    // straight into the braces, a pointer would be a narrowing conversion.
    return {enabled, checked};
}
// The solver's commands on a game, which wait while its view drags.
CommandState WithSolver(const Context& c) {
    // Only the solver is tested for null; the view is then used directly. A context must therefore
    // never give a solver while it has no active view.
    return {c.ActiveSolver() && !c.ActiveView()->IsDragging(), false};
}

constexpr bool SEP = true;  // a separator stands before the item
// These names are all plain true, so the compiler cannot tell them apart, and the order differs
// between the two structs: MenuPlace takes game-only before separator, CommandRow separator before
// game-only.
constexpr bool GAME_ONLY = true;
constexpr bool CHECK = true;

// A menu without a parent stands on the bar, and a submenu is listed after its parent. The two
// submenus leave game-only false although Options sets it: they hang inside Options and are out of
// reach whenever it is not shown.
const MenuPlace MENUS[] = {
    {Menu::File, QT_TRANSLATE_NOOP("Menu", "&File"), std::nullopt},
    {Menu::Edit, QT_TRANSLATE_NOOP("Menu", "&Edit"), std::nullopt, GAME_ONLY},
    {Menu::Options, QT_TRANSLATE_NOOP("Menu", "&Options"), std::nullopt, GAME_ONLY},
    {Menu::WonGames, QT_TRANSLATE_NOOP("Menu", "&Won Games"), Menu::Options},
    {Menu::CardBack, QT_TRANSLATE_NOOP("Menu", "Select &Card Back"), Menu::Options, false, SEP},
    {Menu::Window, QT_TRANSLATE_NOOP("Menu", "&Window"), std::nullopt, GAME_ONLY},
    {Menu::Help, QT_TRANSLATE_NOOP("Menu", "&Help"), std::nullopt},
};

// A key without a modifier, such as Qt::Key_H, converts to QKeyCombination too, so one helper
// serves every shortcut in the table.
QKeySequence Key(QKeyCombination key) {
    return QKeySequence(key);
}

// The choices among several values of one setting, each a row: enabled while a game is.
CommandRow ChoiceRow(int id, Menu menu, bool separatorBefore, const char* text, const char* prompt,
                     void (*run)(Context&), CommandState (*state)(const Context&)) {
    // Filled by position in the order of CommandRow: not game-only, no separate text without a
    // game, no keys, and checkable. The sources are fixed here, so a state function passed in may
    // depend on the active game and the settings but on nothing else.
    return {id,     menu, separatorBefore, false, text,  nullptr,
            prompt, {},   CHECK,           run,   state, ACTIVE_GAME | SETTINGS};
}

// The value is a template argument because m_run and m_state are plain function pointers: a lambda
// that captured it could not convert to one, while a template argument needs no capture. DeckRow
// and CardBackRow rely on the same thing.
template <WonGameAction ACTION>
CommandRow WonGameRow(int id, const char* text, const char* prompt) {
    return ChoiceRow(
        id, Menu::WonGames, false, text, prompt, [](Context& c) { c.ChooseWonGameAction(ACTION); },
        [](const Context& c) {
            // The record keeps the action as an int32_t, hence the cast. All the rows compare the
            // same field with different values, so at most one of them bears the check mark.
            return StateOf(c.ActiveView(),
                           c.Record().m_autoCloseAction == static_cast<int32_t>(ACTION));
        });
}

// SIZE is both what the row stores and what it looks for: with m_deckSize at 1, DeckRow<1>, the
// large deck, is checked and DeckRow<0> is not.
template <int SIZE>
CommandRow DeckRow(int id, bool separatorBefore, const char* text, const char* prompt) {
    return ChoiceRow(
        id, Menu::Options, separatorBefore, text, prompt,
        [](Context& c) { c.ChooseDeckSize(SIZE); },
        [](const Context& c) { return StateOf(c.ActiveView(), c.Record().m_deckSize == SIZE); });
}

// BACK is the stored number and does not follow the menu order, which runs 0, 5, 6, 4, 7. With
// m_cardBack at 4 Marbles is checked; a stored number that no row has, such as 1, leaves the whole
// submenu unchecked. Renumbering a row would change what an already stored setting selects.
template <int BACK>
CommandRow CardBackRow(int id, const char* text, const char* prompt) {
    return ChoiceRow(
        id, Menu::CardBack, false, text, prompt, [](Context& c) { c.ChooseCardBack(BACK); },
        [](const Context& c) { return StateOf(c.ActiveView(), c.Record().m_cardBack == BACK); });
}

// clang-format off
const std::vector<CommandRow>& Rows() {
    // A function-local static is built on the first call and stays until the program ends, so the
    // spans and row pointers given out remain valid. The texts are kept untranslated, only marked
    // for the translator; building the list before a language is installed therefore does no harm.
    static const std::vector<CommandRow> rows{
        {cmd::NewGame, Menu::File, false, false, QT_TRANSLATE_NOOP("Menu", "&New Game"),
         QT_TRANSLATE_NOOP("Menu", "&New Game (Random Deck)"),
         QT_TRANSLATE_NOOP("Menu", "Start a new game"), {Key(Qt::CTRL | Qt::Key_N)}, false,
         [](Context& c) { c.NewGame(); }, Always, FIXED},
        {cmd::NewGameByNumber, Menu::File, false, false,
         QT_TRANSLATE_NOOP("Menu", "New Game (by Number)"), nullptr,
         "", {Key(Qt::CTRL | Qt::Key_G)}, false,
         [](Context& c) { c.NewGameByNumber(); }, Always, FIXED},
        {cmd::AbortGame, Menu::File, false, GAME_ONLY,
         QT_TRANSLATE_NOOP("Menu", "&Abort This Game..."), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Abort this game"), {Key(Qt::CTRL | Qt::Key_W)}, false,
         [](Context& c) { c.AbortActiveGame(); }, WithGame, ACTIVE_GAME},
        {cmd::StartGameOver, Menu::File, false, GAME_ONLY,
         QT_TRANSLATE_NOOP("Menu", "&Start Game Over"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Reset the current game back to the beginning"), {}, false,
         [](Context& c) { c.ShownActiveView()->OnStartOver(); }, WithGame, ACTIVE_GAME},
        {cmd::ShowScoreHistory, Menu::File, SEP, false,
         QT_TRANSLATE_NOOP("Menu", "Show Score &History..."), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Show the score history"), {}, false,
         [](Context& c) { c.ShowScoreHistory(); }, Always, FIXED},
        {cmd::ClearScoreHistory, Menu::File, false, false,
         QT_TRANSLATE_NOOP("Menu", "&Clear Score History..."), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Clear the score history"), {}, false,
         [](Context& c) { c.ClearScoreHistory(); }, Always, FIXED},
        {cmd::Exit, Menu::File, SEP, false, QT_TRANSLATE_NOOP("Menu", "E&xit"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Quit the application; all games are automatically saved"),
         // Qt does not give this key on every platform, so the program binds it.
         {Key(Qt::ALT | Qt::Key_F4)}, false,
         [](Context& c) { c.Exit(); }, Always, FIXED},

        {cmd::Undo, Menu::Edit, false, false, QT_TRANSLATE_NOOP("Menu", "&Undo Move"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Undo move"),
         {Key(Qt::CTRL | Qt::Key_Z), Key(Qt::ALT | Qt::Key_Backspace)}, false,
         [](Context& c) { c.ShownActiveView()->OnEditUndo(); },
         [](const Context& c) { return StepState(c, &CCorvaneDoc::CanUndo); },
         ACTIVE_GAME | HISTORY | DRAG},
        {cmd::Redo, Menu::Edit, false, false, QT_TRANSLATE_NOOP("Menu", "&Redo Move"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Redo move"),
         {Key(Qt::CTRL | Qt::Key_A)}, false,
         [](Context& c) { c.ShownActiveView()->OnEditRedo(); },
         [](const Context& c) { return StepState(c, &CCorvaneDoc::CanRedo); },
         ACTIVE_GAME | HISTORY | DRAG},
        {cmd::Hint, Menu::Edit, SEP, false, QT_TRANSLATE_NOOP("Menu", "&Hint"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Show the next move of a winning line"), {Key(Qt::Key_H)}, false,
         [](Context& c) { c.ShowHint(); },
         WithSolver,
         ACTIVE_GAME | DRAG},
        {cmd::UndoToWinnable, Menu::Edit, SEP, false,
         QT_TRANSLATE_NOOP("Menu", "Undo to &Last Winnable Position"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Undo the moves back to just before the one that lost the game"),
         {Key(Qt::CTRL | Qt::Key_L)}, false,
         [](Context& c) { UndoToWinnable(*c.ShownActiveView(), *c.ActiveSolver()); },
         [](const Context& c) {
             // Both pointers are passed on untested, so CanUndoToWinnable has to answer for null,
             // whereas the run function above dereferences both. This is the one row that also
             // follows VERDICT, because its answer depends on the solver and not just on the moves
             // made.
             return StateOf(CanUndoToWinnable(c.ActiveView(), c.ActiveSolver()), false);
         },
         ACTIVE_GAME | HISTORY | DRAG | VERDICT},
        {cmd::ShowMe, Menu::Edit, false, false, QT_TRANSLATE_NOOP("Menu", "Show &Me"), nullptr,
         QT_TRANSLATE_NOOP("Menu",
             "Play the rest of a winning line, a move at a time; any key stops it"),
         {Key(Qt::CTRL | Qt::Key_M)}, false, [](Context& c) { c.ShowMe(); },
         WithSolver,
         ACTIVE_GAME | DRAG},

        {cmd::AutoPlay, Menu::Options, false, false,
         QT_TRANSLATE_NOOP("Menu", "&Auto Play"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Toggle automatic card movement on/off"), {}, CHECK,
         [](Context& c) { c.ToggleSetting(&AppRecord::m_autoPlay); },
         [](const Context& c) { return StateOf(true, c.Record().m_autoPlay != 0); }, SETTINGS},
        {cmd::AutoPlayAnimation, Menu::Options, false, false,
         QT_TRANSLATE_NOOP("Menu", "Auto &Play Animation"), nullptr,
         QT_TRANSLATE_NOOP("Menu",
             "Auto play movement animation toggle (turn off for slow systems)"), {}, CHECK,
         [](Context& c) { c.ToggleSetting(&AppRecord::m_autoPlayAnim); },
         [](const Context& c) { return StateOf(c.ActiveView(), c.Record().m_autoPlayAnim != 0); },
         ACTIVE_GAME | SETTINGS},
        {cmd::Sound, Menu::Options, false, false, QT_TRANSLATE_NOOP("Menu", "&Sound"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Toggle game sound on/off"), {}, CHECK,
         [](Context& c) { c.ToggleSetting(&AppRecord::m_sound); },
         [](const Context& c) { return StateOf(true, c.Record().m_sound != 0); }, SETTINGS},
        WonGameRow<WonGameAction::KeepUntilExit>(cmd::KeepUntilExit,
            QT_TRANSLATE_NOOP("Menu", "&Keep Until Exit"),
            QT_TRANSLATE_NOOP("Menu", "Keeps won games around until program exit")),
        WonGameRow<WonGameAction::Close>(cmd::AutoClose, QT_TRANSLATE_NOOP("Menu", "&Auto Close"),
            QT_TRANSLATE_NOOP("Menu", "Automatically close a game that has been won")),
        WonGameRow<WonGameAction::CloseAndBeginNew>(cmd::CloseAndBeginNew,
            QT_TRANSLATE_NOOP("Menu", "&Close and Begin New"),
            QT_TRANSLATE_NOOP("Menu", "Automatically close a won game and begin a new game")),
        DeckRow<0>(cmd::SmallDeck, SEP, QT_TRANSLATE_NOOP("Menu", "S&mall Deck"),
            QT_TRANSLATE_NOOP("Menu", "Use small card images")),
        DeckRow<1>(cmd::LargeDeck, false, QT_TRANSLATE_NOOP("Menu", "&Large Deck"),
            QT_TRANSLATE_NOOP("Menu", "Use large card images (for resolutions 800x600 and up)")),
        CardBackRow<0>(cmd::BackCorvane, QT_TRANSLATE_NOOP("Menu", "&Corvane"),
            QT_TRANSLATE_NOOP("Menu", "Corvane card back (try at different times of day!)")),
        CardBackRow<5>(cmd::BackTraditional1, QT_TRANSLATE_NOOP("Menu", "Traditional &1"),
            QT_TRANSLATE_NOOP("Menu", "A traditional card back")),
        CardBackRow<6>(cmd::BackTraditional2, QT_TRANSLATE_NOOP("Menu", "Traditional &2"),
            QT_TRANSLATE_NOOP("Menu", "A traditional card back")),
        CardBackRow<4>(cmd::BackMarbles, QT_TRANSLATE_NOOP("Menu", "&Marbles"),
            QT_TRANSLATE_NOOP("Menu", "A card back of marbles")),
        CardBackRow<7>(cmd::BackBubbles, QT_TRANSLATE_NOOP("Menu", "&Bubbles"),
            QT_TRANSLATE_NOOP("Menu", "A card back with dark bubbles")),
        {cmd::ShowVerdict, Menu::Options, SEP, false,
         QT_TRANSLATE_NOOP("Menu", "Show &Verdict"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Show in the status bar whether the game can still be won"),
         {}, CHECK,
         [](Context& c) { c.ToggleExtra(&persistence::ExtraSettings::m_showVerdict); },
         [](const Context& c) { return StateOf(true, c.Extras().m_showVerdict != 0); }, SETTINGS},
        {cmd::WinnableOnly, Menu::Options, false, false,
         QT_TRANSLATE_NOOP("Menu", "&Deal Winnable Games Only"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Deal only games the solver has proven winnable"), {}, CHECK,
         [](Context& c) { c.ToggleExtra(&persistence::ExtraSettings::m_winnableOnly); },
         [](const Context& c) { return StateOf(true, c.Extras().m_winnableOnly != 0); },
         SETTINGS},
        {cmd::FourColourDeck, Menu::Options, false, false,
         QT_TRANSLATE_NOOP("Menu", "&Four-Colour Deck"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Draw Diamonds in blue and Clubs in green"), {}, CHECK,
         [](Context& c) { c.ToggleExtra(&persistence::ExtraSettings::m_fourColour); },
         // Only the built-in pictures come in four colours.
         [](const Context& c) {
             // The check mark follows the stored setting alone, so the item can be greyed and
             // still checked while a theme is chosen, and the choice is there again once the
             // built-in cards return.
             return StateOf(c.ActiveView() && c.BuiltInCardTheme(), c.Extras().m_fourColour != 0);
         },
         ACTIVE_GAME | SETTINGS},
        {cmd::WarnLosingMoves, Menu::Options, SEP, false,
         QT_TRANSLATE_NOOP("Menu", "Warn &Before Losing Moves"), nullptr,
         QT_TRANSLATE_NOOP("Menu",
             "Refuse once a move that would lose a game that can still be won"),
         {}, CHECK,
         [](Context& c) { c.ToggleExtra(&persistence::ExtraSettings::m_warnLosing); },
         [](const Context& c) { return StateOf(true, c.Extras().m_warnLosing != 0); }, SETTINGS},
        {cmd::FitCards, Menu::Options, SEP, false,
         QT_TRANSLATE_NOOP("Menu", "F&it Cards to Window"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Size the cards of each game window to fill it"), {}, CHECK,
         [](Context& c) { c.ToggleFitCards(); },
         [](const Context& c) { return StateOf(true, c.FitsCards()); }, SETTINGS},
        {cmd::CardTheme, Menu::Options, false, false, QT_TRANSLATE_NOOP("Menu", "Card &Theme..."),
         nullptr,
         QT_TRANSLATE_NOOP("Menu",
             "Draw the cards in one of the card themes installed on the desktop"),
         {}, false,
         [](Context& c) { c.ChooseCardTheme(); }, Always, FIXED},

        {cmd::Cascade, Menu::Window, false, false, QT_TRANSLATE_NOOP("Menu", "&Cascade"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Arrange windows so they overlap"), {}, false,
         [](Context& c) { c.ArrangeGameWindows(Context::Arrangement::Cascade); }, WithAnyGame,
         ACTIVE_GAME},
        {cmd::Tile, Menu::Window, false, false, QT_TRANSLATE_NOOP("Menu", "&Tile"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Arrange windows as non-overlapping tiles"), {}, false,
         [](Context& c) { c.ArrangeGameWindows(Context::Arrangement::Tile); }, WithAnyGame,
         ACTIVE_GAME},
        {cmd::ArrangeIcons, Menu::Window, false, false,
         QT_TRANSLATE_NOOP("Menu", "&Arrange Icons"), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Arrange icons at the bottom of the window"), {}, false,
         [](Context& c) { c.ArrangeGameWindows(Context::Arrangement::Icons); }, WithAnyGame,
         ACTIVE_GAME},

        {cmd::HelpContents, Menu::Help, false, false,
         QT_TRANSLATE_NOOP("Menu", "&Contents..."), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Show Help file contents"), {}, false,
         [](Context& c) { c.ShowHelp(Context::HelpPage::Contents); }, Always, FIXED},
        {cmd::HowToPlay, Menu::Help, false, false,
         QT_TRANSLATE_NOOP("Menu", "How To &Play..."), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Instructions on how to play Corvane"), {}, false,
         [](Context& c) { c.ShowHelp(Context::HelpPage::HowToPlay); }, Always, FIXED},
        {cmd::About, Menu::Help, SEP, false,
         QT_TRANSLATE_NOOP("Menu", "&About Corvane..."), nullptr,
         QT_TRANSLATE_NOOP("Menu", "About Corvane"), {},
         false, [](Context& c) { c.ShowAbout(); }, Always, FIXED},
        {cmd::ShowStatistics, Menu::Help, SEP, false,
         QT_TRANSLATE_NOOP("Menu", "&Statistics..."), nullptr,
         QT_TRANSLATE_NOOP("Menu", "Show the log of every game with its statistics and charts"),
             {}, false,
         [](Context& c) { c.ShowStatistics(); }, Always, FIXED},
    };
    return rows;
}
// clang-format on

}  // namespace

// A const at namespace scope would be private to this source file; the extern declaration in the
// header included above makes it visible elsewhere. The text is still the untranslated key, to be
// looked up under "Menu" where it is shown.
const char* const ACTIVATE_WINDOW_PROMPT = QT_TRANSLATE_NOOP("Menu", "Activate this window");

// The span takes its length from the array, so a new menu needs only its entry in MENUS.
std::span<const MenuPlace> MenuPlaces() {
    return MENUS;
}

// The first caller, here or in FindCommand or AddCommands, causes the rows to be built.
std::span<const CommandRow> CommandTable() {
    return Rows();
}

// Walks the rows in menu order and returns null for a number that none of them has, so callers
// must test the result. The pointer refers into the static list and must not be deleted.
const CommandRow* FindCommand(int id) {
    for (const CommandRow& row : Rows()) {
        if (row.m_id == id)
            return &row;
    }
    return nullptr;
}

// The second wording is used only when no game is open and the row has one. New Game reads "&New
// Game" with gameMenus true and "&New Game (Random Deck)" with it false; Exit, whose m_noGameText
// is null, reads the same in both.
QString MenuText(const CommandRow& row, bool gameMenus) {
    return QCoreApplication::translate(
        "Menu", !gameMenus && row.m_noGameText ? row.m_noGameText : row.m_text);
}

// The context "Menu" must match the one in the QT_TRANSLATE_NOOP marks: under another name the
// lookup finds nothing and gives back the source text.
QString MenuTitle(const MenuPlace& place) {
    return QCoreApplication::translate("Menu", place.m_title);
}

// Unlike the item's text, the prompt has a single wording, whether or not a game is open.
QString PromptText(const CommandRow& row) {
    return QCoreApplication::translate("Menu", row.m_prompt);
}

// The context is kept by reference in each command, so it must outlive the router's use of them.
// Texts are translated during this call; a language installed later does not reach the specs
// already added.
void AddCommands(platform::CommandRouter& router, CommandContext& context) {
    for (const CommandRow& row : Rows()) {
        platform::CommandSpec spec;
        // The spec carries the wording for an open game; the one for no game has to be fetched
        // through MenuText with false.
        spec.m_text = MenuText(row, true);
        spec.m_prompt = PromptText(row);
        // The order is kept, and it matters, as menus show the first key: Undo shows Ctrl+Z, while
        // Alt+Backspace works unseen.
        spec.m_keys = QList<QKeySequence>(row.m_keys.begin(), row.m_keys.end());
        spec.m_checkable = row.m_checkable;
        // Copies the function pointer out of the row, so the command holds no reference to the
        // loop variable.
        spec.m_run = [&context, run = row.m_run] { run(context); };
        spec.m_state = [&context, state = row.m_state] { return state(context); };
        // A set of bits: Undo's ACTIVE_GAME, HISTORY and DRAG make 1 + 2 + 4 = 7. A source left
        // out here would leave the command's state stale after that event.
        spec.m_sources = row.m_sources;
        router.AddCommand(row.m_id, std::move(spec));
    }
}
