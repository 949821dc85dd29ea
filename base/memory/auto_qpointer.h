#ifndef BASE_MEMORY_AUTO_QPOINTER_H
#define BASE_MEMORY_AUTO_QPOINTER_H

#include <QObject>
#include <QPointer>

// Holds a modal dialog, message box or menu for the scope that runs it, and deletes it at once
// when the scope ends. The pointer is guarded: when the object dies while it runs (its parent
// went away inside the nested event loop), the holder is empty and deletes nothing. Unlike
// ScopedQPointer it deletes immediately, because the object's loop has returned by then and the
// caller wants it gone before the next line runs.
template <typename T>
class AutoQPointer
{
public:
    AutoQPointer() = default;
    explicit AutoQPointer(T* object) : object_(object) {}
    ~AutoQPointer() { reset(); }

    AutoQPointer(const AutoQPointer&) = delete;
    AutoQPointer& operator=(const AutoQPointer&) = delete;

    void reset(T* object = nullptr)
    {
        T* old = object_.data();
        object_ = object;
        if (old && old != object)
            delete old;
    }

    T* get() const { return object_.data(); }
    T* operator->() const { return object_.data(); }
    T& operator*() const { return *object_.data(); }
    explicit operator bool() const { return !object_.isNull(); }

private:
    QPointer<T> object_;
};

#endif  // BASE_MEMORY_AUTO_QPOINTER_H
