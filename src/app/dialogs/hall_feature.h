// Bases for the full-screen features. The hall closes when it opens one, and each brings the hall back as it closes:
// not during a game, and not when all windows are closed at once.
//
//     class UIVIPTeQuan : public UIHallFeature { ... };
//     DEFINE_COMPONENT(UIVIPTeQuan, UIBase, ...)
#pragma once

#include "framework/windows/ui_pop_up.h"

namespace tidehall {

// Opens the hall, unless a game is running.
void ReturnToHall();

template <class Base>
class ReturnsToHall : public Base {
public:
    // For handing over to another full-screen feature.
    void CloseWithoutHall() {
        m_returnsToHall = false;
        this->Close();
    }

protected:
    void OnClose() override {
        Base::OnClose();
        if (m_returnsToHall) ReturnToHall();
    }

private:
    bool m_returnsToHall = true;
};

using UIHallFeature = ReturnsToHall<UIBase>;
using UIHallPopUp = ReturnsToHall<UIPopUp>;

}  // namespace tidehall
