#include "app/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

namespace {

const QByteArray RAISE = "raise\n";
const QByteArray RAISED = "raised\n";

// Another copy that is starting may hold the claim this long before a new one gives up on it.
constexpr int CLAIM_MS = 5000;

// Held while a copy finds out whether it is the first: a lock of the file system's own, so it
// goes with its process however that ends (no stale lock to find out about), and costs one
// open and one flock.
class ClaimLock {
  public:
    ClaimLock(const QString& path, int ms)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        QElapsedTimer waited;
        waited.start();
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0 && waited.elapsed() < ms)
            QThread::msleep(10);
    }
    ~ClaimLock() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ClaimLock(const ClaimLock&) = delete;
    ClaimLock& operator=(const ClaimLock&) = delete;

  private:
    int m_fd;
};

}  // namespace

SingleInstance::SingleInstance(const QString& profilePath, const QString& runtimeFolder)
    : m_server(this) {
    // The folder as the file system knows it, so that two spellings of one folder meet.
    const QFileInfo folder(QFileInfo(profilePath).absolutePath());
    const QString canonical = folder.canonicalFilePath().isEmpty()
                                  ? QDir::cleanPath(folder.absoluteFilePath())
                                  : folder.canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString base = runtimeFolder.isEmpty() ? QDir::tempPath() : runtimeFolder;
    m_socketPath = base + QStringLiteral("/corvane-") + QString::fromLatin1(hash);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Answer(*socket); });
            if (socket->canReadLine())
                Answer(*socket);
        }
    });
}

void SingleInstance::Answer(QLocalSocket& socket) {
    while (socket.canReadLine()) {
        if (socket.readLine() == RAISE) {
            emit RaiseRequested();
            socket.write(RAISED);
            socket.flush();
        }
    }
}

void SingleInstance::RaiseOnRequest(QWidget* window) {
    connect(this, &SingleInstance::RaiseRequested, this, [target = QPointer<QWidget>(window)] {
        if (target)
            BringToFront(*target);
    });
}

void SingleInstance::BringToFront(QWidget& window) {
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

SingleInstance::Claim SingleInstance::Take() {
    // Two copies started at the same moment take turns: the second finds the first's server.
    // Not the ".lock" of earlier versions, whose lock file format would read this empty file
    // as another copy's lock and wait for it.
    const ClaimLock claim(m_socketPath + QStringLiteral(".claim"), CLAIM_MS);

    QLocalSocket running;
    running.connectToServer(m_socketPath);
    if (running.waitForConnected(ANSWER_MS)) {
        QElapsedTimer waited;
        waited.start();
        running.write(RAISE);
        running.flush();
        while (!running.canReadLine() && waited.elapsed() < ANSWER_MS &&
               running.state() == QLocalSocket::ConnectedState)
            running.waitForReadyRead(static_cast<int>(ANSWER_MS - waited.elapsed()));
        return running.canReadLine() && running.readLine() == RAISED ? Claim::Handed
                                                                     : Claim::NoAnswer;
    }
    // Nobody listens: a socket file left is that of a copy that ended without removing it.
    QLocalServer::removeServer(m_socketPath);
    m_server.listen(m_socketPath);
    return Claim::First;
}
