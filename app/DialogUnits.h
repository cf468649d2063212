#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

// Turns the layout tables' dialog units into pixels of the dialog font: a horizontal unit is
// a quarter of the font's average character width, a vertical one an eighth of its height.
class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const { return units * m_charWidth / 4; }
    int Y(int units) const { return units * m_charHeight / 8; }
    QRect Rect(int x, int y, int width, int height) const {
        return QRect(X(x), Y(y), X(width), Y(height));
    }
    QSize Size(int width, int height) const { return QSize(X(width), Y(height)); }

    // The font every dialog of the program uses.
    static QFont DialogFont();
    // Sets the font, the colours and the fixed size of a dialog given in dialog units.
    static DialogUnits Prepare(QDialog& dialog, int width, int height);

  private:
    int m_charWidth;
    int m_charHeight;
};

// Centres a dialog over its owner's window, or over the screen while the owner is hidden or
// minimised.
void CentreOverOwner(QDialog& dialog);
