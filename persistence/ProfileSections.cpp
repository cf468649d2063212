/*
 * Builds section names from a number, so 7 gives "GAME7".
 */
#include "persistence/ProfileSections.h"

namespace persistence {

std::string GameSection(int32_t n) {
    return "GAME" + std::to_string(n);
}

}  // namespace persistence
