// The one lifetime mechanism of the game. Every object that screens, tweens,
// replies or signals may outlive or destroy derives from Object; one Owned handle
// owns it and any number of Ref handles observe it.
//
// Releasing an Owned runs destroy() at once but frees the memory only when the
// frame ends (Reaper::collect), so `this` stays valid for the rest of any call on
// the stack: a popup may destroy itself inside its own click handler.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

class Object;
struct Life;

// Thrown when code goes through an empty or freed handle. The frame loop turns it
// into the error screen; it is never undefined behaviour.
class DeadHandle : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A signal's list of listeners as the receivers in it see it: when a receiver
// is destroyed, it takes its listeners out of every list it is in.
class ListenerList {
public:
    virtual ~ListenerList() = default;
    virtual void dropReceiver(const Life* p_receiver) = 0;

protected:
    ListenerList() = default;
};

// The shared state that outlives its object so that observers can tell.
struct Life {
    Object* object = nullptr;
    bool destroyed = false;
    bool freed = false;
    // The lists this object listens in, held weakly: a signal may go first.
    std::vector<std::weak_ptr<ListenerList>> lists;

    // Notes a list that the object has joined (once, however many listeners).
    void joined(const std::shared_ptr<ListenerList>& p_list);
    // Takes the object's listeners out of every list that still exists.
    void leaveLists();
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Runs _destroy() once. The flag is set first, so a destroy() re-entered from
    // inside _destroy() (a child's handler destroying its parent) does nothing.
    // Then the object's listeners leave every signal they are in.
    void destroy();
    bool isDestroyed() const { return m_life->destroyed; }

    const std::shared_ptr<Life>& life() const { return m_life; }

protected:
    // Releases what the object owns. Overrides end with the base's _destroy().
    virtual void _destroy() {}

private:
    std::shared_ptr<Life> m_life;
};

// Frees released objects at the end of the frame. The frame loop (and tests that
// step frames by hand) call collect(); freeing an object may release more, which
// are freed in the same call.
class Reaper {
public:
    static void defer(std::unique_ptr<Object> p_object);
    static void collect();
    static std::size_t pending();
};

template <class T>
class Ref;

// The single owner of an object. Move-only; releasing it destroys at once and
// frees at the frame's end.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    explicit Owned(T* p_adopt) : m_ptr(p_adopt) {}
    Owned(Owned&& p_other) noexcept : m_ptr(std::exchange(p_other.m_ptr, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Owned(Owned<U>&& p_other) noexcept : m_ptr(p_other.release()) {}
    Owned& operator=(Owned&& p_other) noexcept {
        if (this != &p_other) {
            reset();
            m_ptr = std::exchange(p_other.m_ptr, nullptr);
        }
        return *this;
    }
    Owned& operator=(std::nullptr_t) {
        reset();
        return *this;
    }
    ~Owned() { reset(); }

    // Destroys now, frees at the frame's end. Safe on an empty handle.
    void reset() {
        T* object = std::exchange(m_ptr, nullptr);
        if (object == nullptr) return;
        // Freed at the frame's end even when its teardown fails.
        struct Defer {
            Object* object;
            ~Defer() { Reaper::defer(std::unique_ptr<Object>(object)); }
        } defer{object};
        object->destroy();
    }

    // Gives up ownership without destroying (for upcasting moves).
    T* release() { return std::exchange(m_ptr, nullptr); }

    T* get() const { return m_ptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (m_ptr == nullptr) throw DeadHandle("empty Owned handle");
        return *m_ptr;
    }
    explicit operator bool() const { return m_ptr != nullptr; }
    Ref<T> ref() const { return Ref<T>(m_ptr); }

private:
    T* m_ptr = nullptr;
};

template <class T, class... A>
Owned<T> makeOwned(A&&... p_args) {
    return Owned<T>(new T(std::forward<A>(p_args)...));
}

// A weak handle. It reads as empty once its object is freed, and tells whether
// the object has been destroyed (which happens earlier).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p_object) {
        if (p_object != nullptr) {
            m_life = static_cast<const Object*>(p_object)->life();
            m_ptr = p_object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& p_other) : Ref(p_other.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Owned<U>& p_owner) : Ref(p_owner.get()) {}

    // The object while its memory lives (destroyed or not), else nullptr.
    T* get() const { return alive() ? m_ptr : nullptr; }
    // The object while it is neither freed nor destroyed, else nullptr.
    T* live() const { return alive() && !m_life->destroyed ? m_ptr : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!alive()) throw DeadHandle("empty or freed Ref handle");
        return *m_ptr;
    }
    explicit operator bool() const { return alive(); }
    bool isDestroyed() const { return !alive() || m_life->destroyed; }
    void reset() {
        m_life.reset();
        m_ptr = nullptr;
    }

    template <class U>
    Ref<U> cast() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& p_a, const Ref& p_b) { return p_a.get() == p_b.get(); }
    friend bool operator==(const Ref& p_a, const T* p_b) { return p_a.get() == p_b; }

private:
    bool alive() const { return m_life && !m_life->freed; }

    std::shared_ptr<Life> m_life;
    T* m_ptr = nullptr;
};

// Whether a raw receiver is still usable: objects are checked through their
// life, anything else (a service that outlives its users) always is.
template <class R>
std::shared_ptr<Life> lifeOf(R* p_receiver) {
    if constexpr (std::is_base_of_v<Object, R>) {
        return p_receiver != nullptr ? static_cast<const Object*>(p_receiver)->life() : nullptr;
    } else {
        return nullptr;
    }
}

}  // namespace base
