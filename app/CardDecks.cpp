/*
 * Keeps the player's card theme and fit choice, mirrors changes into the extra settings, and makes
 * the deck cache on demand. Start() loads the stored choice; later changes go through ToggleFit
 * and SetTheme, which store the value before asking for a repaint. A theme whose file is missing
 * or whose deck fails ends in FallBack.
 */
#include "app/CardDecks.h"

#include <QFileInfo>

#include "app/CCardThemeDlg.h"

CardDecks::CardDecks(persistence::ExtraSettings& extras,
                     std::function<void(const std::string&)> status, std::function<void()> repaint,
                     const QString& cacheFolder)
    : m_extras(extras),
      m_status(std::move(status)),
      m_repaint(std::move(repaint)),
      m_cacheFolder(cacheFolder) {}

CardDecks::~CardDecks() = default;

// A missing theme file calls the status and repaint callbacks from here, so both must be usable
// before Start().
void CardDecks::Start() {
    m_choice.fit = m_extras.m_fitCards != 0;
    m_choice.theme = ThemeOfFile(QString::fromStdString(m_extras.m_cardTheme));
    if (!BuiltInTheme() && !QFileInfo(m_choice.theme.file).isFile())
        FallBack();
}

DeckCache* CardDecks::Cache() {
    if (m_choice.IsPlain())
        return nullptr;
    // Made when first needed: a player who never chooses either starts no worker.
    if (!m_cache) {
        m_cache = std::make_unique<DeckCache>(m_cacheFolder);
        connect(m_cache.get(), &DeckCache::DeckFailed, this, &CardDecks::Failed);
    }
    return m_cache.get();
}

void CardDecks::ToggleFit() {
    m_choice.fit = !m_choice.fit;
    m_extras.m_fitCards = m_choice.fit ? 1 : 0;
    m_repaint();
}

void CardDecks::SetTheme(const CardTheme& theme) {
    if (theme == m_choice.theme)
        return;
    m_choice.theme = theme;
    m_extras.m_cardTheme = theme.file.toStdString();
    m_repaint();
}

void CardDecks::ChooseTheme(QWidget* owner) {
    CCardThemeDlg dialog(m_choice.theme.file, m_previews, owner);
    if (dialog.exec() == QDialog::Accepted)
        SetTheme(dialog.Chosen());
}

std::string CardDecks::GoneSentence(const CardTheme& theme) {
    return tr("The card theme %1 cannot be drawn any more; the built-in cards are shown.")
        .arg(theme.name)
        .toStdString();
}

// A failure can concern a theme the player has since left; that one is ignored.
void CardDecks::Failed(const DeckKey& key) {
    if (!key.IsBuiltIn() && key.theme == m_choice.theme)
        FallBack();
}

void CardDecks::FallBack() {
    // Copied, because SetTheme overwrites the current theme and the sentence still needs its name.
    const CardTheme gone = m_choice.theme;
    SetTheme({});
    m_status(GoneSentence(gone));
}
