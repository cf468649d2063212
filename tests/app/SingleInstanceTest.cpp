// One running copy per profile, over real local sockets in a temporary folder.
#include "app/SingleInstance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstring>

namespace {

using Claim = SingleInstance::Claim;

class SingleInstanceTest : public ::testing::Test {
  protected:
    QString Profile(const char* folder) const {
        return dir.filePath(QString::fromLatin1(folder)) + QStringLiteral("/Corvane.ini");
    }
    QString Runtime() const { return dir.path(); }

    QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, ASecondCopyOnTheProfileHandsOverAndTheFirstComesToTheFront) {
    // The first copy answers from a thread of its own, as a running program answers from its
    // event loop.
    QThread running;
    auto* first = new SingleInstance(Profile("a"), Runtime());
    ASSERT_EQ(first->Take(), Claim::First);
    std::atomic<int> raised = 0;
    QObject::connect(
        first, &SingleInstance::RaiseRequested, first, [&] { ++raised; }, Qt::DirectConnection);
    first->moveToThread(&running);
    running.start();

    SingleInstance second(Profile("a"), Runtime());
    EXPECT_EQ(second.Take(), Claim::Handed);
    EXPECT_EQ(raised, 1);
    // Another profile is another copy's own.
    SingleInstance other(Profile("b"), Runtime());
    EXPECT_EQ(other.Take(), Claim::First);
    // The same folder spelled another way is the same profile.
    SingleInstance again(dir.path() + QStringLiteral("/b/../a/Corvane.ini"), Runtime());
    EXPECT_EQ(again.Take(), Claim::Handed);
    EXPECT_EQ(raised, 2);

    QMetaObject::invokeMethod(
        first, [first] { delete first; }, Qt::BlockingQueuedConnection);
    running.quit();
    running.wait();
}

TEST_F(SingleInstanceTest, ACopyThatDoesNotAnswerIsToldApart) {
    // Its event loop never runs while this thread waits: it accepts, but never answers.
    SingleInstance first(Profile("a"), Runtime());
    ASSERT_EQ(first.Take(), Claim::First);
    SingleInstance second(Profile("a"), Runtime());
    EXPECT_EQ(second.Take(), Claim::NoAnswer);
}

TEST_F(SingleInstanceTest, TheSocketOfACopyThatWasKilledIsTakenOver) {
    const QString path = SingleInstance(Profile("a"), Runtime()).SocketPath();
    // A socket file bound and never removed, as a killed copy leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = path.toLocal8Bit();
    ASSERT_LT(static_cast<size_t>(native.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);

    SingleInstance next(Profile("a"), Runtime());
    EXPECT_EQ(next.Take(), Claim::First);
    SingleInstance after(Profile("a"), Runtime());
    EXPECT_EQ(after.Take(), Claim::NoAnswer);
}

}  // namespace
