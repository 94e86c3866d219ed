/*
 * Scrolls content by moving an inner sprite vertically behind a fixed clip rectangle. Touches pass
 * through `handleTouch` to `drag`, and a finger that lifts while moving hands over to `coast` on
 * the stage's animation clock. All of them move the content through `setScrollPosition`, which
 * keeps it within range. The coasting runs under `m_scrolling`, so that a new touch or the wheel
 * can stop it.
 */
#include "engine/display/ScrollContainer.h"

#include "engine/Engine.h"
#include "engine/display/Painter.h"
#include "engine/display/Stage.h"

#include <numeric>

namespace zumbary {

namespace {
// Lengths are shares of the stage's width, so that scrolling feels the same on every device.
constexpr double DRAG_THRESHOLD = 0.015;
constexpr double WHEEL_STEP = 0.08;
constexpr double BAR_WIDTH = 0.008;
constexpr double RESTING_SPEED = 0.02; // A second.

constexpr double COAST_TIME = 0.35; // Seconds in which the speed falls to 1/e.
constexpr double HOLD_TIME = 0.1;   // A finger that rests this long before it lifts flings nothing.
constexpr double BAR_ALPHA = 0.45;

Stage& stage() {
    return Engine::get().stage();
}

double ofStageWidth(double share) {
    return share * stage().viewport().width;
}
} // namespace

ScrollContainer::ScrollContainer(double width, double height) : m_content(add<Sprite>()) {
    setClipRect(Rect{0, 0, width, height});
    addEventListener(Event::TOUCH, m_scrolling, [this](Event& event) { handleTouch(*event.get<Touch*>()); });
    addEventListener(Event::WHEEL, m_scrolling, [this](Event& event) {
        stage().stopAnimating(m_scrolling);
        // Notches towards the top are positive and must lower the position.
        setScrollPosition(scrollPosition() - event.get<double>() * ofStageWidth(WHEEL_STEP));
        // Otherwise a container around this one would scroll as well.
        event.stopPropagation();
    });
}

void ScrollContainer::setScrollPosition(double position) {
    m_content.setY(-std::clamp(position, 0.0, maxScrollPosition()));
}

// Content that ends at 900 in a window 300 high can scroll by 600; content that fits gives 0.
double ScrollContainer::maxScrollPosition() const {
    return std::max(0.0, m_content.localBounds().bottom() - localBounds().height);
}

void ScrollContainer::setWidth(double width) {
    setClipRect(Rect{0, 0, width, localBounds().height});
}

void ScrollContainer::setHeight(double height) {
    setClipRect(Rect{0, 0, localBounds().width, height});
    // A taller window shortens the range, so the old position may now lie beyond its end.
    setScrollPosition(scrollPosition());
}

// Gaps between the children count as the container itself, so that a drag can begin there too.
DisplayObject* ScrollContainer::hitTest(Point point) {
    DisplayObject* child = Sprite::hitTest(point);
    return child || !localBounds().contains(point) ? child : this;
}

void ScrollContainer::handleTouch(Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        stage().stopAnimating(m_scrolling);
        // The latest finger to begin takes over; events of an earlier one are ignored from then
        // on.
        m_finger = touch.id;
        m_dragging = false;
        m_velocity = 0;
        m_lastMoveTime = touch.timestamp;
        m_sampledPosition = scrollPosition();
    }
    if (m_finger != touch.id)
        return;

    if (touch.phase == TouchPhase::Moved) {
        drag(touch);
    } else if (touch.phase == TouchPhase::Ended) {
        m_finger.reset();
        if (m_dragging && touch.timestamp - m_lastMoveTime < HOLD_TIME)
            stage().animate(m_scrolling, [this](double seconds) { coast(seconds); });
    }
}

void ScrollContainer::drag(Touch& touch) {
    // Only vertical movement counts: on a stage 1000 wide it must exceed 15. Cancelling the touch
    // keeps the drag from ending as a tap. Content that fits never drags, so its taps survive.
    if (std::abs(touch.position.y - touch.start.y) > ofStageWidth(DRAG_THRESHOLD) && maxScrollPosition() > 0)
        m_dragging = touch.cancelled = true;
    if (!m_dragging)
        return;

    // Both points are converted to local units, so the content keeps to the finger even when the
    // container is scaled.
    setScrollPosition(scrollPosition() + globalToLocal(touch.previous).y - globalToLocal(touch.position).y);
    // Several moves can arrive in one frame, with one time stamp.
    if (const double seconds = touch.timestamp - m_lastMoveTime; seconds > 0) {
        // Each sample is averaged with the speed so far, which smooths jitter: from rest, two
        // samples of 600 give 300 and then 450.
        m_velocity = std::midpoint(m_velocity, (scrollPosition() - m_sampledPosition) / seconds);
        m_lastMoveTime = touch.timestamp;
        m_sampledPosition = scrollPosition();
    }
}

void ScrollContainer::coast(double seconds) {
    const double wanted = scrollPosition() + m_velocity * seconds;
    setScrollPosition(wanted);
    // The decay depends on elapsed time, not on the number of frames.
    m_velocity *= std::exp(-seconds / COAST_TIME);
    // A position other than the wanted one was clamped, which means that an end has been reached.
    if (scrollPosition() != wanted || std::abs(m_velocity) < ofStageWidth(RESTING_SPEED))
        stage().stopAnimating(m_scrolling);
}

void ScrollContainer::draw(Painter& painter, const DrawState& state) {
    Sprite::draw(painter, state);
    const double range = maxScrollPosition();
    if (range <= 0)
        return;

    const Rect window = localBounds();
    // With a window of 300 and a range of 600 the share is a third: the bar is 100 high and its
    // top runs from 0 to 200.
    const double shownShare = window.height / (window.height + range);
    const double width = ofStageWidth(BAR_WIDTH);
    // The content may have become shorter since the position was set, so the bar is held inside
    // the window.
    const double top = std::min(scrollPosition(), range) * shownShare;
    const Painter::Patch bar{{window.right() - width, top, width, window.height * shownShare}};
    DrawState faint = state;
    faint.alpha *= BAR_ALPHA;
    painter.draw(nullptr, {&bar, 1}, 0xFFFFFF, faint);
}

} // namespace zumbary
