/*
 * Turns touches, wheel turns and frame ticks into events and steps for the display tree. A touch
 * is tied to the chain of objects it began on, and deliver sends its later phases there, wherever
 * the finger has moved. The clock that advance moves on also stamps the touches. Fingers and
 * animations are held by shared pointers and walked in copies of their lists, because the code
 * they call may change those lists.
 */
#include "engine/display/Stage.h"

#include "engine/display/Painter.h"

namespace zumbary {

struct Stage::Animation {
    Life owner; // Reset when the animation is stopped.
    std::function<void(double)> step;
};

struct Stage::Finger {
    Touch touch;
    std::vector<Ref<DisplayObject>> chain; // What it began on, then that object's ancestors.
};

Stage::Stage() : m_tree(add<Sprite>()), m_classicLayer(add<Sprite>()), m_painter(std::make_unique<Painter>()) {}

Stage::~Stage() {
    // Done here, while the fingers and animations still exist; the base class's destructor runs
    // after they are gone.
    dispose();
}

void Stage::start() {
    m_running = true;
    m_tree.setTouchable(true);
}

void Stage::stop() {
    m_running = false;
    m_tree.setTouchable(false);
}

void Stage::animate(const Owner& owner, std::function<void(double)> step) {
    stopAnimating(owner);
    m_animations.push_back(std::make_shared<Animation>(Animation{owner.life(), std::move(step)}));
}

void Stage::stopAnimating(const Owner& owner) {
    for (const auto& animation : m_animations)
        if (animation->owner == owner.life())
            animation->owner = {};
}

void Stage::advance(double seconds) {
    m_time += seconds;
    // Steps added during the walk wait for the next frame. `m_running` is read on each turn, so a
    // step that stops the stage also holds back those after it.
    for (const auto& animation : std::vector(m_animations))
        if (m_running && animation->owner.alive())
            animation->step(seconds);
    std::erase_if(m_animations, [](const auto& animation) { return !animation->owner.alive(); });
}

void Stage::touch(const TouchInput& input) {
    const auto known = std::ranges::find_if(m_fingers, [&](const auto& each) { return each->touch.id == input.id; });
    std::shared_ptr<Finger> finger = known == m_fingers.end() ? nullptr : *known;

    if (input.phase == TouchPhase::Began) {
        if (finger)
            cancel(*finger);
        finger = m_fingers.emplace_back(std::make_shared<Finger>());
        // Position and start are set alike so that deliver, which moves the old position into
        // `previous`, reports no movement for a new touch.
        finger->touch = {.id = input.id, .position = input.position, .start = input.position};
        for (DisplayObject* link = hitTest(input.position); link; link = link->parent())
            finger->chain.emplace_back(link);
    }
    if (finger)
        deliver(*finger, input.phase, input.position);
}

void Stage::deliver(Finger& finger, TouchPhase phase, Point position) {
    Touch& touch = finger.touch;
    touch.phase = phase;
    touch.previous = std::exchange(touch.position, position);
    touch.timestamp = m_time;
    // Off the list before any handler runs, so a handler that cancels all touches does not end
    // this one a second time.
    if (phase == TouchPhase::Ended)
        std::erase_if(m_fingers, [&](const auto& each) { return each.get() == &finger; });

    // If the button that was pressed has left the stage, its nearest ancestor still there takes
    // the touch.
    const auto target = std::ranges::find_if(finger.chain, [](const auto& link) { return link && link->onStage(); });
    if (target == finger.chain.end())
        return;
    // An object that was only taken off the stage for a while must not come back still pressed.
    if (target != finger.chain.begin() && finger.chain.front() && phase == TouchPhase::Ended) {
        // A copy, so that the ancestor's touch is not marked cancelled as well.
        Touch lost = touch;
        lost.cancelled = true;
        lost.target = finger.chain.front().get();
        lost.target->dispatchEvent(Event::TOUCH, &lost);
    }
    touch.target = target->get();
    // Checked again, since the handler called above may have destroyed the target.
    if (touch.target)
        touch.target->bubbleEvent(Event::TOUCH, &touch);
}

void Stage::cancel(Finger& finger) {
    finger.touch.cancelled = true;
    deliver(finger, TouchPhase::Ended, finger.touch.position);
}

void Stage::cancelTouches() {
    for (const auto& finger : std::vector(m_fingers))
        cancel(*finger);
}

void Stage::wheel(Point position, double notches) {
    if (DisplayObject* target = hitTest(position))
        target->bubbleEvent(Event::WHEEL, notches);
}

bool Stage::paint(Gpu& gpu, Redraw redraw) {
    m_painter->begin(m_viewport, gpu.pixelScale());
    render(*m_painter, {.clip = m_viewport});
    // Compared even when it must draw, so that every frame does the same work before it is handed over.
    if (m_painter->repeatsLastFlush() && redraw == Redraw::IfChanged) {
        m_painter->discard();
        m_drawCalls = 0;
        return false;
    }
    m_painter->flush(gpu, nullptr);
    m_drawCalls = m_painter->drawCalls();
    return true;
}

} // namespace zumbary
