#pragma once
#include <string>
#include <string_view>

// A file's bytes for reading once: mapped into memory where the system
// allows it (no copy), read into memory otherwise.
class TMappedFile {
public:
    TMappedFile() = default;
    ~TMappedFile();
    TMappedFile(const TMappedFile&) = delete;
    TMappedFile& operator=(const TMappedFile&) = delete;

    // False with the system's reason when the file cannot be read.
    bool Open(const std::string& path, std::string& error);
    std::string_view View() const { return view_; }

private:
    void Release();
    std::string_view view_;
    std::string copy_;
    void* map_ = nullptr;
    std::size_t mapLength_ = 0;
};
