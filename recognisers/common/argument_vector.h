#pragma once

#include <string>
#include <vector>

namespace recognisers {

// The argument vector of a program start: the program path, then the
// arguments, then a null pointer, as exec and posix_spawn take it.
class ArgumentVector {
  public:
    ArgumentVector(const std::string& program, const std::vector<std::string>& arguments)
        : texts_{program} {
        texts_.insert(texts_.end(), arguments.begin(), arguments.end());
        for (std::string& text : texts_) {
            pointers_.push_back(text.data());
        }
        pointers_.push_back(nullptr);
    }
    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    char* const* data() const { return pointers_.data(); }

  private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
};

}  // namespace recognisers
