#pragma once

#include <cstdint>

namespace platform {

struct PlacementPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const PlacementPoint&) const = default;
};

struct PlacementRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const PlacementRect&) const = default;
};

// Where a window is and how it is shown, in screen pixels (the child windows of the
// main window: in the main window's client coordinates).
struct WindowPlacement {
    enum ShowCmd : int32_t { SHOW_NORMAL = 1, SHOW_MINIMIZED = 2, SHOW_MAXIMIZED = 3 };

    int32_t length = sizeof(WindowPlacement);
    int32_t flags = 0;
    int32_t showCmd = 0;
    PlacementPoint ptMinPosition;
    PlacementPoint ptMaxPosition;
    PlacementRect rcNormalPosition;
    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace platform
