#pragma once

#include <QString>

namespace platform {

// The folders of the desktop's base-directory rules. A variable counts only when it holds an
// absolute path; otherwise (unset, empty, relative) the rules' default under the home folder
// is used, so a stray relative value never puts files under the folder the program started in.
QString XdgConfigHome();  // $XDG_CONFIG_HOME, or ~/.config
QString XdgDataHome();    // $XDG_DATA_HOME, or ~/.local/share
QString XdgStateHome();   // $XDG_STATE_HOME, or ~/.local/state

}  // namespace platform
