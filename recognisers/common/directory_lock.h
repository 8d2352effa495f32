#pragma once

// An exclusive lock on the working directory, held while the object lives, so
// that two recogniser runs never work in one directory at the same time. The
// lock is on the directory itself: no file is made, and the lock goes with
// the process, also when it is killed. Programs started meanwhile do not
// inherit it.
namespace recognisers {

class DirectoryLock {
  public:
    // Throws std::runtime_error when another run holds the lock.
    DirectoryLock();
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

  private:
    int fd_;
};

}  // namespace recognisers
