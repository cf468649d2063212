#include "persistence/ExtraSettings.h"

#include "platform/ProfileStore.h"

namespace persistence {

namespace {

// Each key with its field; the defaults are those of a default-made ExtraSettings.
struct Key {
    const char* name;
    int32_t ExtraSettings::*field;
};
constexpr Key KEYS[] = {
    {"SHOW_VERDICT", &ExtraSettings::m_showVerdict},
    {"WINNABLE_ONLY", &ExtraSettings::m_winnableOnly},
    {"FOUR_COLOUR", &ExtraSettings::m_fourColour},
    {"FIT_CARDS", &ExtraSettings::m_fitCards},
};
constexpr const char* CARD_THEME_KEY = "CARD_THEME";

}  // namespace

ExtraSettings ReadExtraSettings(const platform::ProfileStore& store) {
    ExtraSettings extras;
    for (const Key& key : KEYS)
        extras.*key.field = store.GetProfileInt(EXTRAS_SECTION, key.name, extras.*key.field);
    extras.m_cardTheme = store.GetPrivateProfileString(EXTRAS_SECTION, CARD_THEME_KEY, "");
    return extras;
}

bool WriteExtraSettings(platform::ProfileStore& store, const ExtraSettings& extras) {
    if (extras == ExtraSettings{} && !store.HasSection(EXTRAS_SECTION))
        return true;
    platform::ProfileTransaction transaction(store);
    for (const Key& key : KEYS)
        transaction.WriteProfileInt(EXTRAS_SECTION, key.name, extras.*key.field);
    transaction.WriteProfileString(EXTRAS_SECTION, CARD_THEME_KEY, extras.m_cardTheme);
    return transaction.Commit();
}

}  // namespace persistence
