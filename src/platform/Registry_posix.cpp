// The registry elsewhere: one text file per root in the user's
// configuration folder, read on opening and written on closing.
#include "platform/Registry.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include <wx/filename.h>

#include "platform/RegistryPath.h"
#include "platform/RegistryTree.h"
#include "platform/SafeFile.h"


// The file is read when the key opens. Changes are kept as a list of steps
// and, on closing, replayed onto the file as it is then, so that two running
// copies only overwrite each other's values where both wrote the same one.
struct TRegistryKey::TImpl {
    TRegRoot root;
    std::string path;
    TRegistryTree tree;
    std::vector<std::function<void(TRegistryTree&)>> changes;
    bool closed = false;
};

namespace {

std::string ConfigFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg == '/')
        base = xdg;
    else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : "") + "/.config";
    }
    return base + "/quillet";
}

TRegistryTree LoadTree(TRegRoot root)
{
    std::string bytes, error;
    if (!ReadFileBytes(TRegistryKey::RootFilePath(root), bytes, error)) return TRegistryTree();
    return TRegistryTree::Parse(bytes);
}

} // namespace

std::string TRegistryKey::RootFilePath(TRegRoot root)
{
    return ConfigFolder() + (root == TRegRoot::CurrentUser ? "/HKEY_CURRENT_USER.reg"
                                                           : "/HKEY_CLASSES_ROOT.reg");
}

TRegistryKey::TRegistryKey(TRegRoot root, const std::string& keyPath) : impl_(new TImpl)
{
    impl_->root = root;
    impl_->path = TRegistryTree::NormalizePath(keyPath);
    impl_->tree = LoadTree(root);
    if (!impl_->tree.KeyExists(impl_->path)) {
        std::string p = impl_->path;
        impl_->changes.push_back([p](TRegistryTree& t) { t.CreateKey(p); });
        impl_->tree.CreateKey(p);
    }
}

TRegistryKey::~TRegistryKey() { Close(); }

bool TRegistryKey::Read(const std::string& subPath, const std::string& name, std::string& value) const
{
    const std::string* v = impl_->tree.Find(JoinKeyPath(impl_->path, subPath), name);
    if (!v) return false;
    value = *v;
    return true;
}

bool TRegistryKey::Write(const std::string& subPath, const std::string& name, const std::string& value)
{
    std::string p = JoinKeyPath(impl_->path, subPath);
    impl_->tree.Set(p, name, value);
    impl_->changes.push_back([p, name, value](TRegistryTree& t) { t.Set(p, name, value); });
    return true;
}

void TRegistryKey::DeleteSubKey(const std::string& subPath)
{
    std::string p = JoinKeyPath(impl_->path, subPath);
    if (!impl_->tree.DeleteKey(p)) return;
    impl_->changes.push_back([p](TRegistryTree& t) { t.DeleteKey(p); });
}

bool TRegistryKey::SubKeyExists(const std::string& subPath) const
{
    return impl_->tree.KeyExists(JoinKeyPath(impl_->path, subPath));
}

void TRegistryKey::Close()
{
    if (impl_->closed) return;
    impl_->closed = true;
    if (impl_->changes.empty()) return;
    std::string file = RootFilePath(impl_->root);
    std::string folder = file.substr(0, file.rfind('/'));
    // The folder holds the user's settings: only the user may enter it.
    wxFileName::Mkdir(wxString::FromUTF8(folder), 0700, wxPATH_MKDIR_FULL);
    TRegistryTree now = LoadTree(impl_->root);
    for (auto& change : impl_->changes) change(now);
    std::string error;
    // A settings file that cannot be written is not reported: the program
    // runs on the values it has.
    WriteFileSafely(file, now.Serialize(), error);
}

