#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <QString>
#include <QThreadPool>

#include <vector>

#include "view/ThemePreview.h"

class QLabel;
class QListWidget;
class ThemePreviewCache;

// "Card Theme": the built-in pictures ("Corvane") and every card theme installed on the
// desktop, each with a preview of a few faces and its back. The themes are checked and
// their previews drawn on workers; each joins the list as it is ready, and a theme Qt SVG
// cannot draw does not join it. The previews are kept in a cache that outlives the dialog, so
// that a theme is drawn once in a run. OK (or a double click) chooses the selected one.
class CCardThemeDlg : public QDialog {
    Q_OBJECT
  public:
    // current is the file of the theme in use; empty for the built-in pictures.
    CCardThemeDlg(const QString& current, ThemePreviewCache& kept, QWidget* owner);
    ~CCardThemeDlg() override;

    // The theme chosen: no file for the built-in pictures.
    CardTheme Chosen() const;
    QListWidget* List() const { return m_list; }
    // Until every theme has been checked and listed or left out.
    void WaitForThemes();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Add(const ThemePreview& preview, int order);
    void AllListed();

    QString m_current;
    ThemePreviewCache& m_kept;
    double m_ratio;
    QListWidget* m_list;
    QLabel* m_searching;
    // Half the cores at most: the deck being drawn for the table meanwhile keeps the pool.
    QThreadPool m_workers;
    QFutureWatcher<ThemePreview> m_previews;
    std::vector<int> m_drawnOrder;  // the order in the list of each preview being drawn
};
