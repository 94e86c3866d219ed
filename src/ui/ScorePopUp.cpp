/*
 * Pops a number up inside a container, lets it grow for 1 s and then fade for 0.5 s. The container
 * owns a label while it shows, and the spare list owns it after the fade, until the next score
 * takes it.
 */
#include "ui/ScorePopUp.h"

#include "engine/tween/Tween.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double LABEL_SIZE = 100;
constexpr double LABEL_DROP = 12;
constexpr double GROW_TIME = 1;
constexpr double FADE_TIME = 0.5;

} // namespace

void ScorePopUp::destroyInstance() {
    ScorePopUp& pool = get();
    pool.m_spare.clear();
    // Spare labels are gone by now, so the references that still hold are to labels out in
    // containers.
    for (const Ref<TextField>& label : std::exchange(pool.m_labels, {}))
        if (label)
            label->dispose();
}

void ScorePopUp::ShowScore(Sprite& container, Point point, int value, bool rise) {
    TextField& label = container.addChild(takeLabel());
    label.setText(std::to_string(value));
    label.setPosition(point + scaled(0, LABEL_DROP));
    // A reused label still has the alpha of 0 that its last fade left.
    label.setAlpha(1);
    label.setScale(0);
    tween(label, GROW_TIME, Ease::BackOut).scale(1).y(label.y() - (rise ? scaled(LABEL_SIZE) : 0));
    tween(label, FADE_TIME, Ease::Linear).delay(GROW_TIME).alpha(0).onComplete([this, &label] {
        m_spare.push_back(label.parent()->removeChild(label));
    });
}

Owned<TextField> ScorePopUp::takeLabel() {
    if (!m_spare.empty()) {
        Owned<TextField> label = std::move(m_spare.back());
        m_spare.pop_back();
        return label;
    }
    auto label = make<TextField>(scaled(LABEL_SIZE), scaled(LABEL_SIZE), "", whiteText(50, {.bold = false}));
    label->alignPivot();
    label->setTouchable(false);
    m_labels.emplace_back(label.get());
    return label;
}

} // namespace zumbary
