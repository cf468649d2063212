#include "persistence/ExtraSettings.h"

#include "platform/ProfileStore.h"

namespace persistence {

namespace {

// Each key with its field; the defaults are those of a default-made ExtraSettings.
// A key added to a section that files may already hold is written only once set, so those
// files keep their content while the option is unused.
struct Key {
    const char* name;
    int32_t ExtraSettings::*field;
    bool onceSet = false;
};
constexpr Key KEYS[] = {
    {"SHOW_VERDICT", &ExtraSettings::m_showVerdict},
    {"WINNABLE_ONLY", &ExtraSettings::m_winnableOnly},
    {"FOUR_COLOUR", &ExtraSettings::m_fourColour},
    {"WARN_LOSING_MOVES", &ExtraSettings::m_warnLosing, true},
    {"FIT_CARDS", &ExtraSettings::m_fitCards, true},
};
constexpr const char* CARD_THEME_KEY = "CARD_THEME";

bool Stored(const platform::ProfileStore& store, const char* name) {
    // Two defaults that differ tell an absent key from any stored text.
    return store.GetPrivateProfileString(EXTRAS_SECTION, name, "0") ==
           store.GetPrivateProfileString(EXTRAS_SECTION, name, "1");
}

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
    for (const Key& key : KEYS) {
        if (key.onceSet && extras.*key.field == ExtraSettings{}.*key.field &&
            !Stored(store, key.name))
            continue;
        transaction.WriteProfileInt(EXTRAS_SECTION, key.name, extras.*key.field);
    }
    // Written once chosen, as the keys above that are written once set.
    if (!extras.m_cardTheme.empty() || Stored(store, CARD_THEME_KEY))
        transaction.WriteProfileString(EXTRAS_SECTION, CARD_THEME_KEY, extras.m_cardTheme);
    return transaction.Commit();
}

}  // namespace persistence
