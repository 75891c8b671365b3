#pragma once
#include <memory>
#include <string>

// The registry roots the program touches.
enum class TRegRoot { CurrentUser, ClassesRoot };

// One registry key, opened for the span of one command. On Windows it is
// the real key; elsewhere each root is one text file in the user's
// configuration folder, read on opening and written (whole, through a new
// file renamed over the old one) on closing.
class TRegistryKey {
public:
    // Opens the key, creating it and its parents when absent.
    TRegistryKey(TRegRoot root, const std::string& keyPath);
    ~TRegistryKey();
    TRegistryKey(const TRegistryKey&) = delete;
    TRegistryKey& operator=(const TRegistryKey&) = delete;

    // `subPath` names a key below this one (several levels allowed, "" for
    // this key itself); `name` "" is the unnamed value. Reads create nothing.
    bool Read(const std::string& subPath, const std::string& name, std::string& value) const;
    // Creates the subkey when absent; false when it could not be written.
    bool Write(const std::string& subPath, const std::string& name, const std::string& value);
    // Deletes the subkey with everything under it; a missing one is no error.
    void DeleteSubKey(const std::string& subPath);
    bool SubKeyExists(const std::string& subPath) const;
    // Releases the key, writing what changed.
    void Close();

    // Where a root's file lives on systems without a registry.
    static std::string RootFilePath(TRegRoot root);
    // Why the root's file was refused (larger than the settings size limit,
    // or no regular file), as a message for the user; empty when it was
    // not. The program then runs on the defaults and never writes that
    // file. Always empty where the registry is real.
    static std::string Refusal(TRegRoot root);

    struct TImpl;

private:
    std::unique_ptr<TImpl> impl_;
};
