#ifndef BASE_MEMORY_SCOPED_QPOINTER_H
#define BASE_MEMORY_SCOPED_QPOINTER_H

#include <QObject>
#include <QPointer>

// A guarded pointer that also owns: it empties itself when its object dies elsewhere, and hands
// a live object to deleteLater() when it is reset or destroyed. deleteLater rather than delete,
// because the holder is often reset from inside one of the object's own signals.
template <typename T>
class ScopedQPointer
{
public:
    ScopedQPointer() = default;
    explicit ScopedQPointer(T* object) : object_(object) {}
    ~ScopedQPointer() { reset(); }

    ScopedQPointer(const ScopedQPointer&) = delete;
    ScopedQPointer& operator=(const ScopedQPointer&) = delete;

    void reset(T* object = nullptr)
    {
        T* old = object_.data();
        object_ = object;
        if (old && old != object)
            old->deleteLater();
    }

    T* get() const { return object_.data(); }
    T* operator->() const { return object_.data(); }
    explicit operator bool() const { return !object_.isNull(); }

private:
    QPointer<T> object_;
};

#endif  // BASE_MEMORY_SCOPED_QPOINTER_H
