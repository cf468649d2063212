#pragma once

#include <functional>

class QWidget;

// Runs `then` once, from the event loop, right after the first paint from now on of `window`
// or of anything inside it, so that the paint pass holding that paint finishes first.
void AfterFirstPaint(QWidget& window, std::function<void()> then);
