#pragma once

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// One running copy per profile. The first copy listens on a local socket named from its
// profile's folder; a copy started later with the same profile asks it to come to the front
// and ends, before it has read anything of the profile.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Claim {
        First,     // no other copy runs: this one listens from now on
        Handed,    // the running copy answered and comes to the front; this one ends
        NoAnswer,  // a copy runs but did not answer in time; this one ends
    };
    // How long the running copy has to answer.
    static constexpr int ANSWER_MS = 2000;

    // The socket for the profile at profilePath, in runtimeFolder (XDG_RUNTIME_DIR, or the
    // temporary folder when that is not set).
    SingleInstance(const QString& profilePath, const QString& runtimeFolder);

    Claim Take();
    const QString& SocketPath() const { return m_socketPath; }
    // From now on, a later start brings the window (the main window) to the front.
    void RaiseOnRequest(QWidget* window);

  signals:
    // Another copy was started on this profile: the main window should come to the front.
    void RaiseRequested();

  private:
    void Answer(QLocalSocket& socket);
    static void BringToFront(QWidget& window);

    QString m_socketPath;
    QLocalServer m_server;  // a child, so that it goes along to another thread
};
