#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QObject>

#include "persistence/ExtraSettings.h"
#include "view/DeckCache.h"
#include "view/ThemePreviewCache.h"
#include "view/WindowDeck.h"

class QWidget;

// The cards beyond the two fixed decks: "Fit Cards to Window" and "Card Theme...", kept in
// EXTRAS, and the deck cache every game window draws from while either is chosen. A chosen
// theme that has gone (its file missing, or Qt SVG unable to draw it) falls back to the
// built-in pictures, with one sentence in the status bar.
class CardDecks : public QObject {
    Q_OBJECT

  public:
    // status shows a sentence; repaint draws every game again after a change.
    CardDecks(persistence::ExtraSettings& extras, std::function<void(const std::string&)> status,
              std::function<void()> repaint, const QString& cacheFolder = DeckCacheFolder());
    ~CardDecks() override;

    // At start-up, once the settings are read and the status bar is there: takes the stored
    // choice and checks that its theme is still there.
    void Start();

    CardLook Choice() const { return m_choice; }
    // Null while neither is chosen: every window then shows the fixed decks.
    DeckCache* Cache();

    bool FitOn() const { return m_choice.fit; }
    bool BuiltInTheme() const { return m_choice.theme.file.isEmpty(); }
    void ToggleFit();
    void SetTheme(const CardTheme& theme);
    // "Card Theme...": the dialog, and the theme chosen in it. The dialog's previews are kept
    // for the run.
    void ChooseTheme(QWidget* owner);

    static std::string GoneSentence(const CardTheme& theme);
    // The Four-Colour Deck's prompt while a theme is chosen, as the item is greyed then.
    static constexpr const char* FOUR_COLOUR_GREYED = QT_TRANSLATE_NOOP(
        "Menu", "Only the built-in cards come in four colours: choose Corvane under Card Theme");

  private:
    void Failed(const DeckKey& key);
    void FallBack();

    persistence::ExtraSettings& m_extras;
    std::function<void(const std::string&)> m_status;
    std::function<void()> m_repaint;
    QString m_cacheFolder;
    CardLook m_choice;
    std::unique_ptr<DeckCache> m_cache;
    ThemePreviewCache m_previews;
};
