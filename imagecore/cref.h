// Reference-counted shared handle; the object and its counter die with the last handle.
#pragma once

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
            useCount = new int(1);
        } catch (...) {
            delete p;
            throw;
        }
    }

    CRef(const CRef& other) noexcept : object(other.object), useCount(other.useCount) {
        if (useCount != nullptr)
            ++*useCount;
    }

    CRef& operator=(const CRef& other) {
        if (this != &other) {
            if (other.useCount != nullptr)
                ++*other.useCount;
            remove();
            object = other.object;
            useCount = other.useCount;
        }
        return *this;
    }

    ~CRef() { remove(); }

    void remove() {
        if (useCount != nullptr && --*useCount == 0) {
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
    int uses() const { return useCount == nullptr ? 0 : *useCount; }

  private:
    T* object;
    int* useCount;
};

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif
