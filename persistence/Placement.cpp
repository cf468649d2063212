/*
 * Carries a window placement between its record and nine integer keys of a profile section.
 * Reading and writing walk the same two parallel lists, key names with defaults and pointers to
 * the record's fields, and a key prefix tells the child placement from the plain one. The Write
 * functions leave the commit to their caller, while the Store functions open a transaction, fill
 * it through them and commit it themselves.
 */
#include "persistence/Placement.h"

#include <array>
#include <string>

#include "persistence/ProfileSections.h"
#include "platform/ProfileStore.h"

namespace persistence {

namespace {

using platform::WindowPlacement;

struct KeyDefault {
    const char* name;
    int32_t defaultValue;
};

// The nine keys in their reading and writing order, paired with Fields below.
constexpr std::array<KeyDefault, 9> PLACEMENT_KEYS{{
    {"VIEW_STATE", 1},
    {"MINIMIZED_X", -1},
    {"MINIMIZED_Y", -1},
    {"MAXIMIZED_X", -4},
    {"MAXIMIZED_Y", -4},
    {"WIN_TOP", 10},
    {"WIN_LEFT", 10},
    {"WIN_BOTTOM", 470},
    {"WIN_RIGHT", 630},
}};

// Record is WindowPlacement or const WindowPlacement.
template <typename Record>
auto Fields(Record& r) {
    // The order must match PLACEMENT_KEYS entry by entry, since index 5 is both WIN_TOP and the
    // top edge; a swapped pair would still compile and store values under the wrong keys. A const
    // record yields pointers to const, so Write cannot change it.
    return std::array{&r.showCmd,
                      &r.ptMinPosition.x,
                      &r.ptMinPosition.y,
                      &r.ptMaxPosition.x,
                      &r.ptMaxPosition.y,
                      &r.rcNormalPosition.top,
                      &r.rcNormalPosition.left,
                      &r.rcNormalPosition.bottom,
                      &r.rcNormalPosition.right};
}

void Read(const platform::ProfileStore& store, std::string_view section, const std::string& prefix,
          WindowPlacement& record) {
    // Clears what the caller left in the members that have no key; the nine fields are then all
    // overwritten.
    record = WindowPlacement{};
    const auto fields = Fields(record);
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = store.GetProfileInt(section, prefix + PLACEMENT_KEYS[i].name,
                                         PLACEMENT_KEYS[i].defaultValue);
}

void Write(platform::ProfileTransaction& transaction, std::string_view section,
           const std::string& prefix, const WindowPlacement& record) {
    const auto fields = Fields(record);
    for (size_t i = 0; i < fields.size(); ++i)
        transaction.WriteProfileInt(section, prefix + PLACEMENT_KEYS[i].name, *fields[i]);
}

// One key is enough, even when its value equals the default: the test is for presence, not for a
// complete placement.
bool HasAnyKey(const platform::ProfileStore& store, const std::string& prefix) {
    // No stored value holds a line break, so this default tells an absent key apart.
    constexpr std::string_view ABSENT = "\n";
    for (const KeyDefault& key : PLACEMENT_KEYS) {
        // Read as text because a number could not show absence: a stored VIEW_STATE of 1 looks
        // just like its default.
        if (store.GetPrivateProfileString(GENERAL_SECTION, prefix + key.name, ABSENT) != ABSENT)
            return true;
    }
    return false;
}

}  // namespace

bool HasStoredPlacement(const platform::ProfileStore& store) {
    // The plain names do not match the prefixed keys, so a profile holding only CHILD_ keys needs
    // the second test.
    return HasAnyKey(store, "") || HasStoredChildPlacement(store);
}

bool HasStoredChildPlacement(const platform::ProfileStore& store) {
    return HasAnyKey(store, "CHILD_");
}

void ReadPlacement(const platform::ProfileStore& store, std::string_view section,
                   WindowPlacement& record) {
    Read(store, section, "", record);
}

void WritePlacement(platform::ProfileTransaction& transaction, std::string_view section,
                    const WindowPlacement& record) {
    Write(transaction, section, "", record);
}

void ReadChildPlacement(const platform::ProfileStore& store, WindowPlacement& record) {
    Read(store, GENERAL_SECTION, "CHILD_", record);
}

void WriteChildPlacement(platform::ProfileTransaction& transaction, const WindowPlacement& record) {
    Write(transaction, GENERAL_SECTION, "CHILD_", record);
}

bool StorePlacement(platform::ProfileStore& store, std::string_view section,
                    const WindowPlacement& record) {
    platform::ProfileTransaction transaction(store);
    WritePlacement(transaction, section, record);
    // The result of the commit is the caller's only word on whether the placement was written.
    return transaction.Commit();
}

bool StoreChildPlacement(platform::ProfileStore& store, const WindowPlacement& record) {
    platform::ProfileTransaction transaction(store);
    WriteChildPlacement(transaction, record);
    return transaction.Commit();
}

}  // namespace persistence
