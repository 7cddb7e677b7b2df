// What the screens of the older menu share. Each is made from a template, and its object is active just while
// it is open.
#pragma once

#include "foundation/kit/screens.h"

namespace gravelark {

class ClassicScreen : public Component {
public:
    bool IsOpen() const { return GetObject().ActiveSelf(); }
    virtual void Hide();
    // What the back key does while this screen is in front.
    virtual void OnBackKey() { Hide(); }

protected:
    // For a template's builder: makes the object a view that fills its parent, with a new T on it.
    template <class T>
    static T& Assemble(GameObject& object, std::string_view viewName) {
        object.SetName(std::string(viewName));
        kit::Put(object, kit::Fill());
        T& screen = object.AddComponent<T>();
        screen.m_view = object.AddComponent<View>(kViewCategory, viewName, ViewLayer::Popup);
        return screen;
    }

    // In front of whatever is open already.
    void Open();

private:
    Handle<View> m_view;
};

}  // namespace gravelark
