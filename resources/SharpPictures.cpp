/*
 * Registers compiled-in Qt resource data on demand, keeping a flag per ratio in a static table.
 */
#include "resources/SharpPictures.h"

#include <QResource>

extern "C" const unsigned char corvane_cards_1_5x[];
extern "C" const unsigned char corvane_cards_2x[];
extern "C" const unsigned char corvane_cards_3x[];

bool RegisterSharpPictures(double ratio) {
    struct Pictures {
        double ratio;
        const unsigned char* data;
        bool registered;
    };
    static Pictures pictures[] = {{1.5, corvane_cards_1_5x, false},
                                  {2.0, corvane_cards_2x, false},
                                  {3.0, corvane_cards_3x, false}};
    for (Pictures& p : pictures) {
        // Exact comparison works because 1.5, 2 and 3 have exact double values; 1.25 matches no
        // row.
        if (p.ratio != ratio)
            continue;
        // A failed registration leaves the flag false, so the next call tries again.
        if (!p.registered)
            p.registered = QResource::registerResource(p.data);
        return p.registered;
    }
    return false;
}
