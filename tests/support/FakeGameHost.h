#pragma once

// A GameHost for tests: settings come from a plain AppRecord, and every call the game makes
// is written down, in order, in `events` ("sound 3 sync", "win", "loss").
//
//   FakeGameHost host;
//   host.record.m_sound = 0;        // settings as in the application record
//   CCorvaneDoc doc(host);
//
// onMoment and onHistoryChanged let a test watch the moments of a game's life and the
// changes of its history (nothing is kept of them otherwise, so a benchmark's host stays the
// same size).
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

class FakeGameHost : public GameHost {
  public:
    struct PlayedSound {
        SoundId sound;
        bool async;
        bool operator==(const PlayedSound&) const = default;
    };

    AppRecord record;          // settings, counters and streaks; wins and losses land here
    uint32_t currentTime = 0;  // what CurrentTime() answers

    std::vector<std::string> events;
    std::vector<PlayedSound> sounds;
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

    void OnUpdate(const platform::UpdateHint* hint) override {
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
