#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "game/UndoStep.h"
#include "platform/core/Document.h"
#include "support/FakeGameHost.h"

// Writes "update <name> <step> source <count>" into the host's events: the count of the
// step's source pile when the view is told, which shows whether the cards have left.
class SourceWatcher : public platform::CView {
  public:
    SourceWatcher(std::string name, CCorvaneDoc& doc, std::vector<std::string>& events)
        : m_name(std::move(name)), m_doc(doc), m_events(events) {
        m_doc.AddView(this);
    }
    ~SourceWatcher() override { m_doc.RemoveView(this); }

    void OnUpdate(const platform::UpdateHint* hint) override {
        if (const auto* step = dynamic_cast<const UndoStep*>(hint))
            m_events.push_back("update " + m_name + " " + StepText(*step) + " source " +
                               std::to_string(m_doc.PileCount(step->m_fromPile)));
        else if (dynamic_cast<const StartOverHint*>(hint) != nullptr)
            m_events.push_back("update " + m_name + " start over");
        else
            m_events.push_back("update " + m_name + " all");
    }

  private:
    std::string m_name;
    CCorvaneDoc& m_doc;
    std::vector<std::string>& m_events;
};
