#pragma once
#include <functional>
#include <memory>
#include <string>

// Tells its owner, on the GUI thread, that the content of one folder changed
// on disk (a file made, deleted, renamed or written). Changes come in bursts;
// the owner may be told several times for one.
class TFolderWatch {
public:
    explicit TFolderWatch(std::function<void()> changed);
    ~TFolderWatch();
    TFolderWatch(const TFolderWatch&) = delete;
    TFolderWatch& operator=(const TFolderWatch&) = delete;

    // Watches `folder` instead of the one before; "" or a folder that cannot
    // be watched ends the watching.
    void Watch(const std::string& folder);

private:
    struct TImpl;
    std::function<void()> changed_;
    std::string folder_; // the folder watched now ("" for none)
    std::unique_ptr<TImpl> impl_;
};
