#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

// Base of anything a document may hand its views as the reason for an update.
// A view tells the kinds apart with dynamic_cast.
class UpdateHint {
  public:
    virtual ~UpdateHint() = default;
};

class CDocument;

// A view of a document: learns of every change through OnUpdate.
class CView {
  public:
    virtual ~CView() = default;
    // hint may be null: then the whole view is out of date.
    virtual void OnUpdate(const UpdateHint* hint) = 0;
};

// A document keeps its views and tells them, synchronously, about changes.
// It does not own its views; a view detaches itself before it goes away.
class CDocument {
  public:
    virtual ~CDocument() = default;

    void AddView(CView* view) { m_views.push_back(view); }
    void RemoveView(CView* view) { std::erase(m_views, view); }
    const std::vector<CView*>& Views() const { return m_views; }
    bool HasView() const { return !m_views.empty(); }

    // Calls OnUpdate of every view, in the order they were added. A copy of the list is
    // walked, so a view may detach itself while being told.
    void UpdateAllViews(const UpdateHint* hint = nullptr) {
        const std::vector<CView*> views = m_views;
        for (CView* view : views) {
            if (std::find(m_views.begin(), m_views.end(), view) != m_views.end())
                view->OnUpdate(hint);
        }
    }

    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }

  private:
    std::vector<CView*> m_views;
    std::string m_title;
};

}  // namespace platform
