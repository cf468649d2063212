#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
    // Headless on a 1024 x 768 screen, also when CTest lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" APP_TEST_SCREEN);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
