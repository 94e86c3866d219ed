// The top of the display tree, with its two layers: the game's tree and, drawn above it and touched
// first, the classic layer that carries the loading banner. It routes touches, runs the animation
// clock, and is where the application's events (activation, keys, resizing) happen.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class Gpu;

// Whether a picture that would come out as the last one drawn is drawn again, as it must be when the
// screen has lost it or shows it at another size.
enum class Redraw { IfChanged, Always };

class Stage final : public Sprite {
public:
    Stage();
    ~Stage() override;

    Sprite& tree() const { return m_tree; }
    Sprite& classicLayer() const { return m_classicLayer; }

    // What lies outside the viewport is not drawn.
    const Rect& viewport() const { return m_viewport; }
    void setViewport(double width, double height) { m_viewport = {0, 0, width, height}; }

    // While stopped, the tree takes no touches and the animation clock stands still.
    bool running() const { return m_running; }
    void start();
    void stop();

    // Calls `step` with each frame's seconds for as long as the owner lives. An owner has one step at most.
    void animate(const Owner& owner, std::function<void(double)> step);
    void stopAnimating(const Owner& owner);
    void advance(double seconds);

    void touch(const TouchInput& input);
    void wheel(Point position, double notches);
    // Ends every touch, as cancelled.
    void cancelTouches();
    int touchCount() const { return static_cast<int>(m_fingers.size()); }

    // Paints the tree into batches and hands them to the GPU, unless `redraw` lets them off because
    // they would draw just what was drawn last. Returns whether they were handed over.
    bool paint(Gpu& gpu, Redraw redraw);
    // Of the last paint: none if it handed nothing over.
    int drawCalls() const { return m_drawCalls; }

private:
    struct Animation;
    struct Finger;

    // The caller keeps the finger in memory.
    void deliver(Finger& finger, TouchPhase phase, Point position);
    void cancel(Finger& finger);

    Sprite& m_tree;
    Sprite& m_classicLayer;
    Rect m_viewport;
    bool m_running = true;
    double m_time = 0;
    std::vector<std::shared_ptr<Animation>> m_animations;
    std::vector<std::shared_ptr<Finger>> m_fingers;
    std::unique_ptr<Painter> m_painter;
    int m_drawCalls = 0;
};

} // namespace zumbary
