// The base of a class that has one instance at a time. Whoever owns the object decides how long it
// lives; `T::get()` finds it meanwhile. Nothing is left behind when it goes, so a process can start
// the game any number of times.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace zumbary {

template <class T>
class Instance {
public:
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    static bool exists() { return s_current != nullptr; }

    static T& get() {
        if (!s_current)
            throw std::logic_error(std::string("There is no instance of ") + typeid(T).name());
        return static_cast<T&>(*s_current);
    }

protected:
    Instance() {
        if (s_current)
            throw std::logic_error(std::string("There is already an instance of ") + typeid(T).name());
        s_current = this;
    }
    ~Instance() { s_current = nullptr; }

private:
    static inline Instance* s_current = nullptr;
};

} // namespace zumbary
