// A number on display, such as a score or the level in a jar, that moves steadily to each new value.
// Held as a member, it stops with its owner.
//
//     Gauge m_coins{*this, [this](double coins) { m_label.setText(std::to_string(static_cast<int>(coins))); }};
#pragma once

#include "engine/tween/Tween.h"

namespace zumbary {

class Gauge final {
public:
    // `show` is called at every step. The gauge starts at 0, unshown.
    Gauge(const Owner& owner, std::function<void(double)> show) : m_owner(&owner), m_show(std::move(show)) {}

    double value() const { return m_value; }

    // Replaces the move that is under way. With no time for it, the value is shown at once.
    void moveTo(double value, double seconds) {
        m_move.kill();
        if (seconds > 0) {
            m_move = tween(m_owner, seconds, Ease::Linear).value(m_value, value).onUpdate([this] { m_show(m_value); });
        } else {
            m_value = value;
            m_show(m_value);
        }
    }

private:
    Owner m_owner;
    std::function<void(double)> m_show;
    Tween m_move;
    double m_value = 0;
};

} // namespace zumbary
