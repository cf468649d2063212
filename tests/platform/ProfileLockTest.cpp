#include "platform/ProfileLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using platform::ProfileLock;

class ProfileLockTest : public ::testing::Test {
  protected:
    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("Corvane.ini.lock"));
};

TEST_F(ProfileLockTest, OneHolderAtATimeAndNoFileLeftBehind) {
    {
        const ProfileLock first(m_path, 1000);
        ASSERT_TRUE(first.IsHeld());
        const ProfileLock second(m_path, 50);
        EXPECT_FALSE(second.IsHeld()) << "waited out its time while the first held it";
    }
    EXPECT_FALSE(QFile::exists(m_path));
    const ProfileLock again(m_path, 50);
    EXPECT_TRUE(again.IsHeld());
}

// A copy that ends while holding the lock leaves its file behind, but not the lock; and one
// that lets go while another waits hands it over.
TEST_F(ProfileLockTest, AHolderThatEndsLetsTheNextOneIn) {
    for (const bool crash : {true, false}) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            {
                const ProfileLock held(m_path, 1000);
                const char taken = held.IsHeld() ? 'y' : 'n';
                if (write(ready[1], &taken, 1) != 1)
                    _exit(2);
                usleep(100 * 1000);
                if (crash)
                    _exit(0);  // no destructor: the file stays, the kernel drops the lock
            }
            _exit(0);
        }
        char taken = 0;
        ASSERT_EQ(read(ready[0], &taken, 1), 1);
        ASSERT_EQ(taken, 'y');
        EXPECT_FALSE(ProfileLock(m_path, 10).IsHeld()) << "the child holds it";
        const ProfileLock waited(m_path, 5000);
        EXPECT_TRUE(waited.IsHeld()) << (crash ? "after a crash" : "after a release");
        int status = 0;
        waitpid(child, &status, 0);
        close(ready[0]);
        close(ready[1]);
    }
}

}  // namespace
