/*
 * Shows a modal message box, or hands its description to an installed answerer and returns that
 * answer instead. Both ways get the icon after the same default has been applied.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace platform {

namespace {

// A function's static is made on first use, so an answerer can be set even while other globals are
// still being constructed.
MessageBoxAnswerer& Answerer() {
    static MessageBoxAnswerer answerer;
    return answerer;
}

}  // namespace

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) {
    Answerer() = std::move(answerer);
}

MessageResult ShowMessageBox(const std::string& text, MessageButtons buttons, MessageIcon icon) {
    if (icon == MessageIcon::NoIcon && buttons == MessageButtons::Ok)
        icon = MessageIcon::Warning;
    const MessageBoxRequest request{APPLICATION_NAME, text, buttons, icon};
    if (Answerer())
        return Answerer()(request);

    QMessageBox box(QApplication::activeWindow());
    box.setStyleSheet(QString::fromLatin1(DIALOG_COLOURS));
    box.setWindowTitle(QString::fromUtf8(request.caption));
    box.setText(QString::fromStdString(text));
    box.setIcon(icon == MessageIcon::Warning    ? QMessageBox::Warning
                : icon == MessageIcon::Question ? QMessageBox::Question
                                                : QMessageBox::NoIcon);
    if (buttons == MessageButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Escape or the close button counts as Cancel in an OkCancel box; in a box with OK alone, Qt
    // takes that one button as the answer, so the result is Ok.
    return box.exec() == QMessageBox::Ok ? MessageResult::Ok : MessageResult::Cancel;
}

}  // namespace platform
