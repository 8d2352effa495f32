// A whole file read into memory that is faulted in by the huge page where the system allows:
// a PDF of grey scans is tens of megabytes, and page by page it would cost a fault for every 4 KB.
#pragma once

#include <cstddef>
#include <string>

namespace sheetimport {

class FileInMemory {
  public:
    // Throws platform::UnreadableFile when the file is not a regular file or cannot be read. A
    // file cut short meanwhile gives what it still had.
    explicit FileInMemory(const std::string& path);
    ~FileInMemory();
    FileInMemory(const FileInMemory&) = delete;
    FileInMemory& operator=(const FileInMemory&) = delete;

    char* data() { return data_; }
    std::size_t size() const { return size_; }

  private:
    char* data_ = nullptr;
    std::size_t mapped_ = 0;
    std::size_t size_ = 0;
};

}  // namespace sheetimport
