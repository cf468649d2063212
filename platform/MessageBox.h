#pragma once

#include <functional>
#include <string>

namespace platform {

enum class MessageButtons { Ok, OkCancel };
// NoIcon is what a caller passes when it names none: an OK-only box then shows the
// warning icon, as every OK-only box of the program does.
enum class MessageIcon { NoIcon, Warning, Question };
enum class MessageResult { Ok = 1, Cancel = 2 };

// The one way the program shows a message box: captioned "Corvane", owned by the active
// window, modal.
MessageResult ShowMessageBox(const std::string& text, MessageButtons buttons = MessageButtons::Ok,
                             MessageIcon icon = MessageIcon::NoIcon);

// What a shown box looked like, for tests that answer boxes themselves.
struct MessageBoxRequest {
    std::string caption;
    std::string text;
    MessageButtons buttons;
    MessageIcon icon;  // the icon actually shown (NoIcon on an OK-only box becomes Warning)
};

// Tests install an answerer: every box is then handed to it instead of being shown.
// Pass an empty function to show real boxes again.
using MessageBoxAnswerer = std::function<MessageResult(const MessageBoxRequest&)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

constexpr const char* APPLICATION_NAME = "Corvane";

// Every dialog and message box of the program is light grey with black text. Each one takes
// this style sheet itself: set on the whole application, it would put every widget of the
// program under the style-sheet style, which makes each game window slower to create.
constexpr const char* DIALOG_COLOURS =
    "QDialog, QMessageBox { background-color: rgb(192, 192, 192); color: rgb(0, 0, 0); }"
    "QDialog QLabel, QMessageBox QLabel { color: rgb(0, 0, 0); }";

}  // namespace platform
