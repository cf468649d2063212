#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QKeySequence>

#include "platform/CommandRouter.h"

class CommandContext;

// What a command's state follows. When one changes, the states that follow it are pushed
// to the menus, the toolbar and the keys; nothing asks for them otherwise.
enum CommandSource : unsigned {
    FIXED = 0,              // the state never changes
    ACTIVE_GAME = 1u << 0,  // which game window is active, and whether one is open
    HISTORY = 1u << 1,      // the steps of a game and its place among them
    DRAG = 1u << 2,         // a drag begins or ends
    SETTINGS = 1u << 3,     // a setting or an option changed
    VERDICT = 1u << 4,      // what the solver says of a game
};

enum class Menu { File, Edit, Options, WonGames, CardBack, Window, Help };

// A menu of the menu bar, or a submenu where its first command stands in its parent.
struct MenuPlace {
    Menu m_menu;
    const char* m_title;
    std::optional<Menu> m_parent;
    bool m_gameOnly = false;  // shown only while a game window is open
    bool m_separatorBefore = false;
};

// One command, all of it: where it stands, what it shows, what it runs and what its state
// is. The table is in menu order; adding a command is adding a row.
struct CommandRow {
    int m_id;
    Menu m_menu;
    bool m_separatorBefore;
    bool m_gameOnly;  // shown only while a game window is open
    // "&" before the mnemonic. No key in it: a menu shows the action's first key at the
    // right, and a screen reader reads the words alone.
    const char* m_text;
    const char* m_noGameText;  // the text while no game window is open, when it differs
    const char* m_prompt;      // the status-line prompt; empty for none
    std::vector<QKeySequence> m_keys;
    bool m_checkable;
    void (*m_run)(CommandContext&);
    platform::CommandState (*m_state)(const CommandContext&);
    unsigned m_sources;
};

std::span<const MenuPlace> MenuPlaces();
std::span<const CommandRow> CommandTable();
const CommandRow* FindCommand(int id);

// The texts as shown, in the language installed: the item's text in the menus for a game,
// or in those while no game is open; a menu's title; the item's status-line prompt.
QString MenuText(const CommandRow& row, bool gameMenus);
QString MenuTitle(const MenuPlace& place);
QString PromptText(const CommandRow& row);

// Adds every command of the table to the router, each running through the context.
void AddCommands(platform::CommandRouter& router, CommandContext& context);

constexpr const char* READY_TEXT = "Ready";
extern const char* const ACTIVATE_WINDOW_PROMPT;  // translated under "Menu"
