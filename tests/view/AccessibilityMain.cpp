#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdio>

// Qt turns its accessibility on once the desktop's accessibility bus answers; the tests
// need it on, since only then are events delivered.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!QAccessible::isActive()) {
        std::fprintf(stderr, "accessibility did not become active: no accessibility bus?\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
