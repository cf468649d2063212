#pragma once

#include <vector>

#include <QKeySequence>
#include <QList>

// The two menus, the accelerator table and the status-line prompts, as data. The main
// window builds its menu bars, toolbar and shortcuts from these tables.

struct MenuItem {
    enum Kind { Command, Separator, Submenu };
    Kind kind = Command;
    const char* text = "";  // "&" marks the mnemonic; "\t" puts the shortcut text on the right
    int id = 0;             // the command number of a Command
    std::vector<MenuItem> items;  // a Submenu's items
};

struct MenuDef {
    const char* title;
    std::vector<MenuItem> items;
};

// Menu 2: shown while no game window is open.
const std::vector<MenuDef>& NoGameMenu();
// Menu 3: shown while a game window is active. Its "&Window" menu also lists the games.
const std::vector<MenuDef>& GameMenu();

struct Accelerator {
    int id;
    QKeySequence keys;
};
// Accelerator table 2, with the platform's own key for closing the main window.
const std::vector<Accelerator>& Accelerators();

// Every command the program knows, so each gets its action; those not in a menu are the
// accelerator-only commands that nothing handles.
std::vector<int> AllCommandIds();

// The status-line prompt of a command; empty when it has none.
const char* CommandPrompt(int id);

// The commands whose items carry check marks.
bool IsCheckCommand(int id);

constexpr const char* READY_TEXT = "Ready";
constexpr const char* ACTIVATE_WINDOW_PROMPT = "Activate this window";
