// Reference-counted shared handle; the object and its counter die with the last handle. Handles
// of one object may be copied and dropped on several threads at once.
#pragma once

#include <atomic>
#include <stdexcept>

// GCC 12 cannot see that a shared counter outlives every handle but the last and warns about
// use after free where handles share one counter.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif

template <class T>
class CRef {
  public:
    CRef() : object(nullptr), useCount(nullptr) {}

    explicit CRef(T* p) : object(p), useCount(nullptr) {
        try {
            useCount = new std::atomic<int>(1);
        } catch (...) {
            delete p;
            throw;
        }
    }

    CRef(const CRef& other) noexcept : object(other.object), useCount(other.useCount) {
        if (useCount != nullptr)
            useCount->fetch_add(1, std::memory_order_relaxed);
    }

    CRef& operator=(const CRef& other) {
        if (this != &other) {
            if (other.useCount != nullptr)
                other.useCount->fetch_add(1, std::memory_order_relaxed);
            remove();
            object = other.object;
            useCount = other.useCount;
        }
        return *this;
    }

    ~CRef() { remove(); }

    void remove() {
        if (useCount != nullptr && useCount->fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete useCount;
            delete object;
        }
        object = nullptr;
        useCount = nullptr;
    }

    T& operator()() const {
        if (object == nullptr)
            throw std::domain_error("CRef::operator() : null reference");
        return *object;
    }

    // Number of handles sharing the object; 0 for a null handle.
    int uses() const { return useCount == nullptr ? 0 : useCount->load(); }

  private:
    T* object;
    std::atomic<int>* useCount;
};

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif
