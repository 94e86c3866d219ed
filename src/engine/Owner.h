// Whatever tweens, timers, listeners and callbacks belong to. They all stop when their owner's life
// ends: when it is destroyed or, for a display object, disposed. Derive from Owner, or hold one as a
// member to group calls that are cancelled together.
#pragma once

#include <memory>
#include <utility>

namespace zumbary {

// Tells whether an owner is still alive, and may be kept for longer than the owner.
class Life {
public:
    bool alive() const {
        for (const State* state = m_state.get(); state; state = state->parent.get())
            if (state->ended)
                return false;
        return m_state != nullptr;
    }

    // Whether it is that life, or ends with it as a part's does with its whole's.
    bool isPartOf(const Life& whole) const {
        for (const State* state = m_state.get(); state; state = state->parent.get())
            if (state == whole.m_state.get())
                return true;
        return false;
    }

    friend bool operator==(const Life&, const Life&) = default;

private:
    friend class Owner;

    struct State {
        bool ended = false;
        std::shared_ptr<const State> parent;
    };

    std::shared_ptr<State> m_state;
};

class Owner {
public:
    Owner() { m_life.m_state = std::make_shared<Life::State>(); }
    // A part of `whole`, such as a screen's collaborator: its life also ends when the whole's does.
    explicit Owner(const Owner* whole) : Owner() { m_life.m_state->parent = whole->m_life.m_state; }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { endLife(); }

    const Life& life() const { return m_life; }
    bool alive() const { return m_life.alive(); }

    // Wraps a callback for handing to someone else: it does nothing once this owner is gone.
    template <class Callback>
    auto weak(Callback callback) const {
        return [life = m_life, callback = std::move(callback)](auto&&... arguments) {
            if (life.alive())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    void endLife() { m_life.m_state->ended = true; }

private:
    Life m_life;
};

// A pointer to an owner that turns null when the owner's life ends. Use it for a display object
// that may be disposed before the one who points at it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_life(object ? object->life() : Life()) {}
    Ref(T& object) : Ref(&object) {}

    T* get() const { return m_life.alive() ? m_object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return m_life.alive(); }

private:
    T* m_object = nullptr;
    Life m_life;
};

} // namespace zumbary
