#pragma once

#include <memory>
#include <string>
#include <vector>

namespace persistence {
class GameLog;
}

// The exit's failures, told to the player in one message.
class ExitReport {
  public:
    void Add(std::string failure) { m_failures.push_back(std::move(failure)); }
    // Lets the log finish, at most two seconds, and adds what it could not write. A log
    // still running then is left alive (it is released, not destroyed) and the process ends
    // without it. True when the log took every change of the run.
    bool FinishGameLog(std::unique_ptr<persistence::GameLog>& log);
    // One message box with every failure; none when there were none.
    void Show() const;

  private:
    std::vector<std::string> m_failures;
};
