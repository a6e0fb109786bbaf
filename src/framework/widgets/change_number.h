// A clock of minutes and seconds beside a gift box that can glow. Its node needs a fade group.
#pragma once

#include "framework/widgets/ui_number.h"

namespace tidehall {

class ChangeNumber : public Component {
    COMPONENT(ChangeNumber)

public:
    // Ignores negative values.
    void UpdateTextOfTime(int minutes, int seconds);
    // Hides the box unless `keep` is set.
    void CloseBox(bool keep);
    // Asks for the glow. While the panel around the clock is put away, it waits for the next SetShow.
    void showBoxEffect(bool panelIsShown);
    void CloseBoxEffect();
    // Fades the whole clock in or out.
    void SetShow(bool isShow);

private:
    Handle<UINumBase> NumberText;
    Handle<Node> Box;
    Handle<Node> BoxEffect;
    bool m_isShowEffect = false;
};

}  // namespace tidehall
