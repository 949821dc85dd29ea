#ifndef BASE_MEMORY_SHARED_POINTER_H
#define BASE_MEMORY_SHARED_POINTER_H

#include <cstddef>
#include <utility>

// A reference-counted pointer for state shared between one object and the asynchronous
// operations it started. Every copy is made and dropped on the owning thread, so the count is
// a plain integer: no atomics on the hot path of every read and write completion. The last
// release deletes the object, then the count.
template <typename T>
class SharedPointer
{
public:
    SharedPointer() = default;
    SharedPointer(std::nullptr_t) {}
    explicit SharedPointer(T* object) : object_(object), count_(object ? new size_t(1) : nullptr) {}

    SharedPointer(const SharedPointer& other) : object_(other.object_), count_(other.count_)
    {
        if (count_)
            ++*count_;
    }

    SharedPointer(SharedPointer&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)),
          count_(std::exchange(other.count_, nullptr))
    {
    }

    ~SharedPointer() { release(); }

    SharedPointer& operator=(const SharedPointer& other)
    {
        if (this != &other)
        {
            SharedPointer copy(other);
            swap(copy);
        }
        return *this;
    }

    SharedPointer& operator=(SharedPointer&& other) noexcept
    {
        if (this != &other)
        {
            release();
            object_ = std::exchange(other.object_, nullptr);
            count_ = std::exchange(other.count_, nullptr);
        }
        return *this;
    }

    void reset() { release(); }
    void swap(SharedPointer& other) noexcept
    {
        std::swap(object_, other.object_);
        std::swap(count_, other.count_);
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    size_t useCount() const { return count_ ? *count_ : 0; }

    template <typename... Args>
    static SharedPointer make(Args&&... args)
    {
        return SharedPointer(new T(std::forward<Args>(args)...));
    }

private:
    void release()
    {
        if (count_ && --*count_ == 0)
        {
            delete object_;
            delete count_;
        }
        object_ = nullptr;
        count_ = nullptr;
    }

    T* object_ = nullptr;
    size_t* count_ = nullptr;
};

#endif  // BASE_MEMORY_SHARED_POINTER_H
