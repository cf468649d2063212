/*
 * Builds the About box from labels and one button placed in dialog units, and centres it over its
 * owner whenever it is shown.
 */
#include "app/CAboutDlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/AppIcons.h"
#include "app/DialogUnits.h"

namespace {

// The position and size are in dialog units. The dialog is the label's parent and deletes it, so
// callers may ignore the returned pointer.
QLabel* CentredText(QDialog& dialog, const DialogUnits& units, const QString& text, int x, int y,
                    int width, int height) {
    auto* label = new QLabel(text, &dialog);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(units.Rect(x, y, width, height));
    return label;
}

QLabel* Icon(QDialog& dialog, const DialogUnits& units, int x, int y) {
    auto* label = new QLabel(&dialog);
    label->setGeometry(units.Rect(x, y, 20, 20));
    // The picture is asked for in pixels, while the label's rectangle is in dialog units and so
    // varies in pixels; the alignment below keeps the picture in the top left corner.
    label->setPixmap(ProgramIcon().pixmap(32, 32));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Corvane"));
    // Comes before the controls, because each rectangle below is converted through these units.
    const DialogUnits units = DialogUnits::Prepare(*this, 247, 137);

    CentredText(*this, units, QStringLiteral("Corvane v3.0"), 64, 5, 119, 8);
    CentredText(*this, units,
                tr("Written by the Corvane developers\nPublished as free software\n"
                   "Write to the project's issue tracker"),
                50, 21, 146, 42);
    auto* ok = new QPushButton(tr("Let's Play!"), this);
    ok->setGeometry(units.Rect(89, 120, 77, 14));
    ok->setDefault(true);
    // Accepting ends the exec() that ShowAbout is waiting in.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    CentredText(*this, units,
                tr("This program may be copied and given away freely.\n"
                   "It comes with no warranty of any kind."),
                37, 95, 173, 22);
    CentredText(*this, units, tr("Card artwork drawn for Corvane"), 43, 67, 160, 8);
    CentredText(*this, units, tr("Artwork made by the program's own generators"), 41, 78, 164, 8);
    Icon(*this, units, 219, 10);
    Icon(*this, units, 10, 10);
    // With the focus on the button, the space bar closes the box as well as Enter.
    ok->setFocus();
}

void CAboutDlg::showEvent(QShowEvent* event) {
    // Done in the show event and not in the constructor, so a dialog that is shown again is
    // centred again.
    CentreOverOwner(*this);
    QDialog::showEvent(event);
}
