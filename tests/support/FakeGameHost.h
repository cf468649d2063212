#pragma once

// A GameHost for tests: settings come from a plain AppRecord, and every call the game makes
// is written down, in order, in `events` ("sound 3 sync", "win", "loss", "confirm",
// "placement", "child placement", "save", "destroy").
//
//   FakeGameHost host;
//   host.record.m_sound = 0;        // settings as in the application record
//   host.confirmAnswer = false;     // "Abort this game?" answered Cancel
//   CCorvaneDoc doc(host);
//
// DestroyGame only records the call (and runs onDestroy): the test keeps owning its
// document. onMoment and onHistoryChanged let a test watch the moments of a game's life and
// the changes of its history (nothing is kept of them otherwise, so a benchmark's host
// stays the same size).
//
// RecordingView is a view that writes each update it gets into the same kind of list:
// "update <name> <step>" with the hint step as "from fromIndex to toIndex auto",
// "update <name> start over" for Start Over's hint, or "update <name> all" for an update
// without hint.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/AppRecord.h"
#include "game/CCorvaneDoc.h"
#include "game/GameHost.h"
#include "game/UndoStep.h"
#include "platform/core/Document.h"
#include "platform/core/WindowPlacement.h"

class FakeGameHost : public GameHost {
  public:
    struct PlayedSound {
        SoundId sound;
        bool async;
        bool operator==(const PlayedSound&) const = default;
    };
    struct SavedGame {
        int32_t gameNumber;
        int32_t undoCount;
        int32_t undoIndex;
        platform::WindowPlacement placement;
    };

    AppRecord record;                 // settings, counters and streaks; wins and losses land here
    uint32_t currentTime = 0;         // what CurrentTime() answers
    bool confirmAnswer = true;        // ConfirmAbort(): true for OK
    bool hasFrame = false;            // whether GetFramePlacement finds a window
    platform::WindowPlacement frame;  // the placement it then reports

    std::vector<std::string> events;
    std::vector<PlayedSound> sounds;
    std::vector<platform::WindowPlacement> childPlacements;
    std::vector<SavedGame> savedGames;
    std::vector<const CCorvaneDoc*> destroyed;
    int confirmCount = 0;
    std::function<void()> onDestroy;  // a window's close would delete the game here
    std::function<void(const CCorvaneDoc&, GameMoment)> onMoment;  // the log of games
    std::function<void(const CCorvaneDoc&)> onHistoryChanged;

    int32_t RequestedGameNumber() const override { return record.m_requestedGameNumber; }
    bool SoundOn() const override { return record.m_sound != 0; }
    bool AutoPlayOn() const override { return record.m_autoPlay != 0; }
    uint32_t CurrentTime() const override { return currentTime; }

    void PlayGameSound(SoundId sound, bool async) override {
        sounds.push_back({sound, async});
        events.push_back("sound " + std::to_string(static_cast<int>(sound)) +
                         (async ? " async" : " sync"));
    }
    void RecordWin() override {
        record.RecordWin();
        events.push_back("win");
    }
    void RecordLoss() override {
        record.RecordLoss();
        events.push_back("loss");
    }
    bool ConfirmAbort() override {
        ++confirmCount;
        events.push_back("confirm");
        return confirmAnswer;
    }
    bool GetFramePlacement(const CCorvaneDoc&, platform::WindowPlacement& out) override {
        events.push_back("placement");
        if (hasFrame)
            out = frame;
        return hasFrame;
    }
    void WriteChildPlacement(const platform::WindowPlacement& placement) override {
        childPlacements.push_back(placement);
        events.push_back("child placement");
    }
    void SaveUnfinishedGame(const CCorvaneDoc& doc,
                            const platform::WindowPlacement& placement) override {
        savedGames.push_back({doc.GameNumber(), doc.UndoCount(), doc.UndoIndex(), placement});
        events.push_back("save");
    }
    void DestroyGame(CCorvaneDoc& doc) override {
        destroyed.push_back(&doc);
        events.push_back("destroy");
        if (onDestroy)
            onDestroy();
    }
    void OnGameMoment(const CCorvaneDoc& doc, GameMoment moment) override {
        if (onMoment)
            onMoment(doc, moment);
    }
    void HistoryChanged(const CCorvaneDoc& doc) override {
        if (onHistoryChanged)
            onHistoryChanged(doc);
    }

    // Sounds of one kind played so far.
    int SoundCount(SoundId sound) const {
        int count = 0;
        for (const PlayedSound& played : sounds)
            count += played.sound == sound ? 1 : 0;
        return count;
    }
};

// "8 1 9 1 0": the five fields of a step.
inline std::string StepText(const UndoStep& step) {
    return std::to_string(step.m_fromPile) + " " + std::to_string(step.m_fromIndex) + " " +
           std::to_string(step.m_toPile) + " " + std::to_string(step.m_toIndex) + " " +
           std::to_string(step.m_auto);
}

class RecordingView : public platform::CView {
  public:
    RecordingView(std::string name, std::vector<std::string>& events)
        : m_name(std::move(name)), m_events(events) {}

    void OnUpdate(platform::CView*, const platform::UpdateHint* hint) override {
        const auto* step = dynamic_cast<const UndoStep*>(hint);
        const bool startOver = dynamic_cast<const StartOverHint*>(hint) != nullptr;
        m_events.push_back("update " + m_name + " " +
                           (step != nullptr ? StepText(*step)
                            : startOver     ? "start over"
                                            : "all"));
    }

  private:
    std::string m_name;
    std::vector<std::string>& m_events;
};
